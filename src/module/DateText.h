#pragma once
// How the module writes and reads dates as text: day/month/four-digit year
// ("05/03/2024"). Every message that quotes a date, and every parameter built
// from text, goes through these. The module runs inside the host's process,
// so it never changes the process-wide locale to get this format.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace pcp::module {

inline constexpr auto kDateFormat = "dd/MM/yyyy";
inline constexpr auto kDateTimeFormat = "dd/MM/yyyy hh:mm:ss";

QString dateText(const QDate& date);              // "05/03/2024"; empty for a null date
QString dateTimeText(const QDateTime& dateTime);  // "05/03/2024 14:07:09"
// A date typed as dd/mm/yyyy (one-digit day or month accepted); invalid
// QDate when the text is no such date.
QDate dateFromText(const QString& text);

}  // namespace pcp::module
