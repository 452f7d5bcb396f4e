/*
 * Returns the sqlite3 connection behind a Qt connection, read from the driver's handle; a handle
 * whose type name is not 'sqlite3*' gives null.
 */
#include "db/SqliteHandle.h"

#include <QSqlDriver>
#include <QVariant>
#include <cstring>

namespace pcp::db {

sqlite3* sqliteHandle(const QSqlDatabase& db) {
  if (!db.driver()) return nullptr;
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(handle.constData());
}

}  // namespace pcp::db
