/*
 * Splits SQL text into lines and cuts it at the last WHERE and ORDER BY marker lines. Queries
 * without a WHERE marker get wrapped so that a condition can always be appended.
 */
#include "framework/filter/ClauseMarkers.h"

namespace pcp::framework {

QStringList sqlLines(const QString& sql) {
  QStringList lines = sql.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  }
  return lines;
}

QString sqlText(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

int lastMarkerLine(const QStringList& lines, QLatin1StringView marker) {
  // The loop stops before index 0, so a marker on the first line is never found.
  for (qsizetype i = lines.size() - 1; i > 0; --i) {
    if (lines[i].contains(marker)) return int(i);
  }
  return -1;
}

MarkedQuery markQuery(const QString& sql) {
  MarkedQuery marked;
  QStringList lines = sqlLines(sql);
  const int orderBy = lastMarkerLine(lines, kOrderByMarker);
  if (orderBy >= 0) {
    // The ORDER BY tail is cut first, so the WHERE search only sees the lines before it.
    marked.orderTail = lines.mid(orderBy);
    lines = lines.first(orderBy);
  }
  const int where = lastMarkerLine(lines, kWhereMarker);
  if (where >= 0) {
    marked.condition = lines.mid(where);
    marked.query = lines.first(where);
    return marked;
  }
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  marked.query << QStringLiteral("SELECT * FROM (");
  marked.query += lines;
  marked.query << QStringLiteral(")");
  marked.condition << QString(kWhereMarker);
  return marked;
}

}  // namespace pcp::framework
