#pragma once
// The order detail form as the scheduling screen receives it: a factory the
// runtime (or a test) hands to the screen through SchedulingForms.

#include <memory>

#include "detail/OrderDetailEditors.h"
#include "scheduling/SchedulingPorts.h"

namespace pcp::detail {

// TF_ProgramacaoOrdemProducaoDetalhe for the screen, searching through the
// module's shared search dialog, with the editors the factories create.
std::unique_ptr<scheduling::OrderDetailPort> createOrderDetail(scheduling::SchedulingScreen& screen,
                                                               const OrderDetailEditors& editors);

}  // namespace pcp::detail
