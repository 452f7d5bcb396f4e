#pragma once
// What the person sees while a document is on its way to the integration
// service. The exchange stays synchronous: it waits in a local event loop.
// Once it has run for the settings' delay it asks its wait to appear; a Qt
// window shows itself modally with "Cancelar", a headless wait shows nothing.

#include <functional>
#include <memory>

namespace pcp::integration {

class WebhookWait {
 public:
  virtual ~WebhookWait() = default;
  // `cancel` asks the exchange to stop. Returns true when the wait now takes
  // the person's input (a modal window): the exchange then lets input through
  // its loop, which modality keeps to the window; false keeps input held back.
  virtual bool appear(std::function<void()> cancel) = 0;
  // The request body has been sent: from now on a cancel would leave the
  // peer holding a document the closing rolls back, so the wait runs on to
  // the answer or the timeout.
  virtual void bodySent() = 0;
};

// Creates the wait for one exchange; empty means the headless wait.
using WebhookWaitFactory = std::function<std::unique_ptr<WebhookWait>()>;

// The wait that shows nothing (headless code, tests of the rules).
std::unique_ptr<WebhookWait> noWindowWait();

}  // namespace pcp::integration
