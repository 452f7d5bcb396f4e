/*
 * Bridges SQLite's C callback interface to C++ functions that receive a Call. Each registration
 * allocates a Registration holding the session and the function. SQLite keeps it as user data,
 * passes it to dispatch on every call, and frees it through destroy when the function is replaced
 * or the connection closes. Call reads arguments with Oracle's null and number rules and writes
 * results back through the SQLite context.
 */
#include "plantdb/server/ServerFunction.h"

#include <cmath>

#include "db/DialectNames.h"
#include "plantdb/server/OracleValues.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

struct Registration {
  Session* session;
  ServerFunction function;
};

// Catching here keeps C++ exceptions out of SQLite's C frames. The -1 makes SQLite read the
// message up to its terminating NUL.
void dispatch(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto* registration = static_cast<Registration*>(sqlite3_user_data(ctx));
  try {
    registration->function(Call(ctx, *registration->session, argc, argv));
  } catch (const std::exception& error) {
    sqlite3_result_error(ctx, error.what(), -1);
  }
}

void destroy(void* data) { delete static_cast<Registration*>(data); }

}  // namespace

bool Call::isNull(int i) const { return isOracleNull(argv_[i]); }

QString Call::text(int i) const { return oracleText(argv_[i]); }

double Call::number(int i) const { return oracleNumber(argv_[i]); }

// Rounds half away from zero after the Oracle number conversion: 2.5 gives 3 and -2.5 gives -3.
long long Call::integer(int i) const { return static_cast<long long>(std::llround(number(i))); }

void Call::returnText(const QString& text) const { resultText(ctx_, text); }

void Call::returnNumber(double value) const { resultNumber(ctx_, value); }

void registerFunction(Session& session, const QString& name, int argumentCount,
                      ServerFunction function) {
  auto* registration = new Registration{&session, std::move(function)};
  const QByteArray utf8 = name.toUtf8();
  // On failure SQLite calls destroy itself.
  const int rc = sqlite3_create_function_v2(session.handle, utf8.constData(), argumentCount,
                                            SQLITE_UTF8, registration, &dispatch, nullptr, nullptr,
                                            &destroy);
  if (rc != SQLITE_OK) {
    throw ServerError(QStringLiteral("cannot register %1: %2")
                          .arg(name, QString::fromUtf8(sqlite3_errmsg(session.handle))));
  }
}

void registerFunctionArities(Session& session, const QString& name, int from, int to,
                             const ServerFunction& function) {
  // Each arity is a separate registration with its own copy of the function. A failure part way
  // through leaves the lower arities registered.
  for (int arity = from; arity <= to; ++arity) registerFunction(session, name, arity, function);
}

FlatName splitFlatName(const QString& flatName) {
  const QString separator = db::names::functionName(db::names::kQualifierSeparator);
  const QString upper = flatName.trimmed().toUpper();
  const qsizetype at = upper.indexOf(separator);
  // The input is trimmed and upper-cased first. A name without the separator, or one that starts
  // with it, stays whole as the object with an empty schema.
  if (at <= 0) return {QString(), upper};
  return {upper.left(at), upper.mid(at + separator.size())};
}

void registerPackageMember(Session& session, const QString& schema, const QString& package,
                           const QString& member, int argumentCount, ServerFunction function) {
  registerFunction(session, db::names::flatten(schema, package, member), argumentCount,
                   std::move(function));
}

void registerSchemaRoutine(Session& session, const QString& schema, const QString& name,
                           int argumentCount, ServerFunction function) {
  registerFunction(session, db::names::flatten(schema, name), argumentCount, std::move(function));
}

}  // namespace pcp::plantdb::server
