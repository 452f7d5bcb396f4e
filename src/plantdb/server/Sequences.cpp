#include "plantdb/server/Sequences.h"

#include "db/DialectNames.h"
#include "plantdb/schema/SequenceKeys.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

ServerError unknownSequence(const QString& flatName) {
  return ServerError(QStringLiteral("ORA-02289: a sequência %1 não existe").arg(splitFlatName(flatName).qualified()));
}

}  // namespace

namespace {

// The key column a sequence feeds, as "MAX(column) FROM table", or empty for a
// sequence outside the schema's list. Names come from that list, never from
// outside.
QString keyColumnOfSequence(sqlite3* db, const QString& flatName) {
  for (const schema::SequenceKey& sequence : schema::sequenceKeys()) {
    if (flattenQualified(sequence.sequence).compare(flatName, Qt::CaseInsensitive) != 0) continue;
    const QString table = flattenQualified(sequence.table);
    Statement exists(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    exists.bind(1, table);
    if (!exists.step()) return {};
    return QStringLiteral("SELECT IFNULL(MAX(%1), 0) FROM %2").arg(sequence.column, table);
  }
  return {};
}

}  // namespace

long long nextSequenceValue(sqlite3* db, const QString& flatName) {
  const FlatName key = splitFlatName(flatName);
  // SQLite takes a NEXTVAL back with a rolled-back transaction, while a row
  // written after the rollback (the webhook exchange log) may already hold
  // the value: like Oracle's, a sequence of the schema's list never answers a
  // value at or below the highest key of its table.
  const QString highestKey = keyColumnOfSequence(db, flatName);
  const QString next = highestKey.isEmpty()
                           ? QStringLiteral("LAST_NUMBER + INCREMENT_BY")
                           : QStringLiteral("MAX(LAST_NUMBER + INCREMENT_BY, (%1) + 1)").arg(highestKey);
  Statement update(db, QStringLiteral("UPDATE PLANTDB_SEQUENCE SET LAST_NUMBER = %1 "
                                      "WHERE SEQUENCE_OWNER = ?1 AND SEQUENCE_NAME = ?2 RETURNING LAST_NUMBER")
                           .arg(next)
                           .toStdString());
  update.bind(1, key.schema).bind(2, key.object);
  if (!update.step()) throw unknownSequence(flatName);
  const long long value = update.integer(0);
  update.run();
  return value;
}

QString flattenQualified(const QString& qualifiedName) {
  return db::names::flatten(qualifiedName.split(QLatin1Char('.')));
}

void registerSequenceFunctions(Session& session) {
  registerFunction(session, db::names::functionName(db::names::kNextval), 1, [](const Call& call) {
    const QString name = call.text(0).trimmed().toUpper();
    const long long value = nextSequenceValue(call.db(), name);
    call.session().currentValues[name] = value;
    call.returnInteger(value);
  });
  registerFunction(session, db::names::functionName(db::names::kCurrval), 1, [](const Call& call) {
    const QString name = call.text(0).trimmed().toUpper();
    const auto& values = call.session().currentValues;
    const auto it = values.find(name);
    if (it == values.end()) {
      const FlatName key = splitFlatName(name);
      throw ServerError(
          QStringLiteral("ORA-08002: a sequência %1.CURRVAL ainda não foi definida nesta sessão")
              .arg(key.qualified()));
    }
    call.returnInteger(it->second);
  });
}

void setSequenceValue(sqlite3* db, const QString& flatName, long long lastValue) {
  const FlatName key = splitFlatName(flatName);
  Statement update(db,
                   "UPDATE PLANTDB_SEQUENCE SET LAST_NUMBER = ?3 "
                   "WHERE SEQUENCE_OWNER = ?1 AND SEQUENCE_NAME = ?2 RETURNING 1");
  update.bind(1, key.schema).bind(2, key.object).bind(3, lastValue);
  if (!update.step()) throw unknownSequence(flatName);
  update.run();
}

void advanceSequencesPastData(sqlite3* db) {
  for (const schema::SequenceKey& sequence : schema::sequenceKeys()) {
    const QString table = flattenQualified(sequence.table);
    Statement exists(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    exists.bind(1, table);
    if (!exists.step()) continue;
    // Table and column come from the schema's own list, never from outside.
    const QString sql = QStringLiteral(
                            "UPDATE PLANTDB_SEQUENCE SET LAST_NUMBER = "
                            "MAX(LAST_NUMBER, (SELECT IFNULL(MAX(%1), 0) FROM %2)) "
                            "WHERE SEQUENCE_OWNER = ?1 AND SEQUENCE_NAME = ?2")
                            .arg(sequence.column, table);
    const FlatName key = splitFlatName(flattenQualified(sequence.sequence));
    Statement update(db, sql.toStdString());
    update.bind(1, key.schema).bind(2, key.object).run();
  }
}

}  // namespace pcp::plantdb::server
