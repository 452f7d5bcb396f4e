// The orders an item is produced for: the sales order with its counter
// mark, and the customer order with the quantity it still needs.

#include "db/Query.h"
#include "detail/OrderDetailForm.h"
#include "editors/item/ItemEditorForm.h"
#include "editors/item/ItemEditorLooks.h"
#include "editors/item/ItemEditorRules.h"
#include "editors/item/ItemEditorSql.h"
#include "scheduling/SchedulingScreen.h"
#include "services/Lookups.h"
#include "services/ValueKinds.h"

namespace pcp::editors::item {

using services::isOne;

namespace {
// Field names shared by the sales-order and customer-order handlers and used as bind names.
const QString kOrdemVenda = QStringLiteral("ID_ORDEM_VENDA");
const QString kPedido = QStringLiteral("SEQUENCIAL_PEDIDO");
const QString kSequencialProduto = QStringLiteral("SEQUENCIAL_PRODUTO");
}  // namespace

// ---- Sales order ------------------------------------------------------------------

void ItemEditorForm::DBEdit17Exit() {
  // Acts only while editing. A zero or empty sales order goes through ordemVendaVazia. Otherwise
  // the order line is looked up by order, product and the sales-order company, and the item's
  // unit, counter-mark requirement and description come from that row.
  if (!editando()) return;
  if (item().number(kOrdemVenda) == 0) {
    ordemVendaVazia();
    regraContraMarca();
    return;
  }
  // The unit is locked as soon as an order is given, because it is copied from the order line.
  look(looks::kUnidade, false);
  db::Query ordem(detalhe_.screen().connection(), sql::ordemVendaItem());
  ordem.bind(kOrdemVenda, item().fieldValue(kOrdemVenda));
  ordem.bind(kSequencialProduto, item().fieldValue(kSequencialProduto));
  ordem.bind(QStringLiteral("CODIGO_EMPRESA"), empresaOrdemVenda());
  ordem.exec();
  if (!ordem.next()) recusa(ui::MessageIcon::Error, tr("Produto inexistente nesta ordem de venda !"), kOrdemVenda);
  set(QStringLiteral("TIPO_UNIDADE_MEDIDA"), ordem.value(QStringLiteral("TIPO_UNIDADE")));
  set(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA"), ordem.value(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")));
  // Compares the current order with the dataset's old value. recusaOrdemExpedida then weighs that
  // change with the expedition flag and edit mode.
  const bool ordemMudou = item().fieldValue(kOrdemVenda) != item().oldValue(kOrdemVenda);
  if (recusaOrdemExpedida(isOne(ordem.value(QStringLiteral("SITUACAO_CONCLUSAO_EXPEDICAO"))), emEdicao(), ordemMudou)) {
    recusa(ui::MessageIcon::Warning, tr("Operação não Permitida!\r\nOrdem de Venda Expedida."), kOrdemVenda);
  }
  set(QStringLiteral("DESCRICAO_ORDEM_VENDA"), ordem.value(QStringLiteral("DESCRICAO")));
  // The label step is skipped under the edit lock or the product master configuration.
  if (!vDesabilitaTodosCamposParaEdicao_ && !vAtivaCadProdutoSuprimento_) etapa(EtapaEtiquetas::SaidaOrdemVenda);
  // Reapplied because EXIGE_CONTROLE_CONTRA_MARCA was just set from the order line.
  regraContraMarca();
}

