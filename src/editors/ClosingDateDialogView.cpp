// The closing-date dialog on screen: a TF_Single_Form5 whose exit button
// reads "&Ok", with "&Cancelar" beside it and the date edit.

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/ClosingDateDialog.h"
#include "framework/dialogs/DialogTemplates.h"

namespace pcp::editors {

namespace {

// Wires the template's exit button as OK and adds Cancelar, both routed through the headless
// ClosingDateDialog.
class ClosingDateDialogView : public framework::TF_Single_Form5 {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::ClosingDateDialogView)

 public:
  ClosingDateDialogView(ClosingDateDialog& form, QWidget* parent) : TF_Single_Form5(parent), form_(form) {
    setObjectName(form.formName());
    setWindowTitle(tr("Ordem Produção Data Encerramento"));
    QToolButton* ok = exitButton();
    ok->setText(tr("&Ok"));
    ok->setToolTip(QString());
    // Drops every connection from the exit button to this dialog, so only the OK handler below
    // runs on its click.
    disconnect(ok, nullptr, this, nullptr);
    connect(ok, &QToolButton::clicked, this, [this] {
      // The edit's date goes to the form first; editarData ignores it when the date is locked.
      form_.editarData(date_->date());
      // The dialog is accepted only when B_OkClick allows it; otherwise the warning is shown and
      // the window stays open.
      if (form_.B_OkClick()) accept();
    });
    auto* cancel = new QToolButton(toolBar());
    cancel->setObjectName(QStringLiteral("b_cancelar"));
    cancel->setText(tr("&Cancelar"));
    toolBar()->addWidget(cancel);
    connect(cancel, &QToolButton::clicked, this, [this] {
      form_.B_CancelarClick();
      reject();
    });

    auto* fields = new QFormLayout;
    date_ = new QDateEdit(this);
    date_->setObjectName(QStringLiteral("edtDataEncerramento"));
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date_->setCalendarPopup(true);
    // The date and its enabled state are read once, here, so setDataEncerramento and
    // setDataEnabled must be called before the dialog is created.
    date_->setDate(form.dataEncerramento());
    date_->setEnabled(form.dataEditavel());
    fields->addRow(tr("Data Encerramento"), date_);
    body()->addLayout(fields);
    auto* note = new QLabel(tr("* Data última movimentação de produção desta O.P."), this);
    note->setObjectName(QStringLiteral("lblObservacao"));
    body()->addWidget(note);
    body()->addStretch();
    resize(380, 150);
  }

 private:
  ClosingDateDialog& form_;
  QDateEdit* date_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> ClosingDateDialog::createDialog(QWidget* parent) {
  return std::make_unique<ClosingDateDialogView>(*this, parent);
}

}  // namespace pcp::editors
