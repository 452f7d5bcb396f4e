#include "db/StatementFaults.h"

#include <utility>

#include "db/Connection.h"
#include "db/ConnectionState.h"

namespace pcp::db {

void setStatementCheck(const Connection& connection, StatementCheck check) {
  connection.state().statementCheck = std::move(check);
}

void checkStatement(const Connection& connection, const QString& translatedSql) {
  const StatementCheck& check = connection.state().statementCheck;
  if (check) check(translatedSql);
}

}  // namespace pcp::db
