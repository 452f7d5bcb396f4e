#include "support/SweepSupport.h"

#include <sqlite3.h>
#include <stdexcept>

#include "plantdb/server/Sqlite.h"

namespace pcp::test {

namespace {
void copyMain(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) throw std::runtime_error(sqlite3_errmsg(to));
  const int stepped = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(stepped));
}
}  // namespace

SavedPlant::SavedPlant(const QSqlDatabase& db) : db_(db) {
  if (sqlite3_open(":memory:", &copy_) != SQLITE_OK) throw std::runtime_error("cannot open the plant's copy");
  copyMain(plantdb::server::sqliteHandle(db_), copy_);
}

SavedPlant::~SavedPlant() { sqlite3_close(copy_); }

void SavedPlant::restore() { copyMain(copy_, plantdb::server::sqliteHandle(db_)); }

}  // namespace pcp::test
