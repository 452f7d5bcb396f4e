#include "detail/OrderDetailFactory.h"

#include "detail/OrderDetailForm.h"

namespace pcp::detail {

std::unique_ptr<scheduling::OrderDetailPort> createOrderDetail(scheduling::SchedulingScreen& screen,
                                                               const OrderDetailEditors& editors) {
  return std::make_unique<OrderDetailForm>(screen, nullptr, editors);
}

}  // namespace pcp::detail
