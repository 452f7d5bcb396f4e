/*
 * Implements Oracle's date and number conversion functions as SQLite functions. Each handler reads
 * its arguments from a Call and returns NULL when the first argument is NULL. Dates come back as
 * ISO text from OracleDate::iso, so later calls can read them again with parseIsoDate. A
 * non-numeric argument that parses as ISO text takes the date path, and every other value takes
 * the number path. Mask work is passed on to formatDate, parseDate, formatNumber and
 * parseMaskedNumber, and rejected input surfaces as ServerError with an ORA- text.
 */
#include <cmath>

#include "plantdb/server/OracleBuiltins.h"
#include "plantdb/server/OracleFormat.h"
#include "plantdb/server/OracleValues.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

// The session's NLS_DATE_FORMAT: a date text without a mask is read this way
// when it is not ISO.
const QString kSessionDateFormat = QStringLiteral("DD/MM/YYYY HH24:MI:SS");

// Resets every part below the unit named by format to its lowest value, and sets the time to
// midnight except for the HH and MI units. The format is trimmed and upper-cased first, and an
// empty format truncates to the day, as TRUNC without a second argument does. Any unit not listed
// throws ORA-01898.
OracleDate truncateDate(OracleDate value, const QString& format) {
  const QString unit = format.trimmed().toUpper();
  const QTime midnight(0, 0, 0);
  if (unit.isEmpty() || unit == QLatin1String("DD") || unit == QLatin1String("DDD") ||
      unit == QLatin1String("J")) {
    return {value.date, midnight};
  }
  if (unit == QLatin1String("MM") || unit == QLatin1String("MON") || unit == QLatin1String("MONTH") ||
      unit == QLatin1String("RM")) {
    return {QDate(value.date.year(), value.date.month(), 1), midnight};
  }
  if (unit == QLatin1String("YYYY") || unit == QLatin1String("YEAR") || unit == QLatin1String("YYY") ||
      unit == QLatin1String("YY") || unit == QLatin1String("Y") || unit == QLatin1String("SYYYY") ||
      unit == QLatin1String("SYEAR")) {
    return {QDate(value.date.year(), 1, 1), midnight};
  }
  if (unit == QLatin1String("Q")) {
    // Maps each month to the first month of its quarter: August (8) gives (7/3)*3+1 = 7, which is
    // July.
    return {QDate(value.date.year(), (value.date.month() - 1) / 3 * 3 + 1, 1), midnight};
  }
  // Qt numbers weekdays from Monday 1 to Sunday 7, so % 7 makes Sunday 0. A Wednesday (3) steps
  // back three days to the Sunday before it, and a Sunday stays where it is.
  if (unit == QLatin1String("D") || unit == QLatin1String("DY") || unit == QLatin1String("DAY")) {
    // The plants' territory starts the week on Sunday.
    return {value.date.addDays(-(value.date.dayOfWeek() % 7)), midnight};
  }
  // IW weeks start on Monday: a Monday (1) stays, and a Sunday (7) goes back six days.
  if (unit == QLatin1String("IW")) return {value.date.addDays(1 - value.date.dayOfWeek()), midnight};
  if (unit == QLatin1String("HH") || unit == QLatin1String("HH24") || unit == QLatin1String("HH12")) {
    return {value.date, QTime(value.time.hour(), 0, 0)};
  }
  if (unit == QLatin1String("MI")) return {value.date, QTime(value.time.hour(), value.time.minute(), 0)};
  throw ServerError(QStringLiteral("ORA-01898: muitas especificações de precisão: '%1'").arg(format));
}

// Truncation on the decimal text, so TRUNC(2.3, 1) is 2.3 and not 2.2999.
double truncateNumber(double value, int places) {
  // Works on the decimal text of the magnitude and puts the sign back at the end, so truncation
  // goes toward zero for both signs.
  QString text = numberText(std::fabs(value));
  QString integer = text.section(QLatin1Char('.'), 0, 0);
  QString fraction = text.section(QLatin1Char('.'), 1, 1);
  if (places >= 0) {
    fraction.truncate(places);
  } else {
    // Negative places also zero that many integer digits from the right, capped at the integer's
    // length. For TRUNC(-123.456, -1), "123" becomes "120" and the result is -120; with -5 every
    // digit becomes 0.
    fraction.clear();
    const qsizetype zeros = std::min<qsizetype>(-places, integer.size());
    for (qsizetype k = integer.size() - zeros; k < integer.size(); ++k) integer[k] = QLatin1Char('0');
  }
  // The appended '0' keeps the text a valid number when the fraction is empty, so "120." plus "0"
  // reads as 120.
  const double magnitude = (integer + QLatin1Char('.') + fraction + QLatin1Char('0')).toDouble();
  return value < 0 ? -magnitude : magnitude;
}

