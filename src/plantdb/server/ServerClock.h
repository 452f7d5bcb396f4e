#pragma once
// The server clock: the system clock plus an offset kept in the file
// (PLANTDB_CLOCK), so every connection of a plant reads the same SYSDATE and
// a test or a demo can move it for all of them at once. A fixed time, also
// kept in the file, stops it: SYSDATE answers exactly that time on every
// connection until it is released, and the offset applies again.

#include <QDateTime>

#include "plantdb/server/Session.h"

namespace pcp::plantdb::server {

// ORA_SYSDATE() -> 'YYYY-MM-DD HH:MM:SS'.
void registerClockFunctions(Session& session);

QDateTime serverNow(sqlite3* db);
// The same as SYSDATE text, 'YYYY-MM-DD HH:MM:SS'.
QString serverNowText(sqlite3* db);
void setServerClockOffset(sqlite3* db, long long seconds);
// Stops the clock at `at` (whole seconds); releaseServerClock lets it run.
void fixServerClock(sqlite3* db, const QDateTime& at);
void releaseServerClock(sqlite3* db);

}  // namespace pcp::plantdb::server
