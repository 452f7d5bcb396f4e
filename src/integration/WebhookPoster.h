#pragma once
// The closing's port onto the two documents (scheduling::WebhookPosting).

#include <memory>

#include "db/Connection.h"
#include "integration/WebhookWait.h"
#include "scheduling/WebhookPosting.h"

namespace pcp::integration {

// Posts with "N" on `connection`; `waitFactory` shows the wait (empty: none).
std::unique_ptr<scheduling::WebhookPosting> createWebhookPosting(const db::Connection& connection,
                                                                 WebhookWaitFactory waitFactory = {});

}  // namespace pcp::integration
