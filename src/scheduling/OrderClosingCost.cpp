// The cost closing ("Fechar") and its reopening: the checks before the
// transaction, then in one transaction the audit row, the closing package,
// the stock check, the documents posted to the integration service and the
// external ERP's procedure, and COMMIT. A failure after the service accepted
// a document posts that document again with the opposite operation, so the
// service does not keep what the plant rolled back.

#include <optional>

#include "db/Query.h"
#include "db/TransactionScope.h"
#include "module/DateText.h"
#include "module/ExceptionHandler.h"
#include "scheduling/DeferredMessages.h"
#include "scheduling/OrderClosing.h"
#include "scheduling/OrderClosingRows.h"
#include "scheduling/SchedulingScreen.h"
#include "services/AuditLog.h"
#include "services/ProtheusIntegration.h"
#include "services/ServiceError.h"
#include "services/Session.h"
#include "services/TextRoutines.h"
#include "services/packages/DatabasePackages.h"

namespace pcp::scheduling {

namespace {

// Integration API name whose resources (Reclassificacao, OrdemProducao) decide which documents
// EnviaWebhooks posts.
const QString kWebhooksApi = QStringLiteral("KorvelinWebhooks");

struct ProtheusResource {
  services::TRecursoIntegracaoProtheus recurso;
  QString complemento;
};

// Operation C gives riRECLASSIFICACAO with complement "OP", and R gives riREPROCESSO. Other
// operations go by process type: D to riDESOSSA, T to riQUARTEIO, anything else to riABATE.
ProtheusResource protheusResource(const StoredOrder& order) {
  if (order.operacao == QLatin1String("C")) return {services::riRECLASSIFICACAO, QStringLiteral("OP")};
  if (order.operacao == QLatin1String("R")) return {services::riREPROCESSO, {}};
  if (order.tipoProcesso == QLatin1String("D")) return {services::riDESOSSA, {}};
  if (order.tipoProcesso == QLatin1String("T")) return {services::riQUARTEIO, {}};
  return {services::riABATE, {}};
}

// Used to undo an accepted document: "D" becomes "I", and any other operation becomes "D".
QString opposite(const QString& operacao) {
  return operacao == QLatin1String("D") ? QStringLiteral("I") : QStringLiteral("D");
}

}  // namespace

// With protheus true, costClose runs the external ERP procedure before COMMIT when that
// integration exists.
void OrderClosing::FecharReabrirOP(QChar operacao, CaptionSink& btnFechar) { costClose(operacao, btnFechar, true); }

bool OrderClosing::FecharReabrirOPOriginal(QChar operacao, CaptionSink& btnFechar) {
  // The same closing or reopening, without the external ERP procedure.
  return costClose(operacao, btnFechar, false);
}

void OrderClosing::checkCostDay(const StoredOrder& order, QChar operacao) {
  const db::Connection& c = screen_.connection();
  // Midnight of the server's day, bound to pick the cost base whose period covers today.
  const QDateTime hoje(services::DataHoraServidor(c).date(), QTime(0, 0));
  const QVariant criterio = db::Query::scalar(c, QStringLiteral(R"(/*PRG# 7173*/
SELECT CRITERIO_DATA_OP FROM ZELTA_CST.BASE_CUSTO
 WHERE ID_UNIDADE = :UNIDADE
    OR (ID_UNIDADE_ABATE = :UNIDADE AND DATA_INICIAL <= :HOJE AND (DATA_FINAL IS NULL OR DATA_FINAL >= :HOJE))
 ORDER BY ID_BASE_CUSTO)"),
                                              {{QStringLiteral("UNIDADE"), order.codigoEmpresa},
                                               {QStringLiteral("HOJE"), hoje}});
  QDate dia;
  // The checked day is the programming day under criterion P. Otherwise it is the closing day: the
  // loaded partial closing's when partial closing applies, the stored order's otherwise. A null
  // criterion is not P.
  if (criterio.toString() == QLatin1String("P")) {
    dia = order.dataProgramacao.date();
  } else if (permiteFecharElaboracao()) {
    dia = statusParcial_.isOpen() && !statusParcial_.isEmpty()
              ? statusParcial_.fieldValue(QStringLiteral("DATA_ENCERRAMENTO")).toDateTime().date()
              : QDate();
  } else {
    dia = order.dataEncerramento.date();
  }
  // No known day means there is nothing to check.
  if (!dia.isValid()) return;
  // DIA and PROXIMO bound the whole day, from its midnight up to, but not including, the next
  // midnight.
  const QVariantMap binds{{QStringLiteral("UNIDADE"), order.codigoEmpresa},
                          {QStringLiteral("DIA"), QDateTime(dia, QTime(0, 0))},
                          {QStringLiteral("PROXIMO"), QDateTime(dia.addDays(1), QTime(0, 0))}};
  qlonglong fechados = 0;
  // Closed cost rows are summed over both tables, and a single closed row in either refuses.
  for (const char* table : {"ZELTA_CST.INDUSTRIAL", "ZELTA_CST.ABATE"}) {
    fechados += db::Query::scalar(c, QStringLiteral(R"(/*PRG# 7173*/
SELECT COUNT(*) FROM %1
 WHERE ID_UNIDADE = :UNIDADE AND DATA >= :DIA AND DATA < :PROXIMO
   AND DATA_FECHAMENTO IS NOT NULL AND USUARIO_FECHAMENTO IS NOT NULL)")
                                         .arg(QLatin1String(table)),
                                     binds)
                    .toLongLong();
  }
  if (fechados == 0) return;
  const QString texto = operacao == QLatin1Char('R')
                            ? tr("A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. "
                                 "Entre em contato com a área de custos!")
                            : tr("A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. "
                                 "Entre em contato com a área de custos!");
  throw module::Refusal::error(texto.arg(module::dateText(dia)));
}

bool OrderClosing::costClose(QChar operacao, CaptionSink& btnFechar, bool protheus) {
  const db::Connection& c = screen_.connection();
  ui::Interaction& person = screen_.interaction();
  db::Dataset& orders = screen_.MainTable();
  // The order is MainTable's current row, so callers move to it first.
  const qlonglong id = orders.integer(QStringLiteral("ID_TABELA_PCP"));
  const QString numero = QString::number(id);
  const bool fechar = operacao == QLatin1Char('F');
  // Read from the database rather than the grid, so the checks see the order's stored state.
  const StoredOrder stored = readStoredOrder(id);
  // Each order its own current partial closing.
  const bool parcial = permiteFecharElaboracao();
  // Loads statusParcial_ for this order, which checkCostDay and idEncerramento then read.
  const bool temParcial = parcial && encerramentoParcialAtual(id);

  if (stored.dataFechamento.isValid()) {
    const QDateTime hoje(services::DataHoraServidor(c).date(), QTime(0, 0));
    // Fractional days from the cost closing to today's midnight. A closing at 18:00 two days ago
    // gives 30 hours, 1.25 days, which is refused when reaberturaProducao is 1. This runs for
    // closing and reopening alike.
    const double dias = double(stored.dataFechamento.secsTo(hoje)) / 86400.0;
    if (dias > stored.reaberturaProducao) {
      throw module::Refusal::error(
          tr("Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 "
             "dias! Verifique no cadastro de Linha de Produção!")
              .arg(stored.reaberturaProducao));
    }
  }
  // Closing an already cost-closed order only informs and switches the caption to Reabrir. It
  // returns false without throwing, so a batch goes on.
  if (stored.fechada() && fechar) {
    person.information(
        tr("Operação não permitida! A Ordem de Produção >> %1 << ja está fechada. Por favor, verifique!").arg(numero));
    btnFechar.setCaption(SchedulingCommands::costClosingCaption(CostClosing::Reabrir));
    return false;
  }
  // The order must already be closed: with partial closing it needs a current partial closing,
  // without it situation C.
  if (parcial ? !temParcial : stored.situacao != QLatin1String("C")) {
    person.warning(tr("É Necessário Encerrar a Ordem de Produção!"));
    return false;
  }
  checkCostDay(stored, operacao);
  // 0 when there is no partial closing for the order.
  const qlonglong idEncerramento = temParcial ? statusParcial_.integer(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")) : 0;
  const ProtheusResource recurso = protheusResource(stored);
  std::unique_ptr<InputsWithoutStockDialogPort> semEstoque;
  // Without a registered stock dialog, the check below counts the temporary table directly.
  if (fechar && screen_.forms().inputsWithoutStock) semEstoque = screen_.forms().inputsWithoutStock(screen_);

  // The caption is kept so it can be restored on any failure or on missing stock.
  const QString caption = btnFechar.caption();
  // accepted_ starts empty, so a failure undoes only this order's documents.
  accepted_.clear();
  // Collects the boxes the external ERP procedure shows inside the transaction, to show them after
  // it ends.
  DeferredMessages deferred;
  // The optional lets the scope end early, before the person is shown anything.
  std::optional<db::TransactionScope> transaction(std::in_place, c);
  try {
    services::GravaLogAuditoria(
        c, (fechar ? QStringLiteral("(Fechamento) - Ordem de Produção: ") : QStringLiteral("(Reabertura) - Ordem de Produção: ")) + numero,
        QStringLiteral("UPDATE"), QStringLiteral("F_ProgramacaoOrdemProducao"));
    if (fechar) {
      services::pacotes::fecharOrdemProducao(c, id, idEncerramento);
      // The package runs first. Missing stock is then asked of the dialog when there is one, else
      // counted for the order in ZELTA_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE.
      const bool faltaEstoque =
          semEstoque ? semEstoque->VerificaInsumosSemEstoque(id)
                     : db::Query::scalar(c, QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE "
                                                           "WHERE ID_TABELA_PCP = :ID_TABELA_PCP"),
                                         {{QStringLiteral("ID_TABELA_PCP"), id}})
                               .toLongLong() > 0;
      if (faltaEstoque) {
        // The rows were read; the closing goes, then the person sees them.
        transaction.reset();
        // No documents were posted yet. The caption is restored and false returns without an
        // exception, so a batch goes on.
        btnFechar.setCaption(caption);
        person.error(tr("Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!"));
        if (semEstoque) semEstoque->exec();
        return false;
      }
    } else {
      services::pacotes::reabrirOrdemProducao(c, id, idEncerramento);
    }
    // Documents are posted only after the package succeeded, and each accepted one is recorded in
    // accepted_.
    EnviaWebhooks(numero, fechar ? QStringLiteral("I") : QStringLiteral("D"), stored.operacao);
    // A false result from the ERP procedure becomes a plain Refusal, so the catch below undoes the
    // posted documents.
    if (protheus && services::ExisteIntegracaoProtheus(c) &&
        !services::ExecutaIntegracaoProtheus(c, deferred, recurso.recurso, numero, fechar ? 0 : 2,
                                             recurso.complemento)) {
      throw module::Refusal();
    }
    transaction->commit();
  } catch (...) {
    // The failure is kept so it can be rethrown, or its text read, after compensation.
    const std::exception_ptr failure = std::current_exception();
    // The transaction scope ends before anything is posted again or shown.
    transaction.reset();
    btnFechar.setCaption(caption);
    // An empty note means nothing was left undone, and the original failure is rethrown as it was.
    const QString note = compensateAcceptedPosts();
    deferred.showTo(person);
    if (note.isEmpty()) throw;
    // Otherwise the failure's text and the note are joined by a carriage return in one
    // ServiceError. A Refusal with empty text gives the note alone.
    QString text;
    try {
      std::rethrow_exception(failure);
    } catch (const module::Refusal& refusal) {
      text = refusal.text();
    } catch (...) {
      text = module::exceptionText(failure);
    }
    throw services::ServiceError(text.isEmpty() ? note : text + QLatin1Char('\r') + note);
  }
  // After COMMIT there is nothing left to undo, and the kept boxes are shown.
  transaction.reset();
  accepted_.clear();
  deferred.showTo(person);
  // A fresh SchedulingCommands works out the caption from the order's new state.
  SchedulingCommands after;
  after.setarCaptionBotaoFechar(c, {true, id, fechar, parcial});
  btnFechar.setCaption(SchedulingCommands::costClosingCaption(after.costClosing()));
  return true;
}

void OrderClosing::EnviaWebhooks(const QString& idTabelaPcp, const QString& operacao, const QString& operacaoOrdem) {
  const db::Connection& c = screen_.connection();
  const db::Dataset& orders = screen_.MainTable();
  // Passed to TextoParaNumero as its second argument: the current row's ID_TABELA_PCP, or 0 when
  // there is no current row.
  const double atual = orders.currentRow() >= 0 ? orders.fieldValue(QStringLiteral("ID_TABELA_PCP")).toDouble() : 0;
  const qlonglong id = qlonglong(services::TextoParaNumero(idTabelaPcp, atual));
  const auto ativo = [&](const char* recurso) {
    return services::IntegracaoRecursoAtivo(c, kWebhooksApi, QLatin1String(recurso));
  };
  // A document counts as accepted only on the exact answer "OK". Any other answer is thrown as the
  // error text.
  const auto send = [&](const AcceptedPost& document) {
    const QString resposta = post(document);
    if (resposta != QLatin1String("OK")) throw services::ServiceError(resposta);
    accepted_.push_back(document);
  };
  try {
    // Orders whose operation is not C post an EP reclassification when Reclassificacao is on and
    // the order has composition weighings, then the order document. C orders post only an OP
    // reclassification.
    if (operacaoOrdem != QLatin1String("C")) {
      if (ativo("Reclassificacao") && PossuiPesagemComposicao(id)) send({true, id, operacao, QStringLiteral("EP")});
      if (ativo("OrdemProducao")) send({false, id, operacao, {}});
    } else if (ativo("OrdemProducao")) {
      send({true, id, operacao, QStringLiteral("OP")});
    }
  } catch (const std::exception&) {
    // Any std::exception, including a non-OK answer, is rethrown with the fixed prefix, a carriage
    // return and its text. Documents already in accepted_ stay there for costClose to undo.
    throw services::ServiceError(tr("Erro ao comunicar com o WebHooks ") + QLatin1Char('\r') +
                                 module::exceptionText(std::current_exception()));
  }
}

QString OrderClosing::post(const AcceptedPost& document) {
  // A new port is made for every post, undo posts included.
  const auto& factory = screen_.forms().webhooks;
  // A missing factory throws, which during compensation becomes that document's failure text.
  if (!factory) throw services::ServiceError(tr("Integração de webhooks indisponível."));
  std::unique_ptr<WebhookPosting> port = factory(screen_);
  return document.reclassificacao ? port->postReclassificacao(document.id, document.operacao, document.tipo)
                                  : port->postOrdemProducao(document.id, document.operacao);
}

// The documents the service accepted, last first, posted again with the
// opposite operation. What could not be undone is logged and named.
QString OrderClosing::compensateAcceptedPosts() {
  // Taken out of accepted_ first, so a second call finds nothing to undo.
  const std::vector<AcceptedPost> accepted = std::exchange(accepted_, {});
  QStringList failures;
  // Last first: the order document is undone before a reclassification posted ahead of it.
  for (auto it = accepted.rbegin(); it != accepted.rend(); ++it) {
    // Only the operation changes; the id, kind and type stay as accepted.
    AcceptedPost undo = *it;
    undo.operacao = opposite(it->operacao);
    QString resposta;
    try {
      resposta = post(undo);
    } catch (...) {
      resposta = module::exceptionText(std::current_exception());
    }
    if (resposta == QLatin1String("OK")) continue;
    qWarning("Undoing the %s document of order %lld at the integration service failed: %s",
             undo.reclassificacao ? "reclassification" : "production order", undo.id, qPrintable(resposta));
    failures << resposta;
  }
  if (failures.isEmpty()) return {};
  // Names the first accepted document's order. EnviaWebhooks builds every document of one call
  // from a single id.
  return tr("O serviço de integração pode ter mantido o documento da Ordem de Produção %1: %2")
      .arg(accepted.front().id)
      .arg(failures.join(QStringLiteral("; ")));
}

}  // namespace pcp::scheduling
