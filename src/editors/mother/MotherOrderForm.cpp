/*
 * Keeps six datasets that are each bound to the mother id of the detail template's table, which is
 * reached through requireTable(). FormShow loads the attached orders, resets the page and focus,
 * lays out the pages from whether any orders are attached, and then reloads the other lists.
 * btnAddOPClick picks a candidate order through the search dialog and attaches it with one UPDATE.
 * btnExcluiOPClick clears the order's mother id and posts it, and the after-post writes that
 * change. Both end in refreshAttached. The family box looks its code up and fills the description
 * and id, or refuses an unknown code.
 */
#include "editors/mother/MotherOrderForm.h"

#include "db/Query.h"
#include "db/TransactionScope.h"
#include "editors/mother/MotherOrderSql.h"
#include "framework/search/SearchDialogs.h"
#include "module/Refusal.h"
#include "services/ValueKinds.h"
#include "services/orders/SlaughterStart.h"

namespace pcp::editors::mother {

using db::FieldDef;
using db::FieldType;

namespace {

// The key every list is opened on, and the column a detach clears on Q_OpRelacionadas.
const QString kMotherId = QStringLiteral("ID_TABELA_PCP_MAE");
// Stored in focusedControl_ whenever a family handler wants the family box focused.
const QString kMotherEdtFamilia = QStringLiteral("edtFamilia");

// A DateTime field shown as a day only, with no time.
FieldDef motherDayField(const char* name, const QString& label) {
  return FieldDef(QString::fromLatin1(name), FieldType::DateTime, label, QStringLiteral("dd/MM/yyyy"));
}

// The day a mother is scheduled for, as the bound range [day, next day).
std::pair<QDateTime, QDateTime> motherDayRange(const QVariant& day) {
  // Any time of day collapses to its date, so a value at 14:30 gives that day's midnight up to the
  // next midnight.
  const QDate date = day.toDateTime().date();
  return {date.startOfDay(), date.addDays(1).startOfDay()};
}

}  // namespace

// Q_MateriaPrima and Q_Sobras run the same sql::materiaPrima query and differ only by the SOBRA
// parameter that declareDatasets sets. declareDatasets must run here, before anything opens a
// list.
MotherOrderForm::MotherOrderForm(db::Connection connection, ui::Interaction& interaction,
                                 std::function<QVariant()> usuarioFechamento, framework::SearchForm* search)
    : DetailForm(interaction),
      connection_(connection),
      usuarioFechamento_(std::move(usuarioFechamento)),
      search_(search),
      opRelacionadas_(connection, sql::opRelacionadas()),
      materiaPrima_(connection, sql::materiaPrima()),
      sobras_(connection, sql::materiaPrima()),
      escalaAbate_(connection, sql::escalaAbate()),
      itensOp_(connection, sql::itensOp()),
      insumos_(connection, sql::insumos()) {
  declareDatasets();
}

MotherOrderForm::~MotherOrderForm() = default;

// Only declares fields, keys, parameters and hooks. Nothing is opened here.
void MotherOrderForm::declareDatasets() {
  opRelacionadas_.addFields({{"ID_TABELA_PCP", FieldType::Integer, tr("OP")},
                             FieldDef("ID_TABELA_PCP_MAE", FieldType::Integer).asHidden(),
                             {"DESCRICAO", FieldType::Text, tr("Descrição")},
                             motherDayField("DATA_PROGRAMACAO", tr("Programação")),
                             FieldDef("CODIGO_FAMILIA", FieldType::Integer).asHidden(),
                             {"DESCRICAO_FAMILIA", FieldType::Text, tr("Família")}});
  // The key field and update object let a post on Q_OpRelacionadas be written through
  // updOpRelacionada, and the after-post hook triggers that write.
  opRelacionadas_.setKeyFields({QStringLiteral("ID_TABELA_PCP")});
  opRelacionadas_.setUpdateObject(sql::updOpRelacionada());
  opRelacionadas_.afterPost.add([this](db::Dataset& orders) { Q_OpRelacionadasAfterPost(orders); });

  // Both raw-material lists get the identical column set, so a grid can show either one.
  for (db::Dataset* rawMaterial : {&materiaPrima_, &sobras_}) {
    rawMaterial->addFields({FieldDef("DESCRICAO_PROCESSO", FieldType::Text, tr("Processo")).asHidden(),
                            {"CODIGO_PRODUTO", FieldType::Text, tr("Código")},
                            {"DESCRICAO_PRODUTO", FieldType::Text, tr("Descrição Produto")},
                            {"QUANTIDADE", FieldType::Number, tr("Quantidade"), QStringLiteral(",0")},
                            {"QUANTIDADE_CONSUMIDA", FieldType::Number, tr("Qtde Consumida"), QStringLiteral(",0")},
                            {"CODIGO_UNIDADE_MEDIDA", FieldType::Text, tr("Und.")},
                            {"IGNORA_PESAGEM_CONFERENCIA", FieldType::Flag, tr("Ignorar Pesagem")},
                            {"IGNORA_LEITURA_ETIQUETA", FieldType::Flag, tr("Ignorar Leitura")},
                            {"DESCRICAO_LOTE", FieldType::Text, tr("Descrição Lote")},
                            {"DESCRICAO_PROCEDENCIA", FieldType::Text, tr("Procedência")},
                            motherDayField("DATA_ABATE", tr("Data Abate")),
                            {"PLACA", FieldType::Text, tr("Placa")},
                            {"OBSERVACAO_REDUZIDA", FieldType::Text, tr("Observação")},
                            {"ID_RECEPCAO_PRODUTO", FieldType::Integer, tr("Código Recepção")},
                            {"NOME_FORNECEDOR", FieldType::Text, tr("Fornecedor")},
                            {"PECUARISTA_GRID", FieldType::Text, tr("Pecuarista")},
                            FieldDef("SEQUENCIA_PROCESSO", FieldType::Integer).asHidden()});
  }
  // A SOBRA of 0 selects consumed raw material and a SOBRA of 1 selects leftovers. The leftover
  // grid hides the consumed quantity.
  materiaPrima_.setParam(QStringLiteral("SOBRA"), 0);
  sobras_.setParam(QStringLiteral("SOBRA"), 1);
  sobras_.setFieldVisible(QStringLiteral("QUANTIDADE_CONSUMIDA"), false);

  escalaAbate_.addFields({{"SEQUENCIA", FieldType::Integer, tr("Sequência")},
                          {"NUMERO_LOTE", FieldType::Integer, tr("Lote")},
                          {"CURRAL", FieldType::Text, tr("Curral")},
                          {"ID_ORDEM_COMPRA_GADO", FieldType::Integer, tr("O.C.")},
                          {"PECUARISTA", FieldType::Text, tr("Pecuarista")},
                          {"OBSERVACAO_RECEBIMENTO", FieldType::Text, tr("Observação")},
                          {"ESPECIE", FieldType::Text, tr("Espécie")},
                          {"QUANTIDADE", FieldType::Number, tr("Quantidade"), QStringLiteral(",0.00")},
                          {"LOTE_RASTREAO", FieldType::Text, tr("Rastreado")},
                          {"SIGLA", FieldType::Text, tr("Destino")},
                          FieldDef("PREVISAO_INICIO", FieldType::DateTime, tr("Previsão Início"),
                                   QStringLiteral("dd/MM/yyyy hh:mm"))
                              .asFilledAfterRead(),
                          FieldDef("DATA_ABATE_OC", FieldType::DateTime).asHidden(),
                          FieldDef("SEGUNDOS_ANTERIORES", FieldType::Number).asHidden(),
                          FieldDef("MINUTOS_INICIO", FieldType::Number).asHidden()});
  // After each read, PREVISAO_INICIO is computed from the three hidden columns. The field is
  // declared filled-after-read for this purpose.
  escalaAbate_.afterRead.add([this](db::Dataset& escala) { fillStartTimes(escala); });

  itensOp_.addFields({FieldDef("DESCRICAO_PROCESSO", FieldType::Text, tr("Processo")).asHidden(),
                      {"CODIGO_PRODUTO", FieldType::Text, tr("Produto")},
                      {"NOME_PRODUTO", FieldType::Text, tr("Descrição")},
                      {"UNIDADE_MEDIDA", FieldType::Text, tr("Und")},
                      {"SIF", FieldType::Integer, tr("SIF")},
                      {"ID_ORDEM_VENDA", FieldType::Integer, tr("Ordem Venda")},
                      {"TOTAL_ALOCADO", FieldType::Number, tr("Programado"), QStringLiteral(",0.000")},
                      {"SALDO_CONTRATO", FieldType::Number, tr("A Programar"), QStringLiteral(",0.000")},
                      {"QUANTIDADE_PRODUZIR", FieldType::Number, tr("Quantidade"), QStringLiteral(",0.000")},
                      {"QUANTIDADE_PRODUZIDA", FieldType::Number, tr("Qtde Produzida"), QStringLiteral(",0.000")},
                      {"TURNO1", FieldType::Flag, tr("1o.")},
                      {"TURNO2", FieldType::Flag, tr("2o.")},
                      {"TURNO3", FieldType::Flag, tr("3o.")},
                      {"TURNO4", FieldType::Flag, tr("4o.")}});

  insumos_.addFields({FieldDef("PROCESSO", FieldType::Text, tr("Processo")).asHidden(),
                      FieldDef("DESCRICAO_PRODUTO", FieldType::Text, tr("Produto")).asHidden(),
                      {"DESCRICAO_MATERIAL", FieldType::Text, tr("Descrição")},
                      {"CODIGO_UNIDADE_MEDIDA", FieldType::Text, tr("Und")},
                      {"ESPECIE", FieldType::Text, tr("Espécie")},
                      {"DESCARTAR", FieldType::Flag, tr("Descartar")},
                      {"REQUISICAO", FieldType::Flag, tr("Requisição")},
                      {"CONSUMO_PREVISTO", FieldType::Number, tr("Consumo Previsto"), QStringLiteral(",0.00000")},
                      {"CONSUMO_TEORICO", FieldType::Number, tr("Consumo Teórico"), QStringLiteral(",0.00000")},
                      {"CONSUMO_REAL", FieldType::Number, tr("Consumo Real"), QStringLiteral(",0.00000")},
                      FieldDef("PERMITE_ALTERACAO", FieldType::Flag, tr("Permite Alteração")).asHidden(),
                      FieldDef("ORIGEM", FieldType::Text, tr("Origem")).asHidden()});
}

// Falls back to the module's shared search dialog when none was injected.
framework::SearchForm& MotherOrderForm::search() const {
  return search_ ? *search_ : framework::pesquisaGlobal5();
}

// With no callback, the closing user is a null QVariant.
QVariant MotherOrderForm::usuarioFechamento() const { return usuarioFechamento_ ? usuarioFechamento_() : QVariant(); }

// Closes the dataset before rebinding so that open reads with the current mother's id. Every other
// parameter that was set earlier is kept.
void MotherOrderForm::reopenMother(db::Dataset& dataset) {
  dataset.close();
  dataset.setParam(kMotherId, requireTable().fieldValue(kMotherId));
  dataset.open();
}

// Q_OpRelacionadas is opened first because habilitaCampos reads whether it is empty.
// habilitaCampos runs before atualizaGrids because the page layout decides whether the slaughter
// list is opened.
void MotherOrderForm::FormShow() {
  reopenMother(opRelacionadas_);
  activePage_ = MotherPage::Ops;
  focusedControl_.clear();
  habilitaCampos(opRelacionadas_.isEmpty());
  atualizaGrids();
}

// pHabilita is true when no order is attached. The layout receives its negation, the mother's
// TIPO_PROCESSO, and whether POSSUI_ETAPAS_PRODUCAO counts as one.
void MotherOrderForm::habilitaCampos(bool pHabilita) {
  const db::Dataset& mae = requireTable();
  pages_ = layOutMotherPages(!pHabilita, mae.text(QStringLiteral("TIPO_PROCESSO")),
                             services::isOne(mae.fieldValue(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"))));
  Q_EMIT refreshed();
}

void MotherOrderForm::atualizaGrids() {
  reopenMother(materiaPrima_);
  reopenMother(sobras_);
  // TIPO_ORDEM must be set before the reopen, since reopenMother binds only the mother id.
  itensOp_.setParam(QStringLiteral("TIPO_ORDEM"), vTipo_);
  reopenMother(itensOp_);
  reopenMother(insumos_);
  // The slaughter list is always closed, and it is reopened only while its page is visible. It is
  // bound to the mother's day range, company and family.
  escalaAbate_.close();
  if (pages_.escalaVisible) {
    const db::Dataset& mae = requireTable();
    const auto [dia, diaSeguinte] = motherDayRange(mae.fieldValue(QStringLiteral("DATA_PROGRAMACAO")));
    escalaAbate_.setParam(QStringLiteral("DIA"), dia);
    escalaAbate_.setParam(QStringLiteral("DIA_SEGUINTE"), diaSeguinte);
    escalaAbate_.setParam(QStringLiteral("CODIGO_EMPRESA"), mae.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
    escalaAbate_.setParam(QStringLiteral("ID_FAMILIA"), mae.fieldValue(QStringLiteral("ID_FAMILIA")));
    escalaAbate_.open();
  }
  Q_EMIT refreshed();
}

// PREVISAO_INICIO from what the query answers per row (no date arithmetic in SQL).
void MotherOrderForm::fillStartTimes(db::Dataset& escala) {
  // The column indexes are looked up once, and then every row is rewritten through setReadValue.
  const int previsao = escala.fieldIndex(QStringLiteral("PREVISAO_INICIO"));
  const int dia = escala.fieldIndex(QStringLiteral("DATA_ABATE_OC"));
  const int segundos = escala.fieldIndex(QStringLiteral("SEGUNDOS_ANTERIORES"));
  const int minutos = escala.fieldIndex(QStringLiteral("MINUTOS_INICIO"));
  for (int row = 0; row < escala.recordCount(); ++row) {
    escala.setReadValue(row, previsao,
                        services::orders::previsaoInicioAbate(escala.value(row, dia).toDateTime(),
                                                              escala.value(row, segundos), escala.value(row, minutos)));
  }
}

// Runs after each attach or detach, whether or not anything changed. The orders are reread first
// so that the lists and the page layout reflect the new set.
void MotherOrderForm::refreshAttached() {
  reopenMother(opRelacionadas_);
  atualizaGrids();
  habilitaCampos(opRelacionadas_.isEmpty());
}

// The same binds filter the search and guard the attach UPDATE, so only an order matching the
// mother's company, line, family and day can be attached.
QVariantMap MotherOrderForm::candidateBinds(const db::Dataset& mae) const {
  const auto [dia, diaSeguinte] = motherDayRange(mae.fieldValue(QStringLiteral("DATA_PROGRAMACAO")));
  return {{QStringLiteral("CODIGO_EMPRESA"), mae.fieldValue(QStringLiteral("CODIGO_EMPRESA"))},
          {QStringLiteral("ID_LINHA_PRODUCAO"), mae.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"))},
          {QStringLiteral("ID_FAMILIA"), mae.fieldValue(QStringLiteral("ID_FAMILIA"))},
          {QStringLiteral("DIA"), dia},
          {QStringLiteral("DIA_SEGUINTE"), diaSeguinte}};
}

// Refuses to search until the mother has a programming date and a family. Both feed the candidate
// binds.
void MotherOrderForm::btnAddOPClick() {
  db::Dataset& mae = requireTable();
  if (mae.isNull(QStringLiteral("DATA_PROGRAMACAO"))) {
    interaction().information(tr("É necessário informar a data de programação!"));
    return;
  }
  if (mae.isNull(QStringLiteral("ID_FAMILIA"))) {
    interaction().information(tr("É necessário informar a Família!"));
    return;
  }
  // The mother is stored (by the screen's after-post) before an order points to it.
  if (mae.isEditing()) {
    mae.post();
    mae.edit();
  }

  framework::SearchCall call;
  call.sql = sql::pesquisaOrdens();
  call.binds = candidateBinds(mae);
  call.types = {{QStringLiteral("Código"), FieldType::Integer}};
  // A null answer means the dialog was cancelled, and then nothing is written.
  const QVariant chosen = search().Open(call);
  if (!chosen.isNull()) {
    QVariantMap binds = candidateBinds(mae);
    // The UPDATE takes the candidate filter plus the mother id to set and the chosen order id.
    binds.insert(kMotherId, mae.fieldValue(kMotherId));
    binds.insert(QStringLiteral("ID_TABELA_PCP"), chosen);
    // The commit happens only after execute has returned.
    db::TransactionScope transaction(connection_);
    // attached is the number of rows the UPDATE touched. Zero means the order no longer matched
    // the filter.
    const int attached = db::Query::execute(connection_, sql::vinculaOrdem(), binds);
    transaction.commit();
    // Another planner took the order, or moved it off this day, meanwhile.
    if (attached == 0) interaction().warning(tr("Registro alterado ou excluído por outro usuário."));
  }
  refreshAttached();
}

void MotherOrderForm::btnExcluiOPClick() {
  // The question comes before the row check. With no current order nothing is written, but the
  // lists are still refreshed.
  if (interaction().askYesNo(tr("Deseja excluir o registro selecionado?")) && opRelacionadas_.currentRow() >= 0) {
    opRelacionadas_.edit();
    // A null mother id detaches the order. post() then fires Q_OpRelacionadasAfterPost, which
    // writes it.
    opRelacionadas_.setFieldValue(kMotherId, QVariant());
    opRelacionadas_.post();
  }
  refreshAttached();
}

// updOpRelacionada at each post, in a scope of its own; a failed write gives
// the change up, so the list shows what the database has.
void MotherOrderForm::Q_OpRelacionadasAfterPost(db::Dataset& orders) { db::savePostedAlone(orders); }

// Families are limited to the mother's TIPO_PROCESSO only when it is D or M. Otherwise every
// family is offered and no bind is sent.
void MotherOrderForm::b_familiaClick() {
  focusedControl_ = kMotherEdtFamilia;
  db::Dataset& mae = requireTable();
  const QString tipo = mae.text(QStringLiteral("TIPO_PROCESSO"));
  const bool restrict = tipo == QLatin1String("D") || tipo == QLatin1String("M");
  framework::SearchCall call;
  call.sql = sql::pesquisaFamilias(restrict);
  if (restrict) call.binds = {{QStringLiteral("TIPO_PROCESSO"), tipo}};
  call.types = {{QStringLiteral("Código"), FieldType::Integer}, {QStringLiteral("Rendimento %"), FieldType::Number}};
  const QVariant chosen = search().Open(call);
  // A choice is applied only while the mother is being edited. edtFamiliaExit then validates it
  // exactly as a typed code.
  if (chosen.isNull() || !mae.isEditing()) return;
  mae.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), chosen);
  edtFamiliaExit();
}

void MotherOrderForm::FieldExit(const QString& field) {
  // The field name is matched case-insensitively, so any spelling of CODIGO_FAMILIA runs the
  // lookup.
  if (field.compare(QLatin1String("CODIGO_FAMILIA"), Qt::CaseInsensitive) == 0) edtFamiliaExit();
}

// Does nothing outside edit mode. A null code or a code of zero clears the family description and
// id without any query.
void MotherOrderForm::edtFamiliaExit() {
  db::Dataset& mae = requireTable();
  if (!mae.isEditing()) return;
  const QVariant codigo = mae.fieldValue(QStringLiteral("CODIGO_FAMILIA"));
  if (codigo.isNull() || codigo.toLongLong() == 0) {
    mae.setFieldValue(QStringLiteral("DESCRICAO_FAMILIA"), QVariant());
    mae.setFieldValue(QStringLiteral("ID_FAMILIA"), QVariant());
    return;
  }
  // The family is looked up by its code together with the mother's TIPO_PROCESSO, so a code of
  // another process type counts as not found.
  db::Query familia(connection_, sql::familia());
  familia.bind(QStringLiteral("CODIGO_FAMILIA"), codigo);
  familia.bind(QStringLiteral("TIPO_PROCESSO"), mae.fieldValue(QStringLiteral("TIPO_PROCESSO")));
  familia.exec();
  if (!familia.next()) {
    focusedControl_ = kMotherEdtFamilia;
    interaction().warning(tr("Atenção! Família de rendimento não cadastrada no Sistema!"));
    mae.setFieldValue(QStringLiteral("DESCRICAO_FAMILIA"), QVariant());
    mae.setFieldValue(QStringLiteral("ID_FAMILIA"), QVariant());
    mae.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), QVariant());
    // All three family fields are cleared before the throw. The Refusal then stops whatever action
    // led to the exit.
    throw module::Refusal();
  }
  mae.setFieldValue(QStringLiteral("DESCRICAO_FAMILIA"), familia.value(QStringLiteral("DESCRICAO")));
  mae.setFieldValue(QStringLiteral("ID_FAMILIA"), familia.value(QStringLiteral("ID_FAMILIA")));
}

}  // namespace pcp::editors::mother
