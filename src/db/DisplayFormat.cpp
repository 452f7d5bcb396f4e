/*
 * Shows values in pt-BR form and reads typed text back into values. formatValue picks a formatter
 * by field type; for numbers, the mask is taken apart into a NumberMask on every call, and the
 * text is rebuilt from the C-locale digits of QString::number. Parsing goes the other way with
 * fixed regular expressions and returns nullopt instead of throwing when text does not read as the
 * type.
 */
#include "db/DisplayFormat.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace pcp::db::display {

namespace {

const QChar kDecimalComma = u',';
const QChar kGroupDot = u'.';

// Placeholders mark the numeric span of a mask; any other character before the first one or after
// the last one is kept as prefix or suffix text.
bool isPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; }

// A number mask taken apart once per call; masks are a handful of characters.
struct NumberMask {
  QString prefix;
  QString suffix;
  bool groupThousands = false;
  int minIntegerDigits = 0;
  int minDecimals = 0;
  int maxDecimals = 0;

  // Example ",0.000": the comma before the point turns grouping on, one '0' gives minIntegerDigits
  // 1, and three '0' after it give minDecimals = maxDecimals = 3. For "#,##0.0#", maxDecimals is 2
  // and minDecimals 1, since minDecimals records the position of the last '0'.
  explicit NumberMask(const QString& mask) {
    qsizetype first = 0;
    while (first < mask.size() && !isPlaceholder(mask[first])) ++first;
    qsizetype last = mask.size() - 1;
    while (last >= first && !isPlaceholder(mask[last])) --last;
    prefix = mask.left(first);
    suffix = mask.mid(last + 1);
    bool inDecimals = false;
    for (qsizetype i = first; i <= last; ++i) {
      const QChar c = mask[i];
      if (c == u'.') {
        inDecimals = true;
      } else if (c == u',') {
        groupThousands = groupThousands || !inDecimals;
      } else if (inDecimals) {
        ++maxDecimals;
        if (c == u'0') minDecimals = maxDecimals;
      } else if (c == u'0') {
        ++minIntegerDigits;
      }
    }
  }
};

QString groupByThousands(const QString& digits) {
  QString grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // A dot goes wherever the digits still to come are a multiple of three, so "1234567" becomes
    // "1.234.567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += kGroupDot;
    grouped += digits[i];
  }
  return grouped;
}

bool hasNonZeroDigit(const QString& text) {
  for (QChar c : text) {
    if (c.isDigit() && c != u'0') return true;
  }
  return false;
}

QString formatWithoutMask(double value) {
  // Fifteen significant digits, then the point swapped for a comma: 1234.5 shows as "1234,5".
  QString text = QString::number(value, 'g', 15);
  text.replace(u'.', kDecimalComma);
  return text;
}

}  // namespace

QString formatNumber(double value, const QString& mask) {
  if (mask.isEmpty() || !std::isfinite(value)) return formatWithoutMask(value);
  const NumberMask m(mask);
  // Rounding happens here, to maxDecimals. Trailing zeros past minDecimals are then chopped:
  // 1234.5 with "#,##0.0#" gives "1234.50", then decimals "5", and finally "1.234,5".
  const QString plain = QString::number(std::abs(value), 'f', m.maxDecimals);
  const qsizetype point = plain.indexOf(u'.');
  QString integerDigits = point < 0 ? plain : plain.left(point);
  QString decimals = point < 0 ? QString() : plain.mid(point + 1);
  while (decimals.size() > m.minDecimals && decimals.endsWith(u'0')) decimals.chop(1);
  // When the mask has no '0' before the point, a lone zero integer part vanishes: 0.5 with "#.00"
  // shows ",50".
  if (m.minIntegerDigits == 0 && integerDigits == QLatin1String("0")) integerDigits.clear();
  while (integerDigits.size() < m.minIntegerDigits) integerDigits.prepend(u'0');
  if (m.groupThousands) integerDigits = groupByThousands(integerDigits);

  QString text;
  // The sign is tested against the rounded digits, so -0.001 with "0.00" shows "0,00" rather than
  // "-0,00"; the sign goes before the prefix.
  if (value < 0 && hasNonZeroDigit(plain)) text += u'-';
  text += m.prefix;
  text += integerDigits;
  if (!decimals.isEmpty()) text += kDecimalComma + decimals;
  text += m.suffix;
  return text;
}

QString formatDate(const QDate& date) { return date.toString(kDateFormat); }

