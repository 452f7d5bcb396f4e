#pragma once
// The editors this layer offers the order detail form, for the runtime to
// pass to detail::createOrderDetail. Each editor's issue fills its slot.

#include "detail/OrderDetailEditors.h"

namespace pcp::editors {

detail::OrderDetailEditors orderDetailEditors();

}  // namespace pcp::editors
