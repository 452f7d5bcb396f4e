// The inputs-without-stock list on screen: the rows read, read-only, and the
// export button.

#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "db/DatasetModel.h"
#include "editors/InputsWithoutStockDialog.h"
#include "framework/dialogs/DialogTemplates.h"
#include "module/CommandGuard.h"

namespace pcp::editors {

namespace {

// The dialog for InputsWithoutStockDialog: the template's toolbar gains an Excel button ahead of
// its own actions, and the body holds a read-only grid over the form's dataset.
class InputsWithoutStockDialogView : public framework::TF_Single_Form5 {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::InputsWithoutStockDialogView)

 public:
  InputsWithoutStockDialogView(InputsWithoutStockDialog& form, QWidget* parent)
      : TF_Single_Form5(parent), form_(form), guard_(db::Connection(), form.interaction()) {
    setObjectName(form.formName());
    setWindowTitle(tr("Insumos Sem Estoque"));
    auto* exportar = new QToolButton(toolBar());
    exportar->setObjectName(QStringLiteral("btnExportaExcel"));
    exportar->setText(tr("&Excel"));
    exportar->setToolTip(tr("Exportar Dados para o Excel"));
    // constFirst needs the template's toolbar to hold at least one action already; inserting
    // before it puts Excel leftmost.
    toolBar()->insertWidget(toolBar()->actions().constFirst(), exportar);
    model_ = new db::DatasetModel(form.Q_InsumosSemEstoque(), this);
    auto* grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("cxGrid1"));
    grid->setModel(model_);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    // Columns are sized once, against the rows the dataset holds when the view is built; nothing
    // sizes them again later.
    grid->resizeColumnsToContents();
    body()->addWidget(grid);
    // The click runs inside the command guard and hands the form this grid's model, so the export
    // works on the columns as shown.
    connect(exportar, &QToolButton::clicked, this, [this] { guard_.run([this] { form_.btnExportaExcelClick(*model_); }); });
    resize(820, 340);
  }

 private:
  InputsWithoutStockDialog& form_;
  // Runs the Excel click, so a failure in the export goes through the guard rather than out of the
  // slot.
  module::CommandGuard guard_;
  db::DatasetModel* model_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> InputsWithoutStockDialog::createDialog(QWidget* parent) {
  return std::make_unique<InputsWithoutStockDialogView>(*this, parent);
}

}  // namespace pcp::editors
