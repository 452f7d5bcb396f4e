#include "framework/dialogs/Login.h"

namespace pcp::framework {

TCF_Login::~TCF_Login() { clearPassword(); }

void TCF_Login::setPassword(const QString& password) {
  clearPassword();
  password_ = password;
}

Credentials TCF_Login::takeCredentials() {
  Credentials credentials{user_, password_};
  clearPassword();
  return credentials;
}

// Overwrites the characters before letting the text go, so the password does
// not linger in freed memory.
void TCF_Login::clearPassword() {
  password_.fill(QChar(u'\0'));
  password_.clear();
}

}  // namespace pcp::framework
