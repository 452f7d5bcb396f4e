/*
 * Supports statement-fault sweeps against a SQLite database. FailNthStatement installs a check on
 * a connection through db::setStatementCheck; the check counts each statement and throws on the
 * chosen one. snapshotDatabase captures table contents, and describeDifference explains a mismatch
 * between two snapshots. sweepStatementFaults ties these together: it counts the statements of a
 * fault-free run, then reruns the command once per statement with that statement failing, calling
 * arrange before every run and verify after each failing one.
 */
#include "support/StatementFaults.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <stdexcept>

#include "db/DbError.h"
#include "db/StatementFaults.h"

namespace pcp::test {

FailNthStatement::FailNthStatement(const db::Connection& connection, int n) : connection_(connection) {
  // The check holds copies of the shared counters, so seen() and failedStatement() read what it
  // writes. The count is incremented before the comparison, so the first statement counts as 1 and
  // n = 0 never matches, which makes it count only.
  db::setStatementCheck(connection_, [n, seen = seen_, failed = failed_](const QString& sql) {
    if (++*seen != n) return;
    *failed = sql;
    throw db::DbError(QStringLiteral("ORA-20999: falha provocada no comando %1").arg(n), sql);
  });
}

// Setting an empty check removes this one, so later statements on the connection are neither
// counted nor failed.
FailNthStatement::~FailNthStatement() { db::setStatementCheck(connection_, {}); }

QStringList defaultLeftOutTables() {
  return {QStringLiteral("ZELTA__LOG_ZELTA"), QStringLiteral("ZELTA_MAT__INTEGRACAO_LOG"),
          QStringLiteral("ZELTA_MAT__INTEGRACAO_RECURSO"), QStringLiteral("PLANTDB_SEQUENCE")};
}

namespace {

QSqlQuery run(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(sql)) throw std::runtime_error(("snapshot: " + query.lastError().text() + " in " + sql).toStdString());
  return query;
}

QString rowText(const QVariantList& row) {
  QStringList cells;
  for (const QVariant& value : row) cells << (value.isNull() ? QStringLiteral("NULL") : value.toString());
  return cells.join(QStringLiteral(" | "));
}

// Double quotes inside the name are doubled, so any table name reads as a single identifier.
QString quoted(const QString& name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

}  // namespace

DatabaseSnapshot snapshotDatabase(const QSqlDatabase& db, const QStringList& leftOut) {
  DatabaseSnapshot snapshot;
  // The temp schema is read as well, so a temporary table that a command leaves behind shows up as
  // a difference.
  for (const QString& schema : {QStringLiteral("main"), QStringLiteral("temp")}) {
    QStringList names;
    QSqlQuery list = run(db, QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name").arg(schema));
    while (list.next()) names << list.value(0).toString();
    for (const QString& name : names) {
      if (leftOut.contains(name, Qt::CaseInsensitive)) continue;
      // The map entry is created before reading, so a table with no rows is still listed, as
      // empty.
      QList<QVariantList>& rows = snapshot.tables[schema + QLatin1Char('.') + name];
      QSqlQuery read = run(db, QStringLiteral("SELECT * FROM %1.%2").arg(schema, quoted(name)));
      const int columns = read.record().count();
      while (read.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) row << read.value(c);
        rows << row;
      }
      // By content, so a row deleted and put back by a rollback compares equal
      // whatever its new rowid.
      std::sort(rows.begin(), rows.end(), [](const QVariantList& a, const QVariantList& b) { return rowText(a) < rowText(b); });
    }
  }
  return snapshot;
}

QString describeDifference(const DatabaseSnapshot& before, const DatabaseSnapshot& after) {
  QStringList lines;
  for (const auto& [table, rows] : before.tables) {
    const auto found = after.tables.find(table);
    if (found == after.tables.end()) {
      lines << QStringLiteral("%1: gone").arg(table);
      continue;
    }
    if (found->second == rows) continue;
    lines << QStringLiteral("%1: %2 rows before, %3 after").arg(table).arg(rows.size()).arg(found->second.size());
    // Rows are compared by position in their sorted order, and only the first differing pair is
    // shown. Example: with 3 rows before and 2 after, and the first two equal, this prints row 2
    // before as its text and row 2 after as (none).
    for (qsizetype i = 0; i < std::max(rows.size(), found->second.size()); ++i) {
      const QString was = i < rows.size() ? rowText(rows.at(i)) : QStringLiteral("(none)");
      const QString is = i < found->second.size() ? rowText(found->second.at(i)) : QStringLiteral("(none)");
      if (was == is) continue;
      lines << QStringLiteral("  row %1 before: %2").arg(i).arg(was) << QStringLiteral("  row %1 after:  %2").arg(i).arg(is);
      break;
    }
  }
  for (const auto& [table, rows] : after.tables) {
    // Tables present only afterwards are listed after every table of the before snapshot.
    if (!before.tables.count(table)) lines << QStringLiteral("%1: new, %2 rows").arg(table).arg(rows.size());
  }
  return lines.join(QLatin1Char('\n'));
}

int sweepStatementFaults(const db::Connection& connection, const std::function<void()>& arrange,
                         const std::function<void()>& command,
                         const std::function<void(int statement, const QString& failedSql)>& verify) {
  arrange();
  int statements = 0;
  {
    // n = 0 arms a counter only. Its scope ends before the loop, so its check is gone before the
    // next one is set.
    FailNthStatement counter(connection, 0);
    command();
    statements = counter.seen();
  }
  for (int n = 1; n <= statements; ++n) {
    // arrange runs before every faulted run as well as before the counting run, so each run starts
    // from the same state.
    arrange();
    QString failedSql;
    {
      FailNthStatement fault(connection, n);
      try {
        command();
      } catch (const std::exception&) {
        // A command guard shows and swallows the error; the run's result is what verify reads.
      }
      // Read before the fault goes out of scope; it is empty when the run stopped before reaching
      // statement n.
      failedSql = fault.failedStatement();
    }
    verify(n, failedSql);
  }
  return statements;
}

}  // namespace pcp::test
