#include "editors/item/ItemEditorForm.h"

#include <QDialog>

namespace pcp::editors::item {

std::unique_ptr<QDialog> ItemEditorForm::createDialog(QWidget*) { return nullptr; }

}  // namespace pcp::editors::item
