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
  // How long a statement waits for another workstation's write lock before
  // it fails as "database is locked" (worded for the person as a record in
  // use: wait and try again). Long enough for any one save of another
  // planner, short enough that nobody mistakes the wait for a hang.
  int busyWaitMs = kDefaultBusyWaitMs;
  static constexpr int kDefaultBusyWaitMs = 5000;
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
