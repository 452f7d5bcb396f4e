#pragma once
// Plain SQL on a plant connection for the server-side tests.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace pcp::test {

inline QSqlQuery runSql(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {}) {
  QSqlQuery query(db);
  if (!query.prepare(sql)) throw std::runtime_error(query.lastError().text().toStdString());
  for (const QVariant& value : binds) query.addBindValue(value);
  if (!query.exec()) throw std::runtime_error(query.lastError().databaseText().toStdString());
  return query;
}

// The first column of the first row; an invalid QVariant when there is none.
inline QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {}) {
  QSqlQuery query = runSql(db, sql, binds);
  return query.next() ? query.value(0) : QVariant();
}

// The database's error text, empty when the statement succeeds.
inline QString sqlError(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {}) {
  try {
    QSqlQuery query = runSql(db, sql, binds);
    while (query.next()) {
    }
    if (query.lastError().isValid()) return query.lastError().databaseText();
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

}  // namespace pcp::test

namespace pcp::test {

// A production order (with the company and line it needs) for tests of the
// server's packages; the rows use the plant tables as they are.
inline void insertPlantOrder(const QSqlDatabase& db, qint64 orderId) {
  runSql(db, QStringLiteral("INSERT OR IGNORE INTO ZELTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                            "VALUES (1, 'Frigorífico Teste')"));
  runSql(db, QStringLiteral("INSERT OR IGNORE INTO ZELTA_PCP__LINHA_PRODUCAO "
                            "(ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, TIPO_PROCESSO) "
                            "VALUES (1, 'Desossa', 1, 'D')"));
  runSql(db, QStringLiteral("INSERT INTO ZELTA_PCP__TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO) "
                            "VALUES (?, 1, 1)"),
         {orderId});
}

}  // namespace pcp::test
