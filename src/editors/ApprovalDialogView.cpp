// The user-approval dialog on screen: the login template's prompt with the
// user and password edits. The password edit is emptied whenever the pair
// was tried and when the dialog closes; its text goes nowhere else.

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "editors/ApprovalDialog.h"
#include "framework/dialogs/DialogTemplates.h"

namespace pcp::editors {

namespace {

class ApprovalDialogView : public framework::TFilter5 {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::ApprovalDialogView)

 public:
  ApprovalDialogView(ApprovalDialog& form, QWidget* parent) : TFilter5(parent), form_(form) {
    setObjectName(form.formName());
    setWindowTitle(tr("Permissão Usuário"));
    body()->addWidget(new QLabel(tr("Digite o nome e a Senha do Usuário"), this));
    auto* fields = new QFormLayout;
    user_ = new QLineEdit(form.userName(), this);
    user_->setObjectName(QStringLiteral("Edit1"));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("Edit2"));
    password_->setEchoMode(QLineEdit::Password);
    fields->addRow(tr("Usuário"), user_);
    fields->addRow(tr("Senha"), password_);
    body()->addLayout(fields);
    connect(user_, &QLineEdit::editingFinished, this, [this] {
      form_.setUserName(user_->text());
      form_.Edit1Exit();
      user_->setText(form_.userName());
    });
    // Leaving a filled password presses OK.
    connect(password_, &QLineEdit::editingFinished, this, [this] {
      if (!password_->text().isEmpty()) confirm();
    });
    password_->setFocus();
    resize(340, 150);
  }

  void done(int result) override {
    if (result == QDialog::Accepted) {
      form_.setUserName(user_->text());
      form_.setPassword(password_->text());
      password_->clear();
      if (!form_.B_OkClick()) {
        password_->setFocus();
        return;
      }
    }
    password_->clear();
    form_.clearPassword();
    TFilter5::done(result);
  }

 private:
  ApprovalDialog& form_;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> ApprovalDialog::createDialog(QWidget* parent) {
  return std::make_unique<ApprovalDialogView>(*this, parent);
}

}  // namespace pcp::editors
