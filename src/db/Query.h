#pragma once
// One statement in the module's Oracle SQL, translated by the connection's
// dialect, with named parameters bound by value (never spliced into text).

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FieldType.h"

namespace pcp::db {

class Query {
 public:
  // sql: Oracle text with :NAME parameters (names case-insensitive; :1 works).
  // An anonymous block "BEGIN a.b(:x); c.d(:y); END;" runs its calls in order.
  Query(const Connection& connection, const QString& sql);

  // Binds by parameter name, with or without the colon, any case. Binding a
  // name the statement does not have is ignored; a parameter left unbound is
  // Null.
  Query& bind(const QString& name, const QVariant& value);
  Query& bind(const QVariantMap& values);

  // Runs the statement. Throws DbError with the database's text.
  void exec();

  bool next();
  bool isNull(const QString& column) const;
  QVariant value(const QString& column) const;  // raw, column name any case
  QVariant value(int index) const;
  QVariant value(const QString& column, FieldType type) const;
  QString text(const QString& column) const;
  double number(const QString& column) const;   // Null -> 0
  qlonglong integer(const QString& column) const;  // Null -> 0
  QDate date(const QString& column) const;
  QDateTime dateTime(const QString& column) const;

  QStringList columnNames() const;
  int rowsAffected() const;

  // One-shot helpers.
  static int execute(const Connection& c, const QString& sql, const QVariantMap& binds = {});
  static QVariant scalar(const Connection& c, const QString& sql, const QVariantMap& binds = {});
  // A statement that must carry a secret as text (Oracle names a role's
  // password as an identifier, never as a bind value). It is translated
  // afresh, never kept in the connection's translation cache, and a failure
  // is a DbError whose SQL is shownSql and whose text has the secret blanked.
  static void executeWithSecret(const Connection& c, const QString& sql, const QString& secret,
                                const QString& shownSql);

  QSqlQuery& raw() { return query_; }

 private:
  DbError failure(const QSqlError& error) const;
  DbError secretFailure(QString databaseText) const;

  Connection connection_;
  QString sql_;
  bool carriesSecret_ = false;  // set only by executeWithSecret
  QString secret_;
  QString shownSql_;  // the SQL an error names: sql_ unless it carries a secret
  QVariantMap binds_;  // keys upper case, no colon
  QSqlQuery query_;
  QHash<QString, int> columnIndex_;  // upper-case column name -> index
  int rowsAffected_ = 0;
};

}  // namespace pcp::db
