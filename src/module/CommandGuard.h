#pragma once
// Runs one command of a form (the body of a button, menu item or exit
// handler) so that nothing escapes into Qt's event loop:
//   - a Refusal shows its text (if any) and ends the command quietly; so does
//     a db::FieldInputError (typed text a field cannot read), as a warning;
//   - any other exception is shown by the application's exception handler
//     (the error box once DBSync has run; a plain error box before);
//   - either way, a transaction the command opened and left open is rolled
//     back first, so the error box and the next command start clean.
//
//   guard.run([&] { form.onNew(); });

#include <functional>

#include "db/Connection.h"
#include "module/Interaction.h"

namespace pcp::module {

class ExceptionHandler;

class CommandGuard {
 public:
  // connection: the connection the commands work on; may be invalid for
  // commands that never touch the database.
  CommandGuard(db::Connection connection, ui::Interaction& interaction);

  // Where errors go instead of the installed application handler (tests).
  void setExceptionHandler(ExceptionHandler* handler) { handler_ = handler; }

  // True when the command ran to its end.
  bool run(const std::function<void()>& command) noexcept;

 private:
  void rollBackTransactionOpenedSince(bool wasInTransaction) noexcept;
  void showError(const QString& text) noexcept;

  db::Connection connection_;
  ui::Interaction& interaction_;
  ExceptionHandler* handler_ = nullptr;
};

}  // namespace pcp::module
