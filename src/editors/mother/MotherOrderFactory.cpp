/*
 * Builds the scheduling screen's mother-order port as a MotherOrderForm on the screen's connection
 * and interaction. It hands the form a lambda that reads the closing user from the screen's
 * current order each time it is called.
 */
#include "editors/mother/MotherOrderFactory.h"

#include "editors/mother/MotherOrderForm.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::editors::mother {

std::unique_ptr<scheduling::MotherOrderPort> createMotherOrder(scheduling::SchedulingScreen& screen,
                                                               framework::SearchForm* search) {
  const auto usuarioFechamento = [&screen]() -> QVariant {
    const db::Dataset& orders = screen.MainTable();
    // The lambda answers an empty QVariant when the screen's main table is closed, has no current
    // row or lacks the column. The lambda keeps the screen by reference.
    if (!orders.isOpen() || orders.currentRow() < 0 || !orders.hasField(QStringLiteral("USUARIO_FECHAMENTO"))) return {};
    return orders.fieldValue(QStringLiteral("USUARIO_FECHAMENTO"));
  };
  return std::make_unique<MotherOrderForm>(screen.connection(), screen.interaction(), usuarioFechamento, search);
}

}  // namespace pcp::editors::mother
