#pragma once
// The user-and-password prompt on screen (TCF_Login's view): a TFilter5 with
// the prompt and the user name and password edits. Dialogs built on the
// login template derive from it and keep its layout.

#include <QCoreApplication>

#include "framework/dialogs/DialogTemplates.h"
#include "framework/dialogs/Login.h"

class QLineEdit;

namespace pcp::framework {

class LoginView : public TFilter5 {
  // Without moc: the texts' context is the one lupdate files them under.
  Q_DECLARE_TR_FUNCTIONS(pcp::framework::LoginView)

 public:
  LoginView(TCF_Login& form, QWidget* parent);

  // The typed pair goes to the form on OK; the password edit is emptied
  // whichever way the dialog closes.
  void done(int result) override;

 protected:
  QLineEdit* userEdit() const { return user_; }          // Edit1
  QLineEdit* passwordEdit() const { return password_; }  // Edit2
  // Hands the typed pair to the form and empties the password edit.
  void handOver();

 private:
  TCF_Login& form_;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace pcp::framework
