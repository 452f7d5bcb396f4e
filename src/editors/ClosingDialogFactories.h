#pragma once
// The closing commands' dialogs this layer offers the scheduling screen, for
// the runtime to plug into SchedulingForms.

#include "scheduling/SchedulingPorts.h"

namespace pcp::editors {

// Fills the closing-date, inputs-without-stock, user-approval and partial
// closing slots; the consumption list is another layer's.
void plugClosingDialogs(scheduling::SchedulingForms& forms);

}  // namespace pcp::editors
