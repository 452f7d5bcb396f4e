#pragma once
// How values are shown and typed on every screen: pt-BR numbers ("1.234,56")
// and dd/MM/yyyy dates, whatever locale the workstation runs under.
//
// Number masks follow the plant's convention:
//   "0"   a digit that is always shown      "#"  a digit shown when needed
//   ","   anywhere before the decimal point: group thousands with "."
//   "."   the decimal point, shown as ","
// Text before the first and after the last placeholder is kept as is. So
// ",0" -> "1.235", ",0.000" -> "1.234,560", "0.00" -> "1234,56",
// "#,##0.0#" -> "1.234,5". An empty mask shows the number as it is, with a
// decimal comma and no grouping.
//
// Date and date-time fields take a Qt date format as their mask
// ("dd/MM/yyyy"); empty means dd/MM/yyyy or dd/MM/yyyy hh:mm:ss.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "db/FieldType.h"

namespace pcp::db::display {

inline constexpr QLatin1StringView kDateFormat{"dd/MM/yyyy"};
inline constexpr QLatin1StringView kDateTimeFormat{"dd/MM/yyyy hh:mm:ss"};

QString formatNumber(double value, const QString& mask = {});
QString formatDate(const QDate& date);
QString formatDateTime(const QDateTime& dateTime, const QString& mask = {});

// The text a grid or an edit shows for a typed value. Null shows as "".
// Flags show as "0"/"1" (grids draw them as tick boxes instead).
QString formatValue(const QVariant& value, FieldType type, const QString& mask = {});

// Typed text back to values. nullopt when the text does not read as one.
// Numbers: "1.234,5", "1234,5", "-12", "1.234" (dots must group by three).
// Dates: d/M/yyyy (also d/M/yy, read as 20yy). Date-times: a date followed by
// hh:mm or hh:mm:ss, or a date alone (midnight).
std::optional<double> parseNumber(const QString& text);
std::optional<QDate> parseDate(const QString& text);
std::optional<QDateTime> parseDateTime(const QString& text);

// The number as a qlonglong when it is whole and fits one; nullopt for a
// fraction, a number past the 64-bit range, or no number at all.
std::optional<qlonglong> asWholeNumber(double value);

// Typed text to a value of the declared type: blank text is Null; nullopt
// when the text does not read as that type.
std::optional<QVariant> parseValue(const QString& text, FieldType type);

}  // namespace pcp::db::display