void trunc(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  const bool hasFormat = call.argumentCount() > 1 && !call.isNull(1);
  // Only a non-numeric argument that parses as ISO text is truncated as a date, with a missing or
  // NULL format meaning the day. Everything else is read through call.number below.
  if (!isNumeric(call.value(0))) {
    if (const auto date = parseIsoDate(call.text(0))) {
      return call.returnText(truncateDate(*date, hasFormat ? call.text(1) : QString()).iso());
    }
  }
  // For numbers the second argument is the count of places, cast toward zero, so 1.9 keeps one
  // place. A missing or NULL count means 0.
  const int places = hasFormat ? static_cast<int>(call.number(1)) : 0;
  call.returnNumber(truncateNumber(call.number(0), places));
}

void addMonths(const Call& call) {
  if (call.isNull(0) || call.isNull(1)) return call.returnNull();
  const OracleDate start = oracleDate(call.value(0));
  // Fractional month counts are cut toward zero, so 1.7 adds one month and -1.7 subtracts one.
  const auto months = static_cast<int>(std::trunc(call.number(1)));
  OracleDate result{start.date.addMonths(months), start.time};  // clamps to the month's end
  // A start on the last day of its month moves to the last day of the target month, so the end of
  // February plus one month is the end of March and not the 28th. Other days keep their number
  // unless addMonths clamped them, and the time of day is kept.
  if (start.date.day() == start.date.daysInMonth()) {
    result.date.setDate(result.date.year(), result.date.month(), result.date.daysInMonth());
  }
  call.returnText(result.iso());
}

void lastDay(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  OracleDate value = oracleDate(call.value(0));
  // Only the day changes; the time of day of the argument is kept.
  value.date.setDate(value.date.year(), value.date.month(), value.date.daysInMonth());
  call.returnText(value.iso());
}

// Reads the optional NLS argument at index. An absent or NULL argument gives the defaults '.' and
// ',', while a malformed text throws from parseNlsNumeric.
NumericCharacters nlsArgument(const Call& call, int index) {
  return call.argumentCount() > index && !call.isNull(index) ? parseNlsNumeric(call.text(index))
                                                             : NumericCharacters{};
}

void toChar(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  // Without a mask the argument is returned as its text form, with no date or number formatting
  // applied.
  if (call.argumentCount() < 2 || call.isNull(1)) return call.returnText(call.text(0));
  const QString mask = call.text(1);
  if (!isNumeric(call.value(0))) {
    if (const auto date = parseIsoDate(call.text(0))) return call.returnText(formatDate(*date, mask));
  }
  call.returnText(formatNumber(call.number(0), mask, nlsArgument(call, 2)));
}

void toDate(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  const QString text = call.text(0);
  const bool hasMask = call.argumentCount() > 1 && !call.isNull(1);
  // Without a mask, ISO text is tried first and anything else must follow kSessionDateFormat.
  // Because parseDate allows the input to stop early, a text with only the day, month and year
  // also passes.
  if (!hasMask) {
    if (const auto iso = parseIsoDate(text)) return call.returnText(iso->iso());
    return call.returnText(parseDate(text, kSessionDateFormat).iso());
  }
  // A masked parse that throws is retried as ISO text, and the original error is rethrown when the
  // text is not ISO.
  try {
    call.returnText(parseDate(text, call.text(1)).iso());
  } catch (const ServerError&) {
    // A value that already is a date (ISO text) converts as itself, as Oracle
    // does for TO_DATE of a DATE column.
    const auto iso = parseIsoDate(text);
    if (!iso || !text.contains(QLatin1Char('-'))) throw;
    call.returnText(iso->iso());
  }
}

void toNumber(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  // Numeric arguments come back unchanged and keep their integer or real SQLite type; a mask in
  // the second argument is applied only to text.
  if (isNumeric(call.value(0))) return call.returnValue(call.value(0));
  if (call.argumentCount() > 1 && !call.isNull(1)) {
    return call.returnNumber(parseMaskedNumber(call.text(0), call.text(1), nlsArgument(call, 2)));
  }
  call.returnNumber(call.number(0));
}

}  // namespace

// Binds each SQL name to its handler. TRUNC, TO_CHAR, TO_DATE and TO_NUMBER use
// registerFunctionArities because their handlers test argumentCount() for optional arguments.
void registerOracleConversions(Session& session) {
  registerFunctionArities(session, QStringLiteral("TRUNC"), 1, 2, trunc);
  registerFunction(session, QStringLiteral("ADD_MONTHS"), 2, addMonths);
  registerFunction(session, QStringLiteral("LAST_DAY"), 1, lastDay);
  registerFunctionArities(session, QStringLiteral("TO_CHAR"), 1, 3, toChar);
  registerFunctionArities(session, QStringLiteral("TO_DATE"), 1, 3, toDate);
  registerFunctionArities(session, QStringLiteral("TO_NUMBER"), 1, 3, toNumber);
}

}  // namespace pcp::plantdb::server
