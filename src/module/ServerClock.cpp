/*
 * Reads the database server's date and time, failing with `DbError` when there is no row or no
 * date. It also tests whether that time lies within three hours of a local time, in either
 * direction.
 */
#include "module/ServerClock.h"

#include "db/DbError.h"
#include "db/Query.h"

namespace pcp::module {

namespace {
constexpr qint64 kAllowedDifferenceMs = qint64(3) * 60 * 60 * 1000;  // 0.125 day
}  // namespace

QDateTime dataHoraServidor(const db::Connection& connection) {
  db::Query query(connection, QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
  query.exec();
  if (!query.next()) throw db::DbError(QStringLiteral("SELECT SYSDATE returned no row"));
  const QDateTime now = query.dateTime(QStringLiteral("Data"));
  if (!now.isValid()) throw db::DbError(QStringLiteral("SELECT SYSDATE returned no date"));
  return now;
}

bool clocksAgree(const QDateTime& server, const QDateTime& local) {
  // `msecsTo` gives server minus local. With local 10:00 and server 13:00 this is 10 800 000 ms,
  // which equals the limit and still agrees; server 13:00:01 does not.
  const qint64 serverAhead = local.msecsTo(server);
  return serverAhead <= kAllowedDifferenceMs && serverAhead >= -kAllowedDifferenceMs;
}

}  // namespace pcp::module
