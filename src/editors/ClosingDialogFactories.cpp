/*
 * Fills four of the scheduling screen's dialog slots with factories. Each call builds a new dialog
 * from the screen's connection or interaction and returns it as the port type the slot expects.
 * The partial-closing factory also passes the host it is given.
 */
#include "editors/ClosingDialogFactories.h"

#include "editors/ApprovalDialog.h"
#include "editors/ClosingDateDialog.h"
#include "editors/InputsWithoutStockDialog.h"
#include "editors/PartialClosingDialog.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::editors {

void plugClosingDialogs(scheduling::SchedulingForms& forms) {
  using scheduling::SchedulingScreen;
  forms.closingDate = [](SchedulingScreen& screen) -> std::unique_ptr<scheduling::ClosingDateDialogPort> {
    return std::make_unique<ClosingDateDialog>(screen.interaction());
  };
  forms.inputsWithoutStock = [](SchedulingScreen& screen) -> std::unique_ptr<scheduling::InputsWithoutStockDialogPort> {
    return std::make_unique<InputsWithoutStockDialog>(screen.connection(), screen.interaction());
  };
  forms.approval = [](SchedulingScreen& screen) -> std::unique_ptr<scheduling::ApprovalDialogPort> {
    return std::make_unique<ApprovalDialog>(screen.connection(), screen.interaction());
  };
  forms.partialClosing = [](SchedulingScreen& screen,
                            scheduling::PartialClosingHost& host) -> std::unique_ptr<scheduling::PartialClosingDialogPort> {
    return std::make_unique<PartialClosingDialog>(screen.connection(), screen.interaction(), host);
  };
}

}  // namespace pcp::editors
