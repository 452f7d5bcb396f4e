#include "detail/OrderDetailFactory.h"

#include "detail/OrderDetailForm.h"

namespace pcp::detail {

std::unique_ptr<scheduling::OrderDetailPort> createOrderDetail(scheduling::SchedulingScreen& screen) {
  return std::make_unique<OrderDetailForm>(screen);
}

}  // namespace pcp::detail
