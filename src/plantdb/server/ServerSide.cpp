/*
 * Installs the Oracle-like server side on a SQLite connection and exposes the wrappers the host
 * calls. installOn creates the connection's Session, whose lifetime is tied to a marker function.
 * It then registers every function group on that session and finally creates the per-connection
 * temporary tables. The same routine runs on demand for a Qt connection or automatically for each
 * connection SQLite opens. The remaining functions resolve the raw handle behind a QSqlDatabase
 * and forward to the server namespace.
 */
#include "plantdb/server/ServerSide.h"

#include "plantdb/server/OracleBuiltins.h"
#include "plantdb/server/Packages.h"
#include "plantdb/server/Sequences.h"
#include "plantdb/server/ServerClock.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Session.h"

namespace pcp::plantdb {

using namespace server;

namespace {

// The session lives as long as this marker function: SQLite frees it when the
// connection closes (or when the server side is installed again).
void deleteSession(void* session) { delete static_cast<Session*>(session); }

void installedMarker(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_int(ctx, 1); }

// On a reinstall, the new Session takes over the registry entry in its constructor. Replacing the
// marker then deletes the old Session, whose destructor leaves the new entry alone. If the
// registration fails, SQLite runs deleteSession itself before the throw.
Session& createSession(sqlite3* handle) {
  auto* session = new Session(handle);
  const int rc = sqlite3_create_function_v2(handle, "PLANTDB_SERVER_SIDE", 0, SQLITE_UTF8, session,
                                            &installedMarker, nullptr, nullptr, &deleteSession);
  if (rc != SQLITE_OK) throw ServerError(std::string(sqlite3_errmsg(handle)));
  return *session;
}

// IF NOT EXISTS lets a second install on the same connection succeed. TEMP keeps the rows private
// to the connection.
void createSessionTables(sqlite3* handle) {
  execute(handle,
          "CREATE TEMP TABLE IF NOT EXISTS ZELTA__ZELTA_SESSION "
          "(NAME TEXT, C_VALUE TEXT, N_VALUE NUMERIC)");
  execute(handle,
          "CREATE TEMP TABLE IF NOT EXISTS ZELTA__CLAUSULA_IN "
          "(CHAVE NUMERIC NOT NULL, NUMERO NUMERIC, DATA TEXT, CARACTER TEXT)");
  execute(handle, "CREATE INDEX IF NOT EXISTS temp.IX_CLAUSULA_IN_CHAVE ON ZELTA__CLAUSULA_IN (CHAVE)");
}

void installOn(sqlite3* handle) {
  // The session comes first because every register call below needs it. Any throw stops the
  // install, with the earlier groups already registered.
  Session& session = createSession(handle);
  registerClockFunctions(session);
  registerUserFunctions(session);
  registerSequenceFunctions(session);
  registerOracleBuiltins(session);
  registerOracleConversions(session);
  registerPkgZelta(session);
  registerPkgErro(session);
  registerPkgInconsistenciaContabil(session);
  registerPkgHistoricoHoras(session);
  registerPkgOrdemVenda(session);
  registerPkgTabelaPcp(session);
  registerPkgTabelaPcpCustomerOrder(session);
  registerPkgTabelaPcpCopy(session);
  registerPkgLoteAbate(session);
  registerHourConversions(session);
  registerPkgOrdemVendaPagamento(session);
  registerPkgParametros(session);
  createSessionTables(handle);
}

int installOnNewConnection(sqlite3* handle, char** errorMessage, const sqlite3_api_routines*) {
  try {
    installOn(handle);
    return SQLITE_OK;
  } catch (const std::exception& error) {
    *errorMessage = sqlite3_mprintf("%s", error.what());
    return SQLITE_ERROR;
  }
}

}  // namespace

void installServerSide(QSqlDatabase& db) { installOn(sqliteHandle(db)); }

void installServerSideOnNewConnections() {
  // SQLite's entry-point type is declared without arguments; it calls it
  // with the extension signature above.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installOnNewConnection));
}

void setServerClockOffset(QSqlDatabase& db, qint64 seconds) {
  server::setServerClockOffset(sqliteHandle(db), seconds);
}

void setServerClock(QSqlDatabase& db, const QDateTime& now) {
  // Example: with the current time at 10:00:00, a target of 12:30:00 stores an offset of 9000
  // seconds. A fixed time that is still set keeps precedence over this offset.
  setServerClockOffset(db, QDateTime::currentDateTime().secsTo(now));
}

QDateTime serverClock(QSqlDatabase& db) { return serverNow(sqliteHandle(db)); }

void fixServerClock(QSqlDatabase& db, const QDateTime& at) { server::fixServerClock(sqliteHandle(db), at); }

void releaseServerClock(QSqlDatabase& db) { server::releaseServerClock(sqliteHandle(db)); }

void setSequenceValue(QSqlDatabase& db, const QString& flatName, qint64 lastValue) {
  server::setSequenceValue(sqliteHandle(db), flatName, lastValue);
}

void advanceSequencesPastData(QSqlDatabase& db) { server::advanceSequencesPastData(sqliteHandle(db)); }

void createUser(QSqlDatabase& db, const QString& name, const QString& password, qint64 id,
                const UserOptions& options) {
  server::createUser(sqliteHandle(db), name, password, id, options);
}

void logIn(QSqlDatabase& db, const QString& name, const QString& password) {
  server::logIn(sqliteHandle(db), name, password);
}

bool credentialsValid(QSqlDatabase& db, const QString& name, const QString& password) {
  return server::credentialsValid(sqliteHandle(db), name, password);
}

void setUserPermissions(QSqlDatabase& db, const QString& name, const UserPermissions& permissions) {
  server::setUserPermissions(sqliteHandle(db), name, permissions);
}

}  // namespace pcp::plantdb
