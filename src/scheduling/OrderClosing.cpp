// The closing routines' reads and the screen's three commands over the
// ticked orders. The per-order work is in OrderClosingProduction.cpp
// (closing and reactivating production) and OrderClosingCost.cpp (the cost
// closing, its reopening and the documents they post).

#include "scheduling/OrderClosing.h"

#include <QStringList>

#include "db/Query.h"
#include "module/DateText.h"
#include "scheduling/OrderClosingRows.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/Session.h"
#include "services/ValueKinds.h"

namespace pcp::scheduling {

// Both datasets are built once on the screen's connection. encerramentoParcialAtual reopens
// statusParcial_ for each order, and B_InsumosClick, checkCostDay and costClose read its row
// afterwards.
OrderClosing::OrderClosing(SchedulingScreen& screen)
    : screen_(screen),
      statusParcial_(screen.connection(), statusEncerramentoParcialSql()),
      preEtiquetas_(screen.connection(), validaDestinoPreEtiquetaSql()) {
  // Declares the five fields the partial-closing query returns, with their types.
  statusParcial_.addFields({{"DATA_ENCERRAMENTO", db::FieldType::DateTime},
                            {"DATA_FECHAMENTO", db::FieldType::DateTime},
                            {"ID_TABELA_PCP_ENCERRAMENTO", db::FieldType::Integer},
                            {"DATA_FINALIZACAO_CONSUMO", db::FieldType::DateTime},
                            {"TIPO_ENCERRAMENTO", db::FieldType::Text}});
  // preEtiquetas_ takes its fields from the shared pre-label declaration.
  declarePreLabelFields(preEtiquetas_);
}

OrderClosing::~OrderClosing() = default;

bool OrderClosing::encerramentoParcialAtual(qlonglong idTabelaPcp) {
  // Closing before binding makes each call read the row of the new order. The loaded row stays
  // current for later reads of statusParcial_.
  statusParcial_.close();
  statusParcial_.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  statusParcial_.open();
  // True when the order has a current partial closing row.
  return !statusParcial_.isEmpty();
}

std::optional<LastProduction> OrderClosing::ultimaProducao(const QList<qlonglong>& orders) const {
  // Delegates to lastProductionOf on the screen's connection. All the ticked orders are passed
  // together.
  return lastProductionOf(screen_.connection(), orders);
}

bool OrderClosing::PossuiPesagemComposicao(qlonglong idTabelaPcp) const {
  // True only when the count for the order is above zero. A null result converts to 0 and gives
  // false.
  return db::Query::scalar(screen_.connection(), possuiPesagemComposicaoSql(),
                           {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}})
             .toLongLong() > 0;
}

StoredOrder OrderClosing::readStoredOrder(qlonglong idTabelaPcp) const {
  return scheduling::readStoredOrder(screen_.connection(), idTabelaPcp);
}

