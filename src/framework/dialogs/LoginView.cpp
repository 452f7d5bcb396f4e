// The user-and-password prompt on screen: a TFilter5 with the user name and
// the password edits. The typed pair goes to the headless form on OK; the
// password edit is emptied whichever way the dialog closes.

#include "framework/dialogs/LoginView.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pcp::framework {

LoginView::LoginView(TCF_Login& form, QWidget* parent) : TFilter5(parent), form_(form) {
  setObjectName(QStringLiteral("TCF_Login"));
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
}

void LoginView::handOver() {
  form_.setUserName(user_->text());
  form_.setPassword(password_->text());
  password_->clear();
}

void LoginView::done(int result) {
  if (result == QDialog::Accepted) handOver();
  password_->clear();
  TFilter5::done(result);
}

std::unique_ptr<QDialog> TCF_Login::createDialog(QWidget* parent) { return std::make_unique<LoginView>(*this, parent); }

}  // namespace pcp::framework
