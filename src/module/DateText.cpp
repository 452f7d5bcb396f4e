#include "module/DateText.h"

#include <QRegularExpression>

#include "db/DisplayFormat.h"

namespace pcp::module {

QString dateText(const QDate& date) {
  return date.isValid() ? date.toString(QLatin1String(kDateFormat)) : QString();
}

QString dateTimeText(const QDateTime& dateTime) {
  return dateTime.isValid() ? dateTime.toString(QLatin1String(kDateTimeFormat)) : QString();
}

// The day and month read as every typed date is read (DisplayFormat); the
// year must be four plain digits: Qt's "yyyy" would also take a sign ("-2024").
QDate dateFromText(const QString& text) {
  static const QRegularExpression fourDigitYear(QStringLiteral(R"(/\d{4}$)"));
  const QString typed = text.trimmed();
  if (!fourDigitYear.match(typed).hasMatch()) return {};
  return db::display::parseDate(typed).value_or(QDate());
}

}  // namespace pcp::module
