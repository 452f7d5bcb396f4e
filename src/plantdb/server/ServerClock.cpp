#include "plantdb/server/ServerClock.h"

#include "db/DialectNames.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

QDateTime serverNow(sqlite3* db) {
  Statement offset(db, "SELECT OFFSET_SECONDS FROM PLANTDB_CLOCK");
  const long long seconds = offset.step() ? offset.integer(0) : 0;
  return QDateTime::currentDateTime().addSecs(seconds);
}

QString serverNowText(sqlite3* db) {
  return serverNow(db).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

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
