#pragma once
// Opens (and on first use creates) a plant database: one SQLite file, or an
// in-memory database for tests, with everything the module expects of the
// plant's server registered on the connection.

#include <QSqlDatabase>
#include <QString>

namespace pcp::plantdb {

struct OpenOptions {
  // ":memory:" for a private in-memory database.
  QString path = QStringLiteral(":memory:");
  // The Qt SQL connection name the caller will use.
  QString connectionName;
};

// Returns the open connection. Throws std::runtime_error with the database's
// text when the file cannot be opened or prepared.
QSqlDatabase openPlantDatabase(const OpenOptions& options);

// Opens a new plant database (a fresh file or ":memory:") as a page-for-page
// copy of an open one, ready like openPlantDatabase's. Copying a built schema
// costs a fraction of creating it: the tests build one plant per process and
// copy it for each test.
QSqlDatabase openPlantDatabaseCopy(const QSqlDatabase& source, const OpenOptions& options);

}  // namespace pcp::plantdb
