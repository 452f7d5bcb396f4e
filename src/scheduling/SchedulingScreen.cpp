/*
 * Runs the production scheduling screen without any widgets. The constructor declares the datasets
 * for lines, parameters, employee and mother order, and declares MainTable with its per-row
 * calculations and its open and scroll hooks. FormShow and every filter setter save screen state
 * and then call B_LocalizaClick. bindMainTable turns the active tab, situation, line and dates
 * into MainTable's parameters, and onLocaliza closes and reopens MainTable with them before fixing
 * tabs, commands and the planner position. The order, mother-order, copy and closing commands are
 * handed to OrderCommands, OrderClosing and CustomerOrderProduction, which hold the screen and act
 * on its rows.
 */
#include "scheduling/SchedulingScreen.h"

#include <QScopedValueRollback>
#include <QStringBuilder>

#include "db/Query.h"
#include "scheduling/OrderRowsRead.h"
#include "scheduling/OrderStatements.h"
#include "scheduling/SchedulingQueries.h"
#include "services/Lookups.h"
#include "services/Session.h"
#include "services/orders/OrderCodes.h"
#include "services/orders/OrderValueWords.h"
#include "services/ValueKinds.h"

namespace pcp::scheduling {

using services::isOne;

using db::FieldDef;
using db::FieldType;

namespace {

// This one code is compared with the line's TIPO_PROCESSO, which picks the processed-products
// layout and date range, and with a row's ORIGEM, which decides whether the inputs text is filled.
const QString kTipoIndustrializado = QStringLiteral("I");

}  // namespace

// orderCommands_ gets a callback that refills the history situation of MainTable after its
// commands. closing_ keeps a reference to the screen. Both come last, so every dataset they use
// already exists.
SchedulingScreen::SchedulingScreen(db::Connection connection, ui::Interaction& interaction, QObject* parent)
    : BrowseForm(connection, interaction, parent),
      linhas_(connection, linhasSql()),
      parametros_(connection, parametrosSql()),
      funcionario_(connection, funcionarioSql()),
      tabelaMae_(connection, tabelaMaeSql()),
      saveRules_(connection, interaction),
      orderSheet_(connection, interaction),
      customerOrders_(connection, interaction),
      orderCommands_(*this, [this] { fillHistorySituation(MainTable()); }),
      closing_(std::make_unique<OrderClosing>(*this)) {
  // Only ID_LINHA_PRODUCAO is the key, so selecionarLinha can locate a line by that id alone.
  linhas_.addFields({{"ID_LINHA_PRODUCAO", FieldType::Integer},
                     {"CODIGO_EMPRESA", FieldType::Integer},
                     {"DESCRICAO", FieldType::Text, tr("Linha Produção")},
                     {"UTILIZA_TURNO_PRODUCAO", FieldType::Flag},
                     {"TIPO_PROCESSO", FieldType::Text},
                     {"PERMITE_FECHAR_OP_ELABORACAO", FieldType::Flag},
                     {"UTILIZA_PRODUCAO_ENCOMENDA", FieldType::Flag}});
  linhas_.setKeyFields({QStringLiteral("ID_LINHA_PRODUCAO")});
  // MainTable's fields and hooks must exist before retranslate, because retranslate may call
  // afterScroll.
  declareMainTable();

  retranslate();
  // GerarConsumo stays disabled here, and FormShow makes it visible only when
  // GERAR_CONSUMO_TEORICO is configured. LiberarOP stays hidden until onLocaliza finds the
  // Industrializados tab active.
  look(SchedulingCommand::GerarConsumo).enabled = false;
  look(SchedulingCommand::LiberarOP).visible = false;
}

void SchedulingScreen::translateRowTexts() {
  // The empty fifth element is the shownValues cache, so every retranslation and every read of
  // MainTable starts with an empty cache.
  rowTexts_ = {tr("OP Mãe: "), tr("OP: "), tr("Processo: "), tr("Possui"), {}};
}

// On a miss, the value's shown words are computed once and stored under the value. Later rows with
// the same value reuse the stored text. The returned reference points into the hash and is used
// right away by the caller.
const QString& SchedulingScreen::RowTexts::shown(const QString& value) {
  auto known = shownValues.constFind(value);
  if (known == shownValues.constEnd()) known = shownValues.insert(value, services::orders::shownWords(value));
  return *known;
}

// The captions are set again in the language now active, and the row texts are reset with them.
void SchedulingScreen::retranslate() {
  translateRowTexts();
  setCaption(tr("Programação de Produção"));
  look(SchedulingCommand::Copiar).caption = tr("C&opiar");
  look(SchedulingCommand::OPMae).caption = tr("N&ova OP Mãe");
  look(SchedulingCommand::Encerrar).caption = tr("Encerrar");
  look(SchedulingCommand::Insumos).caption = tr("Insumos");
  look(SchedulingCommand::GerarConsumo).caption = tr("&Gerar Consumo");
  setarCaptionBotaoFechar();
  // The release caption is reset only while no order is ticked. With ticks, the caption already
  // shown stays as it is.
  if (selection_.isEmpty()) {
    look(SchedulingCommand::LiberarOP).caption = tr("&Liberar OP");
    afterScroll();
  }
}

SchedulingScreen::~SchedulingScreen() = default;

// Declares the whole field list, then the key, the read, calculation, open and scroll hooks, and
// finally the save rules that depend on these fields.
void SchedulingScreen::declareMainTable() {
  db::Dataset& orders = MainTable();
  orders.setSql(mainTableSql());
  orders.addFields({
      FieldDef("SELECIONADO", FieldType::Flag, QString()).asReadOnly(),
      FieldDef("ID_TABELA_PCP_MAE", FieldType::Integer, tr("OP Mãe")).asHidden(),
      {"ID_TABELA_PCP", FieldType::Integer, tr("O.P.")},
      FieldDef("DATA_ABERTURA", FieldType::Text, tr("Data Abertura")).asDateTimeText(),
      FieldDef("DATA_PROGRAMACAO", FieldType::DateTime, tr("Programação"), QStringLiteral("dd/MM/yyyy")),
      {"DESCRICAO", FieldType::Text, tr("Descrição")},
      {"DESCRICAO_FAMILIA", FieldType::Text, tr("Família")},
      {"QUANTIDADE", FieldType::Number, tr("Quantidade"), QStringLiteral(",0")},
      {"PRIORIDADE", FieldType::Integer, tr("Prioridade")},
      FieldDef("DESCRICAO_ORIGEM", FieldType::Text, tr("Origem")).asCalculated().shownAs(&services::orders::shownWords),
      FieldDef("DATA_ENCERRAMENTO", FieldType::Text, tr("Data Fechamento")).asDateTimeText(),
      FieldDef("PROCESSO", FieldType::Text, tr("Processo")).asHidden(),
      FieldDef("ATIVA_ENTRADA", FieldType::Flag, tr("Ent")).asReadOnly(),
      FieldDef("ATIVA_SAIDA", FieldType::Flag, tr("Saí")).asReadOnly(),
      FieldDef("SITUACAO_TABELA_PCP", FieldType::Text, tr("Situação")).asCalculated().shownAs(&services::orders::shownWords),
      FieldDef("TURNO1", FieldType::Flag, tr("1o.")).asReadOnly(),
      FieldDef("TURNO2", FieldType::Flag, tr("2o.")).asReadOnly(),
      FieldDef("TURNO3", FieldType::Flag, tr("3o.")).asReadOnly(),
      FieldDef("TURNO4", FieldType::Flag, tr("4o.")).asReadOnly(),
      FieldDef("DESC_POSSUI_INSUMOS", FieldType::Text, tr("Insumos")).asCalculated(),
      FieldDef("SITUACAO_ENCERRADO", FieldType::Flag, tr("Encerrada")).asReadOnly(),
      FieldDef("SITUACAO_INSUMOS", FieldType::Flag, tr("Insumos")).asReadOnly(),
      FieldDef("SITUACAO_FECHAMENTO", FieldType::Flag, tr("Fechada")).asReadOnly(),
      FieldDef("SITUACAO", FieldType::Text).asHidden(),
      FieldDef("LIBERADO", FieldType::Flag).asHidden(),
      FieldDef("TABELA_MAE", FieldType::Integer).asHidden(),
      FieldDef("CAMPO_RESOURCE", FieldType::Integer).asHidden().asFilledAfterRead(),
      FieldDef("PROCESSADO", FieldType::Integer).asHidden(),
      FieldDef("ID_LINHA_PRODUCAO", FieldType::Integer).asHidden(),
      FieldDef("CODIGO_EMPRESA", FieldType::Integer).asHidden(),
      FieldDef("ID_FAMILIA", FieldType::Integer).asHidden(),
      FieldDef("PESO_MEDIO", FieldType::Number, tr("Peso Médio"), QStringLiteral(",0.000")).asHidden(),
      FieldDef("RENDIMENTO_TOTAL", FieldType::Number).asHidden(),
      FieldDef("PESO_TOTAL", FieldType::Number, tr("Peso Total"), QStringLiteral(",0.000")).asHidden().asCalculated(),
      FieldDef("PESO_LIQUIDO", FieldType::Number, tr("Peso Líquido"), QStringLiteral(",0.000"))
          .asHidden()
          .asCalculated(),
      FieldDef("ORIGEM", FieldType::Text).asHidden(),
      FieldDef("TIPO_PROCESSO", FieldType::Text).asHidden(),
      FieldDef("DT_ENC_EXIBICAO", FieldType::DateTime).asHidden(),
      FieldDef("DATA_FECHAMENTO", FieldType::DateTime).asHidden(),
      FieldDef("POSSUI_INSUMOS", FieldType::Flag).asHidden(),
      FieldDef("D_SITUACAO_TABELA_PCP", FieldType::Text).asHidden().asFilledAfterRead(),
      FieldDef("SITUACAO_HISTORICO", FieldType::Text).asHidden().asFilledAfterRead(),
      FieldDef("HISTORICO_HORAS", FieldType::Text).asHidden(),
      FieldDef("DESCRICAO_SITUACAO", FieldType::Text).asHidden().asCalculated().shownAs(&services::orders::shownWords),
      FieldDef("DESC_TIPO_PROCESSO", FieldType::Text).asHidden().asCalculated().shownAs(&services::orders::shownWords),
      FieldDef("NUMERO_DESCRICAO_OP", FieldType::Text).asHidden().asCalculated(),
      // The description the planner item shows: cut to 60 characters as read,
      // the whole one once the row is saved.
      FieldDef("DESCRICAO_OP", FieldType::Text).asHidden().asFilledAfterRead(),
      // What the order's save reads, writes or derives.
      FieldDef("TIPO", FieldType::Text).asHidden(),
      FieldDef("CODIGO_FAMILIA", FieldType::Integer).asHidden(),
      FieldDef("OPERACAO", FieldType::Text).asHidden(),
      FieldDef("JUSTIFICATIVA_REPROCESSO", FieldType::Text).asHidden(),
      FieldDef("FINALIZA_ORDEM_AUTOMATICO", FieldType::Flag).asHidden(),
      FieldDef("LOTE_ABATE_ETIQUETA", FieldType::Flag).asHidden(),
      FieldDef("PRODUCAO_CONJUNTA", FieldType::Flag).asHidden(),
      FieldDef("ID_ENTIDADE_TERCEIRA", FieldType::Integer).asHidden(),
      FieldDef("CODIGO_ENTIDADE_TERC", FieldType::Integer).asHidden(),
      FieldDef("ID_RECEPCAO_PRODUTO", FieldType::Integer).asHidden(),
      FieldDef("NOME_FORNECEDOR", FieldType::Text).asHidden(),
      FieldDef("CERTIFICADO_SANITARIO", FieldType::Text).asHidden(),
      FieldDef("CODIGO_EMPRESA_LINHA", FieldType::Integer).asHidden(),
      FieldDef("DESCRICAO_LINHA", FieldType::Text).asHidden(),
      FieldDef("ID_ORDEM_VENDA", FieldType::Integer).asHidden(),
  });
  // A mother row and an order row can share an ID_TABELA_PCP. With this key, order 17 and mother
  // order 17 are two different rows.
  orders.setKeyFields({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")});
  // Read once per open, not per row (a translation lookup costs more than
  // the rest of the row's calculation).
  orders.afterRead.add([this](db::Dataset& d) {
    // The translations are renewed before the rows are filled, so the texts and the emptied cache
    // match the current language for this whole read.
    translateRowTexts();
    fillReadOrderFields(d);
  });
  // By index: the calculation runs on every row of a month's listing.
  struct Fields {
    // The field indexes are looked up once here and copied into the calculation. Each row then
    // reads its values by index and never by name.
    int mae, origem, tipoProcesso, situacao, descricaoSituacao, descricaoOrigem, descTipoProcesso, id,
        numeroDescricaoOp, descricaoOp, quantidade, pesoMedio, pesoTotal, rendimentoTotal, pesoLiquido,
        descPossuiInsumos, possuiInsumos, situacaoTabelaPcp, dSituacaoTabelaPcp, situacaoHistorico, dtEncExibicao,
        dataFechamento;
  };
  // Turns a field name into its index in MainTable's fixed field list.
  const auto at = [&orders](const char* name) { return orders.fieldIndex(QLatin1String(name)); };
  const Fields f{at("TABELA_MAE"), at("ORIGEM"), at("TIPO_PROCESSO"), at("SITUACAO"), at("DESCRICAO_SITUACAO"),
                 at("DESCRICAO_ORIGEM"), at("DESC_TIPO_PROCESSO"), at("ID_TABELA_PCP"), at("NUMERO_DESCRICAO_OP"),
                 at("DESCRICAO_OP"), at("QUANTIDADE"), at("PESO_MEDIO"), at("PESO_TOTAL"), at("RENDIMENTO_TOTAL"),
                 at("PESO_LIQUIDO"), at("DESC_POSSUI_INSUMOS"), at("POSSUI_INSUMOS"), at("SITUACAO_TABELA_PCP"),
                 at("D_SITUACAO_TABELA_PCP"), at("SITUACAO_HISTORICO"), at("DT_ENC_EXIBICAO"), at("DATA_FECHAMENTO")};
  // Runs for every row. It fills the description fields, composes the planner text, derives the
  // weights and, for order rows only, fills the inputs text and the situation.
  orders.calcFields.add([this, f](db::CalcRow& row) {
    RowTexts& texts = rowTexts_;
    // Any nonzero TABELA_MAE marks a mother row.
    const bool mae = row.value(f.mae).toInt() != 0;
    const QString origem = row.value(f.origem).toString();
    const QString tipoProcesso = services::orders::descricaoTipoProcesso(row.value(f.tipoProcesso).toString());
    row.setValue(f.descricaoSituacao, services::orders::descricaoSituacao(row.value(f.situacao).toString()));
    row.setValue(f.descricaoOrigem, services::orders::descricaoOrigem(origem));
    row.setValue(f.descTipoProcesso, tipoProcesso);
    // For order 123 with process "X", the composed text is "OP: 123", a newline, "Processo: "
    // followed by the shown words of X, a blank line, and then DESCRICAO_OP. A mother row starts
    // with "OP Mãe: " instead.
    const QString numero = row.value(f.id).toString();
    // One allocation for the whole text.
    row.setValue(f.numeroDescricaoOp, QString((mae ? texts.opMae : texts.op) % numero % u'\n' % texts.processo %
                                              texts.shown(tipoProcesso) % u"\n\n" %
                                              row.value(f.descricaoOp).toString()));
    // The total weight comes from the quantity and the average weight, and the net weight comes
    // from that total and RENDIMENTO_TOTAL. Both are filled for mother rows as well.
    const double total =
        services::orders::pesoTotal(row.value(f.quantidade).toDouble(), row.value(f.pesoMedio).toDouble());
    row.setValue(f.pesoTotal, total);
    row.setValue(f.pesoLiquido, services::orders::pesoLiquido(total, row.value(f.rendimentoTotal).toDouble()));
    // Mother rows get no inputs text and no situation.
    if (mae) return;
    const bool industrializado = origem == kTipoIndustrializado;
    // Only processed-product rows (ORIGEM "I") get "Possui" or "-" here. Rows of any other origin
    // keep whatever DESC_POSSUI_INSUMOS already holds.
    if (industrializado) {
      row.setValue(f.descPossuiInsumos, isOne(row.value(f.possuiInsumos)) ? texts.possui : QStringLiteral("-"));
    }
    // The situation is built from the origin, the read situation and history, and whether a
    // display closing date and a closing date are present.
    row.setValue(f.situacaoTabelaPcp,
                 services::orders::situacaoTabelaPcp({origem, row.value(f.dSituacaoTabelaPcp).toString(),
                                                      row.value(f.situacaoHistorico).toString(),
                                                      !row.value(f.dtEncExibicao).isNull(),
                                                      !row.value(f.dataFechamento).isNull()}));
  });

  // Each open forgets the ticks and the planner selection, because they refer to rows that were
  // just replaced. The counter tells the view to rebuild its planner.
  orders.afterOpen.add([this](db::Dataset&) {
    selection_.reset();
    plannerSelection_.clear();
    ++ordersLoaded_;
  });
  orders.afterScroll.add([this](db::Dataset&) { afterScroll(); });
  declareOrderRules();
}

// Returns 0 when there is no line, and bindMainTable binds null rather than 0 in that case.
qlonglong SchedulingScreen::selectedLine() const {
  return hasLine() ? linhas_.integer(QStringLiteral("ID_LINHA_PRODUCAO")) : 0;
}

QString SchedulingScreen::tipoProcessoLinha() const {
  return hasLine() ? linhas_.text(QStringLiteral("TIPO_PROCESSO")) : QString();
}

// bindMainTable runs before the template's show, so MainTable has its parameters before anything
// in that show can open it.
void SchedulingScreen::FormShow() {
  bindMainTable();
  BrowseForm::FormShow();
  alterou_tabela_ = false;
  linhas_.reopen();
  // This configuration is read again at every show, so a change takes effect on the next show.
  v_estoque_on_line_ = isOne(services::LeConfiguracao(connection(), QStringLiteral("estoque_on_line")));
  readParameters();
  funcionario_.reopen();

  // All three dates start at the server's date, not the local clock.
  const QDate hoje = services::DataHoraServidor(connection()).date();
  dataBase_ = hoje;
  dataInicio_ = hoje;
  dataFinal_ = hoje;
  // The generic tab becomes active only when readParameters, called just above, left it visible.
  const bool genericas = isTabVisible(SchedulingTab::Genericas);
  activeTab_ = genericas ? SchedulingTab::Genericas : SchedulingTab::Programadas;

  B_LocalizaClick();
  // Fechar is shown only when the selected line is a processed-products line.
  look(SchedulingCommand::Fechar).visible = tipoProcessoLinha() == kTipoIndustrializado;
  commands_.setGerarConsumoConfigured(
      isOne(services::LeConfiguracao(connection(), QStringLiteral("GERAR_CONSUMO_TEORICO"))));
  look(SchedulingCommand::GerarConsumo).visible = commands_.gerarConsumoConfigured();
  disableUnplugged();
  AjustaQntdTurnos();
  AceitaMotivo_ = false;
  Q_EMIT screenChanged();
}

// The company's parameters follow the selected line (the generic tab with
// them), so a line of another company never works with the first line's.
void SchedulingScreen::readParameters() {
  // The dataset is closed before the company parameter changes and then reopened. With no line,
  // the company is bound as null.
  parametros_.close();
  parametros_.setParam(QStringLiteral("CODIGO_EMPRESA"),
                       hasLine() ? linhas_.fieldValue(QStringLiteral("CODIGO_EMPRESA")) : QVariant());
  parametros_.open();
  const bool genericas = isOne(parametros_.fieldValue(QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA")));
  setTabVisible(SchedulingTab::Genericas, genericas);
  // If the new company has no generic orders, an active generic tab falls back to Programadas.
  if (!genericas && activeTab_ == SchedulingTab::Genericas) activeTab_ = SchedulingTab::Programadas;
}

void SchedulingScreen::selecionarLinha(qlonglong idLinhaProducao) {
  // If the line is not among the user's lines, locate fails: nothing changes and nothing is
  // reloaded.
  if (!linhas_.locate(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao)) return;
  readParameters();
  B_LocalizaClick();
}

void SchedulingScreen::selecionarSituacao(const QString& situacao) {
  situacao_ = situacao;
  B_LocalizaClick();
}

void SchedulingScreen::setDataBase(const QDate& date) {
  dataBase_ = date;
  B_LocalizaClick();
}

void SchedulingScreen::setPeriodo(const QDate& inicio, const QDate& fim) {
  dataInicio_ = inicio;
  dataFinal_ = fim;
  B_LocalizaClick();
}

void SchedulingScreen::selecionarAba(SchedulingTab tab) {
  // Picking a hidden tab or the tab already active does nothing, so no reload happens.
  if (!isTabVisible(tab) || tab == activeTab_) return;
  activeTab_ = tab;
  // The customer-order tab has its own queries; the others list MainTable.
  if (tab == SchedulingTab::ProducaoEncomenda) {
    customerOrders_.PageControl1Change();
  } else {
    B_LocalizaClick();
  }
  Ativa_Desativa_Botoes();
  Q_EMIT screenChanged();
}

void SchedulingScreen::bindMainTable() {
  db::Dataset& orders = MainTable();
  // Only the generic tab lists "G" orders. Every other tab, including Industrializados and
  // ProducaoEncomenda, binds "P".
  orders.setParam(QStringLiteral("TIPO"), activeTab_ == SchedulingTab::Genericas ? QStringLiteral("G") : QStringLiteral("P"));
  orders.setParam(QStringLiteral("SITUACAO"), situacao_);
  // Without a permitted line there is nothing to list: no line is never
  // "every line".
  orders.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), hasLine() ? QVariant(selectedLine()) : QVariant());
  // An invalid base date falls back to 1 January 2000, so the window is always valid. A base of 15
  // May gives [15 April 00:00, 16 June 00:00).
  const DayRange janela = plannerWindow(dataBase_.isValid() ? dataBase_ : QDate(2000, 1, 1));
  // A period from the 10th to the 12th is bound as [10th 00:00, 13th 00:00).
  const DayRange periodo = wholeDays(dataInicio_, dataFinal_);
  orders.setParam(QStringLiteral("JANELA_INICIO"), janela.start);
  orders.setParam(QStringLiteral("JANELA_FIM"), janela.endExclusive);
  orders.setParam(QStringLiteral("PERIODO_INICIO"), periodo.start);
  orders.setParam(QStringLiteral("PERIODO_FIM"), periodo.endExclusive);
  // Mother orders are filtered by the chosen period on a processed-products line, and by the
  // planner window on any other line.
  const DayRange& mae = tipoProcessoLinha() == kTipoIndustrializado ? periodo : janela;
  orders.setParam(QStringLiteral("MAE_INICIO"), mae.start);
  orders.setParam(QStringLiteral("MAE_FIM"), mae.endExclusive);
}

void SchedulingScreen::openMainTable() {
  bindMainTable();
  MainTable().open();
}

void SchedulingScreen::onLocaliza() {
  // Planner selections the reopen itself causes are not the person's; the
  // flag drops also when the reopen fails.
  const QScopedValueRollback<bool> abrindo(vAbrindoQuery_, true);
  // Closing first makes open read again with the parameters that openMainTable binds.
  MainTable().close();
  openMainTable();
  ReposicionarCalendario();
  setarCaptionBotaoFechar();
  // The customer-order tab appears only for a selected line that has UTILIZA_PRODUCAO_ENCOMENDA.
  // applyLineType, below, moves off that tab if it is now hidden.
  setTabVisible(SchedulingTab::ProducaoEncomenda,
                hasLine() && linhas_.flag(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")));
  applyLineType();
  // This runs after applyLineType, so the release command follows the tab as it was corrected.
  look(SchedulingCommand::LiberarOP).visible = activeTab_ == SchedulingTab::Industrializados;
  Ativa_Desativa_Botoes();
  Q_EMIT screenChanged();
}

// A processed-products line shows its orders in the ticked grid instead of
// the planner, with the closing commands. The generic tab, when it is the
// one in use, stays where it is.
void SchedulingScreen::applyLineType() {
  // Each processed-products line shows the Industrializados tab, and every other line shows
  // Programadas. The two are never visible together.
  const bool industrializado = tipoProcessoLinha() == kTipoIndustrializado;
  const SchedulingTab lineTab = industrializado ? SchedulingTab::Industrializados : SchedulingTab::Programadas;
  setTabVisible(SchedulingTab::Programadas, !industrializado);
  setTabVisible(SchedulingTab::Industrializados, industrializado);
  // Generic and customer-order tabs stay active. Any other active tab moves to the line's tab.
  if (activeTab_ != SchedulingTab::Genericas && activeTab_ != SchedulingTab::ProducaoEncomenda) activeTab_ = lineTab;
  // An active tab that is now hidden, such as a customer-order tab just turned off, also falls
  // back to the line's tab.
  if (!isTabVisible(activeTab_)) activeTab_ = lineTab;
  for (auto c : {SchedulingCommand::Encerrar, SchedulingCommand::Insumos, SchedulingCommand::Fechar}) {
    look(c).visible = industrializado;
  }
  // The shift band shows only on a processed-products line whose shifts are turned on.
  shiftBand_ = industrializado && hasLine() && linhas_.flag(QStringLiteral("UTILIZA_TURNO_PRODUCAO"));
  plannerSourceActive_ = !industrializado;
  afterScroll();
}

// The tab's enum value indexes the four visibility flags.
void SchedulingScreen::setTabVisible(SchedulingTab tab, bool visible) { tabVisible_[size_t(tab)] = visible; }

void SchedulingScreen::ReposicionarCalendario() {
  // The planner start is worked out again from the base date whenever the orders are reloaded.
  plannerStart_ = scheduling::plannerStart(dataBase_);
  Q_EMIT screenChanged();
}

// Shift ids outside 1 to 4 are ignored, and a repeated id sets the same flag again. Ids 1 and 3
// give {true, false, true, false}.
std::array<bool, 4> registeredShifts(const db::Connection& connection) {
  std::array<bool, 4> shifts{};
  db::Query turnos(connection, QStringLiteral("SELECT ID_TURNO_PRODUCAO FROM ZELTA_PCP.TURNO_PRODUCAO "
                                              "ORDER BY ID_TURNO_PRODUCAO"));
  turnos.exec();
  while (turnos.next()) {
    const qlonglong id = turnos.integer(QStringLiteral("ID_TURNO_PRODUCAO"));
    if (id >= 1 && id <= 4) shifts[size_t(id - 1)] = true;
  }
  return shifts;
}

void SchedulingScreen::AjustaQntdTurnos() {
  shiftColumns_ = registeredShifts(connection());
  Q_EMIT screenChanged();
}

// Reopens the orders with the current parameters and returns to the row that was current, using
// its bookmark.
void SchedulingScreen::AtualizaGrid() {
  const db::Bookmark current = MainTable().bookmark();
  MainTable().close();
  openMainTable();
  MainTable().gotoBookmark(current);
  Q_EMIT screenChanged();
}

// ---- Orders and mother orders: OrderCommands does the work -------------------------

void SchedulingScreen::setForms(SchedulingForms forms) {
  // With no customer-order details factory, the opener stays empty. Otherwise the dialog runs only
  // when the factory returns a port.
  CustomerOrderProduction::DetailsOpener opener;
  if (forms.customerOrderDetails) {
    opener = [this, details = forms.customerOrderDetails](double sequencialPedido) {
      if (const auto port = details(*this, sequencialPedido)) port->exec();
    };
  }
  customerOrders_.setDetailsOpener(std::move(opener));
  orderCommands_.setForms(std::move(forms));
  // The closing commands run the screen's own routines once the dialogs they
  // open are plugged in; the cost closing opens none of its own.
  const SchedulingForms& plugged = orderCommands_.forms();
  // Encerrar and Insumos get a handler only when their dialogs are plugged in. Fechar always gets
  // one.
  commands_.setHandler(SchedulingCommand::Encerrar,
                       plugged.closingDate ? std::function<void()>([this] { closing_->B_EncerrarClick(); }) : nullptr);
  commands_.setHandler(SchedulingCommand::Insumos,
                       plugged.consumption ? std::function<void()>([this] { closing_->B_InsumosClick(); }) : nullptr);
  commands_.setHandler(SchedulingCommand::Fechar, [this] { closing_->b_fecharClick(); });
  // Runs the scroll hook again, so command enabling reflects the handlers just set.
  afterScroll();
}

OrderDetailPort* SchedulingScreen::orderDetail() { return orderCommands_.orderDetail(); }

MotherOrderPort* SchedulingScreen::motherOrder() { return orderCommands_.motherOrder(); }

const SchedulingForms& SchedulingScreen::forms() const { return orderCommands_.forms(); }

void SchedulingScreen::onNovo() { orderCommands_.novo(); }

void SchedulingScreen::onAltera() { orderCommands_.altera(); }

void SchedulingScreen::onExclui() { orderCommands_.exclui(); }

void SchedulingScreen::btnProgramarEncomendaClick() { customerOrders_.btnProgramarEncomendaClick(selectedLine()); }

// The copy runs only when the command may run. Otherwise false is returned and copiar is never
// called.
bool SchedulingScreen::b_copiarClick() { return mayRun(SchedulingCommand::Copiar) && orderCommands_.copiar(); }

// The new mother order follows the same rule: it is refused without calling novaMae unless the
// OPMae command may run.
bool SchedulingScreen::btnOPMaeClick() { return mayRun(SchedulingCommand::OPMae) && orderCommands_.novaMae(); }

}  // namespace pcp::scheduling
