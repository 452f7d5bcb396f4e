// What the item editor reads and sets on the items page: whether the order
// has items already, the lot query, the values remembered for the item's
// post, the next priority and the insert marker. Without the items page (a
// detail form that never plugged it in) the editor has no item to edit, so
// these are never reached.

#include "detail/ItensPage.h"
#include "editors/item/ItemEditorForm.h"

namespace pcp::editors::item {

detail::ItensPage& ItemEditorForm::itens() const {
  detail::ItensPage* page = detalhe_.page<detail::ItensPage>();
  if (!page) throw db::DatasetError(QStringLiteral("O editor de itens não encontrou a página de itens."));
  return *page;
}

// Q_Verifica_Item is read by the new item's defaults, just before the editor shows.
bool ItemEditorForm::ordemJaTemItens() const {
  const db::Dataset& verifica = itens().Q_Verifica_Item;
  return verifica.isOpen() && !verifica.isEmpty();
}

void ItemEditorForm::guardaValoresAnteriores() {
  itens().setQuantidade_anterior(item().number(QStringLiteral("QUANTIDADE_PRODUZIR")));
  itens().setRegistro_Rotulo_Anterior(texto(QStringLiteral("REGISTRO_ROTULO")));
}

QVariant ItemEditorForm::geraPrioridade() const {
  return itens().geraPrioridadeProducao(item().fieldValue(QStringLiteral("ID_TABELA_PCP")),
                                        item().fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP")),
                                        item().fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
}

void ItemEditorForm::abreLote(const QVariant& numeroLote, const QString& operacao) {
  db::Dataset& lote = itens().Q_Lote;
  lote.close();
  lote.setParam(QStringLiteral("NUMERO_LOTE"), numeroLote);
  lote.setParam(QStringLiteral("CODIGO_EMPRESA"), Q_Linha.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
  lote.setParam(QStringLiteral("OPERACAO"), operacao);
  lote.setParam(QStringLiteral("SOBRA"), 0);
  lote.open();
}

QVariant ItemEditorForm::loteDescricao() const {
  const db::Dataset& lote = itens().Q_Lote;
  return lote.isEmpty() ? QVariant() : lote.fieldValue(QStringLiteral("DESCRICAO"));
}

QVariant ItemEditorForm::loteId() const {
  const db::Dataset& lote = itens().Q_Lote;
  return lote.isEmpty() ? QVariant(0) : lote.fieldValue(QStringLiteral("ID_PARAMETRO_LOTE"));
}

void ItemEditorForm::marcaInsercao() { detalhe_.setSender_insert(QStringLiteral("b_addItem")); }

}  // namespace pcp::editors::item
