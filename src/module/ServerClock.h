#pragma once
// The database server's clock, the module's only "now", and the one rule that
// compares it with the workstation's.

#include <QDateTime>

#include "db/Connection.h"

namespace pcp::module {

// The server's date and time (SYSDATE). Throws DbError.
QDateTime dataHoraServidor(const db::Connection& connection);

// The modal scheduling screen opens only when the two clocks are at most
// 0.125 day (3 hours) apart, either way; exactly 3 hours still agrees.
bool clocksAgree(const QDateTime& server, const QDateTime& local);

}  // namespace pcp::module
