// What the item editor reads and sets on the items page: whether the order
// has items already, the lot query, the values remembered for the item's
// post, the next priority and the insert marker.

#include "detail/OrderDetailForm.h"
#include "editors/item/ItemEditorForm.h"

namespace pcp::editors::item {

bool ItemEditorForm::ordemJaTemItens() const { return false; }

void ItemEditorForm::guardaValoresAnteriores() {}

QVariant ItemEditorForm::geraPrioridade() const { return 1; }

void ItemEditorForm::abreLote(const QVariant&, const QString&) {}

QVariant ItemEditorForm::loteDescricao() const { return {}; }

QVariant ItemEditorForm::loteId() const { return 0; }

void ItemEditorForm::marcaInsercao() {}

}  // namespace pcp::editors::item
