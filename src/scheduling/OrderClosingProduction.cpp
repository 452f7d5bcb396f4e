// Closing production of an order ("Encerrar") and reactivating it: the
// checks before the transaction, then one transaction for the sampling
// writes, the audit row, the items, the hours periods, the row and the
// technical-sheet consumption.

#include "db/Query.h"
#include "db/TransactionScope.h"
#include "module/DateText.h"
#include "scheduling/OrderClosing.h"
#include "scheduling/OrderClosingRows.h"
#include "scheduling/SchedulingScreen.h"
#include "services/AuditLog.h"
#include "services/Session.h"
#include "services/ValueKinds.h"
#include "services/packages/DatabasePackages.h"

namespace pcp::scheduling {

namespace {

const QString kFormName = QStringLiteral("F_ProgramacaoOrdemProducao");

}  // namespace

void OrderClosing::EncerrarReabrirOP(qlonglong idTabelaPcp, const QDate& dataEncerramento) {
  ui::Interaction& person = screen_.interaction();
  const QString numero = QString::number(idTabelaPcp);
  const StoredOrder stored = readStoredOrder(idTabelaPcp);
  if (stored.dataEncerramento.isValid() && stored.situacao == QLatin1String("C")) {
    // Another workstation closed it: the row shows the database once the
    // batch reads the orders again; nothing is written back.
    person.information(
        tr("Operação não permitida! A Ordem de Produção >> %1 << ja está encerrada. Por favor, verifique!").arg(numero));
    throw OrderStop();
  }
  if (stored.fechada()) {
    person.information(tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(numero));
    throw OrderStop();
  }
  moveToOrder(idTabelaPcp);
  db::Dataset& orders = screen_.MainTable();
  const std::optional<LastProduction> ultima = ultimaProducao({idTabelaPcp});
  if (ultima && ultima->dia.isValid()) {
    const QString regra = orders.text(QStringLiteral("VALIDA_DATA_ENCERRAMENTO_OP"));
    const QString dia = module::dateText(ultima->dia);
    if (regra == QLatin1String("M") && dataEncerramento < ultima->dia) {
      throw module::Refusal::error(
          tr("A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> ") + dia);
    }
    if (regra == QLatin1String("I") && dataEncerramento != ultima->dia) {
      throw module::Refusal::error(
          tr("A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> ") + dia);
    }
  }
  const ClosingWork work = checkEncerrarReativar(QLatin1Char('E'));
  CaptionSink button = screen_.commandCaption(SchedulingCommand::Encerrar);
  inOrderTransaction(button, [&] {
    orders.edit();
    const QDateTime encerramento(dataEncerramento, QTime(0, 0));
    orders.setFieldValue(QStringLiteral("DATA_ENCERRAMENTO"), module::dateTimeText(encerramento));
    orders.setFieldValue(QStringLiteral("DT_ENC_EXIBICAO"), encerramento);
    orders.setFieldValue(QStringLiteral("DATA_FINALIZACAO_CONSUMO"),
                         ultima ? ultima->dataFinalizacaoConsumo : QVariant());
    writeEncerrarReativar(work, button);
  });
  button.setCaption(tr("Encerrar"));
}

void OrderClosing::encerrarReatiavarOP(QChar operacao, CaptionSink& btnFechar) {
  const ClosingWork work = checkEncerrarReativar(operacao);
  inOrderTransaction(btnFechar, [&] { writeEncerrarReativar(work, btnFechar); });
}

void OrderClosing::inOrderTransaction(CaptionSink& btnFechar, const std::function<void()>& writes) {
  const QString caption = btnFechar.caption();
  try {
    db::TransactionScope transaction(screen_.connection());
    writes();
    transaction.commit();
  } catch (...) {
    afterFailure(btnFechar, caption);
    throw;
  }
  rowCommitted();
}

// The row's change is given up and the orders read again, so the screen
// shows what the database kept.
void OrderClosing::afterFailure(CaptionSink& btnFechar, const QString& caption) {
  accepted_.clear();
  try {
    btnFechar.setCaption(caption);
    db::Dataset& orders = screen_.MainTable();
    if (orders.isEditing()) orders.cancel();
    orders.cancelUpdates();
    screen_.AtualizaGrid();
  } catch (const std::exception& error) {
    qWarning("Reading the orders again after a failed closing failed: %s", error.what());
  }
}

void OrderClosing::refuseEncerrarReativar(const QString& text, bool box) const {
  if (box) {
    screen_.interaction().messageBox(ui::MessageIcon::Warning, tr("Atenção"), text);
  } else {
    screen_.interaction().warning(text);
  }
  throw OrderStop();
}

ClosingWork OrderClosing::checkEncerrarReativar(QChar operacao) {
  db::Dataset& orders = screen_.MainTable();
  const qlonglong id = orders.integer(QStringLiteral("ID_TABELA_PCP"));
  db::Dataset& funcionario = screen_.Q_Funcionario();
  const bool permitido = funcionario.isOpen() && !funcionario.isEmpty() &&
                         funcionario.fieldValue(QStringLiteral("ENCERRAR_ORDEM_PRODUCAO")).toInt() != 0;
  if (!permitido) {
    refuseEncerrarReativar(tr("Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, "
                              "verifique o Cadastro do Funcionário."),
                           false);
  }
  const QString naoPossivel = tr("Não é possivel Encerrar/Reativar esta Ordem de Produção!");
  if (orders.text(QStringLiteral("SITUACAO")) == QLatin1String("W")) {
    refuseEncerrarReativar(naoPossivel + QLatin1Char('\r') + tr("O.P %1 aguardando aprovação!").arg(id), true);
  }
  if (!readStoredOrder(id).dataFinalizacaoConsumo.isNull()) {
    refuseEncerrarReativar(naoPossivel + QLatin1Char('\r') + tr("É Necessário Reabrir a Digitação dos Consumos!"),
                           true);
  }
  ClosingWork work{operacao, id, {}};
  if (operacao == QLatin1Char('E')) {
    work.sampling = sampleOrder(id);
    if (work.sampling.pendentes) {
      // Only the sampling is kept, in its own transaction.
      {
        db::TransactionScope transaction(screen_.connection());
        writeSampling(work.sampling, true);
        transaction.commit();
      }
      throw module::Refusal::error(tr("ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o "
                                      "cadastro de Lotes de Separação"));
    }
  }
  return work;
}

SamplingDecision OrderClosing::sampleOrder(qlonglong idTabelaPcp) {
  db::Dataset& rows = preEtiquetas_;
  rows.close();
  rows.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  rows.open();
  SamplingDecision decision = decideSampling(preLabelRows(rows));
  rows.close();
  return decision;
}

void OrderClosing::writeSampling(const SamplingDecision& decision, bool pendentes) const {
  const db::Connection& c = screen_.connection();
  const QDateTime agora = services::DataHoraServidor(c);
  const QString usuario = services::UsuarioBanco(c).trimmed();
  for (const PreLabelChange& change : decision.changes) {
    const QVariantMap key{{QStringLiteral("ID_PRE_ETIQUETA"), change.idPreEtiqueta}};
    if (change.novaAmostra) {
      QVariantMap binds = key;
      binds.insert(QStringLiteral("DATA_SEPARACAO_AMOSTRA"), agora);
      binds.insert(QStringLiteral("USER_SEPARACAO_AMOSTRA"), usuario);
      db::Query::execute(c, QStringLiteral(R"(/*PRG# 7173*/
UPDATE ZELTA_PCP.PRE_ETIQUETA
   SET AMOSTRA = 'S', AMOSTRA_AUTOMATICA = 1, DATA_SEPARACAO_AMOSTRA = :DATA_SEPARACAO_AMOSTRA,
       USER_SEPARACAO_AMOSTRA = :USER_SEPARACAO_AMOSTRA, AMOSTRA_SETADA_ENC_OP = 1
 WHERE ID_PRE_ETIQUETA = :ID_PRE_ETIQUETA)"),
                         binds);
    }
    if (change.ultimaEtiquetaCorrigida) {
      db::Query::execute(c, QStringLiteral("/*PRG# 7173*/ UPDATE ZELTA_PCP.PRE_ETIQUETA SET ULTIMA_ETIQUETA_LOTE = 1 "
                                           "WHERE ID_PRE_ETIQUETA = :ID_PRE_ETIQUETA"),
                         key);
    }
  }
  const auto setLot = [&c](qlonglong lote, const QString& situacao, bool keepInconclusive) {
    db::Query::execute(c,
                       keepInconclusive
                           ? QStringLiteral("/*PRG# 7173*/ UPDATE ZELTA_PCP.LOTE_SEPARACAO SET SITUACAO = :SITUACAO "
                                            "WHERE ID_LOTE_SEPARACAO = :ID AND NVL(SITUACAO, ' ') <> 'I'")
                           : QStringLiteral("/*PRG# 7173*/ UPDATE ZELTA_PCP.LOTE_SEPARACAO SET SITUACAO = :SITUACAO "
                                            "WHERE ID_LOTE_SEPARACAO = :ID"),
                       {{QStringLiteral("SITUACAO"), situacao}, {QStringLiteral("ID"), lote}});
  };
  if (pendentes) {
    for (qlonglong lote : decision.lotesInconclusos) setLot(lote, QStringLiteral("I"), false);
    for (qlonglong lote : decision.lotes) setLot(lote, QStringLiteral("A"), true);
  } else {
    for (qlonglong lote : decision.lotes) setLot(lote, QStringLiteral("F"), false);
  }
}

void OrderClosing::writeEncerrarReativar(const ClosingWork& work, CaptionSink& btnFechar) {
  const db::Connection& c = screen_.connection();
  db::Dataset& orders = screen_.MainTable();
  const bool encerrando = work.operacao == QLatin1Char('E');
  const QString numero = QString::number(work.idTabelaPcp);
  const QVariantMap order{{QStringLiteral("ID_TABELA_PCP"), work.idTabelaPcp}};
  if (encerrando) writeSampling(work.sampling, false);
  services::GravaLogAuditoria(
      c, (encerrando ? QStringLiteral("(Encerramento) - Ordem de Produção: ") : QStringLiteral("(Reativação) - Ordem de Produção: ")) + numero,
      QStringLiteral("UPDATE"), kFormName);
  QVariantMap items = order;
  items.insert(QStringLiteral("SITUACAO"), encerrando ? QStringLiteral("C") : QStringLiteral("A"));
  db::Query::execute(c, QStringLiteral(R"(/*PRG# 7173*/
UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET SITUACAO = :SITUACAO
 WHERE ID_TABELA_PCP = :ID_TABELA_PCP AND NVL(SITUACAO, ' ') <> 'C')"),
                     items);
  if (encerrando) {
    QVariantMap periods = order;
    periods.insert(QStringLiteral("DATA_FIM"), services::DataHoraServidor(c));
    periods.insert(QStringLiteral("USUARIO_FIM"), services::UsuarioBanco(c).trimmed());
    db::Query::execute(c, QStringLiteral(R"(/*PRG# 7173*/
UPDATE ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP SET DATA_FIM = :DATA_FIM, USUARIO_FIM = :USUARIO_FIM, SITUACAO = 'P'
 WHERE ID_TABELA_PCP = :ID_TABELA_PCP AND DATA_FIM IS NULL AND USUARIO_FIM IS NULL)"),
                       periods);
  }
  moveToOrder(work.idTabelaPcp);
  orders.edit();
  if (encerrando) {
    orders.setFieldValue(QStringLiteral("SITUACAO"), QStringLiteral("C"));
    orders.setFieldValue(QStringLiteral("ATIVA_ENTRADA"), 0);
    orders.setFieldValue(QStringLiteral("ATIVA_SAIDA"), 0);
    btnFechar.setCaption(tr("&Reativar Produção"));
  } else {
    orders.setFieldValue(QStringLiteral("DATA_ENCERRAMENTO"), QVariant());
    orders.setFieldValue(QStringLiteral("DT_ENC_EXIBICAO"), QVariant());
    orders.setFieldValue(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    btnFechar.setCaption(tr("&Encerrar Produção"));
  }
  orders.post();
  // The detail form's save may hold the row; its change is written here,
  // inside this transaction, all the same.
  if (orders.updatesPending()) orders.applyUpdates();
  if (encerrando) {
    // UPD_MainTable never writes the entry and exit flags.
    db::Query::execute(c, QStringLiteral("/*PRG# 7173*/ UPDATE ZELTA_PCP.TABELA_PCP SET ATIVA_ENTRADA = 0, "
                                         "ATIVA_SAIDA = 0 WHERE ID_TABELA_PCP = :ID_TABELA_PCP"),
                       order);
    if (orders.text(QStringLiteral("OPERACAO")) == QLatin1String("C")) {
      services::pacotes::calcFichaTecnicaConsumido(c, work.idTabelaPcp);
    } else if (permiteFecharElaboracao() && encerramentoParcialAtual(work.idTabelaPcp)) {
      services::pacotes::calcFichaTecnicaConsumParc(
          c, work.idTabelaPcp, 0, statusParcial_.integer(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")));
    }
  }
}

void OrderClosing::rowCommitted() {
  db::Dataset& orders = screen_.MainTable();
  if (orders.updatesPending()) orders.commitUpdates();
}

}  // namespace pcp::scheduling
