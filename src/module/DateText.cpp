#include "module/DateText.h"

namespace pcp::module {

QString dateText(const QDate& date) {
  return date.isValid() ? date.toString(QLatin1String(kDateFormat)) : QString();
}

QString dateTimeText(const QDateTime& dateTime) {
  return dateTime.isValid() ? dateTime.toString(QLatin1String(kDateTimeFormat)) : QString();
}

QDate dateFromText(const QString& text) {
  return QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
}

}  // namespace pcp::module
