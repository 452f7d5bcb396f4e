#include "editors/EditorFactories.h"

#include "editors/item/ItemEditorForm.h"

namespace pcp::editors {

// The item editor is built; the other slots stay empty and the commands that
// open those editors stay disabled.
detail::OrderDetailEditors orderDetailEditors() {
  detail::OrderDetailEditors editors;
  editors.item = [](detail::OrderDetailForm& detalhe) { return std::make_unique<item::ItemEditorForm>(detalhe); };
  return editors;
}

}  // namespace pcp::editors
