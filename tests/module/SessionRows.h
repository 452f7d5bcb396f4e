/*
 * Named binds pass names and values as data, so names containing quotes or LIKE wildcards need no
 * escaping.
 */
#pragma once
// Session parameter rows as the host leaves them, for the module's tests.

#include <QString>

#include "db/Connection.h"
#include "db/Query.h"

namespace pcp::module::test {

// The position is stored in N_VALUE, and the tests expect the lines in that order.
inline void insertSessionRow(const db::Connection& connection, const QString& name, const QString& value, int position) {
  db::Query::execute(connection,
                     QStringLiteral("INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, :N_VALUE)"),
                     {{QStringLiteral("NAME"), name}, {QStringLiteral("C_VALUE"), value}, {QStringLiteral("N_VALUE"), position}});
}

inline int sessionRowCount(const db::Connection& connection) {
  return db::Query::scalar(connection, QStringLiteral("SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION")).toInt();
}

}  // namespace pcp::module::test
