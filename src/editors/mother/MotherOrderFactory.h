#pragma once
// The mother-order form as the scheduling screen's mother-order port, on the
// screen's connection, showing the user who closed the screen's current order.

#include <memory>

#include "scheduling/SchedulingPorts.h"

namespace pcp::framework {
class SearchForm;
}

namespace pcp::editors::mother {

// search: the single-choice search dialog; null takes the module's shared one.
std::unique_ptr<scheduling::MotherOrderPort> createMotherOrder(scheduling::SchedulingScreen& screen,
                                                               framework::SearchForm* search = nullptr);

}  // namespace pcp::editors::mother
