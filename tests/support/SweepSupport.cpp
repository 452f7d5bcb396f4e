/*
 * Supports sweeps of the scheduling screen's write commands over a SQLite plant database.
 * SavedPlant uses the SQLite backup API to copy the main schema into an in-memory database and
 * back. ScreenSweep::sweep takes that copy on its first call and then drives sweepStatementFaults.
 * Its arrange puts the plant back, rebuilds the person and the screen, and takes the before
 * snapshot. Its verify step checks the database contents, the transaction state and the errors the
 * person saw.
 */
#include "support/SweepSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "module/CommandGuard.h"
#include "plantdb/server/ServerSide.h"

#include "plantdb/server/Sqlite.h"

namespace pcp::test {

namespace {
void copyMain(sqlite3* from, sqlite3* to) {
  // A step of -1 copies every page in one call. finish runs before the result is checked, so the
  // backup object is released either way.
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

ScreenSweep::ScreenSweep(const QSqlDatabase& db, qlonglong line, const QDateTime& serverTime, Forms forms)
    : db_(db),
      connection_(db::Connection::adopt(db.connectionName())),
      line_(line),
      serverTime_(serverTime),
      forms_(std::move(forms)) {}

// The screen goes first, while the connection and person it was built with are still there.
ScreenSweep::~ScreenSweep() { screen_.reset(); }

void ScreenSweep::arrange() {
  screen_.reset();  // its statements go before the plant is put back
  saved_->restore();
  // A fresh person, so the errors and warnings counted belong to this run only.
  person_ = SweepPerson();
  plantdb::setServerClock(db_, serverTime_);
  screen_ = std::make_unique<scheduling::SchedulingScreen>(connection_, person_);
  screen_->setForms(forms_(person_));
  screen_->FormShow();
  screen_->selecionarLinha(line_);
  screen_->selecionarAba(scheduling::SchedulingTab::Programadas);
  // Taken after the screen is shown, so the statements run while opening it are part of the state
  // that each failed run must return to.
  before_ = snapshotDatabase(db_);
}

int ScreenSweep::sweep(const char* name, const std::function<void()>& command,
                       const std::function<void()>& screenAfterFailure) {
  // Taken once per ScreenSweep, so later sweeps restore the plant as the first sweep found it, not
  // as an earlier sweep left it.
  if (!saved_) saved_ = std::make_unique<SavedPlant>(db_);
  // The first run counts, with no fault: it must go through cleanly, or the
  // sweep would prove nothing.
  std::optional<QStringList> faultFreeErrors;
  const auto run = [&] {
    command();
    // Only the first call records, and sweepStatementFaults makes that first call the fault-free
    // counting run.
    if (!faultFreeErrors) faultFreeErrors = person_.errors + person_.warnings;
  };
  const int statements = sweepStatementFaults(
      connection_, [this] { arrange(); }, run, [&](int n, const QString& failedSql) {
        SCOPED_TRACE(QStringLiteral("%1, statement %2: %3").arg(QLatin1String(name)).arg(n).arg(failedSql).toStdString());
        const DatabaseSnapshot after = snapshotDatabase(db_);
        EXPECT_TRUE(after == before_) << describeDifference(before_, after).toStdString();
        EXPECT_FALSE(connection_.inTransaction());
        EXPECT_EQ(person_.errors.size(), 1) << person_.errors.join(QStringLiteral(" | ")).toStdString();
        screenAfterFailure();
      });
  // Expects more than one statement; otherwise there is too little to fail for the sweep to mean
  // anything.
  EXPECT_GT(statements, 1) << name << " sent no statement to fail";
  EXPECT_EQ(faultFreeErrors.value_or(QStringList()), QStringList()) << name << " fails even without a fault";
  std::printf("statement sweep: %s, %d statements\n", name, statements);
  return statements;
}

void ScreenSweep::guarded(const std::function<void()>& command) {
  module::CommandGuard(connection_, person_).run(command);
}

int ScreenSweep::rowOf(qlonglong id, bool mother) {
  // TABELA_MAE is 1 for a mother order and 0 otherwise, so the pair picks out a single listed row.
  return screen_->MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")},
                                      {mother ? 1LL : 0LL, id});
}

}  // namespace pcp::test
