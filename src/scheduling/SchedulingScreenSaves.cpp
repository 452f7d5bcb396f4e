// The scheduling screen's order and mother-order rows: the defaults of a new
// row, the save checks (OrderSaveRules) before every post from the detail
// form, the planner or the grids, and the one write that follows the post.

#include <QScopedValueRollback>
#include <QTime>

#include "db/Query.h"
#include "module/DateText.h"
#include "scheduling/OrderStatements.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/Session.h"
#include "services/packages/DatabasePackages.h"
#include "services/ValueKinds.h"

namespace pcp::scheduling {

using services::isOne;

using db::FieldDef;
using db::FieldType;

namespace {

// The template of a form the screen opened, or none.
template <typename Port>
const framework::DetailForm* formOf(Port* port) {
  return port ? &port->form() : nullptr;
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
      [this](db::Dataset& mae) { writePosted(mae, formOf(orderCommands_.createdMotherOrder())); });
}

bool SchedulingScreen::detailShowing() const {
  const OrderDetailPort* detail = orderCommands_.createdOrderDetail();
  return detail && detail->isShowing();
}

// A posted row is written exactly once. The form whose save holds the row
// (DetailForm::writesRow: its Grava posts and applies inside the scope it
// opened) writes it; every other post (the planner, the grids, a form
// command outside its save) is applied and committed here at once, in the
// screen's own scope (a savepoint when the caller holds a transaction). A
// failed write gives the change up, so the row shows what the database has
// and the next save is not blocked by it.
void SchedulingScreen::writePosted(db::Dataset& dataset, const framework::DetailForm* form,
                                   const std::function<void()>& written) {
  if ((form && form->writesRow(dataset)) || !dataset.updatesPending()) return;
  db::savePostedAlone(dataset, written);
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
  set("CAMPO_RESOURCE", saveRules_.ordersOnDay(orders));
  if (detailShowing()) orderCommands_.createdOrderDetail()->setOperacaoEnabled(true);
}

void SchedulingScreen::MainTableBeforePost(db::Dataset& orders) {
  if (memoryOnlyEdit_) return;
  if (isMotherRow()) throw db::DatasetError(tr("Uma OP Mãe não é gravada como ordem de produção."));
  const QVariant genericas =
      parametros_.isOpen() ? parametros_.fieldValue(QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA")) : QVariant();
  OrderSaveRules::SaveContext context;
  context.formShowing = detailShowing();
  context.genericOrders = isOne(genericas);
  if (OrderDetailPort* detail = orderCommands_.createdOrderDetail()) {
    context.situacaoAtual = [detail](const QString& situacao) { detail->setSituacaoAtual(situacao); };
  }
  saveRules_.beforePost(orders, context);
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

void SchedulingScreen::MainTableAfterPost(db::Dataset& orders) {
  if (memoryOnlyEdit_) return;
  if (detailShowing()) orderCommands_.createdOrderDetail()->setOperacaoEnabled(false);
  writePosted(orders, formOf(orderCommands_.createdOrderDetail()), [this, &orders] { fillHistorySituation(orders); });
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