bool OrderClosing::permiteFecharElaboracao() const {
  // The partial-closing path needs both a line on the screen and the company flag
  // PERMITE_FECHAR_OP_ELABORACAO.
  return screen_.hasLine() && screen_.Q_Empresa().flag(QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO"));
}

// The ticked orders in grid order, each once.
QList<qlonglong> OrderClosing::tickedOrders() const {
  const db::Dataset& orders = screen_.MainTable();
  QList<qlonglong> ticked;
  const int selecionado = orders.fieldIndex(QStringLiteral("SELECIONADO"));
  const int id = orders.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
  for (int row = 0; row < orders.recordCount(); ++row) {
    // Skips mother rows and any row whose SELECIONADO is not exactly 1. An order found on several
    // rows is listed once, at its first row.
    if (screen_.isMotherRow(row) || orders.value(row, selecionado).toInt() != 1) continue;
    const qlonglong order = orders.value(row, id).toLongLong();
    if (!ticked.contains(order)) ticked.append(order);
  }
  return ticked;
}

void OrderClosing::moveToOrder(qlonglong idTabelaPcp) {
  db::Dataset& orders = screen_.MainTable();
  // Locating the row with TABELA_MAE 0 and this order also makes it the current row that the
  // per-order routines read. When the grid no longer has it, an error Refusal is thrown, which is
  // not an OrderStop, so a batch stops.
  if (!orders.locate({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, idTabelaPcp})) {
    throw module::Refusal::error(tr("A Ordem de Produção %1 não está mais na lista.").arg(idTabelaPcp));
  }
}

namespace {

QString joined(const QList<qlonglong>& orders) {
  // Joins order numbers for messages: 12, 15 and 20 become "12, 15, 20".
  QStringList texts;
  for (qlonglong order : orders) texts << QString::number(order);
  return texts.join(QStringLiteral(", "));
}

// Runs the batch over the orders; an order that stopped on a check is
// skipped, anything else ends the batch. The orders are read again and the
// current one found again either way.
void forEachOrder(SchedulingScreen& screen, const QList<qlonglong>& orders,
                  const std::function<void(qlonglong)>& perOrder) {
  // The bookmark is taken before any order is done, so the person's row is found again after the
  // grid is rebuilt.
  const db::Bookmark current = screen.MainTable().bookmark();
  const auto readAgain = [&] {
    // Rebuilds the grid, returns to the kept row and refreshes the close button caption, in that
    // order.
    screen.AtualizaGrid();
    screen.MainTable().gotoBookmark(current);
    screen.setarCaptionBotaoFechar();
  };
  try {
    for (qlonglong order : orders) {
      try {
        perOrder(order);
      } catch (const OrderStop&) {
        // An OrderStop has already shown its message and wrote nothing for that order, so the next
        // order follows.
        continue;
      }
    }
  } catch (...) {
    // On any other failure the grid is still read again before the error goes on. A failure of
    // that reread is only logged, so the caller gets the original error.
    try {
      readAgain();
    } catch (const std::exception& error) {
      qWarning("Reading the orders again after a failed closing failed: %s", error.what());
    }
    throw;
  }
  // After a full batch the grid is read again once.
  readAgain();
}

}  // namespace

// ---- B_EncerrarClick ---------------------------------------------------------------

void OrderClosing::B_EncerrarClick() {
  db::Dataset& orders = screen_.MainTable();
  // An empty grid does nothing and shows nothing.
  if (orders.isEmpty()) return;
  const QList<qlonglong> ticked = tickedOrders();
  QList<qlonglong> encerradas, fechadas;
  for (qlonglong order : ticked) {
    const int row = orders.findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, order});
    // An order counts as closed when DT_ENC_EXIBICAO is set and as cost-closed when
    // DATA_FECHAMENTO is set. One order may be in both lists.
    if (!orders.value(row, QStringLiteral("DT_ENC_EXIBICAO")).isNull()) encerradas << order;
    if (!orders.value(row, QStringLiteral("DATA_FECHAMENTO")).isNull()) fechadas << order;
  }
  const QString start = tr("Atenção! A(s) Ordem(ns) de Produção ");
  // Cost-closed orders are refused first, so an order in both lists is named only in this message.
  if (!fechadas.isEmpty()) {
    throw module::Refusal::error(start + joined(fechadas) + tr(" já esta(ão) fechada(s). Por favor, verifique!"));
  }
  if (!encerradas.isEmpty()) {
    throw module::Refusal::error(start + joined(encerradas) + tr(" já esta(ão) encerrada(s). Por favor, verifique!"));
  }
  // This check comes after the list checks, which pass when nothing is ticked.
  if (ticked.isEmpty()) throw module::Refusal::error(tr("Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!"));
  if (!screen_.interaction().askYesNo(tr("Deseja Encerrar a(s) Ordem(ns) de Produção? "))) return;

  const std::optional<LastProduction> ultima = ultimaProducao(ticked);
  // The proposed date is the current row's DATA_PROGRAMACAO when DATA_PRODUCAO_IGUAL_PROGRAM is
  // one. Otherwise it is the last production day of the ticked orders, and failing that the
  // server's day.
  const bool igualProgramacao = services::isOne(orders.fieldValue(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM")));
  QDate proposta;
  if (igualProgramacao) {
    proposta = orders.fieldValue(QStringLiteral("DATA_PROGRAMACAO")).toDateTime().date();
  } else if (ultima && ultima->dia.isValid()) {
    proposta = ultima->dia;
  } else {
    proposta = services::DataHoraServidor(screen_.connection()).date();
  }
  const bool editavel =
      !igualProgramacao && orders.text(QStringLiteral("VALIDA_DATA_ENCERRAMENTO_OP")) == QLatin1String("M");
  const auto& factory = screen_.forms().closingDate;
  // With no closing-date dialog registered, the command ends silently after the question.
  if (!factory) return;
  std::unique_ptr<ClosingDateDialogPort> dialog = factory(screen_);
  dialog->setDataEncerramento(proposta);
  dialog->setDataEnabled(editavel);
  const bool confirmado = dialog->exec();
  // The result and the date are read before the dialog is destroyed. A cancel or an invalid date
  // stops before any order is touched.
  const QDate data = dialog->dataEncerramento();
  dialog.reset();
  if (!confirmado || !data.isValid()) return;

  // Each ticked order is closed on the same date, and the grid is read again once at the end.
  forEachOrder(screen_, ticked, [&](qlonglong order) { EncerrarReabrirOP(order, data); });
}

// ---- b_fecharClick -----------------------------------------------------------------

void OrderClosing::b_fecharClick() {
  db::Dataset& orders = screen_.MainTable();
  if (orders.isEmpty()) return;
  const QList<qlonglong> ticked = tickedOrders();
  QList<qlonglong> naoEncerradas, fechadas, abertas;
  for (qlonglong order : ticked) {
    const int row = orders.findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0, order});
    // An order without DT_ENC_EXIBICAO is not closed yet. Each order also goes to exactly one of
    // abertas or fechadas, by DATA_FECHAMENTO.
    if (orders.value(row, QStringLiteral("DT_ENC_EXIBICAO")).isNull()) naoEncerradas << order;
    (orders.value(row, QStringLiteral("DATA_FECHAMENTO")).isNull() ? abertas : fechadas) << order;
  }
  const QString start = tr("Atenção! A(s) Ordem(ns) de Produção ");
  if (!naoEncerradas.isEmpty()) {
    throw module::Refusal::error(start + joined(naoEncerradas) + tr(" não esta(ão) encerrada(s). Por favor, verifique!"));
  }
  // The screen's cost-closing state sets the direction for the whole batch. Closing is refused if
  // any ticked order is already cost-closed, and reopening if any is still open.
  const bool fechar = closes(screen_.costClosing());
  if (fechar && !fechadas.isEmpty()) {
    throw module::Refusal::error(start + joined(fechadas) + tr(" selecionadas já estão fechadas. Por favor, verifique!"));
  }
  if (!fechar && !abertas.isEmpty()) {
    throw module::Refusal::error(start + joined(abertas) + tr(" selecionadas já estão abertas. Por favor, verifique!"));
  }
  if (ticked.isEmpty()) throw module::Refusal::error(tr("Atenção! É necessário selecionar ao menos uma O.P. para Fechar!"));
  const QString question = fechar ? tr("Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?")
                                  : tr("Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?");
  if (!screen_.interaction().askYesNo(question)) return;
  // The Fechar command's caption is handed to each order's routine, which updates it as the order
  // changes state.
  CaptionSink button = screen_.commandCaption(SchedulingCommand::Fechar);
  forEachOrder(screen_, ticked, [&](qlonglong order) {
    // FecharReabrirOP works on MainTable's current row, so each order is made current first. 'F'
    // closes and 'R' reopens.
    moveToOrder(order);
    FecharReabrirOP(fechar ? QLatin1Char('F') : QLatin1Char('R'), button);
  });
}

