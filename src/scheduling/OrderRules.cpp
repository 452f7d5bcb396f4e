// The order row on the screen: the defaults of a new order, the checks and
// derived values of every post (from the detail form, the planner or the
// grids), and the write that follows the post.

#include <QScopedValueRollback>
#include <QTime>

#include "db/ConnectionState.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "module/DateText.h"
#include "module/Refusal.h"
#include "scheduling/OrderStatements.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/Session.h"
#include "services/orders/OrderCodes.h"
#include "services/packages/DatabasePackages.h"
#include "services/ValueKinds.h"

namespace pcp::scheduling {

using services::isOne;

using db::FieldDef;
using db::FieldType;

namespace {

// A post the person must correct: the message, then a quiet stop that leaves
// the row in edit.
[[noreturn]] void abortPost(ui::Interaction& person, const QString& text) {
  person.error(text);
  throw module::Refusal();
}

[[noreturn]] void abortPostWithWarning(ui::Interaction& person, const QString& title, const QString& text) {
  person.messageBox(ui::MessageIcon::Warning, title, text);
  throw module::Refusal();
}

}  // namespace

void SchedulingScreen::declareOrderRules() {
  db::Dataset& orders = MainTable();
  orders.setUpdateObject(orderUpdates());
  orders.afterInsert.add([this](db::Dataset& d) { MainTableAfterInsert(d); });
  orders.beforePost.add([this](db::Dataset& d) { MainTableBeforePost(d); });
  orders.afterPost.add([this](db::Dataset& d) { MainTableAfterPost(d); });
  // Mother rows share the order numbers: deleting one as an order would
  // delete the order of the same number.
  orders.beforeDelete.add([this](db::Dataset&) {
    if (isMotherRow()) throw db::DatasetError(tr("Uma OP Mãe não é excluída como ordem de produção."));
  });

  tabelaMae_.addFields({{"ID_TABELA_PCP_MAE", FieldType::Integer},
                        {"CODIGO_EMPRESA", FieldType::Integer},
                        {"DESCRICAO", FieldType::Text},
                        {"ID_LINHA_PRODUCAO", FieldType::Integer},
                        FieldDef("DATA_PROGRAMACAO", FieldType::DateTime, QString(), QStringLiteral("dd/MM/yyyy")),
                        {"ID_FAMILIA", FieldType::Integer},
                        {"DATA_CRIACAO", FieldType::DateTime},
                        {"USUARIO_CRIACAO", FieldType::Text},
                        {"DESCRICAO_LINHA", FieldType::Text},
                        {"TIPO_PROCESSO", FieldType::Text},
                        {"POSSUI_ETAPAS_PRODUCAO", FieldType::Flag},
                        {"DESCRICAO_FAMILIA", FieldType::Text},
                        {"CODIGO_FAMILIA", FieldType::Integer}});
  tabelaMae_.setKeyFields({QStringLiteral("ID_TABELA_PCP_MAE")});
  tabelaMae_.setUpdateObject(tabelaMaeUpdates());
  tabelaMae_.afterInsert.add([this](db::Dataset& d) { Q_TabelaMaeAfterInsert(d); });
  // The orders lose their mother in the transaction that deletes it, so a
  // failed delete leaves them attached.
  tabelaMae_.beforeDelete.add([this](db::Dataset& mae) {
    if (!connection().inTransaction()) {
      throw db::DatasetError(tr("A OP Mãe só é excluída dentro de uma transação."));
    }
    db::Query::execute(connection(), desvinculaOrdensDaMaeSql(),
                       {{QStringLiteral("ID_TABELA_PCP_MAE"), mae.fieldValue(QStringLiteral("ID_TABELA_PCP_MAE"))}});
  });
  tabelaMae_.afterPost.add(
      [this](db::Dataset& mae) { writePosted(mae, motherOrder_ ? &motherOrder_->form() : nullptr); });
}

bool SchedulingScreen::detailShowing() const { return orderDetail_ && orderDetail_->isShowing(); }

// A posted row is written exactly once. A form's save (DetailForm::Grava)
// posts inside its own transaction scope and applies the row itself; any
// other post (the planner, the grids, a form command that posts outside a
// scope) is applied and committed here at once, in a savepoint when the
// caller holds a transaction. A failed write gives the change up, so the row
// shows what the database has and the next save is not blocked by it.
void SchedulingScreen::writePosted(db::Dataset& dataset, const framework::DetailForm* savingForm,
                                   const std::function<void()>& written) {
  const bool formSaving =
      savingForm && savingForm->mode() != framework::DetailMode::Closed && connection().state().openScopes > 0;
  if (formSaving || !dataset.updatesPending()) return;
  try {
    db::TransactionScope transaction(connection());
    dataset.applyUpdates();
    if (written) written();
    transaction.commit();
  } catch (...) {
    dataset.cancelUpdates();
    throw;
  }
  dataset.commitUpdates();
}

void SchedulingScreen::MainTableAfterInsert(db::Dataset& orders) {
  const auto set = [&orders](const char* field, const QVariant& value) {
    orders.setFieldValue(QString::fromLatin1(field), value);
  };
  set("ID_TABELA_PCP", services::ProximoSequencial(connection(), QStringLiteral("ZELTA_PCP.SQ_TABELA_PCP")));
  set("TABELA_MAE", 0);
  set("TIPO", orders.param(QStringLiteral("TIPO")));
  set("CODIGO_EMPRESA", hasLine() ? linhas_.fieldValue(QStringLiteral("CODIGO_EMPRESA")) : QVariant());
  set("SITUACAO", QStringLiteral("A"));
  set("ID_LINHA_PRODUCAO", hasLine() ? QVariant(selectedLine()) : QVariant());
  const QDateTime agora = services::DataHoraServidor(connection());
  set("DATA_PROGRAMACAO", QDateTime(agora.date(), QTime(0, 0)));
  set("OPERACAO", QStringLiteral("P"));
  set("LIBERADO", 0);
  const QVariant maior = db::Query::scalar(
      connection(),
      QStringLiteral("SELECT NVL(MAX(NVL(PRIORIDADE, 0)), 0) FROM ZELTA_PCP.TABELA_PCP "
                     "WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
      {{QStringLiteral("ID_LINHA_PRODUCAO"), orders.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"))}});
  set("PRIORIDADE", maior.toLongLong() + 1);
  set("ORIGEM", QStringLiteral("P"));
  const QVariant finaliza =
      parametros_.isOpen() ? parametros_.fieldValue(QStringLiteral("FINALIZA_ORDEM_AUTOMATICO")) : QVariant();
  set("FINALIZA_ORDEM_AUTOMATICO", finaliza.isNull() ? 0 : finaliza.toInt());
  set("QUANTIDADE", 0);
  set("DATA_ABERTURA", module::dateTimeText(agora));
  for (const char* turno : {"TURNO1", "TURNO2", "TURNO3", "TURNO4"}) set(turno, 0);
  set("CAMPO_RESOURCE", ordersOnDay(orders));
  if (detailShowing()) orderDetail_->setOperacaoEnabled(true);
}

// The other orders of the row's line on its day: the planner row the order
// takes on that day.
int SchedulingScreen::ordersOnDay(const db::Dataset& orders) const {
  if (orders.isNull(QStringLiteral("DATA_PROGRAMACAO"))) return 0;
  return db::Query::scalar(
             connection(),
             QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP "
                            "WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO "
                            "AND DATA_PROGRAMACAO = :DATA_PROGRAMACAO AND ID_TABELA_PCP <> :ID_TABELA_PCP"),
             {{QStringLiteral("ID_LINHA_PRODUCAO"), orders.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"))},
              {QStringLiteral("DATA_PROGRAMACAO"), orders.fieldValue(QStringLiteral("DATA_PROGRAMACAO"))},
              {QStringLiteral("ID_TABELA_PCP"), orders.fieldValue(QStringLiteral("ID_TABELA_PCP"))}})
      .toInt();
}

void SchedulingScreen::MainTableBeforePost(db::Dataset& orders) {
  if (memoryOnlyEdit_) return;
  if (isMotherRow()) throw db::DatasetError(tr("Uma OP Mãe não é gravada como ordem de produção."));
  checkFamily(orders);
  const QVariant codigoFamilia = orders.fieldValue(QStringLiteral("CODIGO_FAMILIA"));
  orders.setFieldValue(QStringLiteral("ID_FAMILIA"),
                       codigoFamilia.isNull() ? QVariant()
                                              : services::BuscaValor(connection(), QStringLiteral("ZELTA_PCP.FAMILIA"),
                                                                     QStringLiteral("ID_FAMILIA"),
                                                                     QStringLiteral("CODIGO_FAMILIA"), codigoFamilia));
  if (orderDetail_) orderDetail_->setSituacaoAtual(orders.text(QStringLiteral("SITUACAO")));
  if (orders.text(QStringLiteral("TIPO_PROCESSO")) == QLatin1String("T") && codigoFamilia.isNull()) {
    abortPost(interaction(), tr("ATENÇÃO: É necessário informar a família !"));
  }
  checkLine(orders);
  if (orders.isNull(QStringLiteral("DATA_PROGRAMACAO")) &&
      !isOne(parametros_.isOpen() ? parametros_.fieldValue(QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA"))
                                  : QVariant())) {
    abortPost(interaction(), tr("ATENÇÃO: É necessário informar a data de programação !"));
  }
  orders.setFieldValue(QStringLiteral("CAMPO_RESOURCE"), ordersOnDay(orders));
  // The planner item of a saved order shows its whole description; a row
  // posted unchanged is not saved and keeps what was read.
  if (orders.state() == db::DatasetState::Insert || orders.recordChanged()) {
    orders.setFieldValue(QStringLiteral("DESCRICAO_OP"), orders.fieldValue(QStringLiteral("DESCRICAO")));
  }
  checkSlaughterLots(orders);
  resolveThirdParty(orders);
  fillReception(orders);
}

// The family is asked for while the detail form shows the row: on a new
// order, and on an order whose family code was cleared.
void SchedulingScreen::checkFamily(const db::Dataset& orders) {
  if (!detailShowing() || !orders.isNull(QStringLiteral("CODIGO_FAMILIA"))) return;
  const bool novo = orders.state() == db::DatasetState::Insert;
  const bool apagada =
      orders.state() == db::DatasetState::Edit && !orders.oldValue(QStringLiteral("CODIGO_FAMILIA")).isNull();
  if (novo || apagada) abortPost(interaction(), tr("ATENÇÃO: É necessário informar a família !"));
}

// The order's line must be active; the order takes the line's company and
// process type, and its origin from the process type.
void SchedulingScreen::checkLine(db::Dataset& orders) {
  db::Query linha(connection(),
                  QStringLiteral("SELECT DESCRICAO, TIPO_PROCESSO, CODIGO_EMPRESA, ATIVA "
                                 "FROM ZELTA_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"));
  linha.bind(QStringLiteral("ID_LINHA_PRODUCAO"), orders.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO")));
  linha.exec();
  if (!linha.next() || !isOne(linha.value(QStringLiteral("ATIVA")))) {
    abortPost(interaction(), tr("ATENÇÃO: A linha de produção informada está desativada !"));
  }
  const QString tipoProcesso = linha.text(QStringLiteral("TIPO_PROCESSO"));
  orders.setFieldValue(QStringLiteral("TIPO_PROCESSO"), tipoProcesso);
  orders.setFieldValue(QStringLiteral("DESCRICAO_LINHA"), linha.value(QStringLiteral("DESCRICAO")));
  orders.setFieldValue(QStringLiteral("CODIGO_EMPRESA"), linha.value(QStringLiteral("CODIGO_EMPRESA")));
  orders.setFieldValue(QStringLiteral("CODIGO_EMPRESA_LINHA"), linha.value(QStringLiteral("CODIGO_EMPRESA")));
  // Deboning lines give origin "P"; any other type (external processing "B"
  // too) gives its own letter.
  const QString origem = services::orders::origemPorTipoProcesso(tipoProcesso);
  if (!tipoProcesso.isEmpty()) orders.setFieldValue(QStringLiteral("ORIGEM"), origem.isEmpty() ? tipoProcesso : origem);
}

// The slaughter lot stays required on the labels once slaughter lots were
// weighed for the order's raw material.
void SchedulingScreen::checkSlaughterLots(db::Dataset& orders) {
  if (orders.state() != db::DatasetState::Edit) return;
  const QString field = QStringLiteral("LOTE_ABATE_ETIQUETA");
  if (orders.fieldValue(field).toInt() != 0 || !isOne(orders.oldValue(field))) return;
  const int lotes =
      db::Query::scalar(connection(),
                        QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ORDEM_PRODUCAO_LOTE L "
                                       "JOIN ZELTA_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = L.ID_ORDEM_PRODUCAO "
                                       "WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP"),
                        {{QStringLiteral("ID_TABELA_PCP"), orders.fieldValue(QStringLiteral("ID_TABELA_PCP"))}})
          .toInt();
  if (lotes == 0) return;
  interaction().warning(
      tr("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas produzidas\", existem Lotes de "
         "Abate informados na aba \"Pesagem Matéria-Prima\""));
  orders.setFieldValue(field, 1);
  throw module::Refusal();
}

// The third party is typed by its code; an unknown code is refused rather
// than leaving the order with another party than the one shown.
void SchedulingScreen::resolveThirdParty(db::Dataset& orders) {
  const QVariant codigo = orders.fieldValue(QStringLiteral("CODIGO_ENTIDADE_TERC"));
  if (codigo.isNull() || codigo.toLongLong() == 0) return;
  const QVariant entidade =
      services::BuscaValor(connection(), QStringLiteral("ZELTA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                           QStringLiteral("CODIGO_ENTIDADE"), codigo);
  if (entidade.isNull()) abortPost(interaction(), tr("ATENÇÃO: A entidade terceira informada não está cadastrada !"));
  orders.setFieldValue(QStringLiteral("ID_ENTIDADE_TERCEIRA"), entidade);
}

// A row the main query did not read (a new order) asks the hours history for
// its situation; the calculated SITUACAO_TABELA_PCP follows from it. The
// history knows an order only once it is stored, so this runs when the save
// has written the row, inside the save's transaction (the detail form's saves
// reach it through the form's OnCommit). The answer is kept in
// memory only: the update object writes neither column.
void SchedulingScreen::fillHistorySituation(db::Dataset& orders) {
  const int row = orders.currentRow();
  if (row < 0 || isMotherRow(row) || orders.updateStatus(row) == db::UpdateStatus::Unmodified) return;
  if (!orders.text(QStringLiteral("SITUACAO_TABELA_PCP")).isEmpty()) return;
  const qlonglong id = orders.integer(QStringLiteral("ID_TABELA_PCP"));
  namespace pacotes = services::pacotes;
  const QString situacao = pacotes::situacaoTabelaPcp(connection(), id).left(30);
  const QString historico = pacotes::situacaoHistorico(connection(), id).left(1);
  const QScopedValueRollback<bool> memoryOnly(memoryOnlyEdit_, true);
  orders.edit();
  orders.setFieldValue(QStringLiteral("D_SITUACAO_TABELA_PCP"), situacao);
  orders.setFieldValue(QStringLiteral("SITUACAO_HISTORICO"), historico);
  orders.post();
}

// The reception must belong to the order's company; its supplier and health
// certificate come with it.
void SchedulingScreen::fillReception(db::Dataset& orders) {
  const QString fornecedor = QStringLiteral("NOME_FORNECEDOR");
  const QString certificado = QStringLiteral("CERTIFICADO_SANITARIO");
  if (orders.isNull(QStringLiteral("ID_RECEPCAO_PRODUTO"))) {
    orders.setFieldValue(fornecedor, QVariant());
    orders.setFieldValue(certificado, QVariant());
    return;
  }
  db::Query recepcao(connection(), QStringLiteral("SELECT E.NOME, R.CERTIFICADO_SANITARIO "
                                                  "FROM ZELTA_VEN.RECEPCAO_PRODUTO R "
                                                  "LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE "
                                                  "WHERE R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO "
                                                  "AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  recepcao.bind(QStringLiteral("ID_RECEPCAO_PRODUTO"), orders.fieldValue(QStringLiteral("ID_RECEPCAO_PRODUTO")));
  recepcao.bind(QStringLiteral("CODIGO_EMPRESA"), orders.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
  recepcao.exec();
  if (!recepcao.next()) {
    abortPostWithWarning(interaction(), tr("Atenção"), tr("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"));
  }
  orders.setFieldValue(fornecedor, recepcao.value(QStringLiteral("NOME")));
  orders.setFieldValue(certificado, recepcao.value(QStringLiteral("CERTIFICADO_SANITARIO")));
}

void SchedulingScreen::MainTableAfterPost(db::Dataset& orders) {
  if (memoryOnlyEdit_) return;
  if (detailShowing()) orderDetail_->setOperacaoEnabled(false);
  writePosted(orders, orderDetail_ ? &orderDetail_->form() : nullptr, [this, &orders] { fillHistorySituation(orders); });
}

// A new mother order is on the selected line (every row of MainTable is).
void SchedulingScreen::Q_TabelaMaeAfterInsert(db::Dataset& mae) {
  mae.setFieldValue(QStringLiteral("ID_TABELA_PCP_MAE"),
                    services::ProximoSequencial(connection(), QStringLiteral("ZELTA_PCP.SQ_TABELA_PCP_MAE")));
  if (hasLine()) {
    mae.setFieldValue(QStringLiteral("ID_LINHA_PRODUCAO"), selectedLine());
    mae.setFieldValue(QStringLiteral("DESCRICAO_LINHA"), linhas_.fieldValue(QStringLiteral("DESCRICAO")));
    mae.setFieldValue(QStringLiteral("CODIGO_EMPRESA"), linhas_.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
    mae.setFieldValue(QStringLiteral("TIPO_PROCESSO"), linhas_.fieldValue(QStringLiteral("TIPO_PROCESSO")));
    mae.setFieldValue(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"),
                      linhas_.fieldValue(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")));
  }
  mae.setFieldValue(QStringLiteral("DATA_CRIACAO"), services::DataHoraServidor(connection()));
  mae.setFieldValue(QStringLiteral("USUARIO_CRIACAO"), services::UsuarioBanco(connection()));
}

}  // namespace pcp::scheduling
