/*
 * Converts between SQLite values and the text and numbers that Oracle-style functions see.
 * numberText and oracleText give the printed form, and parseNumber and oracleNumber read numbers
 * back. resultNumber returns integral results as SQLite integers. parseIsoDate and oracleDate read
 * ISO date text into OracleDate, whose iso() writes the same form back. kLargestExactInteger marks
 * the limit below which a double is treated as an exact integer.
 */
#include "plantdb/server/OracleValues.h"

#include <QRegularExpression>
#include <cmath>

#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53
}

QString numberText(double value) {
  // Integral doubles below 2^53 print without decimals. Other finite values print in fixed
  // notation with 15 minus their integer digits as decimals, then lose trailing zeros. For
  // example, 0.1+0.2 has 1 integer digit, so 14 decimals give "0.30000000000000", which is trimmed
  // to "0.3".
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kLargestExactInteger) {
    return QString::number(static_cast<long long>(value));
  }
  // Infinities and NaN use Qt's own text for them.
  if (!std::isfinite(value)) return QString::number(value);
  const int integerDigits = std::max(0, int(std::log10(std::fabs(value))) + 1);
  QString text = QString::number(value, 'f', std::max(0, 15 - integerDigits));
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text;
}

QString oracleText(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return {};
    // Integers are printed straight from their int64, without passing through a double.
    case SQLITE_INTEGER:
      return QString::number(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      return numberText(sqlite3_value_double(value));
    default:
      return argText(value);
  }
}

std::optional<double> parseNumber(const QString& text) {
  // The pattern allows only an optional sign, digits with an optional point and an optional
  // exponent, with blanks around them. "1e3" and ".5" pass, while "1,5" and hexadecimal do not.
  static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

bool isNumeric(sqlite3_value* value) {
  const int type = sqlite3_value_type(value);
  return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

double oracleNumber(sqlite3_value* value) {
  // A NULL reaches the parse below as empty text and throws, so callers test for NULL first.
  if (isNumeric(value)) return sqlite3_value_double(value);
  const QString text = oracleText(value);
  const auto parsed = parseNumber(text);
  if (!parsed) throw ServerError(QStringLiteral("ORA-01722: número inválido: '%1'").arg(text));
  return *parsed;
}

void resultNumber(sqlite3_context* ctx, double value) {
  // NaN and infinities fail one of the two tests and go out as reals, while 3.0 goes out as the
  // integer 3.
  if (value == std::trunc(value) && std::fabs(value) < kLargestExactInteger) {
    sqlite3_result_int64(ctx, static_cast<long long>(value));
  } else {
    sqlite3_result_double(ctx, value);
  }
}

QString OracleDate::iso() const {
  return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
         time.toString(QStringLiteral("HH:mm:ss"));
}

// The time part, its seconds and the 'T' separator are optional, and a fractional second is
// matched but dropped; with no time part the time stays midnight. Impossible values such as month
// 13 or hour 24 give nullopt.
std::optional<OracleDate> parseIsoDate(const QString& text) {
  static const QRegularExpression iso(
      QStringLiteral(R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?\s*$)"));
  const auto match = iso.match(text);
  if (!match.hasMatch()) return std::nullopt;
  OracleDate result;
  result.date = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  if (!match.captured(4).isEmpty()) {
    result.time = QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
  }
  if (!result.date.isValid() || !result.time.isValid()) return std::nullopt;
  return result;
}

OracleDate oracleDate(sqlite3_value* value) {
  // A NULL becomes empty text here and fails with ORA-01858.
  const QString text = oracleText(value);
  const auto parsed = parseIsoDate(text);
  if (!parsed) throw ServerError(QStringLiteral("ORA-01858: data inválida: '%1'").arg(text));
  return *parsed;
}

}  // namespace pcp::plantdb::server