QString formatDateTime(const QDateTime& dateTime, const QString& mask) {
  return dateTime.toString(mask.isEmpty() ? QString(kDateTimeFormat) : mask);
}

QString formatValue(const QVariant& value, FieldType type, const QString& mask) {
  if (value.isNull()) return {};
  switch (type) {
    case FieldType::Text:
      return value.toString();
    case FieldType::Number:
      return formatNumber(value.toDouble(), mask);
    case FieldType::Integer:
      return mask.isEmpty() ? QString::number(value.toLongLong()) : formatNumber(value.toDouble(), mask);
    case FieldType::Date:
      return mask.isEmpty() ? formatDate(value.toDate()) : value.toDate().toString(mask);
    case FieldType::DateTime:
      return formatDateTime(value.toDateTime(), mask);
    case FieldType::Flag:
      return QString::number(value.toInt());
  }
  return value.toString();
}

std::optional<double> parseNumber(const QString& text) {
  // The integer part is either one to three digits followed by dot groups of exactly three, or
  // plain digits with no dot; "1.23" matches neither and fails.
  static const QRegularExpression pattern(QStringLiteral(R"(^([+-]?)(\d{1,3}(?:\.\d{3})+|\d*)(?:,(\d*))?$)"));
  const auto match = pattern.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  QString integerDigits = match.captured(2);
  const QString decimals = match.captured(3);
  if (integerDigits.isEmpty() && decimals.isEmpty()) return std::nullopt;
  integerDigits.remove(kGroupDot);
  const QString plain = match.captured(1) + (integerDigits.isEmpty() ? QStringLiteral("0") : integerDigits) +
                        u'.' + (decimals.isEmpty() ? QStringLiteral("0") : decimals);
  bool ok = false;
  const double value = plain.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<QDate> parseDate(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})$)"));
  const auto match = pattern.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  int year = match.captured(3).toInt();
  // Two-digit years always land in 2000–2099: "5/3/24" is 5 March 2024.
  if (match.capturedLength(3) == 2) year += 2000;
  const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
  return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QDateTime> parseDateTime(const QString& text) {
  const QStringList parts = text.trimmed().split(u' ', Qt::SkipEmptyParts);
  if (parts.isEmpty() || parts.size() > 2) return std::nullopt;
  const auto date = parseDate(parts[0]);
  if (!date) return std::nullopt;
  if (parts.size() == 1) return QDateTime(*date, QTime(0, 0));
  static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?$)"));
  const auto match = pattern.match(parts[1]);
  if (!match.hasMatch()) return std::nullopt;
  // Seconds are optional; an empty capture reads as 0, and QTime refuses values such as 25:00.
  const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  if (!time.isValid()) return std::nullopt;
  return QDateTime(*date, time);
}

std::optional<qlonglong> asWholeNumber(double value) {
  // 2^63 is exact as a double; every whole double below it converts.
  constexpr double kLimit = 9223372036854775808.0;
  // The negated range test also turns NaN away, since every comparison with NaN is false; -2^63 is
  // accepted, 2^63 is not.
  if (!(value >= -kLimit && value < kLimit) || std::trunc(value) != value) return std::nullopt;
  return qlonglong(value);
}

std::optional<QVariant> parseValue(const QString& text, FieldType type) {
  // Blank text gives an untyped null for every type; a Text value otherwise keeps its text
  // untrimmed.
  if (text.trimmed().isEmpty()) return QVariant();
  switch (type) {
    case FieldType::Text:
      return QVariant(text);
    case FieldType::Number:
      if (const auto n = parseNumber(text)) return QVariant(*n);
      return std::nullopt;
    case FieldType::Integer:
      if (const auto n = parseNumber(text)) {
        // Integers go through number parsing first, so "1.234" reads as 1234, while "1,5" is
        // rejected as not whole.
        if (const auto whole = asWholeNumber(*n)) return QVariant(*whole);
      }
      return std::nullopt;
    case FieldType::Flag:
      // A Flag takes only the values 0 and 1, so "1,0" is accepted and "2" is not.
      if (const auto n = parseNumber(text); n && (*n == 0 || *n == 1)) return QVariant(int(*n));
      return std::nullopt;
    case FieldType::Date:
      if (const auto d = parseDate(text)) return QVariant(*d);
      return std::nullopt;
    case FieldType::DateTime:
      if (const auto d = parseDateTime(text)) return QVariant(*d);
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace pcp::db::display
