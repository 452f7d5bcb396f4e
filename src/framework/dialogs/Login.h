#pragma once
// The user-and-password prompt (TCF_Login), headless. It only collects what
// the person typed: checking the pair is the job of the dialog that derives
// from it. The password is kept exactly as typed (mixed case included), is
// never logged or shown, and is wiped once handed over or when the form goes.

#include <QString>
#include <memory>

#include "module/Interaction.h"

namespace pcp::framework {

struct Credentials {
  QString user;
  QString password;
};

class TCF_Login : public ui::ModalForm {
 public:
  TCF_Login() = default;
  ~TCF_Login() override;
  TCF_Login(const TCF_Login&) = delete;
  TCF_Login& operator=(const TCF_Login&) = delete;

  QString formName() const override { return QStringLiteral("TCF_Login"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // LoginView.cpp

  void setUserName(const QString& user) { user_ = user; }
  const QString& userName() const { return user_; }
  void setPassword(const QString& password);
  bool hasPassword() const { return !password_.isEmpty(); }

  // The typed pair; the form keeps the user name and forgets the password.
  Credentials takeCredentials();
  void clearPassword();

 private:
  QString user_;
  QString password_;
};

}  // namespace pcp::framework
