/*
 * Computes the plant's shared SYSDATE from the single PLANTDB_CLOCK row, and changes that row.
 * Every read goes back to the file, so a change made on one connection shows on the next call from
 * any other. A fixed time, when one is set, wins over the system clock plus offset. ORA_SYSDATE is
 * registered per session and answers the text form.
 */
#include "plantdb/server/ServerClock.h"

#include <optional>

#include "db/DialectNames.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

// Second precision: toString with this format drops the milliseconds of any time that
// fixServerClock stores.
const QString kClockTextFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

struct ClockSetting {
  long long offsetSeconds = 0;
  std::optional<QString> fixedAt;  // text as SYSDATE answers it
};

ClockSetting readClockSetting(sqlite3* db) {
  Statement clock(db, "SELECT OFFSET_SECONDS, FIXED_AT FROM PLANTDB_CLOCK");
  // When there is no clock row, the reading is offset 0 and no fixed time, which is the plain
  // system clock.
  if (!clock.step()) return {};
  return {clock.integer(0), clock.optionalText(1)};
}

}  // namespace

QDateTime serverNow(sqlite3* db) {
  const ClockSetting setting = readClockSetting(db);
  if (setting.fixedAt) return QDateTime::fromString(*setting.fixedAt, kClockTextFormat);
  // Example: an offset of 3600 answers the local time one hour ahead.
  return QDateTime::currentDateTime().addSecs(setting.offsetSeconds);
}

QString serverNowText(sqlite3* db) {
  const ClockSetting setting = readClockSetting(db);
  if (setting.fixedAt) return *setting.fixedAt;
  return QDateTime::currentDateTime().addSecs(setting.offsetSeconds).toString(kClockTextFormat);
}

void fixServerClock(sqlite3* db, const QDateTime& at) {
  if (!at.isValid()) throw ServerError(QStringLiteral("the server clock cannot be stopped at an invalid time"));
  Statement update(db, "UPDATE PLANTDB_CLOCK SET FIXED_AT = ?1 WHERE ID = 1");
  update.bind(1, at.toString(kClockTextFormat)).run();
}

void releaseServerClock(sqlite3* db) { execute(db, "UPDATE PLANTDB_CLOCK SET FIXED_AT = NULL WHERE ID = 1"); }

void setServerClockOffset(sqlite3* db, long long seconds) {
  Statement update(db,
                   "INSERT INTO PLANTDB_CLOCK (ID, OFFSET_SECONDS) VALUES (1, ?1) "
                   "ON CONFLICT (ID) DO UPDATE SET OFFSET_SECONDS = excluded.OFFSET_SECONDS");
  update.bind(1, seconds).run();
}

void registerClockFunctions(Session& session) {
  registerFunction(session, db::names::functionName(db::names::kSysdate), 0, [](const Call& call) {
    call.returnText(serverNowText(call.db()));
  });
}

}  // namespace pcp::plantdb::server
