#pragma once
// The raw reading a benchmark compares a screen with: the statement the
// screen sends, as the dialect translated it, read with a plain QSqlQuery
// loop column by column.

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>
#include <QVariantMap>
#include <stdexcept>

#include "db/Connection.h"
#include "db/Query.h"

namespace pcp::bench {

struct TranslatedStatement {
  QString sql;
  QVariantList binds;
};

// The module's statement with its parameters, as sent to the database.
inline TranslatedStatement translate(const db::Connection& connection, const QString& sql, const QVariantMap& params) {
  db::Query translated(connection, sql);
  translated.bind(params);
  translated.exec();
  return {translated.raw().lastQuery(), translated.raw().boundValues()};
}

// Reads every row and column once; returns the rows read. With `keys`, also
// collects column `keyColumn` of every row (the keys a follow-up statement
// is run for).
inline int readRaw(const QSqlDatabase& db, const TranslatedStatement& statement, QVariantList* keys = nullptr,
                   int keyColumn = 0) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.prepare(statement.sql)) throw std::runtime_error(query.lastError().text().toStdString());
  for (int i = 0; i < statement.binds.size(); ++i) query.bindValue(i, statement.binds.at(i));
  if (!query.exec()) throw std::runtime_error(query.lastError().text().toStdString());
  int rows = 0;
  const int columns = query.record().count();
  while (query.next()) {
    for (int column = 0; column < columns; ++column) {
      QVariant value = query.value(column);
      benchmark::DoNotOptimize(value);
    }
    if (keys) keys->append(query.value(keyColumn));
    ++rows;
  }
  return rows;
}

}  // namespace pcp::bench
