#pragma once
// The module's application exception handler: where an error that no command
// handled itself ends up. DBSync installs the error box here; LibExit removes
// it. Until one is installed (or in tests that install none), CommandGuard
// shows the raw text in a plain error box.

#include <QString>
#include <exception>

namespace pcp::module {

class ExceptionHandler {
 public:
  virtual ~ExceptionHandler() = default;
  // Shows the error; exceptionText is the raw text (the database's own for a
  // database error). Must not throw.
  virtual void handleException(const QString& exceptionText) noexcept = 0;
};

// Null removes the handler.
void installExceptionHandler(ExceptionHandler* handler);
ExceptionHandler* installedExceptionHandler();

// The raw text of an exception: the database's text for a DbError, what() for
// any other std::exception, a fixed text for anything else.
QString exceptionText(const std::exception_ptr& exception);

}  // namespace pcp::module
