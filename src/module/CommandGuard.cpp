/*
 * Wraps one command in a try block and turns each exception into a message: refusals and field
 * input errors as boxes, anything else through the exception handler. Before any message, a
 * transaction that appeared during the command is rolled back.
 */
#include "module/CommandGuard.h"

#include <QSqlQuery>
#include <QtDebug>

#include "db/DatasetTypes.h"
#include "db/TransactionScope.h"
#include "module/ExceptionHandler.h"
#include "module/Refusal.h"

namespace pcp::module {

CommandGuard::CommandGuard(db::Connection connection, ui::Interaction& interaction)
    : connection_(std::move(connection)), interaction_(interaction) {}

bool CommandGuard::run(const std::function<void()>& command) noexcept {
  // Taken before the command runs, so a transaction the caller already had open is left to the
  // caller and never rolled back here.
  const bool wasInTransaction = connection_.isValid() && connection_.inTransaction();
  try {
    command();
    return true;
  } catch (const Refusal& refusal) {
    rollBackTransactionOpenedSince(wasInTransaction);
    try {
      // A refusal whose box is neither Warning nor Error shows nothing.
      if (refusal.box() == Refusal::Box::Warning) interaction_.warning(refusal.text());
      if (refusal.box() == Refusal::Box::Error) interaction_.error(refusal.text());
    } catch (...) {
      qWarning("Showing a refusal failed: %s", refusal.what());
    }
  } catch (const db::FieldInputError& refused) {
    // Text typed into a field: the person corrects it, no error box.
    rollBackTransactionOpenedSince(wasInTransaction);
    try {
      interaction_.warning(refused.message());
    } catch (...) {
      qWarning("Showing a refused field input failed");
    }
  } catch (...) {
    // The text is read first, and the box is shown only after the rollback, so it opens with no
    // transaction pending.
    const QString text = exceptionText(std::current_exception());
    rollBackTransactionOpenedSince(wasInTransaction);
    showError(text);
  }
  return false;
}

// Transaction scopes roll back as the exception leaves them; this catches a
// transaction begun some other way and still open when the command failed.
void CommandGuard::rollBackTransactionOpenedSince(bool wasInTransaction) noexcept {
  // Rolls back only when the command started outside a transaction and one is open now.
  if (wasInTransaction || !connection_.isValid() || !connection_.inTransaction()) return;
  QSqlQuery rollback(connection_.database());
  if (!rollback.exec(QStringLiteral("ROLLBACK"))) qWarning("Rolling back a failed command did not work");
  try {
    db::AutonomousWriter::flush(connection_);
  } catch (...) {
    qWarning("Writing the queued autonomous rows after a failed command did not work");
  }
}

void CommandGuard::showError(const QString& text) noexcept {
  // A handler set on the guard wins over the installed one; with neither, the plain error box
  // shows the raw text.
  if (ExceptionHandler* handler = handler_ ? handler_ : installedExceptionHandler()) {
    handler->handleException(text);
    return;
  }
  try {
    interaction_.error(text);
  } catch (...) {
    qWarning("Showing an error failed: %s", qPrintable(text));
  }
}

}  // namespace pcp::module
