#pragma once

#include <QSqlDatabase>

struct sqlite3;

namespace pcp::db {

// The sqlite3 handle behind a QSQLITE connection; null for other drivers or a
// closed connection.
sqlite3* sqliteHandle(const QSqlDatabase& db);

}  // namespace pcp::db