// ---- B_InsumosClick ----------------------------------------------------------------

void OrderClosing::B_InsumosClick() {
  db::Dataset& orders = screen_.MainTable();
  // Works on the current row only. No current row, or a mother row, does nothing.
  if (orders.currentRow() < 0 || screen_.isMotherRow()) return;
  // Ticking more than one order is refused. Ticking none still uses the current row.
  if (tickedOrders().size() > 1) {
    throw module::Refusal::error(tr("Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!"));
  }
  const qlonglong id = orders.integer(QStringLiteral("ID_TABELA_PCP"));
  const QString numero = QString::number(id);
  const bool parcial = permiteFecharElaboracao();
  // Without partial closing the order must be closed (DT_ENC_EXIBICAO set). With it, the current
  // partial closing is checked below instead.
  if (orders.isNull(QStringLiteral("DT_ENC_EXIBICAO")) && !parcial) {
    throw module::Refusal::error(tr("Atenção! A Ordem de Produção >> %1 << ainda não foi Encerrada!").arg(numero));
  }
  // A cost-closed order shows an information box, then a plain Refusal stops the command.
  if (!orders.isNull(QStringLiteral("DATA_FECHAMENTO"))) {
    screen_.interaction().information(tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(numero));
    throw module::Refusal();
  }
  qlonglong idEncerramento = 0;
  QDate data;
  if (parcial) {
    // Loads the order's current partial closing into statusParcial_. Its id and DATA_ENCERRAMENTO
    // are then passed to the consumption.
    if (!encerramentoParcialAtual(id)) {
      screen_.interaction().information(tr("Atenção! A Ordem de Produção >> %1 << ainda nao foi encerrada.").arg(numero));
      throw module::Refusal();
    }
    idEncerramento = statusParcial_.integer(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"));
    data = statusParcial_.fieldValue(QStringLiteral("DATA_ENCERRAMENTO")).toDateTime().date();
  } else {
    // The first ten characters of DT_ENC_EXIBICAO are parsed as a date. Only when that gives no
    // valid date is the field read as a date-time.
    data = module::dateFromText(orders.text(QStringLiteral("DT_ENC_EXIBICAO")).left(10));
    if (!data.isValid()) data = orders.fieldValue(QStringLiteral("DT_ENC_EXIBICAO")).toDateTime().date();
  }
  const auto& factory = screen_.forms().consumption;
  // With no consumption form registered, nothing is shown and the grid is not read again.
  if (!factory) return;
  const qlonglong linha = orders.integer(QStringLiteral("ID_LINHA_PRODUCAO"));
  {
    // The form lives only in this block, so it is destroyed before the grid is read again. The
    // same date is passed as both the start and the end.
    std::unique_ptr<ConsumptionListPort> consumo = factory(screen_);
    consumo->ExibeConsumoDentroOP(id, linha, idEncerramento, data, data);
  }
  // The finalisation date the consumption wrote shows once the orders are
  // read again; the row is not written back (nothing of it changed here).
  screen_.AtualizaGrid();
}

}  // namespace pcp::scheduling