// Without a sales order nothing of one stays on the item, and the unit and
// the internal label are the person's again.
void ItemEditorForm::ordemVendaVazia() {
  // Clears the counter-mark item and the order description, and resets the requirement to 0.
  limpar({QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), QStringLiteral("DESCRICAO_ORDEM_VENDA")});
  set(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA"), 0);
  const bool itemAberto = texto(QStringLiteral("SITUACAO")) != QLatin1String("C");
  // The unit is re-enabled only for an open item whose unit may be chosen.
  if (itemAberto && unidadePermitida()) look(looks::kUnidade, true);
  // Stops here under the edit lock or the product master configuration, or when no internal layout
  // is set.
  if (vDesabilitaTodosCamposParaEdicao_ || vAtivaCadProdutoSuprimento_ || item().isNull(QStringLiteral("ID_LAYOUT_ETQ_INTERNA"))) {
    return;
  }
  look(looks::kLayoutInterna, true);
  look(looks::kLayoutInternaSearch, true);
  etapa(EtapaEtiquetas::SaidaOrdemVenda);
  // A customer order whose unit is not allowed keeps the state set above; otherwise the unit is
  // enabled.
  if (item().number(kPedido) > 0 && !unidadePermitida()) return;
  look(looks::kUnidade, true);
}

void ItemEditorForm::b_contratoClick() {
  // Works only while editing and while the search is enabled. The search is bound by the item's
  // product and the sales-order company, and a pick runs the order exit.
  if (!editando() || !controls_.isEnabled(looks::kOrdemVendaSearch)) return;
  framework::SearchCall call{.sql = sql::pesquisaOrdemVenda(),
                             .binds = {{kSequencialProduto, item().fieldValue(kSequencialProduto)},
                                       {QStringLiteral("CODIGO_EMPRESA"), empresaOrdemVenda()}},
                             .types = {{QStringLiteral("Código"), db::FieldType::Integer}}};
  if (pesquisar(kOrdemVenda, call)) DBEdit17Exit();
}

// ---- Counter mark -------------------------------------------------------------------

