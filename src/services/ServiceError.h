#pragma once
// A failure the shared routines raise with a message of their own ("Tipo de
// dado inválido!", "Sequence X não existe!", ...). Like any other error it
// travels up to the command guard, which hands it to the error box.

#include <QString>
#include <stdexcept>

namespace pcp::services {

class ServiceError : public std::runtime_error {
 public:
  explicit ServiceError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace pcp::services
