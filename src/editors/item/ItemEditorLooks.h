/*
 * Holds one name for each control of the item editor as an inline QString constant, so every
 * translation unit shares a single instance. The form registers and changes a look under a name,
 * and the view looks the same name up, so a widget and its look only meet when both sides use the
 * same constant. The constants are grouped by the panel or page they sit on. editingControls()
 * gathers the editing controls, which the form registers in one loop, while B_Novo and the panels
 * and captions are registered by name one at a time.
 */
#pragma once
// The names of the item editor's controls: the form records each one's look
// under its name and the view names its widgets from this table.

#include <QStringList>

namespace pcp::editors::item::looks {

// Top, lot, process, quantity and customer order panels.
inline const QString kProduto = QStringLiteral("DBEdit4");
// pressionaF3 checks this button's enabled look before it calls b_produtoClick.
// habilitarLoteProduto enables it together with the product edit.
inline const QString kProdutoSearch = QStringLiteral("b_produto");
inline const QString kOrdemVenda = QStringLiteral("DBEdit17");
// pressionaF3 and setOrdemVendaEnabled both go through this name, so the F3 key follows whatever
// the items page allows for the sales order.
inline const QString kOrdemVendaSearch = QStringLiteral("b_contrato");
// This name is not in editingControls. The constructor registers it among the shown-only names,
// and setOrdemVendaEnabled changes only its enabled state, never its read-only mark.
inline const QString kOrdemVendaCaption = QStringLiteral("Label5");
// habilitarLoteProduto enables the lot edit and its search button together.
inline const QString kLote = QStringLiteral("DBEdit1");
inline const QString kLoteSearch = QStringLiteral("b_lote");
inline const QString kSituacao = QStringLiteral("DBRadioSituacao");
// This panel is not in editingControls. The constructor registers it separately, so it can be
// shown or hidden without taking part in the enable loop.
inline const QString kPainelProcesso = QStringLiteral("pnlProcesso");
inline const QString kProcesso = QStringLiteral("edtProcesso");
inline const QString kProcessoSearch = QStringLiteral("btnProcesso");
inline const QString kPrioridade = QStringLiteral("edtPrioridadeProducao");
// The caption is registered among the shown-only names, while kPrioridade itself is an editing
// control.
inline const QString kPrioridadeCaption = QStringLiteral("lblPrioridadeProducao");
inline const QString kUnidade = QStringLiteral("AdrockDBRadioGroup2");
inline const QString kQuantidade = QStringLiteral("DBEdit12");
// The panel is registered as shown-only, and kPedido and kPedidoSearch inside it are editing
// controls. The F3 key on SEQUENCIAL_PEDIDO reaches btnPedidoClick through kPedidoSearch.
inline const QString kPainelPedido = QStringLiteral("pnlPedido");
inline const QString kPedido = QStringLiteral("edtPedido");
inline const QString kPedidoSearch = QStringLiteral("btnPedido");
// Page "Detalhes".
inline const QString kToleranciaCaption = QStringLiteral("Label24");
inline const QString kTolerancia = QStringLiteral("DBEdit5");
inline const QString kObservacao = QStringLiteral("DBMemo1");
inline const QString kImprimeRastreabilidade = QStringLiteral("cbIMPRIME_RASTREABILIDADE");
inline const QString kSif = QStringLiteral("DBEdit20");
inline const QString kRegistroRotulo = QStringLiteral("DBEdit21");
inline const QString kCodigoLogistica = QStringLiteral("DBEdit22");
// The panel is registered by the constructor, while kDataAbate inside it is an editing control.
inline const QString kPainelDataAbate = QStringLiteral("pnlDataAbate");
inline const QString kRastreabilidade = QStringLiteral("DBEdit18");
inline const QString kDataAbate = QStringLiteral("AdrockDBDateTimeEdit4");
inline const QString kDataProducao = QStringLiteral("AdrockDBDateTimeEdit1");
inline const QString kContraMarca = QStringLiteral("edtContraMarca");
// This is the F3 target for CONTRA_MARCA. Its handler runs only while this button's look is
// enabled.
inline const QString kContraMarcaSearch = QStringLiteral("btnContraMarca");
inline const QString kLimparContraMarca = QStringLiteral("btnLimparContraMarca");
inline const QString kDataEtiqueta = QStringLiteral("AdrockDBDateTimeEdit3");
inline const QString kFormatoData = QStringLiteral("DBComboBox1");
inline const QString kImprimeDataProducao = QStringLiteral("DBCheckBox2");
inline const QString kImprimeValidade = QStringLiteral("DBCheckBox1");
// The days spinner is an editing control. Its caption and the validity date captions are
// registered as shown-only names.
inline const QString kDiasValidade = QStringLiteral("spnDiasValidade");
inline const QString kDiasValidadeCaption = QStringLiteral("lblDiasValidade");
inline const QString kDataValidadeCaption = QStringLiteral("lbNomeDataValidade");
inline const QString kDataValidade = QStringLiteral("lbDataValidade");
// This is a panel registered as shown-only. The check kDataAbateProducao is the editing control.
inline const QString kPainelImprimeDataAbate = QStringLiteral("PnlImprimeDataAbate");
inline const QString kDataAbateProducao = QStringLiteral("DBCheckDataAbateProducao");
// Page "Parâmetros Adicionais".
inline const QString kDiasCongelamento = QStringLiteral("DBEdit7");
inline const QString kSexo = QStringLiteral("AdrockDBRadioGroup3");
inline const QString kFatorRastreabilidade = QStringLiteral("spnFatorRstDs");
inline const QString kLimites = QStringLiteral("GroupBox1");
// The F3 key on CODIGO_CAMARA and CODIGO_ENDERECO reaches B_CamaraClick and B_EnderecoClick
// through the two search names below.
inline const QString kCamara = QStringLiteral("DBEdit_Camara");
inline const QString kCamaraSearch = QStringLiteral("B_Camara");
inline const QString kEndereco = QStringLiteral("DBEdit_Endereco");
inline const QString kEnderecoSearch = QStringLiteral("B_Endereco");
inline const QString kEnderecar = QStringLiteral("DBCheckEnderecar");
inline const QString kGeraConsumo = QStringLiteral("ckbGeraConsumoAutomaticoOutraOP");
inline const QString kLinhaDestino = QStringLiteral("cmbLinhaProducaoDestino");
inline const QString kProcessoDestino = QStringLiteral("cmbProcessoDestino");
inline const QString kPallet = QStringLiteral("grpbxPallet");
inline const QString kEtiquetaPallet = QStringLiteral("DBchkEtiquetaPallet");
inline const QString kModificarTara = QStringLiteral("chkModificarTara");
inline const QString kTaraEmbalagem = QStringLiteral("DBEdit11");
inline const QString kTaraOrdemProducao = QStringLiteral("DBEdit13");
// Label layouts the opening and the sales order enable (their page comes
// with the label layouts).
inline const QString kLayoutInterna = QStringLiteral("edtLayoutEtiquetaInterna");
// This is the last entry of editingControls.
inline const QString kLayoutInternaSearch = QStringLiteral("btnLayoutEtiquetaInterna");
// This is registered as shown-only, separately from the layout edits.
inline const QString kPainelReprocesso = QStringLiteral("pnlEtiquetaReprocesso");
// The tool bar's commands.
inline const QString kNovo = QStringLiteral("B_Novo");

// The page control and its pages.
inline const QString kPaginas = QStringLiteral("PageControl1");
inline const QString kPaginaDetalhes = QStringLiteral("TabDetalhes");
inline const QString kPaginaParametros = QStringLiteral("TabParametrosAdicionais");

// Every editing control HabilitaControles reaches (the lock, the opening).
inline QStringList editingControls() {
  // Builds a new list of fifty names on each call. The constructor loops over it to register every
  // editing control before the shown-only names.
  return {kProduto,      kProdutoSearch,   kOrdemVenda,         kOrdemVendaSearch,  kLote,
          kLoteSearch,   kSituacao,        kProcesso,           kProcessoSearch,    kPrioridade,
          kUnidade,      kQuantidade,      kPedido,             kPedidoSearch,      kTolerancia,
          kObservacao,   kImprimeRastreabilidade, kSif,         kCodigoLogistica,   kRastreabilidade,
          kDataAbate,    kDataProducao,    kContraMarca,        kContraMarcaSearch, kLimparContraMarca,
          kDataEtiqueta, kFormatoData,     kImprimeDataProducao, kImprimeValidade,  kDiasValidade,
          kDataAbateProducao, kDiasCongelamento, kSexo,         kFatorRastreabilidade, kLimites,
          kCamara,       kCamaraSearch,    kEndereco,           kEnderecoSearch,    kEnderecar,
          kGeraConsumo,  kLinhaDestino,    kProcessoDestino,    kPallet,            kEtiquetaPallet,
          kModificarTara, kTaraEmbalagem,  kTaraOrdemProducao,  kLayoutInterna,     kLayoutInternaSearch};
}

}  // namespace pcp::editors::item::looks