void ItemEditorForm::regraContraMarca() {
  // When required, the counter mark's search follows the sales-order search. When not required,
  // the field keeps its current enabled state and the search is turned off.
  if (isOne(item().fieldValue(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA")))) {
    look(looks::kContraMarca, true, true);
    controls_.setEnabled(looks::kContraMarcaSearch, controls_.isEnabled(looks::kOrdemVendaSearch));
  } else {
    look(looks::kContraMarca, controls_.isEnabled(looks::kContraMarca), false);
    controls_.setEnabled(looks::kContraMarcaSearch, false);
  }
}

void ItemEditorForm::btnContraMarcaClick() {
  if (!editando() || !controls_.isEnabled(looks::kContraMarcaSearch)) return;
  // Needs both a sales order and a product code; recusa is called for whichever is missing.
  if (item().number(kOrdemVenda) == 0) recusa(ui::MessageIcon::Error, tr("É Necessário informar a ordem de venda! "));
  if (texto(QStringLiteral("CODIGO_PRODUTO")).isEmpty()) recusa(ui::MessageIcon::Error, tr("É Necessário informar o produto! "));
  framework::SearchCall call{.sql = sql::pesquisaContraMarca(),
                             .binds = {{kOrdemVenda, item().fieldValue(kOrdemVenda)},
                                       {QStringLiteral("CODIGO_PRODUTO"), texto(QStringLiteral("CODIGO_PRODUTO"))}},
                             .types = {{QStringLiteral("Id"), db::FieldType::Integer}}};
  // After a pick, the counter-mark text is fetched by joining the mark and mark-item tables on the
  // chosen item id.
  if (!pesquisar(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), call)) return;
  set(QStringLiteral("CONTRA_MARCA"),
      services::BuscaValor(detalhe_.screen().connection(),
                           QStringLiteral("ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA CM, ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CMI"),
                           QStringLiteral("CM.CONTRA_MARCA"), QStringLiteral("CMI.ID_OV_CONTRA_MARCA_ITEM"),
                           item().fieldValue(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")),
                           services::Condicao{QStringLiteral("CM.ID_OV_CONTRA_MARCA = CMI.ID_OV_CONTRA_MARCA"), {}}));
}

void ItemEditorForm::btnLimparContraMarcaClick() {
  if (!editando()) return;
  // Clears both the counter-mark item id and its text.
  limpar({QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), QStringLiteral("CONTRA_MARCA")});
}

// ---- Customer order -----------------------------------------------------------------

void ItemEditorForm::edtPedidoEnter() { vOldSequencialPedido_ = item().fieldValue(kPedido); }

void ItemEditorForm::btnPedidoClick() {
  // Needs a product first. The search is bound by product and table item, and a pick runs the
  // exit.
  if (!editando() || !controls_.isEnabled(looks::kPedidoSearch)) return;
  if (item().number(kSequencialProduto) == 0) {
    recusa(ui::MessageIcon::Error, tr("Atenção! É necessário informar o campo Produto!"), QStringLiteral("CODIGO_PRODUTO"));
  }
  framework::SearchCall call{.sql = sql::pesquisaPedido(),
                             .binds = {{kSequencialProduto, item().fieldValue(kSequencialProduto)},
                                       {QStringLiteral("ID_ITEM_TABELA_PCP"), item().fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP"))}},
                             .defaultField = 1,
                             .defaultOperator = 1,
                             .types = {{QStringLiteral("Pedido"), db::FieldType::Integer}}};
  if (pesquisar(kPedido, call)) edtPedidoExit();
}

void ItemEditorForm::edtPedidoExit() {
  if (!editando()) return;
  // A zero order only clears the client name.
  if (item().number(kPedido) == 0) {
    set(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
    return;
  }
  if (item().number(kSequencialProduto) == 0) {
    recusa(ui::MessageIcon::Error, tr("Atenção! É necessário informar o campo Produto!"), QStringLiteral("CODIGO_PRODUTO"));
  }
  // The amount QuantidadeProduzirEncomenda returns for product, table item and order goes to
  // decidePedido along with the order line's QUANTIDADE.
  const double planejado = QuantidadeProduzirEncomenda(item().fieldValue(kSequencialProduto),
                                                       item().fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP")),
                                                       item().fieldValue(kPedido));
  db::Query pedido(detalhe_.screen().connection(), sql::pedidoItem());
  pedido.bind(kSequencialProduto, item().fieldValue(kSequencialProduto));
  pedido.bind(kPedido, item().fieldValue(kPedido));
  pedido.bind(QStringLiteral("ID_ITEM_TABELA_PCP"), item().fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP")));
  pedido.exec();
  const bool encontrado = pedido.next();
  // The order counts as new when it differs from the value saved on field entry or after the last
  // accepted order.
  const bool pedidoNovo = item().fieldValue(kPedido) != vOldSequencialPedido_;
  const PedidoDecisao decisao =
      decidePedido(encontrado, encontrado ? pedido.value(QStringLiteral("QUANTIDADE")).toDouble() : 0, planejado, pedidoNovo);
  switch (decisao.resultado) {
    // Both rejections warn, clear the client, re-enable the unit and return before any quantity is
    // set.
    case PedidoDecisao::Resultado::NaoLocalizado:
    case PedidoDecisao::Resultado::SemSaldo:
      mostra(ui::MessageIcon::Warning,
             decisao.resultado == PedidoDecisao::Resultado::NaoLocalizado
                 ? tr("ATENÇÃO! Pedido não localizado. Por favor verifique.")
                 : tr("ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique."));
      set(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
      look(looks::kUnidade, true);
      return;
    case PedidoDecisao::Resultado::Aceito: break;
  }
  // On acceptance the unit is locked and the client comes from the order line.
  look(looks::kUnidade, false);
  set(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), pedido.value(QStringLiteral("RAZAO_SOCIAL_CLIENTE")));
  // The quantity and unit are copied only when the decision carries a quantity. The saved order is
  // then updated, so leaving the field again with the same order does not count as new.
  if (decisao.quantidadeProduzir) {
    set(QStringLiteral("QUANTIDADE_PRODUZIR"), *decisao.quantidadeProduzir);
    set(QStringLiteral("TIPO_UNIDADE_MEDIDA"), pedido.value(QStringLiteral("TIPO_UNIDADE_MEDIDA")));
    vOldSequencialPedido_ = item().fieldValue(kPedido);
  }
}

}  // namespace pcp::editors::item
