#pragma once
// The copy dialog as the scheduling screen's copy port: created for each
// copy with what the screen knows then (the current order's line, the stock
// setting, the company's parameters).

#include <memory>

#include "scheduling/SchedulingPorts.h"

namespace pcp::framework {
class SearchForm;
}

namespace pcp::copy {

// search: the single-choice search dialog; null takes the module's shared one.
std::unique_ptr<scheduling::CopyDialogPort> createCopyDialog(scheduling::SchedulingScreen& screen,
                                                             framework::SearchForm* search = nullptr);

}  // namespace pcp::copy
