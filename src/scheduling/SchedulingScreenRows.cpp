// The scheduling screen's rows: their looks, the commands' enabling on the
// current row, ticking and rescheduling. The commands' own state is
// SchedulingCommands'; the orders' commands are OrderCommands'.

#include <QScopedValueRollback>

#include "db/Query.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::scheduling {

// A row outside the dataset, including -1 when there is no current row, counts as not a mother, so
// callers may pass currentRow() without checking it.
bool SchedulingScreen::isMotherRow(int row) const {
  const db::Dataset& orders = MainTable();
  if (row < 0 || row >= orders.recordCount()) return false;
  return orders.value(row, QStringLiteral("TABELA_MAE")).toInt() != 0;
}

// Only LIBERADO equal to 1 gives the undo caption; 0, null or any other value offers to release.
// The row is not range-checked here.
QString SchedulingScreen::releaseCaption(int row) const {
  const db::Dataset& orders = MainTable();
  const bool liberado = orders.value(row, QStringLiteral("LIBERADO")).toInt() == 1;
  return liberado ? tr("&Desfazer Liberação") : tr("&Liberar OP");
}

// A mother is any nonzero TABELA_MAE. Released and processed need exactly 1. The row is closed
// when DATA_FECHAMENTO is not null.
RowLook SchedulingScreen::rowLook(int row) const {
  const db::Dataset& orders = MainTable();
  const auto value = [&](const char* field) { return orders.value(row, QLatin1String(field)); };
  return {value("TABELA_MAE").toInt() != 0, value("LIBERADO").toInt() == 1, value("PROCESSADO").toInt() == 1,
          !value("DATA_FECHAMENTO").isNull(), value("SITUACAO").toString()};
}

// All three must hold: a current row, not a mother, and a null DT_ENC_EXIBICAO.
bool SchedulingScreen::shiftAndFlowEditable() const {
  const db::Dataset& orders = MainTable();
  return orders.currentRow() >= 0 && !isMotherRow() && orders.isNull(QStringLiteral("DT_ENC_EXIBICAO"));
}

// MainTableAfterScroll.
void SchedulingScreen::afterScroll() {
  const int row = MainTable().currentRow();
  // While orders are ticked, the release caption comes from selection_, as set by marcarLinha and
  // SelecionarOP; the current row only names it when nothing is ticked.
  if (selection_.isEmpty() && row >= 0) look(SchedulingCommand::LiberarOP).caption = releaseCaption(row);
  // On a mother row or with no row these five are disabled; OPMae stays enabled either way.
  const bool order = row >= 0 && !isMotherRow(row);
  for (auto c : {SchedulingCommand::Copiar, SchedulingCommand::Insumos, SchedulingCommand::Encerrar,
                 SchedulingCommand::Fechar, SchedulingCommand::LiberarOP}) {
    look(c).enabled = order;
  }
  look(SchedulingCommand::OPMae).enabled = true;
  // Runs after the enabling above, so a command with no form or handler ends disabled whatever the
  // row. Ativa_Desativa_Botoes then adjusts the looks, and the signal makes the view render them.
  disableUnplugged();
  Ativa_Desativa_Botoes();
  Q_EMIT screenChanged();
}

// A command whose form or handler is not plugged in would do nothing.
void SchedulingScreen::disableUnplugged() {
  // GerarConsumo is enabled only by its configuration, not by the row; the loop can still turn it
  // off.
  look(SchedulingCommand::GerarConsumo).enabled = commands_.gerarConsumoConfigured();
  for (int i = 0; i < kSchedulingCommandCount; ++i) {
    if (!isPluggedIn(SchedulingCommand(i))) look(SchedulingCommand(i)).enabled = false;
  }
}

bool SchedulingScreen::isPluggedIn(SchedulingCommand c) const {
  switch (c) {
    // Copiar and OPMae count as plugged when their form in orderCommands_ exists; every other
    // command needs a handler in commands_.
    case SchedulingCommand::Copiar: return bool(orderCommands_.forms().copyDialog);
    case SchedulingCommand::OPMae: return bool(orderCommands_.forms().motherOrder);
    default: return commands_.hasHandler(c);
  }
}

