// Partial closings of an order on lines that close while producing: a
// month-end closing ('E') after which the order stays open, the final one
// ('F') recorded with the closing of production, and deleting the newest.

#include "db/Query.h"
#include "db/TransactionScope.h"
#include "detail/ClosingPage.h"
#include "detail/ClosingPageSql.h"
#include "detail/OrderDetailForm.h"
#include "module/Refusal.h"
#include "scheduling/OrderClosingRows.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/Session.h"

namespace pcp::detail {

namespace {

// The order's key column, used both as a field name on encerramentos_ and as a bind name in the
// scalar queries below.
const QString kId = QStringLiteral("ID_TABELA_PCP");
const QString kIdEncerramento = QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO");

// Shows the text in the person's information box and then throws module::Refusal, so it never
// returns and callers need no return after it.
[[noreturn]] void refuseInformingPartial(ui::Interaction& person, const QString& text) {
  person.information(text);
  throw module::Refusal();
}

// True only for a valid date that is the last day of its month: the 30th of a 30-day month passes,
// the 29th of it does not, and an invalid QDate never does.
bool isLastDayOfMonth(const QDate& day) { return day.isValid() && day.day() == day.daysInMonth(); }

}  // namespace

// An 'F' closing is handed to encerrarReabrirOP and nothing else here runs; any other type is
// checked first, outside any transaction, then written inside one, and the screen is refreshed
// only after the commit. On any exception mostraBanco runs and the exception goes on to the
// caller, so the refresh steps are skipped.
void ClosingPage::inserirEncerramentoParcial(const QString& tipo, const QDate& data) {
  // A final partial closing is recorded only together with the closing of
  // production it belongs to.
  if (tipo == QLatin1String("F")) {
    encerrarReabrirOP(data);
    return;
  }
  checkEncerramentoParcial(tipo, data);
  const db::Connection& c = form_.screen().connection();
  try {
    db::TransactionScope transaction(c);
    writeEncerramentoParcial(tipo, data);
    transaction.commit();
  } catch (...) {
    mostraBanco();
    throw;
  }
  // Reached only after the commit above succeeded; a failure rethrows before this line.
  if (encerramentos_.isOpen()) encerramentos_.commitUpdates();
  // Refreshes the scheduling screen's current partial closing for this order, so it reflects the
  // row just written.
  form_.screen().closing().encerramentoParcialAtual(idTabelaPcp());
  form_.reopenStatus();
}

// Compares against the dataset's current row, opening it first if needed. A previous closing dated
// later than data refuses; an equal date passes. The order must not be closed in the database, and
// the previous closing must have its DATA_FECHAMENTO set. Only type 'E' then needs the last day of
// the month, a released order, no closing already in the month, no production, and no production
// entry after the closing day.
void ClosingPage::checkEncerramentoParcial(const QString& tipo, const QDate& data) {
  ui::Interaction& person = form_.interaction();
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  const QString numero = QString::number(id);
  // Opened here so that isEmpty tells whether any earlier closing exists.
  if (!encerramentos_.isOpen()) reabrirEncerramentos();
  const bool anterior = !encerramentos_.isEmpty();
  if (anterior && encerramentos_.dateTime(QStringLiteral("DATA_ENCERRAMENTO")).date() > data) {
    module::refuse(tr("Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!"));
  }
  // Reads the stored order rather than the form's copy, so a closing made elsewhere is also
  // caught.
  if (scheduling::readStoredOrder(c, id).dataFechamento.isValid()) {
    refuseInformingPartial(person, tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(numero));
  }
  if (anterior && encerramentos_.isNull(QStringLiteral("DATA_FECHAMENTO"))) {
    refuseInformingPartial(person, tr("Operação não permitida! O encerramento anterior não esta fechado."));
  }
  // Every check below applies to 'E' only; other types stop here.
  if (tipo != QLatin1String("E")) return;
  if (!isLastDayOfMonth(data)) {
    module::refuse(tr("Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!"));
  }
  if (!header().flag(QStringLiteral("LIBERADO"))) {
    refuseInformingPartial(person,
                           tr("Operação não permitida! A Ordem de Produção >> %1 não está Liberada.").arg(numero));
  }
  // From the first day of the server's month to the end of the closing's.
  const QDate hoje = services::DataHoraServidor(c).date();
  // DATA_FINAL is midnight of the day after data, so the whole closing day falls inside the range:
  // a closing on the 31st gives the 1st of the next month at 00:00.
  const QVariantMap mes{{kId, id},
                        {QStringLiteral("DATA_INICIAL"), QDateTime(QDate(hoje.year(), hoje.month(), 1), QTime(0, 0))},
                        {QStringLiteral("DATA_FINAL"), QDateTime(data.addDays(1), QTime(0, 0))}};
  if (db::Query::scalar(c, sql::validaEncerramento(), mes).toLongLong() > 0) {
    module::refuse(tr("Atenção! Encerramento já informado para esse mês!"));
  }
  if (db::Query::scalar(c, sql::validaProducao(), {{kId, id}}).toLongLong() > 0) {
    module::refuse(tr("Atenção! Esta O.P. já possui produção!"));
  }
  // DATA_LIMITE uses the same next-midnight bound as DATA_FINAL above.
  const QVariantMap depois{{kId, id}, {QStringLiteral("DATA_LIMITE"), QDateTime(data.addDays(1), QTime(0, 0))}};
  if (db::Query::scalar(c, sql::validaEntradaProducao(), depois).toLongLong() > 0) {
    module::refuse(tr("Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de "
                      "Encerramento!"));
  }
}

// Inside the caller's transaction: the row (its key drawn from the
// sequence) and the order's weighings not yet tied to a closing.
qlonglong ClosingPage::writeEncerramentoParcial(const QString& tipo, const QDate& data) {
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  // The key is drawn before the insert, so the same value goes on the row, links the weighings and
  // is returned.
  const qlonglong key = services::ProximoSequencial(c, QStringLiteral("ZELTA_PCP.SQ_TABELA_PCP_ENCERRAMENTO"));
  if (!encerramentos_.isOpen()) reabrirEncerramentos();
  encerramentos_.insert();
  encerramentos_.setFieldValue(kIdEncerramento, key);
  encerramentos_.setFieldValue(kId, id);
  encerramentos_.setFieldValue(QStringLiteral("DATA_ENCERRAMENTO"), QDateTime(data, QTime(0, 0)));
  encerramentos_.setFieldValue(QStringLiteral("USUARIO_ENCERRAMENTO"), services::UsuarioBanco(c));
  encerramentos_.setFieldValue(QStringLiteral("TIPO_ENCERRAMENTO"), tipo);
  // 'E' gives "Em Elaboração"; any other type gives "Finalizada".
  encerramentos_.setFieldValue(QStringLiteral("SITUACAO"),
                               tipo == QLatin1String("E") ? QStringLiteral("Em Elaboração") : QStringLiteral("Finalizada"));
  encerramentos_.post();
  // The row is sent inside the caller's transaction before the weighings are linked to its key.
  encerramentos_.applyUpdates();
  db::Query::execute(c, sql::vinculaPesagensEncerramento(), {{kIdEncerramento, key}, {kId, id}});
  return key;
}

// Does nothing when the dataset is closed or empty. Checks run first and may fill reativacao. Then
// one transaction writes the reactivation, undoes the closing and removes the row, so either all
// of it stays or the exception reaches the caller after mostraBanco. The screen refresh follows
// only after the commit.
void ClosingPage::excluirEncerramentoAtual() {
  if (!encerramentos_.isOpen() || encerramentos_.isEmpty()) return;
  std::optional<ProductionPlan> reativacao;
  checkExclusaoEncerramento(reativacao);
  // Read before remove, which drops the current row.
  const QVariant key = encerramentos_.fieldValue(kIdEncerramento);
  try {
    db::TransactionScope transaction(form_.screen().connection());
    // Written first inside the transaction, so a failing reactivation leaves the closing in place.
    if (reativacao) writeProduction(*reativacao);
    db::Query::execute(form_.screen().connection(), sql::desfazEncerramento(), {{kIdEncerramento, key}});
    encerramentos_.remove();
    encerramentos_.applyUpdates();
    transaction.commit();
  } catch (...) {
    mostraBanco();
    throw;
  }
  // Only a deletion that reactivated the order tells the screen that a row was committed.
  if (reativacao) form_.screen().closing().rowCommitted();
  if (encerramentos_.isOpen()) encerramentos_.commitUpdates();
  form_.screen().closing().encerramentoParcialAtual(idTabelaPcp());
  afterProduction();
}

// Refreshes the screen's partial-closing status, then refuses when the current row is not the
// newest, when the newest is already closed or its consumption finalized, when cost is closed for
// the period, or when the stored order's consumption is finalized. A non-'F' closing also refuses
// when production exists. An 'F' closing of a closed order needs a reactivation plan, or the
// deletion is refused.
void ClosingPage::checkExclusaoEncerramento(std::optional<ProductionPlan>& reativacao) {
  const db::Connection& c = form_.screen().connection();
  const qlonglong id = idTabelaPcp();
  scheduling::OrderClosing& closing = form_.screen().closing();
  closing.encerramentoParcialAtual(id);
  const db::Dataset& atual = closing.Q_StatusEncerramentoParcial();
  // A smaller key than the latest one means a newer closing exists, so only the newest can be
  // deleted.
  if (encerramentos_.integer(kIdEncerramento) < atual.integer(kIdEncerramento)) {
    module::refuse(tr("Atenção! Já possui um encerramento posterior!"));
  }
  if (!atual.isNull(QStringLiteral("DATA_FECHAMENTO"))) {
    module::refuse(tr("Atenção! Esta O.P. já possui um fechamento parcial!"));
  }
  if (!atual.isNull(QStringLiteral("DATA_FINALIZACAO_CONSUMO"))) {
    module::refuse(tr("Atenção! Já foi finalizado os Consumos de Insumos!"));
  }
  // The cost check uses DATA_FECHAMENTO when it is set, else DATA_ENCERRAMENTO.
  const QVariant fechamento = encerramentos_.isNull(QStringLiteral("DATA_FECHAMENTO"))
                                  ? encerramentos_.fieldValue(QStringLiteral("DATA_ENCERRAMENTO"))
                                  : encerramentos_.fieldValue(QStringLiteral("DATA_FECHAMENTO"));
  const QVariant unidade = form_.screen().Q_Empresa().fieldValue(QStringLiteral("CODIGO_EMPRESA"));
  if (db::Query::scalar(c, sql::custoFechado(), {{QStringLiteral("ID_UNIDADE"), unidade}, {QStringLiteral("DATA_CUSTO"), fechamento}})
          .toLongLong() > 0) {
    module::refuse(tr("Atenção! O custo já foi fechado para este período!"));
  }
  if (scheduling::readStoredOrder(c, id).dataFinalizacaoConsumo.isValid()) {
    module::refuse(tr("Atenção! Já foi fechado os Consumos de Insumos!"));
  }
  if (encerramentos_.text(QStringLiteral("TIPO_ENCERRAMENTO")) != QLatin1String("F")) {
    if (db::Query::scalar(c, sql::validaProducao(), {{kId, id}}).toLongLong() > 0) {
      module::refuse(tr("Atenção! Esta O.P. já possui produção!"));
    }
    return;
  }
  // A final closing goes with the order's closing: the order is reactivated
  // in the same transaction, or nothing is deleted.
  if (encerrada()) {
    // An empty plan ends the deletion with a bare Refusal. When the order is not closed,
    // reativacao stays empty and nothing is reactivated.
    reativacao = checkEncerrarReabrir(std::nullopt);
    if (!reativacao) throw module::Refusal();
  }
}

}  // namespace pcp::detail
