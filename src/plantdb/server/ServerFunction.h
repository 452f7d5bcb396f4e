#pragma once
// Registers C++ code as SQL functions of one connection. Oracle built-ins
// keep their own names; package members and procedures are registered under
// their flattened names (db/DialectNames.h), so that the dialect's
// "SELECT ZELTA__PKG_ZELTA__SET_EMPRESA(?)" reaches them. A procedure is a
// function that performs its effect and returns NULL.
//
// Every function runs on the caller's connection inside the caller's
// transaction: it may run statements on call.db(), but never BEGIN, COMMIT or
// ROLLBACK, so a rollback of the caller's work also undoes what it wrote.

#include <sqlite3.h>

#include <QString>
#include <functional>

#include "plantdb/server/Session.h"

namespace pcp::plantdb::server {

class Call {
 public:
  Call(sqlite3_context* ctx, Session& session, int argc, sqlite3_value** argv)
      : ctx_(ctx), session_(session), argc_(argc), argv_(argv) {}

  sqlite3* db() const { return session_.handle; }
  Session& session() const { return session_; }
  int argumentCount() const { return argc_; }
  sqlite3_value* value(int i) const { return argv_[i]; }
  // NULL or, as on Oracle, the empty text.
  bool isNull(int i) const;
  QString text(int i) const;
  double number(int i) const;  // throws ORA-01722 for a text that is no number
  long long integer(int i) const;

  void returnNull() const { sqlite3_result_null(ctx_); }
  void returnText(const QString& text) const;
  void returnInteger(long long value) const { sqlite3_result_int64(ctx_, value); }
  void returnNumber(double value) const;  // integral values come back as integers
  void returnValue(sqlite3_value* value) const { sqlite3_result_value(ctx_, value); }

 private:
  sqlite3_context* ctx_;
  Session& session_;
  int argc_;
  sqlite3_value** argv_;
};

using ServerFunction = std::function<void(const Call&)>;

// argumentCount -1 takes any number of arguments. A ServerError or any other
// std::exception thrown by the function becomes the statement's error.
// Throws ServerError when SQLite refuses the registration.
void registerFunction(Session& session, const QString& name, int argumentCount,
                      ServerFunction function);

// The same function for each argument count from `from` to `to`.
void registerFunctionArities(Session& session, const QString& name, int from, int to,
                             const ServerFunction& function);

// A flat name split back at its first qualifier separator:
// 'ZELTA_PCP__SQ_TABELA_PCP' -> ZELTA_PCP and SQ_TABELA_PCP (schema empty
// when there is none). qualified() is the name as the plant's server shows it.
struct FlatName {
  QString schema;
  QString object;
  QString qualified() const { return schema.isEmpty() ? object : schema + QLatin1Char('.') + object; }
};
FlatName splitFlatName(const QString& flatName);

// Registers a package member under SCHEMA__PACKAGE__MEMBER.
void registerPackageMember(Session& session, const QString& schema, const QString& package,
                           const QString& member, int argumentCount, ServerFunction function);

// Registers a standalone procedure or function under SCHEMA__NAME.
void registerSchemaRoutine(Session& session, const QString& schema, const QString& name,
                           int argumentCount, ServerFunction function);

}  // namespace pcp::plantdb::server
