/*
 * Takes the session parameter rows whose NAME begins with the prefix and returns them as
 * NAME=VALUE lines in N_VALUE order. It then deletes the same rows, so a second call finds none.
 * `ConnectionParameters::value` looks a name up in such lines.
 */
#include "module/SessionParameters.h"

#include "db/Query.h"

namespace pcp::module {

namespace {

// A prefix compare rather than LIKE: LIKE would need escaping for names with
// '%' or '_', and SQLite's LIKE ignores letter case.
const QString kPrefixCondition = QStringLiteral("SUBSTR(NAME, 1, LENGTH(:PREFIX)) = :PREFIX");

QString prefix() { return QString::fromLatin1(kSessionParameterPrefix); }

}  // namespace

QStringList takeSessionParameters(const db::Connection& connection) {
  db::Query rows(connection, QStringLiteral("SELECT NAME, C_VALUE FROM ZELTA.ZELTA_SESSION WHERE ") +
                                 kPrefixCondition + QStringLiteral(" ORDER BY N_VALUE"));
  // The named parameter PREFIX appears twice in the condition; a single bind serves both places.
  rows.bind(QStringLiteral("PREFIX"), prefix()).exec();
  QStringList lines;
  while (rows.next()) {
    QString name = rows.text(QStringLiteral("NAME"));
    // For example, NAME "*BDE*SERVER" with C_VALUE "plant" becomes the line "SERVER=plant".
    lines << name.remove(prefix()) + QLatin1Char('=') + rows.text(QStringLiteral("C_VALUE"));
  }
  // The delete runs only after every row has been read. If the select throws, nothing is deleted.
  db::Query::execute(connection, QStringLiteral("DELETE FROM ZELTA.ZELTA_SESSION WHERE ") + kPrefixCondition,
                     {{QStringLiteral("PREFIX"), prefix()}});
  return lines;
}

QString ConnectionParameters::value(const QString& name) const {
  for (const QString& line : lines_) {
    // The line is split at its first '=', so a value may itself contain '='; "Server=a=b" looked
    // up as "SERVER" yields "a=b". Lines without '=' are skipped.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals >= 0 && QStringView(line).left(equals).compare(name, Qt::CaseInsensitive) == 0) {
      return line.mid(equals + 1);
    }
  }
  return {};
}

}  // namespace pcp::module
