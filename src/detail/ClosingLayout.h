#pragma once
// How the closing page lays out its lists (CarregaFechamento) as a pure rule
// over what the lists hold and what the order's line uses, so it holds
// before any widget exists and is tested as a table of cases. Grouping the
// three grids by process is the line looks' rule of every process grid
// (OrderDetailForm::applyLineLooks).

namespace pcp::detail {

struct ClosingLayoutInputs {
  bool automaticoComLinhas = false;  // Q_FechamentoAutomatico has rows
  bool manualComLinhas = false;      // Q_FechamentoManual has rows
  bool utilizaTurno = false;         // line UTILIZA_TURNO_PRODUCAO = 1
};

struct ClosingLayout {
  bool automaticoVisivel = true;  // group "Automático"
  bool manualVisivel = true;      // group "Manual"
  bool splitterVisivel = true;
  // The manual group fills the inner page (else it sits on top, 150 px high).
  bool manualPreenche = false;
  bool turnoVisivel = false;  // the manual grid's "Turno Produção" column

  bool operator==(const ClosingLayout&) const = default;
};

inline constexpr int kManualGroupHeight = 150;

ClosingLayout layOutClosing(const ClosingLayoutInputs& in);

}  // namespace pcp::detail
