#pragma once
// The two marker lines that mark where a screen query's generated condition
// and ordering go. Screens write them into their SQL; the filter builder and
// the title-click ordering rewrite only the lines after them:
//
//   SELECT * FROM (SELECT ... FROM ... WHERE <the screen's own condition>)
//   /* Clausula WHERE */
//   WHERE (<generated condition>)
//   /* Clausula ORDER BY */
//   ORDER BY "<field>"
//
// The text before the WHERE marker is a complete query without an outer
// WHERE clause of its own.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace pcp::framework {

inline constexpr QLatin1StringView kWhereMarker{"/* Clausula WHERE */"};
inline constexpr QLatin1StringView kOrderByMarker{"/* Clausula ORDER BY */"};

// SQL text as the list of lines the markers live on ("\r\n" or "\n").
QStringList sqlLines(const QString& sql);
QString sqlText(const QStringList& lines);

// The index of the last line containing the marker; -1 when there is none. A
// marker on the first line does not count.
int lastMarkerLine(const QStringList& lines, QLatin1StringView marker);

// A query cut at its markers: the complete query, the generated condition
// (what follows the WHERE marker, the marker line included) and the ordering
// tail (from the ORDER BY marker line to the end).
struct MarkedQuery {
  QStringList query;
  QStringList condition;
  QStringList orderTail;

  QStringList lines() const { return query + condition + orderTail; }
};

// Cuts sql at its markers. A query without a WHERE marker (any query, a
// UNION with its own ORDER BY included) becomes "SELECT * FROM (<query>)" and
// gets the marker, so a condition can always follow it.
MarkedQuery markQuery(const QString& sql);

}  // namespace pcp::framework
