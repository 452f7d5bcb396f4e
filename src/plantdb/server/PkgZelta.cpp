/*
 * Registers the ZELTA.PKG_ZELTA members on a session. SET_EMPRESA and GET_EMPRESA share the
 * session's company value, which lasts between calls until it is set again or cleared. The three
 * GET_NO_* members look up one permission column for the session's user name. SET_NLS_PARAMETERS
 * only returns Null.
 */
#include "plantdb/server/Packages.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

const QString kZelta = QStringLiteral("ZELTA");
const QString kPkgZelta = QStringLiteral("PKG_ZELTA");

// The permission column comes from the fixed list below, never from outside.
void permission(const Call& call, const char* column) {
  const auto& user = call.session().userName;
  // Without a user name in the session, Null is returned before any query runs.
  if (!user) return call.returnNull();
  Statement select(call.db(), QStringLiteral("SELECT %1 FROM PLANTDB_USER_PERMISSION WHERE USER_NAME = ?1")
                                  .arg(QLatin1String(column))
                                  .toStdString());
  select.bind(1, *user);
  // A missing row for the user and a Null column both answer Null, so callers cannot tell the two
  // apart.
  if (!select.step() || select.isNull(0)) return call.returnNull();
  call.returnInteger(select.integer(0));
}

}  // namespace

void registerPkgZelta(Session& session) {
  registerPackageMember(session, kZelta, kPkgZelta, QStringLiteral("SET_EMPRESA"), 1, [](const Call& call) {
    auto& company = call.session().company;
    // A Null argument clears the company, so a later GET_EMPRESA answers Null.
    if (call.isNull(0)) {
      company.reset();
    } else {
      company = call.number(0);
    }
    call.returnNull();
  });
  registerPackageMember(session, kZelta, kPkgZelta, QStringLiteral("GET_EMPRESA"), 0, [](const Call& call) {
    const auto& company = call.session().company;
    return company ? call.returnNumber(*company) : call.returnNull();
  });
  // These literals are the only text ever put into the column slot of permission's query.
  registerPackageMember(session, kZelta, kPkgZelta, QStringLiteral("GET_NO_INSERT"), 0,
                        [](const Call& call) { permission(call, "NO_INSERT"); });
  registerPackageMember(session, kZelta, kPkgZelta, QStringLiteral("GET_NO_UPDATE"), 0,
                        [](const Call& call) { permission(call, "NO_UPDATE"); });
  registerPackageMember(session, kZelta, kPkgZelta, QStringLiteral("GET_NO_DELETE"), 0,
                        [](const Call& call) { permission(call, "NO_DELETE"); });
  // Language, number and date formats are fixed on this server.
  registerSchemaRoutine(session, kZelta, QStringLiteral("SET_NLS_PARAMETERS"), 0,
                        [](const Call& call) { call.returnNull(); });
}

}  // namespace pcp::plantdb::server
