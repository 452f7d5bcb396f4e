// The item editor's opening (FormShow, every show and after "Novo") and the
// locks it decides: the editability lock and the central product master lock.

#include "db/Query.h"
#include "detail/OrderDetailForm.h"
#include "editors/item/ItemEditorForm.h"
#include "editors/item/ItemEditorLooks.h"
#include "editors/item/ItemEditorRules.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/ValueKinds.h"

namespace pcp::editors::item {

using services::isOne;

namespace {

const QString kItemCodigoEmpresa = QStringLiteral("CODIGO_EMPRESA");

// The controls the lock disables beyond HabilitaControles.
QStringList travaExtras() {
  return {looks::kImprimeDataProducao, looks::kImprimeValidade, looks::kUnidade, looks::kSexo,
          looks::kDataProducao, looks::kFatorRastreabilidade, looks::kModificarTara};
}

}  // namespace

// Sets every control in looks::editingControls() to the same enabled state. FormShow calls it with
// true for an order whose header is not closed, and with false when the edit lock is on.
void ItemEditorForm::habilitaTudo(bool enabled) {
  for (const QString& control : looks::editingControls()) look(control, enabled);
}

// Asks unidadeHabilitada whether the unit may be chosen, from four facts. The item has a sales
// order when ID_ORDEM_VENDA > 0 and a customer order when SEQUENCIAL_PEDIDO > 0, so zero or null
// counts as none. The other two are the company's and the item's made-to-order flags.
bool ItemEditorForm::unidadePermitida() const {
  return unidadeHabilitada({.temOrdemVenda = item().number(QStringLiteral("ID_ORDEM_VENDA")) > 0,
                            .temPedido = item().number(QStringLiteral("SEQUENCIAL_PEDIDO")) > 0,
                            .utilizaProducaoEncomenda = isOne(empresa().fieldValue(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))),
                            .permiteProducaoEncomenda = isOne(item().fieldValue(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA")))});
}

// Closing first lets the new company and product-code parameters take effect on open. An unknown
// code leaves the query empty, and DBEdit4Exit takes that as the sign to clear the product fields.
void ItemEditorForm::reabreProduto() {
  Q_Produto.close();
  Q_Produto.setParam(QStringLiteral("CODIGO_EMPRESA"), item().fieldValue(kItemCodigoEmpresa));
  Q_Produto.setParam(QStringLiteral("CODIGO_PRODUTO"), texto(QStringLiteral("CODIGO_PRODUTO")));
  Q_Produto.open();
}

// Same close, bind and open pattern as reabreProduto, but bound by product code alone, with no
// company.
void ItemEditorForm::reabreValidaProduto() {
  Q_Valida_Produto.close();
  Q_Valida_Produto.setParam(QStringLiteral("CODIGO_PRODUTO"), texto(QStringLiteral("CODIGO_PRODUTO")));
  Q_Valida_Produto.open();
}

// Shows the customer-order panel only when producaoEncomenda accepts the company and item flags.
// It runs at the end of FormShow and of every product exit, so a product change updates the panel.
void ItemEditorForm::mostraPedido() {
  mostraControle(looks::kPainelPedido,
                 producaoEncomenda({.utilizaProducaoEncomenda = isOne(empresa().fieldValue(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))),
                                    .permiteProducaoEncomenda = isOne(item().fieldValue(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA")))}));
}

// Step 10: an item with production keeps its product, lot and label dates.
void ItemEditorForm::aplicaBloqueioProduzido() {
  // Production locks these only while an existing item is being edited; a new item keeps them
  // enabled. For example, editing with QUANTIDADE_PRODUZIDA 12 disables the label date, date
  // format, lot and product.
  const bool produzido = emEdicao() && item().number(QStringLiteral("QUANTIDADE_PRODUZIDA")) > 0;
  for (const QString& control : {looks::kDataEtiqueta, looks::kFormatoData, looks::kLote, looks::kProduto}) {
    look(control, !produzido);
  }
  // The unit needs both conditions: no production and unidadePermitida.
  look(looks::kUnidade, !produzido && unidadePermitida());
  for (const QString& control : {looks::kLoteSearch, looks::kProdutoSearch, looks::kNovo}) {
    controls_.setEnabled(control, !produzido);
  }
}

// Runs the numbered opening steps in order. Later steps read enabled states that earlier steps
// set: step 30 reads kFormatoData, step 33 reads kEtiquetaPallet from step 32, and step 36
// overrides the tare box that aplicaTravaCadastroProduto enabled. Moving a step can therefore
// change the final layout.
void ItemEditorForm::FormShow() {
  db::Dataset& it = item();
  db::Dataset& h = cabecalho();
  ++aberturas_;
  // The read-only set is rebuilt on every show and starts with only the label registration
  // control.
  somenteLeitura_.clear();
  somenteLeitura_.insert(looks::kRegistroRotulo);
  // 2-3
  vAtivaCadProdutoSuprimento_ =
      isOne(services::LeConfiguracao(detalhe_.screen().connection(), QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO")));
  // Addressing starts enabled here. Step 27 or the product master lock may switch it off again.
  look(looks::kEnderecar, true);
  // The line query is reopened for the header's production line before steps 5-6 read
  // PERMITE_INFORMAR_DIAS_VALIDADE from it.
  Q_Linha.close();
  Q_Linha.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), h.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO")));
  Q_Linha.open();
  // 4
  const bool ordemFechada = h.text(QStringLiteral("SITUACAO")) == QLatin1String("C");
  // A header with SITUACAO 'C' skips this re-enabling, so those controls keep whatever state they
  // already had.
  if (!ordemFechada) {
    habilitaTudo(true);
    look(looks::kImprimeDataProducao, true);
    look(looks::kImprimeValidade, true);
    look(looks::kUnidade, unidadePermitida());
    look(looks::kFormatoData, true);
  }
  // 5-6
  if (isOne(Q_Linha.fieldValue(QStringLiteral("PERMITE_INFORMAR_DIAS_VALIDADE")))) {
    // A read-only display never puts the row into edit.
    if (!it.isEditing() && !isReadOnly()) it.edit();
    look(looks::kDiasValidade, true);
  } else {
    look(looks::kDiasValidade, false);
  }
  mostraValidade();
  // 7-8
  Q_Parametros.close();
  Q_Parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), it.fieldValue(kItemCodigoEmpresa));
  Q_Parametros.open();
  // Q_Produto is reopened only when a product code is typed, which is why step 27 checks isOpen
  // before reading it.
  if (!texto(QStringLiteral("CODIGO_PRODUTO")).isEmpty()) reabreProduto();
  // On insert, focus goes to the product when the order already has items, and to the lot number
  // otherwise.
  if (inserindo()) focusField(ordemJaTemItens() ? QStringLiteral("CODIGO_PRODUTO") : QStringLiteral("NUMERO_LOTE"));
  // 9
  mostraControle(looks::kToleranciaCaption, texto(QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QLatin1String("P"));
  mostraControle(looks::kTolerancia, texto(QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QLatin1String("P"));
  // 10-11
  aplicaBloqueioProduzido();
  // A reprocess counts as in the workflow when OPERACAO is 'R', the header SITUACAO is 'A' or 'P',
  // and UTILIZA_WF_PRODUCAO is on.
  const bool reprocessoEmWorkflow =
      h.text(QStringLiteral("OPERACAO")) == QLatin1String("R") &&
      (h.text(QStringLiteral("SITUACAO")) == QLatin1String("A") || h.text(QStringLiteral("SITUACAO")) == QLatin1String("P")) &&
      isOne(services::LeConfiguracao(detalhe_.screen().connection(), QStringLiteral("UTILIZA_WF_PRODUCAO")));
  // A workflow reprocess disables these controls even when nothing is produced. With no production
  // they are re-enabled. When production is above zero and there is no workflow reprocess, the
  // loop is skipped and step 10's lock stands.
  if (reprocessoEmWorkflow || it.number(QStringLiteral("QUANTIDADE_PRODUZIDA")) == 0) {
    for (const QString& control : {looks::kNovo, looks::kLote, looks::kLoteSearch, looks::kProdutoSearch, looks::kProduto}) {
      look(control, !reprocessoEmWorkflow);
    }
  }
  // 12: a stale reprocess layout would make the item's save refuse it.
  const bool painelReprocesso = Q_Parametros.number(QStringLiteral("INFORMAR_LAYOUT_REPROCESSO")) != 0;
  mostraControle(looks::kPainelReprocesso, painelReprocesso);
  if (!painelReprocesso && it.isEditing() && !it.isNull(QStringLiteral("ID_LAYOUT_EXP_REPROCESSO"))) {
    set(QStringLiteral("ID_LAYOUT_EXP_REPROCESSO"), QVariant());
  }
  etapa(EtapaEtiquetas::PainelReprocesso);
  // 13
  const bool cabecalhoSemOrdemVenda = h.number(QStringLiteral("ID_ORDEM_VENDA")) == 0;
  // An edited item's sales order is also the items page's to allow.
  const bool ordemVendaPermitida = !emEdicao() || ordemVendaEditavel_.value_or(true);
  look(looks::kOrdemVenda, ordemVendaPermitida, !cabecalhoSemOrdemVenda || !ordemVendaPermitida);
  // The search and caption work only when the header carries no sales order and the item's order
  // is allowed.
  look(looks::kOrdemVendaSearch, cabecalhoSemOrdemVenda && ordemVendaPermitida);
  controls_.setEnabled(looks::kOrdemVendaCaption, cabecalhoSemOrdemVenda && ordemVendaPermitida);
  // With no sales order on the header, the item's order description is cleared whenever the row is
  // in edit.
  if (cabecalhoSemOrdemVenda && it.isEditing()) set(QStringLiteral("DESCRICAO_ORDEM_VENDA"), QVariant());
  if (!vAtivaCadProdutoSuprimento_) {
    // Without the product master configuration, the internal layout is editable only when the
    // header has no sales order. With one, the item's internal layout id and description are
    // cleared.
    look(looks::kLayoutInterna, cabecalhoSemOrdemVenda);
    look(looks::kLayoutInternaSearch, cabecalhoSemOrdemVenda);
    if (!cabecalhoSemOrdemVenda && it.isEditing()) {
      limpar({QStringLiteral("ID_LAYOUT_ETQ_INTERNA"), QStringLiteral("DESCRICAO_LAYOUT_INTERNA")});
    }
    // 14
    etapa(EtapaEtiquetas::LayoutsOrdemVenda);
  }
  // 15-17
  reabreDataAbateLote();
  // Once Q_DataAbateLote has a row for the lot, the slaughter date and traceability controls are
  // locked.
  const bool semDataProduzida = Q_DataAbateLote.isEmpty();
  look(looks::kDataAbate, semDataProduzida);
  look(looks::kRastreabilidade, semDataProduzida);
  dataAbateDaProducao();
  // Runs after the fields above may have been set or cleared, so it sees this show's values.
  guardaValoresAnteriores();
  // 18
  const QString tipoProcesso = h.text(QStringLiteral("TIPO_PROCESSO"));
  // The raw material's SIF applies only when UE is enabled, the process type is 'T' or 'D', and a
  // current raw-material SIF exists. In that case both the print-traceability and SIF controls are
  // disabled.
  const bool sifDaMateriaPrima = detalhe_.habilitadoUE() &&
                                 (tipoProcesso == QLatin1String("T") || tipoProcesso == QLatin1String("D")) &&
                                 !detalhe_.sifMateriaPrimaAtual().isNull();
  look(looks::kImprimeRastreabilidade, !sifDaMateriaPrima);
  look(looks::kSif, !sifDaMateriaPrima);
  // 19
  const bool dataAbateReprocesso =
      isOne(services::LeConfiguracao(detalhe_.screen().connection(), QStringLiteral("PERMITE_DATA_ABATE_IMPRES_ETQ"))) &&
      h.text(QStringLiteral("OPERACAO")) == QLatin1String("R");
  mostraControle(looks::kPainelImprimeDataAbate, dataAbateReprocesso);
  // Replays the click with the stored flag, so the controls that depend on it match the record.
  if (dataAbateReprocesso) DBCheckDataAbateProducaoClick(it.flag(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO")));
  // 20-22
  // Without a product there is nothing to find in the sales order yet: the
  // product's exit checks it once one is typed.
  if (controls_.isEnabled(looks::kOrdemVenda) && (it.number(QStringLiteral("SEQUENCIAL_PRODUTO")) != 0 ||
                                                  it.number(QStringLiteral("ID_ORDEM_VENDA")) == 0)) {
    // For example, an item with order 7 and SEQUENCIAL_PRODUTO 0 skips this exit, while an item
    // with no order runs it and goes through ordemVendaVazia.
    DBEdit17Exit();
  }
  etapa(EtapaEtiquetas::FichaTecnica);
  mostraControle(looks::kPrioridadeCaption, true);
  mostraControle(looks::kPrioridade, true);
  // 23-27
  look(looks::kDataProducao, h.number(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM")) == 0);
  mostraControle(looks::kPainelProcesso, isOne(detalhe_.Q_Linha.fieldValue(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"))));
  habilitaGeraConsumoAutomaticoOutraOP(isOne(it.fieldValue(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO"))));
  // The isOpen guard matters because step 8 reopens Q_Produto only when a product code is typed.
  if (Q_Produto.isOpen() && isOne(Q_Produto.fieldValue(QStringLiteral("ENDERECAR_AUTOMATICAMENTE")))) {
    look(looks::kEnderecar, false);
  }
  reabreIdiomas(it.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
  etapa(EtapaEtiquetas::Idiomas);
  // 28-29
  vDesabilitaTodosCamposParaEdicao_ = travaEdicao({.situacaoCabecalho = h.text(QStringLiteral("SITUACAO")),
                                                   .liberado = isOne(h.fieldValue(QStringLiteral("LIBERADO"))),
                                                   .editando = emEdicao(),
                                                   .quantidadeProduzida = it.number(QStringLiteral("QUANTIDADE_PRODUZIDA")),
                                                   .etiquetasInternas = it.number(QStringLiteral("QTDE_ETIQUETA_INTERNA"))});
  // travaEdicao decides the lock from the header situation and release, edit mode, produced
  // quantity and internal labels. Under the lock, the editing controls, the extra controls and
  // Novo are all disabled. Otherwise the product master lock applies.
  if (vDesabilitaTodosCamposParaEdicao_) {
    habilitaTudo(false);
    for (const QString& control : travaExtras()) look(control, false);
    controls_.setEnabled(looks::kNovo, false);
  } else {
    aplicaTravaCadastroProduto();
  }
  // 30
  const bool itemAberto = texto(QStringLiteral("SITUACAO")) != QLatin1String("C");
  // A closed item, with SITUACAO 'C', or the edit lock disables the limits and the traceability
  // factor.
  controls_.setEnabled(looks::kLimites, itemAberto && !vDesabilitaTodosCamposParaEdicao_);
  look(looks::kFatorRastreabilidade, itemAberto && !vDesabilitaTodosCamposParaEdicao_);
  // Date format can only stay enabled or be turned off here; it is never re-enabled.
  look(looks::kFormatoData, itemAberto && controls_.isEnabled(looks::kFormatoData));
  // 31
  modificarTara_ = it.number(QStringLiteral("TARA_EMBALAGEM")) > 0 || it.number(QStringLiteral("TARA_ORDEM_PRODUCAO")) > 0;
  // 32
  const bool liberado = isOne(h.fieldValue(QStringLiteral("LIBERADO")));
  // A released header locks the situation, quantity and pallet label even when the edit lock is
  // off.
  controls_.setEnabled(looks::kSituacao, !liberado && !vDesabilitaTodosCamposParaEdicao_);
  look(looks::kQuantidade, !liberado && !vDesabilitaTodosCamposParaEdicao_);
  controls_.setEnabled(looks::kEtiquetaPallet, !liberado && !vDesabilitaTodosCamposParaEdicao_);
  // 33-35
  if (!texto(QStringLiteral("CODIGO_PRODUTO")).isEmpty()) reabreValidaProduto();
  // Pallet depends on step 32: it is enabled only when the item prints pallet labels and the
  // pallet-label control is enabled.
  controls_.setEnabled(looks::kPallet, it.flag(QStringLiteral("IMPRIME_ETIQUETA_PALLET")) &&
                                           controls_.isEnabled(looks::kEtiquetaPallet));
  regraContraMarca();
  // 36, then 31's click rule with the box's final enabling
  const bool podeModificarTara =
      !vDesabilitaTodosCamposParaEdicao_ ||
      (itemAberto && isOne(detalhe_.Q_Linha.fieldValue(QStringLiteral("EDITAR_MODIFICAR_TARA"))));
  // Without the edit lock the tare box is enabled. Under the lock it is enabled only when the item
  // is open and the line allows editing it. This overrides the unconditional enabling in
  // aplicaTravaCadastroProduto.
  controls_.setEnabled(looks::kModificarTara, podeModificarTara);
  // Replays the click with step 31's value: true when either packaging tare or order tare is above
  // zero.
  chkModificarTaraClick(modificarTara_);
  // 37
  mostraPedido();
  // Runs last, after every field and control of the show is settled.
  changed();
}

// Applies only when ATIVA_CAD_PRODUTO_SUPRIMENTO is on. Fields already filled from the product
// master become read-only. FormShow calls it when the edit lock is off, and DBEdit4Exit calls it
// whenever a code is typed.
void ItemEditorForm::aplicaTravaCadastroProduto() {
  if (!vAtivaCadProdutoSuprimento_) return;
  if (!texto(QStringLiteral("FORMATO_DATA_ETIQUETA")).isEmpty()) look(looks::kFormatoData, false);
  if (!item().isNull(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"))) look(looks::kEnderecar, false);
  if (!texto(QStringLiteral("CODIGO_CAMARA")).isEmpty()) look(looks::kCamara, false);
  if (!texto(QStringLiteral("CODIGO_ENDERECO")).isEmpty()) look(looks::kEndereco, false);
  // FormShow's step 36 sets this control again after this call.
  controls_.setEnabled(looks::kModificarTara, true);
  // The product is reopened only while editing, so a read-only show never requeries it here.
  if (editando()) {
    reabreProduto();
    etapa(EtapaEtiquetas::TravaCadastroProduto);
  }
}

}  // namespace pcp::editors::item
