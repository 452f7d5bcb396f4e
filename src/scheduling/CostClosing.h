#pragma once

namespace pcp::scheduling {

// What the cost-closing command (b_fechar) does for the current order. The
// command decides from this, never from its caption, which is only rendered
// from it ("&Fechar", "&Reabrir", "&Fechar Parcial", "&Reabrir Parcial").
enum class CostClosing { Fechar, Reabrir, FecharParcial, ReabrirParcial };
// A closing ('F' for FecharReabrirOP), else a reopening ('R').
inline bool closes(CostClosing action) { return action == CostClosing::Fechar || action == CostClosing::FecharParcial; }

}  // namespace pcp::scheduling
