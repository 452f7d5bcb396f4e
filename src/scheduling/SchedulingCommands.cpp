/*
 * Picks which cost-closing action the "&Fechar" command takes for the current order. When the line
 * allows closing during elaboration, it reads the order's partial closing from the database. It
 * stores the action and sets the command's caption from it, so costClosing() and the caption
 * always change together.
 */
#include "scheduling/SchedulingCommands.h"

#include <optional>

#include "db/Query.h"
#include "scheduling/OrderClosingRows.h"

namespace pcp::scheduling {

namespace {

// The current partial closing of an order (its highest one).
struct CostClosingPartial {
  QString tipo;
  bool fechado = false;
};

// Only the first row the query returns is used; no row means the order has no partial closing.
std::optional<CostClosingPartial> lastPartialClosing(const db::Connection& connection, qlonglong order) {
  db::Query query(connection, statusEncerramentoParcialSql());
  query.bind(QStringLiteral("ID_TABELA_PCP"), order);
  query.exec();
  if (!query.next()) return std::nullopt;
  return CostClosingPartial{query.text(QStringLiteral("TIPO_ENCERRAMENTO")), !query.isNull(QStringLiteral("DATA_FECHAMENTO"))};
}

}  // namespace

void SchedulingCommands::setarCaptionBotaoFechar(const db::Connection& connection, const CostClosingInputs& in) {
  // Fechar is the fallback: no current order, or a line without partial closing whose order is
  // still open.
  CostClosing action = CostClosing::Fechar;
  if (in.hasOrder) {
    if (in.permiteFecharElaboracao) {
      const auto parcial = lastPartialClosing(connection, in.order);
      // No partial closing yet, or an open elaboration ('E') one, means the next step is closing
      // partially.
      if (!parcial || (parcial->tipo == QLatin1String("E") && !parcial->fechado)) {
        action = CostClosing::FecharParcial;
      } else if (parcial->tipo == QLatin1String("E")) {
        action = CostClosing::ReabrirParcial;
      } else if (parcial->tipo == QLatin1String("F")) {
        // A final ('F') partial closing reopens when it is closed and closes when it is open; any
        // other type reopens.
        action = parcial->fechado ? CostClosing::Reabrir : CostClosing::Fechar;
      } else {
        action = CostClosing::Reabrir;
      }
    } else if (in.fechada) {
      action = CostClosing::Reabrir;
    }
  }
  costClosing_ = action;
  look(SchedulingCommand::Fechar).caption = costClosingCaption(action);
}

QString SchedulingCommands::costClosingCaption(CostClosing action) {
  switch (action) {
    case CostClosing::Fechar:
      return tr("&Fechar");
    case CostClosing::Reabrir:
      return tr("&Reabrir");
    case CostClosing::FecharParcial:
      return tr("&Fechar Parcial");
    case CostClosing::ReabrirParcial:
      return tr("&Reabrir Parcial");
  }
  // Reached only for a value outside the four enumerators, and then the caption is empty.
  return {};
}

}  // namespace pcp::scheduling
