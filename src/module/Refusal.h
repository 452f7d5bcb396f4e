#pragma once
// A refusal: the command cannot go on, the person is told why (or already
// was), and the command stops without an error box. Throw it from anywhere
// inside a command; the CommandGuard that runs the command shows its text and
// swallows it.
//
//   if (quantity <= 0) pcp::module::refuse("Informe a quantidade.");   // warning box, then stop
//   throw pcp::module::Refusal::error("...");                           // error box, then stop
//   throw pcp::module::Refusal();        // stop silently: the message was already shown

#include <QString>
#include <exception>
#include <string>

namespace pcp::module {

class Refusal : public std::exception {
 public:
  enum class Box { None, Warning, Error };

  // A silent abort of the command.
  Refusal() = default;
  static Refusal warning(const QString& text) { return Refusal(Box::Warning, text); }
  static Refusal error(const QString& text) { return Refusal(Box::Error, text); }

  Box box() const { return box_; }
  const QString& text() const { return text_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  Refusal(Box box, const QString& text) : box_(box), text_(text), utf8_(text.toStdString()) {}
  Box box_ = Box::None;
  QString text_;
  std::string utf8_;
};

// Shows text as a warning and abandons the command.
[[noreturn]] inline void refuse(const QString& warningText) { throw Refusal::warning(warningText); }

}  // namespace pcp::module
