// The closing page's lists: loading and laying them out, the yield rows and
// the manual list's checks and writes. Closing and reactivating are in
// ClosingCommands.cpp, partial closings in PartialClosings.cpp.

#include "detail/ClosingPage.h"

#include "db/Query.h"
#include "detail/ClosingPageSql.h"
#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailLookNames.h"
#include "detail/YieldRows.h"
#include "module/Refusal.h"
#include "scheduling/SchedulingScreen.h"
#include "services/ValueKinds.h"
#include "services/orders/OrderValueWords.h"

namespace pcp::detail {

using db::FieldDef;
using db::FieldType;

namespace {

// Field names used by more than one check, grid column and layout step below.
const QString kQuantidade = QStringLiteral("QUANTIDADE_PRODUZIDA");
const QString kPecas = QStringLiteral("PECAS_PRODUZIDAS");
const QString kTurno = QStringLiteral("ID_TURNO_PRODUCAO");
const QString kTipo = QStringLiteral("TIPO");
// Thousands separator and three decimals for quantities.
const QString kQuantityFormat = QStringLiteral(",0.000");

// 'R' and 'D' rows are the yield groups' rows; 'M' marks the typed item rows.
bool isYieldType(const QString& tipo) { return tipo == QLatin1String("R") || tipo == QLatin1String("D"); }

}  // namespace

// Each list is built on the screen's connection with its SQL. Datasets are declared before any
// layout so the hooks below find their fields.
ClosingPage::ClosingPage(OrderDetailForm& form)
    : Q_FechamentoAutomatico(form.screen().connection(), sql::fechamentoAutomatico()),
      Q_PesadaSaidaDesossa(form.screen().connection(), sql::pesadaSaidaDesossa()),
      Q_FechamentoManual(form.screen().connection(), sql::fechamentoManual()),
      Q_MPConsumida(form.screen().connection(), sql::mpConsumida()),
      encerramentos_(form.screen().connection(), sql::encerramento()),
      form_(form) {
  declareDatasets();
  ControlLooks& looks = form_.controls();
  looks.setVisible(looks::kFechamentoPaginas, true);
  looks.setCaption(looks::kConsumoInsumos, tr("Consumo Insumos"), tr("Fechar/Reabri Consumo de Insumos"));
  // The consumption list is another screen's: without it the button stays off.
  if (!form_.screen().forms().consumption) looks.setUnavailable({looks::kConsumoInsumos});
  // No load has run yet, so this applies the default layout: both groups and the splitter shown,
  // the manual group on top, and the shift column hidden.
  applyLayout();
  // The hanging line's tool-bar closing is routed through the form's command table to this page.
  form_.registerCommand(looks::kEncerrarOpTendal, [this] { b_encerrarOpTendalClick(); });
}

ClosingPage::~ClosingPage() = default;

// Hidden fields carry keys and figures the page reads or writes but the grids do not show.
void ClosingPage::declareDatasets() {
  Q_FechamentoAutomatico.addFields({
      {"CODIGO_PRODUTO", FieldType::Text, tr("Produto")},
      {"DESCRICAO_PRODUTO", FieldType::Text, tr("Descrição")},
      {"UNIDADE_MEDIDA", FieldType::Text, tr("Und")},
      {"DATA_PRODUCAO_ETIQUETA", FieldType::Date, tr("Data Etiqueta / Produção"), QStringLiteral("dd/MM/yyyy")},
      {"PROGRAMADO", FieldType::Number, tr("Programado"), kQuantityFormat},
      {"QUANTIDADE_PRODUZIDA", FieldType::Number, tr("Produzido"), kQuantityFormat},
      {"QUANTIDADE_PRODUZIR", FieldType::Number, tr("A Produzir"), kQuantityFormat},
      FieldDef("DESCRICAO_PROCESSO", FieldType::Text, tr("Processo")).asHidden(),
      FieldDef("QUANTIDADE_PRODUZIDA_U", FieldType::Number).asHidden(),
      FieldDef("QUANTIDADE_PRODUZIDA_P", FieldType::Number).asHidden(),
  });

  Q_PesadaSaidaDesossa.addFields({
      {"SEQUENCIAL_PRODUTO", FieldType::Integer},
      {"ID_GRUPO", FieldType::Integer},
      {"CAIXAS", FieldType::Number},
      {"PECAS", FieldType::Number},
      {"PESO", FieldType::Number},
  });

  Q_FechamentoManual.addFields({
      FieldDef("CODIGO_PRODUTO", FieldType::Text, tr("Código")).asReadOnly(),
      FieldDef("DESCRICAO_PRODUTO", FieldType::Text, tr("Descrição")).asReadOnly(),
      FieldDef("UNIDADE_MEDIDA", FieldType::Text, tr("Und")).asReadOnly(),
      {kQuantidade, FieldType::Number, tr("Quantidade Produzida"), kQuantityFormat},
      {kPecas, FieldType::Number, tr("Peças Produzidas"), QStringLiteral(",0")},
      FieldDef(kTipo, FieldType::Text).asHidden().asReadOnly(),
      FieldDef("DESCRICAO_PROCESSO", FieldType::Text, tr("Processo")).asHidden().asReadOnly(),
      FieldDef(kTurno, FieldType::Integer, tr("Turno Produção")).shownAs([this](const QString& id) {
        // Shows the shift's description instead of its id. If the shift list is closed or has no
        // such id, the raw id is shown.
        const int row = form_.Q_TurnoProducao.isOpen() ? form_.Q_TurnoProducao.findRow({kTurno}, {id.toLongLong()}) : -1;
        return row < 0 ? id : form_.Q_TurnoProducao.value(row, QStringLiteral("DESCRICAO")).toString();
      }),
      FieldDef("ID_ITEM_TABELA_PCP", FieldType::Integer).asHidden(),
      FieldDef("SEQUENCIAL_PRODUTO", FieldType::Integer).asHidden(),
      FieldDef("QUANTIDADE_PRODUZIDA_PADRAO", FieldType::Number).asHidden(),
      FieldDef("RENDIMENTO_PADRAO", FieldType::Number).asHidden(),
  });
  // Rows are identified by type together with item and product sequence, and edits are written
  // through the manual update SQL.
  Q_FechamentoManual.setKeyFields({kTipo, QStringLiteral("ID_ITEM_TABELA_PCP"), QStringLiteral("SEQUENCIAL_PRODUTO")});
  Q_FechamentoManual.setUpdateObject(sql::fechamentoManualUpdates());
  // Recomputes yield rows on every read. CarregaFechamento sums pesoSaida_ before opening this
  // list because this hook reads it.
  Q_FechamentoManual.afterRead.add([this](db::Dataset& d) { fillYieldRows(d); });
  // Refuses edits of yield rows at the dataset itself, not only through manualCellEditable.
  Q_FechamentoManual.beforeEdit.add([](db::Dataset& d) {
    if (isYieldType(d.text(kTipo))) throw module::Refusal();
  });
  Q_FechamentoManual.beforePost.add([this](db::Dataset& d) { FechamentoManualBeforePost(d); });
  Q_FechamentoManual.afterPost.add([this](db::Dataset& d) { FechamentoManualAfterPost(d); });

  Q_MPConsumida.addFields({
      {"CODIGO_PRODUTO", FieldType::Text, tr("Produto")},
      {"DESCRICAO_PRODUTO", FieldType::Text, tr("Descrição")},
      {"CODIGO_UNIDADE_MEDIDA", FieldType::Text, tr("Und")},
      {"QUANTIDADE", FieldType::Number, tr("Consumido"), kQuantityFormat},
      FieldDef("PROCESSO", FieldType::Text, tr("Processo")).asHidden(),
      FieldDef("POSSUI_PROCESSO", FieldType::Integer).asHidden(),
  });

  // Keyed by its own id with update SQL, so the partial closing dialog can insert and delete rows
  // through it.
  encerramentos_.addFields({
      {"DATA_ENCERRAMENTO", FieldType::DateTime, tr("Data"), QStringLiteral("dd/MM/yyyy")},
      {"USUARIO_ENCERRAMENTO", FieldType::Text, tr("Usuário")},
      FieldDef("SITUACAO", FieldType::Text, tr("Produção")).shownAs(&services::orders::shownWords),
      {"DATA_FECHAMENTO", FieldType::DateTime, tr("Data Fechamento"), QStringLiteral("dd/MM/yyyy")},
      {"USUARIO_FECHAMENTO", FieldType::Text, tr("Usuário Fechamento")},
      FieldDef("ID_TABELA_PCP_ENCERRAMENTO", FieldType::Integer).asHidden(),
      FieldDef("ID_TABELA_PCP", FieldType::Integer).asHidden(),
      FieldDef("DATA_FINALIZACAO_CONSUMO", FieldType::DateTime).asHidden(),
      FieldDef("USUARIO_FINALIZACAO_CONSUMO", FieldType::Text).asHidden(),
      FieldDef("TIPO_ENCERRAMENTO", FieldType::Text).asHidden(),
  });
  encerramentos_.setKeyFields({QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")});
  encerramentos_.setUpdateObject(sql::encerramentoUpdates());
}

db::Dataset& ClosingPage::header() const { return *form_.MainTable(); }

QVariant ClosingPage::headerValue(const QString& field) const { return header().fieldValue(field); }

// Needs a selected line and the company's PERMITE_FECHAR_OP_ELABORACAO flag; without a line it is
// false.
bool ClosingPage::permiteFecharElaboracao() const {
  scheduling::SchedulingScreen& screen = form_.screen();
  return screen.hasLine() && screen.Q_Empresa().flag(QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO"));
}

qlonglong ClosingPage::idTabelaPcp() const { return headerValue(QStringLiteral("ID_TABELA_PCP")).toLongLong(); }

// Closes the list first so the new order id takes effect on reopening.
void ClosingPage::reabrirEncerramentos() {
  encerramentos_.close();
  encerramentos_.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp());
  encerramentos_.open();
}

void ClosingPage::atualizaInsumos(bool encerrando) { form_.atualizaInsumos(encerrando); }

// False when the line list is closed or empty. Otherwise the named column must count as one by
// services::isOne.
bool ClosingPage::lineSays(const char* column) const {
  const db::Dataset& linha = form_.Q_Linha;
  return linha.isOpen() && !linha.isEmpty() && services::isOne(linha.fieldValue(QLatin1String(column)));
}

// ---- Hooks ---------------------------------------------------------------------------

// Another order: the partial closings of the last one are not this one's.
void ClosingPage::onShow(OrderDetailForm&) { encerramentos_.close(); }

// Reloads only while the closing page is visible, so hidden pages cost no queries.
void ClosingPage::onLayout(OrderDetailForm& form) {
  if (form.pages().isVisible(DetailPage::Fechamento)) CarregaFechamento();
}

void ClosingPage::onPaginaAtiva(OrderDetailForm&, DetailPage ativa) {
  if (ativa == DetailPage::Fechamento) CarregaFechamento();
}

// A pending manual edit is posted before the form closes, so its checks still run.
void ClosingPage::onClose(OrderDetailForm&) { postManual(); }

// ---- Loading -------------------------------------------------------------------------

void ClosingPage::CarregaFechamento() {
  // Both the order id and the family code are bound to every list, whether or not its SQL uses
  // both.
  const QVariant id = headerValue(QStringLiteral("ID_TABELA_PCP"));
  const QVariant familia = headerValue(QStringLiteral("CODIGO_FAMILIA"));
  for (db::Dataset* d : {&Q_FechamentoAutomatico, &Q_MPConsumida, &Q_PesadaSaidaDesossa, &Q_FechamentoManual}) {
    d->close();
    d->setParam(QStringLiteral("ID_TABELA_PCP"), id);
    d->setParam(QStringLiteral("CODIGO_FAMILIA"), familia);
  }
  // Output weight must be read before the manual list opens, because the manual list's afterRead
  // hook uses pesoSaida_ for the yield rows.
  Q_FechamentoAutomatico.open();
  Q_MPConsumida.open();
  Q_PesadaSaidaDesossa.open();
  pesoSaida_ = 0;
  // Sums PESO over every weighing row; no rows leaves 0, e.g. weighings of 12.5 and 7.5 give 20.
  for (int row = 0; row < Q_PesadaSaidaDesossa.recordCount(); ++row) {
    pesoSaida_ += Q_PesadaSaidaDesossa.value(row, QStringLiteral("PESO")).toDouble();
  }
  Q_FechamentoManual.open();

  ClosingLayoutInputs in;
  // Layout is decided only after all lists are open, from their row counts.
  in.automaticoComLinhas = !Q_FechamentoAutomatico.isEmpty();
  in.manualComLinhas = !Q_FechamentoManual.isEmpty();
  in.utilizaTurno = lineSays("UTILIZA_TURNO_PRODUCAO");
  layout_ = layOutClosing(in);
  // Bumped on every load, including reloads of the same order, so the view can react to each one.
  ++carregamentos_;
  applyLayout();
}

void ClosingPage::applyLayout() {
  ControlLooks& looks = form_.controls();
  looks.setVisible(looks::kFechamentoAutomaticoBox, layout_.automaticoVisivel);
  looks.setVisible(looks::kFechamentoManualBox, layout_.manualVisivel);
  looks.setVisible(looks::kFechamentoSplitter, layout_.splitterVisivel);
  looks.setVisible(grids::column(grids::kEncerramentoManual, kTurno), layout_.turnoVisivel);
  // The view redraws from ControlLooks only on this signal.
  Q_EMIT form_.controlsChanged();
}

// The yield groups' rows come from the query with their standard yield; what
// they are credited with is the yield rule's, over the order's weighed raw
// material and the output weight just read.
void ClosingPage::fillYieldRows(db::Dataset& manual) {
  // rows and grupos grow together, so index i in one matches index i in the other.
  QList<int> rows;
  QList<YieldGroup> grupos;
  for (int row = 0; row < manual.recordCount(); ++row) {
    const QString tipo = manual.value(row, kTipo).toString();
    if (!isYieldType(tipo)) continue;
    rows << row;
    grupos << YieldGroup{tipo, manual.value(row, QStringLiteral("RENDIMENTO_PADRAO")).toDouble()};
  }
  // No yield rows means neither weight query runs.
  if (rows.isEmpty()) return;
  const db::Connection& c = manual.connection();
  // Reuses the parameters CarregaFechamento bound on the manual list, so the weights belong to the
  // same order and family.
  const QVariantMap binds{{QStringLiteral("ID_TABELA_PCP"), manual.param(QStringLiteral("ID_TABELA_PCP"))},
                          {QStringLiteral("CODIGO_FAMILIA"), manual.param(QStringLiteral("CODIGO_FAMILIA"))}};
  QList<ConsumedWeight> consumido;
  db::Query weights(c, sql::pesoConsumidoPorProduto());
  weights.bind(binds).exec();
  while (weights.next()) consumido << ConsumedWeight{weights.integer(QStringLiteral("SEQUENCIAL_PRODUTO")), weights.number(QStringLiteral("PESO"))};
  QList<GroupMember> membros;
  db::Query members(c, sql::gruposMateriaPrima());
  members.bind(binds).exec();
  while (members.next()) membros << GroupMember{members.integer(QStringLiteral("SEQUENCIAL_PRODUTO")), members.integer(QStringLiteral("ID_GRUPO"))};

  // Input weight is built from the consumed weights grouped by raw-material group. Results are
  // read by position, pairing yield[i] with the group at the same index in grupos.
  const QList<YieldRow> yield = yieldRows(inputWeight(consumido, membros), pesoSaida_, grupos);
  const int quantidade = manual.fieldIndex(kQuantidade);
  const int padrao = manual.fieldIndex(QStringLiteral("QUANTIDADE_PRODUZIDA_PADRAO"));
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // The computed produced and standard quantities replace what the query read for each yield
    // row.
    manual.setReadValue(rows[i], quantidade, yield[i].quantidadeProduzida);
    manual.setReadValue(rows[i], padrao, yield[i].quantidadeProduzidaPadrao);
  }
}

// ---- The manual list -----------------------------------------------------------------

bool ClosingPage::manualCellEditable(int row, const QString& field) const {
  // Only the focused row can take typing; rows out of range are never editable.
  if (row < 0 || row >= Q_FechamentoManual.recordCount() || row != Q_FechamentoManual.currentRow()) return false;
  // The grid-wide editable look, set elsewhere, switches all typing off at once.
  if (!form_.controls().isEnabled(grids::editavel(grids::kEncerramentoManual))) return false;
  // Only 'M' item rows accept typing, and only in quantity, pieces and shift; all other columns
  // stay read-only.
  const bool item = Q_FechamentoManual.value(row, kTipo).toString() == QLatin1String("M");
  return item && (field == kQuantidade || field == kPecas || field == kTurno);
}

ManualRowColour ClosingPage::manualRowColour(int row) const {
  // Focus wins over type, so the current row is drawn as focused even when it is a yield row.
  if (row == Q_FechamentoManual.currentRow()) return ManualRowColour::Foco;
  // Any type other than 'M' is drawn as a yield row.
  return Q_FechamentoManual.value(row, kTipo).toString() == QLatin1String("M") ? ManualRowColour::Manual
                                                                             : ManualRowColour::Rendimento;
}

void ClosingPage::postManual() {
  // Without an open edit there is nothing to post and nothing happens.
  if (Q_FechamentoManual.isEditing()) Q_FechamentoManual.post();
}

void ClosingPage::FechamentoManualBeforePost(db::Dataset& d) {
  // Cancels the edit before refusing, so the row falls back to its stored values.
  const auto refuseRow = [&d](const QString& text) {
    d.cancel();
    module::refuse(text);
  };
  // Counts weighings recorded for this product on the order. Typed figures would compete with
  // them, so any count above zero is refused.
  const QVariant pesagens =
      db::Query::scalar(d.connection(), sql::pesagemDoProduto(),
                        {{QStringLiteral("ID_TABELA_PCP"), headerValue(QStringLiteral("ID_TABELA_PCP"))},
                         {QStringLiteral("CODIGO_PRODUTO"), d.fieldValue(QStringLiteral("CODIGO_PRODUTO"))}});
  if (pesagens.toLongLong() > 0) {
    refuseRow(tr("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!"));
  }
  // Pieces need a quantity: pieces 10 with quantity 0 is refused, while 0 and 0 passes.
  if (d.number(kPecas) != 0 && d.number(kQuantidade) == 0) {
    refuseRow(tr("Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade "
                 "Produzida!"));
  }
  // The shift is required only on lines flagged UTILIZA_TURNO_PRODUCAO.
  if (lineSays("UTILIZA_TURNO_PRODUCAO") && d.isNull(kTurno)) {
    refuseRow(tr("É obrigatório informar o Turno de Produção!"));
  }
}

// The item row is written at once, in its own transaction (a savepoint in
// a caller's); a failed write gives the change up, so the list shows what
// the database has.
void ClosingPage::FechamentoManualAfterPost(db::Dataset& d) {
  // Writes only when the post left pending updates, so a post that changed nothing opens no
  // transaction.
  if (d.updatesPending()) db::savePostedAlone(d);
}

}  // namespace pcp::detail
