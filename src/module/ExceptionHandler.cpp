/*
 * Keeps the one installed handler in a file-level pointer and turns any exception into its raw
 * text.
 */
#include "module/ExceptionHandler.h"

#include "db/DbError.h"

namespace pcp::module {

namespace {
ExceptionHandler* applicationHandler = nullptr;
}  // namespace

void installExceptionHandler(ExceptionHandler* handler) { applicationHandler = handler; }

ExceptionHandler* installedExceptionHandler() { return applicationHandler; }

QString exceptionText(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const db::DbError& error) {
    return error.databaseText();
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QStringLiteral("Erro desconhecido.");
  }
}

}  // namespace pcp::module
