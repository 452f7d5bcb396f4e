/*
 * Builds the order detail form for one scheduling screen. The form gets the editors' factories and
 * a null search dialog, so it falls back to the module's shared one. The items page is plugged in,
 * then FecharReabrirOP is wired to the screen's closing routine, then the closing page is plugged
 * in.
 */
#include "detail/OrderDetailFactory.h"

#include "detail/ItensPage.h"
#include "detail/ClosingPage.h"
#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailLookNames.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::detail {

std::unique_ptr<scheduling::OrderDetailPort> createOrderDetail(scheduling::SchedulingScreen& screen,
                                                               const OrderDetailEditors& editors) {
  auto form = std::make_unique<OrderDetailForm>(screen, nullptr, editors);
  form->addPage(std::make_unique<ItensPage>(*form));
  OrderDetailForm* detail = form.get();
  // The form owns this lambda, so the raw detail pointer stays valid for each call. The sink reads
  // B_Fechar's current caption and drops what the routine writes. TakeAgain's destructor rereads
  // action and caption whether the routine returns or throws, and only logs its own failure so the
  // routine's exception is not replaced.
  detail->FecharReabrirOP = [&screen, detail](QChar acao) {
    // B_Fechar's caption is rendered from the screen's action for the
    // order, which the routine's end recomputes.
    scheduling::CaptionSink button{[detail] { return detail->controls()[QLatin1String(looks::kFechar)].caption; },
                                   [](const QString&) {}};
    struct TakeAgain {
      OrderDetailForm& form;
      ~TakeAgain() {
        try {
          form.takeFecharAcao();
        } catch (const std::exception& error) {
          qWarning("Reading the cost-closing action again failed: %s", error.what());
        }
      }
    } takeAgain{*detail};
    screen.closing().FecharReabrirOP(acao, button);
  };
  form->addPage(std::make_unique<ClosingPage>(*form));
  return form;
}

}  // namespace pcp::detail
