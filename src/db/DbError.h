#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace pcp::db {

// A statement the database refused, or a construct the dialect cannot carry.
// what() is the database's own text, so the error box can have it worded.
class DbError : public std::runtime_error {
 public:
  explicit DbError(const QString& databaseText, const QString& sql = {})
      : std::runtime_error(databaseText.toStdString()), databaseText_(databaseText), sql_(sql) {}
  const QString& databaseText() const { return databaseText_; }
  const QString& sql() const { return sql_; }

 private:
  QString databaseText_;
  QString sql_;
};

// The error for a statement the database refused: the database's own text
// when it gave one, else the driver's.
inline DbError databaseError(const QSqlError& error, const QString& sql) {
  return DbError(error.databaseText().isEmpty() ? error.text() : error.databaseText(), sql);
}

// A modify or delete of a cached update that touched no row.
class StaleRowError : public DbError {
 public:
  StaleRowError() : DbError(QStringLiteral("Registro alterado ou excluído por outro usuário.")) {}
};

}  // namespace pcp::db
