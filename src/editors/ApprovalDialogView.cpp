// The user-approval dialog on screen: the login template's prompt. OK tries
// the pair and keeps the dialog open when it does not log in; the password
// edit is emptied whenever the pair was tried and when the dialog closes.

#include <QLineEdit>

#include "editors/ApprovalDialog.h"
#include "framework/dialogs/LoginView.h"

namespace pcp::editors {

namespace {

class ApprovalDialogView : public framework::LoginView {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::ApprovalDialogView)

 public:
  ApprovalDialogView(ApprovalDialog& form, QWidget* parent) : LoginView(form, parent), form_(form) {
    setObjectName(form.formName());
    setWindowTitle(tr("Permissão Usuário"));
    connect(userEdit(), &QLineEdit::editingFinished, this, [this] {
      form_.setUserName(userEdit()->text());
      form_.Edit1Exit();
      userEdit()->setText(form_.userName());
    });
    // Leaving a filled password presses OK.
    connect(passwordEdit(), &QLineEdit::editingFinished, this, [this] {
      if (!passwordEdit()->text().isEmpty()) confirm();
    });
    passwordEdit()->setFocus();
    resize(340, 150);
  }

  void done(int result) override {
    if (result == QDialog::Accepted) {
      handOver();
      if (!form_.B_OkClick()) {
        passwordEdit()->setFocus();
        return;
      }
    }
    passwordEdit()->clear();
    form_.clearPassword();
    TFilter5::done(result);
  }

 private:
  ApprovalDialog& form_;
};

}  // namespace

std::unique_ptr<QDialog> ApprovalDialog::createDialog(QWidget* parent) {
  return std::make_unique<ApprovalDialogView>(*this, parent);
}

}  // namespace pcp::editors
