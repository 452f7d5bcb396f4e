// The item editor's frame: its datasets, access to the item and the header,
// the refusals, the field-exit dispatch, the saves and what the items page
// reads of it.

#include "editors/item/ItemEditorForm.h"

#include "db/Query.h"
#include "detail/OrderDetailForm.h"
#include "editors/item/ItemEditorLooks.h"
#include "editors/item/ItemEditorSql.h"
#include "framework/search/SearchDialogs.h"
#include "framework/search/SearchForm.h"
#include "module/Refusal.h"
#include "scheduling/SchedulingScreen.h"
#include "services/ValueKinds.h"

namespace pcp::editors::item {

using db::FieldType;
using services::isOne;

// Each of the eight datasets is built on the scheduling screen's connection with its own SQL from
// sql::. The detail form is kept by reference, and search may be null.
ItemEditorForm::ItemEditorForm(detail::OrderDetailForm& detalhe, framework::SearchForm* search)
    : DetailForm(detalhe.interaction()),
      Q_Produto(detalhe.screen().connection(), sql::produto()),
      Q_Parametros(detalhe.screen().connection(), sql::parametros()),
      Q_Linha(detalhe.screen().connection(), sql::linha()),
      Q_DataAbateLote(detalhe.screen().connection(), sql::dataAbateLote()),
      Q_LinhaProducaoDestino(detalhe.screen().connection(), sql::linhaProducaoDestino()),
      Q_ProcessoDestino(detalhe.screen().connection(), sql::processoDestino()),
      Q_Valida_Produto(detalhe.screen().connection(), sql::validaProduto()),
      Q_Idioma(detalhe.screen().connection(), sql::idiomasProduto()),
      detalhe_(detalhe),
      search_(search) {
  // Declares the product columns the editor reads, each with a type. These cover tares, label
  // layouts, validity days, weight and piece limits, chamber and storage address.
  Q_Produto.addFields({{"SEQUENCIAL_PRODUTO", FieldType::Integer},
                       {"CODIGO_PRODUTO", FieldType::Text},
                       {"SEQUENCIAL_LINHA", FieldType::Integer},
                       {"CODIGO_CAMARA", FieldType::Integer},
                       {"TARA_CAIXA", FieldType::Number},
                       {"TARA_EMBALAGEM", FieldType::Number},
                       {"TARA_TERCIARIA", FieldType::Number},
                       {"PERMITE_PRODUCAO_ENCOMENDA", FieldType::Integer},
                       {"ID_LAYOUT_TEST_PADRAO", FieldType::Integer},
                       {"ID_LAYOUT_TEST_SECUNDARIO", FieldType::Integer},
                       {"ID_LAYOUT_ETQ_INTERNA", FieldType::Integer},
                       {"ID_LAYOUT_ETQ_INTERNA_SEC", FieldType::Integer},
                       {"ID_LAYOUT_ETQ_PALLET", FieldType::Integer},
                       {"ID_IDIOMA_ETIQUETA", FieldType::Integer},
                       {"DIAS_VALIDADE", FieldType::Integer},
                       {"PESO_BRUTO", FieldType::Number},
                       {"QUANTIDADE_CAIXA_PALLET", FieldType::Number},
                       {"RENDIMENTO_PADRAO", FieldType::Number},
                       {"FATOR_RASTREABILIDADE_DESOSSA", FieldType::Number},
                       {"LIMITE_PESO_MINIMO", FieldType::Number},
                       {"LIMITE_PESO_MAXIMO", FieldType::Number},
                       {"QUANTIDADE_MINIMA_PECAS", FieldType::Number},
                       {"QUANTIDADE_MAXIMA_PECAS", FieldType::Number},
                       {"ID_FICHA_TECNICA", FieldType::Integer},
                       {"ENDERECAR_AUTOMATICAMENTE", FieldType::Integer},
                       {"ID_ENDERECO_ALMOXARIFADO", FieldType::Integer},
                       {"ID_CAMARA", FieldType::Integer}});
  // empresaOrdemVenda reads FILTRAR_ORDEM_VENDA_LINHA from this query.
  Q_Parametros.addFields({{"PERCENTUAL_VARIACAO_PESO", FieldType::Number},
                          {"INFORMAR_LAYOUT_REPROCESSO", FieldType::Integer},
                          {"FILTRAR_ORDEM_VENDA_LINHA", FieldType::Integer}});
  // abreLote binds CODIGO_EMPRESA from this query as the lot's company.
  Q_Linha.addFields({{"CODIGO_EMPRESA", FieldType::Integer},
                     {"INFORMAR_QTDE_PECAS", FieldType::Integer},
                     {"PERMITE_INFORMAR_DIAS_VALIDADE", FieldType::Integer}});
  Q_DataAbateLote.addFields({{"DATA_ABATE", FieldType::Date}, {"QUANTIDADE_DATAS_DIFERENTES", FieldType::Integer}});
  // The third element of each DESCRICAO entry gives that column a translated caption.
  Q_LinhaProducaoDestino.addFields(
      {{"ID_LINHA_PRODUCAO", FieldType::Integer}, {"DESCRICAO", FieldType::Text, tr("Linha Produção")}});
  Q_ProcessoDestino.addFields({{"ID_PROCESSO", FieldType::Integer}, {"DESCRICAO", FieldType::Text, tr("Processo")}});
  // The key field matches the lookup in pesagemEntradaProcessoDestino, which finds a row by
  // ID_PROCESSO.
  Q_ProcessoDestino.setKeyFields({QStringLiteral("ID_PROCESSO")});
  // produtoExportacao reads PRODUTO_EXPORTACAO, and gravar's export-line check depends on that
  // result.
  Q_Valida_Produto.addFields({{"PRODUTO_EXPORTACAO", FieldType::Integer}});
  Q_Idioma.addFields({{"ID_IDIOMA", FieldType::Integer}, {"DESCRICAO", FieldType::Text}});
  // Registers every editing control and then B_Novo, so each has an entry in controls_ before
  // look() or isEnabled() addresses it.
  for (const QString& control : looks::editingControls()) controls_.look(control);
  controls_.look(looks::kNovo);
  // Panels and captions outside the editing list are registered here so that mostraControle and
  // setEnabled can reach them.
  for (const QString& shown : {looks::kPainelProcesso, looks::kPainelPedido, looks::kToleranciaCaption,
                               looks::kDiasValidadeCaption, looks::kDataValidadeCaption, looks::kDataValidade,
                               looks::kPainelImprimeDataAbate, looks::kPainelDataAbate, looks::kPainelReprocesso,
                               looks::kOrdemVendaCaption, looks::kPrioridadeCaption}) {
    controls_.look(shown);
  }
}

ItemEditorForm::~ItemEditorForm() = default;

// ---- Access -----------------------------------------------------------------------

db::Dataset& ItemEditorForm::cabecalho() const {
  // The detail form's main table is the order header. When there is none, this throws DatasetError
  // instead of returning a null reference.
  db::Dataset* header = detalhe_.MainTable();
  if (!header) throw db::DatasetError(QStringLiteral("O editor de itens não tem a ordem aberta."));
  return *header;
}

db::Dataset& ItemEditorForm::empresa() const { return detalhe_.screen().Q_Empresa(); }

// Both state checks are false when no main table exists, so a closed editor is neither editing nor
// inserting.
bool ItemEditorForm::emEdicao() const { return MainTable() && MainTable()->state() == db::DatasetState::Edit; }

bool ItemEditorForm::inserindo() const { return MainTable() && MainTable()->state() == db::DatasetState::Insert; }

// A Null value of any type becomes an empty string. For example, a Null ID_ORDEM_VENDA reads as
// "", which gravar treats as missing.
QString ItemEditorForm::texto(const QString& field) const {
  const QVariant value = item().fieldValue(field);
  return value.isNull() ? QString() : value.toString();
}

void ItemEditorForm::set(const QString& field, const QVariant& value) { item().setFieldValue(field, value); }

// Writes a Null QVariant into each listed field in order. An empty list does nothing.
void ItemEditorForm::limpar(const QStringList& fields) {
  for (const QString& field : fields) set(field, QVariant());
}

// When FILTRAR_ORDEM_VENDA_LINHA is one, the result is the item's CODIGO_EMPRESA. Otherwise it is
// the integer 0, never Null.
QVariant ItemEditorForm::empresaOrdemVenda() const {
  return isOne(Q_Parametros.fieldValue(QStringLiteral("FILTRAR_ORDEM_VENDA_LINHA")))
             ? item().fieldValue(QStringLiteral("CODIGO_EMPRESA"))
             : QVariant(0);
}

// A null search_ falls back to the module's shared dialog on every call.
framework::SearchForm& ItemEditorForm::search() const { return search_ ? *search_ : framework::pesquisaGlobal5(); }

// The focus moves to the field before the dialog opens, so it stays on that edit even when the
// person cancels. A Null choice leaves the field unchanged and returns false.
bool ItemEditorForm::pesquisar(const QString& field, const framework::SearchCall& call) {
  focusField(field);
  const QVariant chosen = search().Open(call);
  if (chosen.isNull()) return false;
  set(field, chosen);
  return true;
}

// Shows the message first and moves the focus only afterwards. An empty field name leaves the
// focus where it is.
void ItemEditorForm::mostra(ui::MessageIcon icon, const QString& text, const QString& field) {
  switch (icon) {
    case ui::MessageIcon::Warning: interaction().warning(text); break;
    case ui::MessageIcon::Error: interaction().error(text); break;
    case ui::MessageIcon::Information: interaction().information(text); break;
  }
  if (!field.isEmpty()) focusField(field);
}

// With a title, the message goes through messageBox. Without one, it goes through mostra. Either
// way the method throws module::Refusal, so the command that called it stops at that point.
void ItemEditorForm::recusa(ui::MessageIcon icon, const QString& text, const QString& field, const QString& title) {
  if (title.isEmpty()) {
    mostra(icon, text, field);
  } else {
    interaction().messageBox(icon, title, text);
    if (!field.isEmpty()) focusField(field);
  }
  throw module::Refusal();
}

// With no hook set, every label step does nothing.
void ItemEditorForm::etapa(EtapaEtiquetas qual) {
  if (etiquetas) etiquetas(qual);
}

// readOnly defaults to !enabled. look(c, true) clears the read-only mark, look(c, false) sets it,
// and look(c, true, true) keeps the control enabled but drawn read-only. This method does not emit
// controlsChanged, so callers must call changed().
void ItemEditorForm::look(const QString& control, bool enabled, std::optional<bool> readOnly) {
  controls_.setEnabled(control, enabled);
  const bool leitura = readOnly.value_or(!enabled);
  if (leitura) {
    somenteLeitura_.insert(control);
  } else {
    somenteLeitura_.remove(control);
  }
}

void ItemEditorForm::mostraControle(const QString& control, bool visible) { controls_.setVisible(control, visible); }

// ---- Fields left by the person ----------------------------------------------------

void ItemEditorForm::FieldExit(const QString& field) {
  // Exits that arrive while the main table is not editing are ignored, and no controlsChanged is
  // emitted for them.
  if (!editando()) return;
  // Matching ignores the case of the field name. For example, "codigo_produto" becomes
  // "CODIGO_PRODUTO" and runs DBEdit4Exit.
  const QString name = field.toUpper();
  if (name == QLatin1String("CODIGO_PRODUTO")) {
    DBEdit4Exit();
  } else if (name == QLatin1String("ID_ORDEM_VENDA")) {
    DBEdit17Exit();
  } else if (name == QLatin1String("SEQUENCIAL_PEDIDO")) {
    edtPedidoExit();
  } else if (name == QLatin1String("NUMERO_LOTE")) {
    DBEdit1Exit();
  } else if (name == QLatin1String("ID_PROCESSO")) {
    edtProcessoExit();
  } else if (name == QLatin1String("CODIGO_CAMARA")) {
    DBEdit_CamaraExit();
  } else if (name == QLatin1String("CODIGO_ENDERECO")) {
    DBEdit_EnderecoExit();
  } else if (name == QLatin1String("DATA_ETIQUETA")) {
    AdrockDBDateTimeEdit3Exit();
  } else if (name == QLatin1String("DIAS_VALIDADE")) {
    spnDiasValidadeExit();
  } else if (name == QLatin1String("DATA_ABATE")) {
    AdrockDBDateTimeEdit4Exit();
  }
  // This is reached for every exit while editing, including fields with no handler, so the view
  // refreshes each time.
  changed();
}

bool ItemEditorForm::pressionaF3(const QString& field) {
  const QString name = field.toUpper();
  // Each entry maps a field to its search button's look name and to that button's click handler.
  const std::pair<const char*, std::pair<QString, void (ItemEditorForm::*)()>> kSearches[] = {
      {"CODIGO_PRODUTO", {looks::kProdutoSearch, &ItemEditorForm::b_produtoClick}},
      {"ID_ORDEM_VENDA", {looks::kOrdemVendaSearch, &ItemEditorForm::b_contratoClick}},
      {"NUMERO_LOTE", {looks::kLoteSearch, &ItemEditorForm::b_loteClick}},
      {"ID_PROCESSO", {looks::kProcessoSearch, &ItemEditorForm::btnProcessoClick}},
      {"SEQUENCIAL_PEDIDO", {looks::kPedidoSearch, &ItemEditorForm::btnPedidoClick}},
      {"CONTRA_MARCA", {looks::kContraMarcaSearch, &ItemEditorForm::btnContraMarcaClick}},
      {"CODIGO_CAMARA", {looks::kCamaraSearch, &ItemEditorForm::B_CamaraClick}},
      {"CODIGO_ENDERECO", {looks::kEnderecoSearch, &ItemEditorForm::B_EnderecoClick}},
  };
  for (const auto& [campo, botao] : kSearches) {
    if (name != QLatin1String(campo)) continue;
    // A disabled button returns false without running its handler, the same result as a field with
    // no entry.
    if (!controls_.isEnabled(botao.first)) return false;
    (this->*botao.second)();
    // The view is notified only after the handler has returned without throwing.
    changed();
    return true;
  }
  return false;
}

// ---- Saving ----------------------------------------------------------------------

bool ItemEditorForm::gravar() {
  // When the template's Grava command is disabled, nothing runs, including ExecutaOnExit.
  if (!isCommandEnabled(framework::DetailCommand::Grava)) return false;
  ExecutaOnExit();
  // A nullopt result, from a closed or empty validation query, counts as not export. A blank or
  // whitespace-only sales order on an export product refuses and throws, so B_GravaClick is never
  // reached.
  if (produtoExportacao().value_or(false) && texto(QStringLiteral("ID_ORDEM_VENDA")).trimmed().isEmpty()) {
    recusa(ui::MessageIcon::Warning,
           tr("O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para "
              "produção!")
               .arg(texto(QStringLiteral("CODIGO_PRODUTO"))),
           QStringLiteral("ID_ORDEM_VENDA"));
  }
  return B_GravaClick();
}

bool ItemEditorForm::novo() {
  // Both the template's Novo command and the B_Novo look must be enabled.
  if (!isCommandEnabled(framework::DetailCommand::Novo) || !controls_.isEnabled(looks::kNovo)) return false;
  // Sets the detail form's insert sender to "b_addItem" before B_NovoClick runs.
  marcaInsercao();
  return B_NovoClick();
}

// ---- What the items page reads ------------------------------------------------------

void ItemEditorForm::focusField(const QString& field) { Q_EMIT focusRequested(field.toUpper()); }

// Returns an empty string when there is no main table or it is closed.
QString ItemEditorForm::loteText() const {
  return MainTable() && MainTable()->isOpen() ? MainTable()->text(QStringLiteral("NUMERO_LOTE")) : QString();
}

double ItemEditorForm::QuantidadeProduzirEncomenda(const QVariant& sequencialProduto, const QVariant& idItemTabelaPcp,
                                                  const QVariant& sequencialPedido) {
  return db::Query::scalar(detalhe_.screen().connection(), sql::quantidadeProduzirEncomenda(),
                           {{QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto},
                            {QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido},
                            {QStringLiteral("ID_ITEM_TABELA_PCP"), idItemTabelaPcp}})
      .toDouble();
}

std::optional<bool> ItemEditorForm::produtoExportacao() const {
  // Has three outcomes: nullopt when the query is closed or has no row, otherwise true or false
  // from isOne on PRODUTO_EXPORTACAO.
  if (!Q_Valida_Produto.isOpen() || Q_Valida_Produto.isEmpty()) return std::nullopt;
  return isOne(Q_Valida_Produto.fieldValue(QStringLiteral("PRODUTO_EXPORTACAO")));
}

QVariant ItemEditorForm::pesagemEntradaProcessoDestino() const {
  // Returns Null when the process query is closed or there is no item table. Otherwise it looks
  // for the row whose ID_PROCESSO equals the item's ID_PROCESSO_DESTINO.
  if (!Q_ProcessoDestino.isOpen() || !MainTable()) return {};
  const int row = Q_ProcessoDestino.findRow({QStringLiteral("ID_PROCESSO")},
                                            {item().fieldValue(QStringLiteral("ID_PROCESSO_DESTINO"))});
  // A negative row means no match, which yields Null.
  return row < 0 ? QVariant() : Q_ProcessoDestino.value(row, QStringLiteral("PESAGEM_ENTRADA"));
}

// Going through look with enabled true also removes each control's read-only mark.
void ItemEditorForm::habilitarLoteProduto() {
  for (const QString& control : {looks::kNovo, looks::kLote, looks::kLoteSearch, looks::kProduto, looks::kProdutoSearch}) {
    look(control, true);
  }
  changed();
}

// Remembers the permission, then applies it to the edit and its button, which are also marked
// read-only when disabled.
void ItemEditorForm::setOrdemVendaEnabled(bool enabled) {
  ordemVendaEditavel_ = enabled;
  look(looks::kOrdemVenda, enabled);
  look(looks::kOrdemVendaSearch, enabled);
  controls_.setEnabled(looks::kOrdemVendaCaption, enabled);
  changed();
}

QVariant ItemEditorForm::rastreabilidade(const QVariant& dataAbate) const {
  // The item's company, SIF and ID_TABELA_PCP are bound together with the given slaughter date.
  // The scalar is returned without conversion.
  return db::Query::scalar(detalhe_.screen().connection(), sql::rastreabilidade(),
                           {{QStringLiteral("CODIGO_EMPRESA"), item().fieldValue(QStringLiteral("CODIGO_EMPRESA"))},
                            {QStringLiteral("SIF"), item().fieldValue(QStringLiteral("SIF"))},
                            {QStringLiteral("DATA_ABATE"), dataAbate},
                            {QStringLiteral("ID_TABELA_PCP"), item().fieldValue(QStringLiteral("ID_TABELA_PCP"))}});
}

}  // namespace pcp::editors::item
