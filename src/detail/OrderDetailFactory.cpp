#include "detail/OrderDetailFactory.h"

#include "detail/ItensPage.h"
#include "detail/OrderDetailForm.h"

namespace pcp::detail {

std::unique_ptr<scheduling::OrderDetailPort> createOrderDetail(scheduling::SchedulingScreen& screen,
                                                               const OrderDetailEditors& editors) {
  auto form = std::make_unique<OrderDetailForm>(screen, nullptr, editors);
  form->addPage(std::make_unique<ItensPage>(*form));
  return form;
}

}  // namespace pcp::detail
