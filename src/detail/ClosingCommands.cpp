// The closing page's commands: closing and reactivating production of the
// order, and the input consumption.

#include "detail/ClosingPage.h"
#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailLookNames.h"

namespace pcp::detail {

void ClosingPage::b_EncerrarFechamentoClick() {}

void ClosingPage::b_encerrarOpTendalClick() {
  b_EncerrarFechamentoClick();
  form_.controls().setCaption(looks::kEncerrarOpTendal, form_.controls()[looks::kEncerrarFechamento].caption);
}

void ClosingPage::SpeedButton2Click() {}

bool ClosingPage::encerrarReabrirOP() { return false; }

}  // namespace pcp::detail
