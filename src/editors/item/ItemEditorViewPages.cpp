// The item editor window's panels and pages, built once, and their captions.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/item/ItemEditorLooks.h"
#include "editors/item/ItemEditorView.h"

namespace pcp::editors::item {

namespace {

// Formats offered for the label date. The combo writes the chosen text itself, and refreshField
// finds it again by text.
const QStringList kItemFormatosData{"DD/MM/YYYY", "DD/MM/YY", "MM/DD/YYYY", "MM/YYYY", "YYYY/MM", "YYYY/MM/DD"};

// The name lets renderLooks find the group and show, hide, enable or disable it as a whole.
QGroupBox* itemGroup(const QString& name, QLayout* layout) {
  auto* box = new QGroupBox;
  box->setObjectName(name);
  box->setLayout(layout);
  return box;
}

QWidget* itemPanel(const QString& name, QLayout* layout) {
  auto* widget = new QWidget;
  widget->setObjectName(name);
  // With zero margins the panel's contents line up with the surrounding grid's columns.
  layout->setContentsMargins(0, 0, 0, 0);
  widget->setLayout(layout);
  return widget;
}

}  // namespace

// ---- The panels and pages ------------------------------------------------------------

QWidget* ItemEditorView::buildTop() {
  auto* top = new QWidget;
  auto* grid = new QGridLayout(top);
  grid->setContentsMargins(0, 0, 0, 0);
  addRow(grid, 0, QStringLiteral("lblProduto"), edit(QStringLiteral("CODIGO_PRODUTO"), looks::kProduto, 90),
         searchButton(looks::kProdutoSearch, &ItemEditorForm::b_produtoClick), text(QStringLiteral("NOME_PRODUTO")));
  auto* ordemVenda = edit(QStringLiteral("ID_ORDEM_VENDA"), looks::kOrdemVenda, 90);
  grid->addWidget(caption(looks::kOrdemVendaCaption, ordemVenda), 1, 0);
  auto* ordemLine = new QHBoxLayout;
  ordemLine->addWidget(ordemVenda);
  ordemLine->addWidget(searchButton(looks::kOrdemVendaSearch, &ItemEditorForm::b_contratoClick));
  ordemLine->addWidget(text(QStringLiteral("DESCRICAO_ORDEM_VENDA")), 1);
  grid->addLayout(ordemLine, 1, 1);

  auto* loteLine = new QHBoxLayout;
  auto* lote = edit(QStringLiteral("NUMERO_LOTE"), looks::kLote, 90);
  loteLine->addWidget(lote);
  loteLine->addWidget(searchButton(looks::kLoteSearch, &ItemEditorForm::b_loteClick));
  loteLine->addWidget(text(QStringLiteral("DESCRICAO_LOTE")), 1);
  // Status captions are empty here and filled by retranslate. With no handler, a click writes "A",
  // "C" or "P" directly.
  loteLine->addWidget(radios(QStringLiteral("SITUACAO"), looks::kSituacao,
                             {{QString(), QStringLiteral("A")}, {QString(), QStringLiteral("C")}, {QString(), QStringLiteral("P")}}));
  grid->addWidget(caption(QStringLiteral("lblLote"), lote), 2, 0);
  grid->addLayout(loteLine, 2, 1);

  auto* processoGrid = new QGridLayout;
  addRow(processoGrid, 0, QStringLiteral("lblProcesso"), edit(QStringLiteral("ID_PROCESSO"), looks::kProcesso, 90),
         searchButton(looks::kProcessoSearch, &ItemEditorForm::btnProcessoClick), text(QStringLiteral("DESCRICAO_PROCESSO")));
  // The process row sits in a named panel, so one look can show or hide the caption, edit, button
  // and description together.
  grid->addWidget(itemPanel(looks::kPainelProcesso, processoGrid), 3, 0, 1, 2);

  auto* quantidadeLine = new QHBoxLayout;
  auto* prioridade = edit(QStringLiteral("PRIORIDADE_PRODUCAO"), looks::kPrioridade, 60);
  quantidadeLine->addWidget(caption(looks::kPrioridadeCaption, prioridade));
  quantidadeLine->addWidget(prioridade);
  quantidadeLine->addWidget(radios(QStringLiteral("TIPO_UNIDADE_MEDIDA"), looks::kUnidade,
                                   {{QString(), QStringLiteral("U")}, {QString(), QStringLiteral("P")}},
                                   [this](int index) { form_.AdrockDBRadioGroup2Click(index); }));
  auto* quantidade = edit(QStringLiteral("QUANTIDADE_PRODUZIR"), looks::kQuantidade, 110);
  quantidadeLine->addWidget(caption(QStringLiteral("lblQuantidade"), quantidade));
  quantidadeLine->addWidget(quantidade);
  quantidadeLine->addStretch(1);
  grid->addLayout(quantidadeLine, 4, 0, 1, 2);

  auto* pedidoGrid = new QGridLayout;
  addRow(pedidoGrid, 0, QStringLiteral("lblPedido"), edit(QStringLiteral("SEQUENCIAL_PEDIDO"), looks::kPedido, 90),
         searchButton(looks::kPedidoSearch, &ItemEditorForm::btnPedidoClick), text(QStringLiteral("RAZAO_SOCIAL_CLIENTE")));
  // The customer order row is a named panel for the same reason as the process row.
  grid->addWidget(itemPanel(looks::kPainelPedido, pedidoGrid), 5, 0, 1, 2);
  return top;
}

QWidget* ItemEditorView::buildDetalhes() {
  auto* page = new QWidget;
  page->setObjectName(looks::kPaginaDetalhes);
  auto* grid = new QGridLayout(page);
  // The row counter advances on the last widget placed in each row, so widgets in columns 2 and 3
  // share the row of those in columns 0 and 1.
  int row = 0;
  auto* tolerancia = edit(QStringLiteral("TOLERANCIA"), looks::kTolerancia, 80);
  grid->addWidget(caption(looks::kToleranciaCaption, tolerancia), row, 0);
  grid->addWidget(tolerancia, row, 1, Qt::AlignLeft);
  auto* sif = edit(QStringLiteral("SIF"), looks::kSif, 80);
  grid->addWidget(caption(QStringLiteral("lblSif"), sif), row, 2);
  grid->addWidget(sif, row++, 3, Qt::AlignLeft);
  auto* registro = edit(QStringLiteral("REGISTRO_ROTULO"), looks::kRegistroRotulo, 160);
  // This is set read-only at build time, and renderLooks sets it again after applying looks.
  registro->setReadOnly(true);
  grid->addWidget(caption(QStringLiteral("lblRegistroRotulo"), registro), row, 0);
  grid->addWidget(registro, row, 1, Qt::AlignLeft);
  auto* logistica = edit(QStringLiteral("CODIGO_LOGISTICA"), looks::kCodigoLogistica, 50);
  grid->addWidget(caption(QStringLiteral("lblCodigoLogistica"), logistica), row, 2);
  grid->addWidget(logistica, row++, 3, Qt::AlignLeft);
  grid->addWidget(check(QStringLiteral("IMPRIME_RASTREABILIDADE"), looks::kImprimeRastreabilidade,
                        [this](bool marcado) { form_.cbIMPRIME_RASTREABILIDADEClick(marcado); }),
                  row++, 0, 1, 2);
  // The slaughter date and its code are one strip: the panel enables both.
  auto* dataAbateLine = new QHBoxLayout;
  auto* dataAbate = edit(QStringLiteral("DATA_ABATE"), looks::kDataAbate, 100);
  dataAbateLine->addWidget(caption(QStringLiteral("lblDataAbate"), dataAbate));
  dataAbateLine->addWidget(dataAbate);
  dataAbateLine->addSpacing(24);
  auto* rastreabilidade = edit(QStringLiteral("RASTREABILIDADE"), looks::kRastreabilidade, 160);
  dataAbateLine->addWidget(caption(QStringLiteral("lblRastreabilidade"), rastreabilidade));
  dataAbateLine->addWidget(rastreabilidade);
  dataAbateLine->addStretch(1);
  grid->addWidget(itemPanel(looks::kPainelDataAbate, dataAbateLine), row++, 0, 1, 4);
  auto* dataProducao = edit(QStringLiteral("DATA_PRODUCAO"), looks::kDataProducao, 150);
  grid->addWidget(caption(QStringLiteral("lblDataProducao"), dataProducao), row, 0);
  grid->addWidget(dataProducao, row, 1, Qt::AlignLeft);
  auto* dataEtiqueta = edit(QStringLiteral("DATA_ETIQUETA"), looks::kDataEtiqueta, 100);
  grid->addWidget(caption(QStringLiteral("lblDataEtiqueta"), dataEtiqueta), row, 2);
  grid->addWidget(dataEtiqueta, row++, 3, Qt::AlignLeft);
  auto* contraMarcaLine = new QHBoxLayout;
  auto* contraMarca = edit(QStringLiteral("CONTRA_MARCA"), looks::kContraMarca, 160);
  contraMarcaLine->addWidget(contraMarca);
  contraMarcaLine->addWidget(searchButton(looks::kContraMarcaSearch, &ItemEditorForm::btnContraMarcaClick));
  auto* limpar = searchButton(looks::kLimparContraMarca, &ItemEditorForm::btnLimparContraMarcaClick);
  // searchButton returns a QPushButton typed as QWidget, so the cast reaches its text to show "X"
  // for clearing.
  static_cast<QPushButton*>(limpar)->setText(QStringLiteral("X"));
  contraMarcaLine->addWidget(limpar);
  contraMarcaLine->addStretch(1);
  grid->addWidget(caption(QStringLiteral("lblContraMarca"), contraMarca), row, 0);
  grid->addLayout(contraMarcaLine, row, 1);
  QComboBox* formato = combo(QStringLiteral("FORMATO_DATA_ETIQUETA"), looks::kFormatoData);
  formato->addItems(kItemFormatosData);
  connect(formato, &QComboBox::activated, this, [this, formato](int index) {
    // The chosen text is written as the field value, since the format entries carry no separate
    // data.
    run([&] { writeValue(QStringLiteral("FORMATO_DATA_ETIQUETA"), formato->itemText(index)); });
  });
  grid->addWidget(caption(QStringLiteral("lblFormatoData"), formato), row, 2);
  grid->addWidget(formato, row++, 3, Qt::AlignLeft);
  // Neither print check has a handler, so each writes 1 or 0 to its field.
  grid->addWidget(check(QStringLiteral("IMPRIME_DATA_PRODUCAO"), looks::kImprimeDataProducao), row, 0, 1, 2);
  grid->addWidget(check(QStringLiteral("IMPRIME_VALIDADE"), looks::kImprimeValidade), row++, 2, 1, 2);
  auto* dias = edit(QStringLiteral("DIAS_VALIDADE"), looks::kDiasValidade, 60);
  grid->addWidget(caption(looks::kDiasValidadeCaption, dias), row, 0);
  grid->addWidget(dias, row, 1, Qt::AlignLeft);
  grid->addWidget(caption(looks::kDataValidadeCaption), row, 2);
  // The validity date has no field of its own; refreshFields fills it from the form's computed
  // text.
  dataValidade_ = text({}, looks::kDataValidade);
  grid->addWidget(dataValidade_, row++, 3);
  auto* imprimeDataAbate = new QHBoxLayout;
  imprimeDataAbate->addWidget(check(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO"), looks::kDataAbateProducao,
                                    [this](bool marcado) { form_.DBCheckDataAbateProducaoClick(marcado); }));
  grid->addWidget(itemPanel(looks::kPainelImprimeDataAbate, imprimeDataAbate), row++, 0, 1, 4);
  // The observation is built by hand because edit() makes only line edits. It repeats edit()'s
  // steps: field property, registration, exit binding and event filter, so refreshField and
  // focus-out treat it like any other editor.
  auto* observacao = new QPlainTextEdit;
  observacao->setObjectName(looks::kObservacao);
  observacao->setProperty(kFieldProperty, QStringLiteral("OBSERVACAO"));
  observacao->setFixedHeight(60);
  editors_.insert(QStringLiteral("OBSERVACAO"), observacao);
  bindFieldExit(observacao, QStringLiteral("OBSERVACAO"));
  observacao->installEventFilter(this);
  grid->addWidget(caption(QStringLiteral("lblObservacao"), observacao), row, 0);
  grid->addWidget(observacao, row++, 1, 1, 3);
  // The stretch row below the last widgets keeps the rows packed at the top of the page.
  grid->setRowStretch(row, 1);
  return page;
}

QWidget* ItemEditorView::buildParametros() {
  auto* page = new QWidget;
  page->setObjectName(looks::kPaginaParametros);
  auto* grid = new QGridLayout(page);
  int row = 0;
  auto* congelamento = edit(QStringLiteral("DIAS_CONGELAMENTO"), looks::kDiasCongelamento, 60);
  grid->addWidget(caption(QStringLiteral("lblDiasCongelamento"), congelamento), row, 0);
  grid->addWidget(congelamento, row, 1, Qt::AlignLeft);
  grid->addWidget(radios(QStringLiteral("SEXO"), looks::kSexo, {{QString(), QStringLiteral("M")}, {QString(), QStringLiteral("F")}}),
                  row, 2);
  auto* fator = edit(QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA"), looks::kFatorRastreabilidade, 60);
  grid->addWidget(caption(QStringLiteral("lblFatorRastreabilidade"), fator), row, 3);
  grid->addWidget(fator, row++, 4, Qt::AlignLeft);

  auto* limites = new QGridLayout;
  // Each pair is a field and an editor name. The caption is named "lbl" plus the editor name,
  // which is the key retranslate uses.
  const std::pair<const char*, const char*> kLimites[] = {{"LIMITE_MINIMO_PESO", "DBEdit9"}, {"LIMITE_MAXIMO_PESO", "DBEdit10"},
                                                          {"QTD_MINIMA_PECAS", "DBEdit14"}, {"QTD_MAXIMA_PECAS", "DBEdit15"}};
  for (int i = 0; i < 4; ++i) {
    auto* editor = edit(QLatin1String(kLimites[i].first), QLatin1String(kLimites[i].second), 90);
    // Index i goes to row i/2 and column (i%2)*2: i = 3 gives row 1, caption in column 2 and
    // editor in column 3.
    limites->addWidget(caption(QStringLiteral("lbl") + QLatin1String(kLimites[i].second), editor), i / 2, (i % 2) * 2);
    limites->addWidget(editor, i / 2, (i % 2) * 2 + 1);
  }
  grid->addWidget(itemGroup(looks::kLimites, limites), row, 0, 1, 3);

  auto* taraPadrao = new QGridLayout;
  const char* const kTaras[] = {"TARA_PRIMARIA", "TARA_SECUNDARIA", "TARA_TERCIARIA"};
  for (int i = 0; i < 3; ++i) {
    taraPadrao->addWidget(caption(QStringLiteral("lbl") + QLatin1String(kTaras[i])), i, 0);
    // Standard tares are read-only texts refreshed from the item. Their captions, "lbl" plus the
    // field, match retranslate's entries.
    taraPadrao->addWidget(text(QLatin1String(kTaras[i])), i, 1);
  }
  // Only the right-hand group advances the row, so it sits beside the limits group.
  grid->addWidget(itemGroup(QStringLiteral("grpTaraPadrao"), taraPadrao), row++, 3, 1, 2);

  auto* local = new QGridLayout;
  addRow(local, 0, QStringLiteral("lblCamara"), edit(QStringLiteral("CODIGO_CAMARA"), looks::kCamara, 80),
         searchButton(looks::kCamaraSearch, &ItemEditorForm::B_CamaraClick), text(QStringLiteral("DESCRICAO_CAMARA")));
  addRow(local, 1, QStringLiteral("lblEndereco"), edit(QStringLiteral("CODIGO_ENDERECO"), looks::kEndereco, 80),
         searchButton(looks::kEnderecoSearch, &ItemEditorForm::B_EnderecoClick), text(QStringLiteral("DESCRICAO_ENDERECO")));
  // Placed in column 1 so it lines up under the editors rather than the captions.
  local->addWidget(check(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"), looks::kEnderecar), 2, 1);
  grid->addLayout(local, row, 0, 1, 3);

  auto* tara = new QGridLayout;
  // The tare switch has no field and is not registered as an editor. Its state comes from
  // form_.modificarTara() in refreshFields, and each click goes to the form.
  modificarTara_ = check({}, looks::kModificarTara, [this](bool marcado) { form_.chkModificarTaraClick(marcado); });
  tara->addWidget(modificarTara_, 0, 0, 1, 2);
  auto* primaria = edit(QStringLiteral("TARA_EMBALAGEM"), looks::kTaraEmbalagem, 90);
  tara->addWidget(caption(QStringLiteral("lblTaraEmbalagem"), primaria), 1, 0);
  tara->addWidget(primaria, 1, 1);
  auto* secundaria = edit(QStringLiteral("TARA_ORDEM_PRODUCAO"), looks::kTaraOrdemProducao, 90);
  tara->addWidget(caption(QStringLiteral("lblTaraOrdemProducao"), secundaria), 2, 0);
  tara->addWidget(secundaria, 2, 1);
  grid->addWidget(itemGroup(QStringLiteral("GroupBoxModificarTara"), tara), row++, 3, 1, 2);

  auto* consumo = new QGridLayout;
  consumo->addWidget(check(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO"), looks::kGeraConsumo,
                           [this](bool marcado) { form_.ckbGeraConsumoAutomaticoOutraOPClick(marcado); }),
                     0, 0, 1, 2);
  QComboBox* linhaDestino = combo(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO"), looks::kLinhaDestino);
  connect(linhaDestino, &QComboBox::activated, this, [this, linhaDestino](int index) {
    run([&] { form_.cmbLinhaProducaoDestinoCloseUp(linhaDestino->itemData(index)); });
    // After the form handles the chosen line, both destination combos are refilled from the form's
    // datasets, so anything the handler reloaded is shown.
    refreshCombos();
  });
  consumo->addWidget(caption(QStringLiteral("lblLinhaDestino"), linhaDestino), 1, 0);
  consumo->addWidget(linhaDestino, 1, 1);
  QComboBox* processoDestino = combo(QStringLiteral("ID_PROCESSO_DESTINO"), looks::kProcessoDestino);
  connect(processoDestino, &QComboBox::activated, this, [this, processoDestino](int index) {
    // Choosing a process changes only that field, so no refill follows.
    run([&] { form_.cmbProcessoDestinoCloseUp(processoDestino->itemData(index)); });
  });
  consumo->addWidget(caption(QStringLiteral("lblProcessoDestino"), processoDestino), 2, 0);
  consumo->addWidget(processoDestino, 2, 1);
  grid->addLayout(consumo, row, 0, 1, 3);

  auto* pallet = new QGridLayout;
  // Pallet unit "C" or "K" is passed to the form by index rather than written directly.
  pallet->addWidget(radios(QStringLiteral("UNIDADE_PRODUZIDA_PALLET"), QStringLiteral("cxDBRdUnidadePallet"),
                           {{QString(), QStringLiteral("C")}, {QString(), QStringLiteral("K")}},
                           [this](int index) { form_.cxDBRdUnidadePalletClick(index); }),
                    0, 0, 1, 2);
  auto* aCada = edit(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET"), QStringLiteral("DBEdt_QtdeProduzidaPallet"), 90);
  pallet->addWidget(caption(QStringLiteral("lblQtdeProduzidaPallet"), aCada), 1, 0);
  pallet->addWidget(aCada, 1, 1);
  // With no handler, the distinct-pallet check writes 1 or 0 to its field.
  pallet->addWidget(check(QStringLiteral("PALLET_DISTINTO"), QStringLiteral("chkPalletDistinto")), 2, 0, 1, 2);
  auto* palletBox = new QVBoxLayout;
  // The pallet label check sits above the pallet group in the page's right column.
  palletBox->addWidget(check(QStringLiteral("IMPRIME_ETIQUETA_PALLET"), looks::kEtiquetaPallet,
                             [this](bool marcado) { form_.DBchkEtiquetaPalletClick(marcado); }));
  palletBox->addWidget(itemGroup(looks::kPallet, pallet));
  grid->addLayout(palletBox, row++, 3, 1, 2);
  grid->setRowStretch(row, 1);
  return page;
}

// Runs once from the constructor and again on each language change, so every caption, radio,
// check, group title and tab text must be set here.
void ItemEditorView::retranslate() {
  setWindowTitle(tr("Itens Ordem de Produção"));
  // Keys are caption object names as given to caption(); a name with no matching caption is
  // skipped by the loop below.
  const std::pair<const char*, QString> kCaptions[] = {
      {"lblProduto", tr("Produto")},
      {"Label5", tr("Ordem Venda")},
      {"lblLote", tr("Lote")},
      {"lblProcesso", tr("Processo")},
      {"lblPrioridadeProducao", tr("Prioridade Produção")},
      {"lblQuantidade", tr("Quantidade a Produzir")},
      {"lblPedido", tr("Pedido")},
      {"Label24", tr("Tolerância")},
      {"lblSif", tr("SIF")},
      {"lblRegistroRotulo", tr("Registro Rótulo")},
      {"lblCodigoLogistica", tr("Código Logística")},
      {"lblDataAbate", tr("Data Abate")},
      {"lblRastreabilidade", tr("Rastreabilidade")},
      {"lblDataProducao", tr("Data Produção")},
      {"lblDataEtiqueta", tr("Data  Etiqueta")},
      {"lblContraMarca", tr("Contra Marca")},
      {"lblFormatoData", tr("Formato Data")},
      {"lblDiasValidade", tr("Dias Validade")},
      {"lbNomeDataValidade", tr("Data de Validade")},
      {"lblObservacao", tr("Observação")},
      {"lblDiasCongelamento", tr("Dias Congelamento")},
      {"lblFatorRastreabilidade", tr("Fator Rastreabilidade Desossa")},
      {"lblDBEdit9", tr("Peso Mínimo")},
      {"lblDBEdit10", tr("Peso Máximo")},
      {"lblDBEdit14", tr("Peças Mínimo")},
      {"lblDBEdit15", tr("Peças Máximo")},
      {"lblTARA_PRIMARIA", tr("Primária")},
      {"lblTARA_SECUNDARIA", tr("Secundária")},
      {"lblTARA_TERCIARIA", tr("Terciária")},
      {"lblCamara", tr("Câmara")},
      {"lblEndereco", tr("Endereço")},
      {"lblTaraEmbalagem", tr("Primária")},
      {"lblTaraOrdemProducao", tr("Secundária")},
      {"lblLinhaDestino", tr("Linha Produção Destino")},
      {"lblProcessoDestino", tr("Processo Destino")},
      {"lblQtdeProduzidaPallet", tr("A cada")},
  };
  for (const auto& [name, caption] : kCaptions) {
    if (QLabel* label = captions_.value(QLatin1String(name))) label->setText(caption);
  }
  const std::pair<QString, QStringList> kRadios[] = {
      {QStringLiteral("SITUACAO"), {tr("Ativa"), tr("Concluída"), tr("Pausa")}},
      {QStringLiteral("TIPO_UNIDADE_MEDIDA"), {tr("Unidade"), tr("Quilos")}},
      {QStringLiteral("SEXO"), {tr("Macho"), tr("Fêmea")}},
      {QStringLiteral("UNIDADE_PRODUZIDA_PALLET"), {tr("Caixas Produzidas"), tr("Quilos Produzidos")}},
  };
  for (const auto& [field, words] : kRadios) {
    // Words are assigned in button order, which is option order, so each word must follow its
    // field's values in radios(): "A", "C", "P"; "U", "P"; "M", "F"; "C", "K".
    const QList<QAbstractButton*> buttons = radioGroups_.value(field)->buttons();
    // Stops at whichever list is shorter, so an extra word or button is left alone.
    for (int i = 0; i < buttons.size() && i < words.size(); ++i) buttons[i]->setText(words[i]);
  }
  const std::pair<QString, QString> kChecks[] = {
      {looks::kImprimeRastreabilidade, tr("Imprime Rastreabilidade")},
      {looks::kImprimeDataProducao, tr("Imprime Data de Produção")},
      {looks::kImprimeValidade, tr("Imprime Validade")},
      {looks::kDataAbateProducao, tr("Imprime data abate na saída da produção para ordens de reprocesso")},
      {looks::kEnderecar, tr("Endereçar Automaticamente")},
      {looks::kGeraConsumo, tr("Gerar consumo automático em outra Ordem Produção")},
      {QStringLiteral("chkPalletDistinto"), tr("Gerar Pallet distinto nos casos de produção simultânea")},
      {looks::kEtiquetaPallet, tr("Gerar etiqueta Pallet")},
      {looks::kModificarTara, tr("Modificar Tara")},
  };
  for (const auto& [name, caption] : kChecks) {
    // Checks are found by object name, which also covers chkPalletDistinto and the tare switch,
    // neither of which has a field registered for it.
    if (auto* box = findChild<QCheckBox*>(name)) box->setText(caption);
  }
  findChild<QGroupBox*>(looks::kLimites)->setTitle(tr("Limites"));
  findChild<QGroupBox*>(QStringLiteral("grpTaraPadrao"))->setTitle(tr("Tara Padrão"));
  findChild<QGroupBox*>(QStringLiteral("GroupBoxModificarTara"))->setTitle(tr("Tara"));
  findChild<QGroupBox*>(looks::kPallet)->setTitle(tr("Pallet"));
  findChild<QWidget*>(looks::kContraMarcaSearch)->setToolTip(tr("Adicionar Contra Marca"));
  // The "&" gives each tab an Alt mnemonic.
  pages_->setTabText(0, tr("&Detalhes"));
  pages_->setTabText(1, tr("&Parâmetros Adicionais"));
}

}  // namespace pcp::editors::item
