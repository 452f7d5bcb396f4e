#pragma once
// A check run before each statement the module sends on a connection: the
// translated statements of Query::exec and the transaction control BEGIN,
// SAVEPOINT, RELEASE and COMMIT. ROLLBACK is never checked, so a check can
// make any step of a command fail but never stop its undoing. The product
// installs none; tests use it to fail a command at each statement in turn
// and prove that the database is left as it was.

#include <QString>
#include <functional>

namespace pcp::db {

class Connection;

// Throwing from the check fails that statement as a refusal of the database
// would: the statement is not sent and the exception travels to the caller.
using StatementCheck = std::function<void(const QString& translatedSql)>;

// Installs the check for every Connection copy of this Qt connection; an
// empty check removes it.
void setStatementCheck(const Connection& connection, StatementCheck check);

// Runs the installed check, if any, for a statement about to be sent.
void checkStatement(const Connection& connection, const QString& translatedSql);

}  // namespace pcp::db