void SchedulingScreen::setCommandHandler(SchedulingCommand c, std::function<void()> handler) {
  commands_.setHandler(c, std::move(handler));
  // Recomputes the looks at once, so a newly set handler enables its command without waiting for a
  // scroll.
  afterScroll();
}

bool SchedulingScreen::runCommand(SchedulingCommand c) {
  // Copiar and OPMae go to their own click methods without the mayRun check. The others return
  // false when refused or without a handler, and true once the handler has run.
  if (c == SchedulingCommand::Copiar) return b_copiarClick();
  if (c == SchedulingCommand::OPMae) return btnOPMaeClick();
  if (!mayRun(c) || !commands_.hasHandler(c)) return false;
  commands_.runHandler(c);
  return true;
}

void SchedulingScreen::adjustCommands() {
  // This only ever disables Print; it never turns it back on.
  if (MainTable().currentRow() < 0 || isMotherRow()) setCommandEnabled(framework::BrowseCommand::Print, false);
}

// The template's print would list the grid; the screen prints the sheet of
// the current order instead.
void SchedulingScreen::onPrint() {
  if (MainTable().currentRow() < 0 || isMotherRow()) return;
  orderSheet_.print(MainTable().integer(QStringLiteral("ID_TABELA_PCP")));
}

void SchedulingScreen::setarCaptionBotaoFechar() {
  const db::Dataset& orders = MainTable();
  CostClosingInputs in;
  in.hasOrder = orders.currentRow() >= 0 && !isMotherRow();
  if (in.hasOrder) {
    in.order = orders.integer(QStringLiteral("ID_TABELA_PCP"));
    // As stored: a cost closing or reopening the detail form ran on this
    // row has not been read into it.
    in.fechada = !db::Query::scalar(connection(),
                                    QStringLiteral("/*PRG# 7173*/ SELECT DATA_FECHAMENTO FROM ZELTA_PCP.TABELA_PCP "
                                                   "WHERE ID_TABELA_PCP = :ID_TABELA_PCP"),
                                    {{QStringLiteral("ID_TABELA_PCP"), in.order}})
                      .isNull();
    // linhas_ is read only when a line is selected; otherwise the flag stays at its default.
    in.permiteFecharElaboracao = hasLine() && linhas_.flag(QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO"));
  }
  commands_.setarCaptionBotaoFechar(connection(), in);
  Q_EMIT screenChanged();
}

CaptionSink SchedulingScreen::commandCaption(SchedulingCommand c) {
  // The getter reads the current look each time, and the setter also signals so the view shows the
  // new caption.
  return {[this, c] { return command(c).caption; },
          [this, c](const QString& caption) {
            look(c).caption = caption;
            Q_EMIT screenChanged();
          }};
}

QString SchedulingScreen::costClosingCaption(CostClosing action) { return SchedulingCommands::costClosingCaption(action); }

// The tick lives only in memory: the row's change is taken into the cache's
// baseline at once, so no save ever writes it.
void SchedulingScreen::setSelecionado(int row, bool value) {
  db::Dataset& orders = MainTable();
  // The tick is written on the current row, so the row is made current first.
  orders.moveTo(row);
  // MainTableBeforePost and MainTableAfterPost return early while this flag is set, so no save
  // checks run and nothing is written. The rollback restores the flag even if post throws.
  const QScopedValueRollback<bool> memoryOnly(memoryOnlyEdit_, true);
  orders.edit();
  orders.setFieldValue(QStringLiteral("SELECIONADO"), value ? 1 : 0);
  orders.post();
  // Folds the change into the cache's baseline, so updatesPending no longer reports this row.
  orders.commitUpdates();
}

bool SchedulingScreen::marcarLinha(int row, bool marcado) {
  db::Dataset& orders = MainTable();
  // Rows out of range and mother rows cannot be ticked and return false.
  if (row < 0 || row >= orders.recordCount() || isMotherRow(row)) return false;
  const int selecionado = orders.fieldIndex(QStringLiteral("SELECIONADO"));
  // A row already in the requested state returns true without touching selection_. Example:
  // ticking a ticked row changes nothing.
  if ((orders.value(row, selecionado).toInt() == 1) == marcado) return true;
  setSelecionado(row, marcado);
  // setSelecionado made the row current, so this reads that row's order.
  const qlonglong order = orders.integer(QStringLiteral("ID_TABELA_PCP"));
  if (marcado) {
    selection_.tick(order, releaseCaption(row));
  } else {
    selection_.untick(order);
  }
  // Once the last tick is removed, afterScroll gives the release caption back to the current row.
  if (!selection_.isEmpty()) look(SchedulingCommand::LiberarOP).caption = selection_.caption();
  afterScroll();
  return true;
}

void SchedulingScreen::SelecionarOP(int vSituacao) {
  db::Dataset& orders = MainTable();
  // Ticking starts from an empty selection, and unticking clears it at the end, after every row
  // has been unticked.
  if (vSituacao == 1) selection_.reset();
  const db::Bookmark current = orders.bookmark();
  qlonglong previous = -1;
  for (int row = 0; row < orders.recordCount(); ++row) {
    if (isMotherRow(row)) continue;
    setSelecionado(row, vSituacao == 1);
    const qlonglong order = orders.integer(QStringLiteral("ID_TABELA_PCP"));
    // Only the Industrializados tab fills selection_. An order on adjacent rows is added once.
    // Example: IDs 5, 5, 7 tick 5 and 7.
    if (activeTab_ == SchedulingTab::Industrializados && vSituacao == 1 && order != previous) {
      selection_.tick(order, releaseCaption(row));
    }
    previous = order;
  }
  if (vSituacao == 0) selection_.reset();
  if (!selection_.isEmpty()) look(SchedulingCommand::LiberarOP).caption = selection_.caption();
  // setSelecionado moved the cursor over every row; the bookmark puts it back on the row the
  // person was on.
  orders.gotoBookmark(current);
  afterScroll();
}

void SchedulingScreen::InverterSelecaoOP() {
  db::Dataset& orders = MainTable();
  const db::Bookmark current = orders.bookmark();
  const int selecionado = orders.fieldIndex(QStringLiteral("SELECIONADO"));
  for (int row = 0; row < orders.recordCount(); ++row) {
    // Each order row's tick is flipped; mother rows keep theirs.
    if (!isMotherRow(row)) setSelecionado(row, orders.value(row, selecionado).toInt() != 1);
  }
  orders.gotoBookmark(current);
  afterScroll();
}

bool SchedulingScreen::moverOrdem(int row, const QDateTime& inicio) {
  db::Dataset& orders = MainTable();
  if (row < 0 || row >= orders.recordCount() || isMotherRow(row)) return false;
  orders.moveTo(row);
  try {
    orders.edit();
    orders.setFieldValue(QStringLiteral("DATA_PROGRAMACAO"), inicio);
    // If the save checks or the write throw, cancel drops the edit so the row is not left in edit
    // state, and the error still reaches the caller.
    orders.post();  // the save's checks, then the write and its commit
  } catch (...) {
    orders.cancel();
    throw;
  }
  AtualizaGrid();
  return true;
}

bool SchedulingScreen::mayRun(SchedulingCommand c) {
  // Refreshes the looks first, so the check below reads current visibility and enabling.
  Ativa_Desativa_Botoes();
  const bool hasOrder = MainTable().currentRow() >= 0 && !isMotherRow();
  const bool needsOrder = c != SchedulingCommand::OPMae && c != SchedulingCommand::GerarConsumo;
  // A new order or mother order needs the insert permission, like Novo.
  const bool permitted = needsOrder || !permissions().noInsert;
  return command(c).visible && command(c).enabled && permitted && (!needsOrder || hasOrder);
}

}  // namespace pcp::scheduling
