/*
 * Implements Oracle-style format masks for dates and numbers. tokenizeDateMask splits a date mask
 * into element and literal tokens. formatDate prints those tokens with zero padding, and parseDate
 * reads them back into an OracleDate, filling parts that are not given from today's year and
 * month, day 1 and midnight. parseNumberMask reads a number mask into integer and fraction digit
 * positions. formatNumber rounds the decimal text with roundDecimal and lays out digits, group
 * separators and the sign from the right, while parseMaskedNumber strips the mask's separators
 * before parsing. Every rejected mask or input throws ServerError with an ORA- text.
 */
#include "plantdb/server/OracleFormat.h"

#include <QDate>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <optional>

#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

// ---- dates ---------------------------------------------------------------

enum class DateElement { Year4, Year2, RoundYear, Month, Day, Hour24, Hour12, Minute, Second };

// One piece of a mask: an element to print or read, or, when element is empty, literal text kept
// as it was written in the mask.
struct DateToken {
  std::optional<DateElement> element;  // none: literal text
  QString literal;
};

// Ties a mask spelling to its element and its digit width. The width is the zero padding when
// printing and the most digits read when parsing.
struct ElementSpelling {
  const char* spelling;
  DateElement element;
  int width;
};

// Longest spelling first, so "HH24" wins over "HH".
constexpr std::array<ElementSpelling, 10> kDateElements{{
    {"YYYY", DateElement::Year4, 4},
    {"HH24", DateElement::Hour24, 2},
    {"HH12", DateElement::Hour12, 2},
    {"YY", DateElement::Year2, 2},
    {"RR", DateElement::RoundYear, 2},
    {"MM", DateElement::Month, 2},
    {"DD", DateElement::Day, 2},
    {"HH", DateElement::Hour12, 2},
    {"MI", DateElement::Minute, 2},
    {"SS", DateElement::Second, 2},
}};

// Returns the width of the first spelling found for element: 4 for Year4 and 2 for every other
// element.
int widthOf(DateElement element) {
  for (const auto& spelling : kDateElements) {
    if (spelling.element == element) return spelling.width;
  }
  return 2;
}

ServerError unknownDateMask(const QString& mask) {
  return ServerError(QStringLiteral("ORA-01821: formato de data não reconhecido: '%1'").arg(mask));
}

// Walks the upper-cased mask, skipping a leading FM, which has no effect on dates. Text between
// double quotes becomes one literal copied from the original mask, so its case is kept, and an
// unclosed quote throws ORA-01821. Each other character that is not a letter or digit is a
// one-character literal. A letter or digit must start a spelling from kDateElements, tried in
// array order, so "DD/MM/YYYY" gives Day, '/', Month, '/', Year4.
QList<DateToken> tokenizeDateMask(const QString& mask) {
  QList<DateToken> tokens;
  const QString upper = mask.toUpper();
  qsizetype i = upper.startsWith(QLatin1String("FM")) ? 2 : 0;
  while (i < upper.size()) {
    const QChar c = upper.at(i);
    if (c == QLatin1Char('"')) {
      const qsizetype end = upper.indexOf(QLatin1Char('"'), i + 1);
      if (end < 0) throw unknownDateMask(mask);
      tokens.append({std::nullopt, mask.mid(i + 1, end - i - 1)});
      i = end + 1;
      continue;
    }
    if (!c.isLetterOrNumber()) {
      tokens.append({std::nullopt, QString(c)});
      ++i;
      continue;
    }
    bool matched = false;
    for (const auto& spelling : kDateElements) {
      const QLatin1String name(spelling.spelling);
      if (QStringView(upper).mid(i).startsWith(name)) {
        tokens.append({spelling.element, {}});
        i += name.size();
        matched = true;
        break;
      }
    }
    if (!matched) throw unknownDateMask(mask);
  }
  return tokens;
}

// Returns the number printed for element. YY and RR both print the last two digits of the year,
// and Hour12 maps hours 0 and 12 to 12 and hour 13 to 1.
int elementValue(const OracleDate& value, DateElement element) {
  switch (element) {
    case DateElement::Year4: return value.date.year();
    case DateElement::Year2:
    case DateElement::RoundYear: return value.date.year() % 100;
    case DateElement::Month: return value.date.month();
    case DateElement::Day: return value.date.day();
    case DateElement::Hour24: return value.time.hour();
    case DateElement::Hour12: return value.time.hour() % 12 == 0 ? 12 : value.time.hour() % 12;
    case DateElement::Minute: return value.time.minute();
    case DateElement::Second: return value.time.second();
  }
  return 0;
}

// ---- numbers -------------------------------------------------------------

ServerError badNumberMask(const QString& mask) {
  return ServerError(QStringLiteral("ORA-01481: formato de número inválido: '%1'").arg(mask));
}

bool isDigitElement(QChar c) { return c == QLatin1Char('9') || c == QLatin1Char('0'); }
bool isGroupElement(QChar c) { return c == QLatin1Char('G') || c == QLatin1Char(','); }
bool isDecimalElement(QChar c) { return c == QLatin1Char('D') || c == QLatin1Char('.'); }

// integerPositions counts only the 9 and 0 elements of integerPart; decimalElement holds the D or
// . that splits the mask.
struct NumberMask {
  bool fillMode = false;  // FM: no padding blanks, trailing optional zeros dropped
  QString integerPart;    // 9, 0, G and , elements
  QString fractionPart;   // 9 and 0 elements
  std::optional<QChar> decimalElement;
  int integerPositions = 0;
};

// Reads the mask left to right. Before a decimal element only digit and group elements are
// accepted, and after it only digits. So a second decimal element, a group after it or any other
// character throws ORA-01481, as does a mask with no digit positions. For example, "FM9G990D00"
// gives fillMode, integerPart "9G990" with 4 positions, decimal 'D' and fractionPart "00".
NumberMask parseNumberMask(const QString& mask) {
  NumberMask parsed;
  QString rest = mask.toUpper();
  if (rest.startsWith(QLatin1String("FM"))) {
    parsed.fillMode = true;
    rest = rest.mid(2);
  }
  for (const QChar c : rest) {
    if (!parsed.decimalElement && isDecimalElement(c)) {
      parsed.decimalElement = c;
    } else if (parsed.decimalElement && isDigitElement(c)) {
      parsed.fractionPart.append(c);
    } else if (!parsed.decimalElement && (isDigitElement(c) || isGroupElement(c))) {
      parsed.integerPart.append(c);
      if (isDigitElement(c)) ++parsed.integerPositions;
    } else {
      throw badNumberMask(mask);
    }
  }
  if (parsed.integerPositions == 0 && parsed.fractionPart.isEmpty()) throw badNumberMask(mask);
  return parsed;
}

// Rounds the decimal digits "integer.fraction" half away from zero to
// `places` fraction digits, working on the decimal text as Oracle's NUMBER
// does (2.675 rounds to 2.68, not to the binary 2.67).
void roundDecimal(QString& integer, QString& fraction, int places) {
  // A fraction with no more digits than places only gains trailing zeros.
  if (fraction.size() <= places) {
    fraction = fraction.leftJustified(places, QLatin1Char('0'));
    return;
  }
  // Only the first dropped digit decides the rounding, and a carry runs leftward through the
  // joined digits. Integer "9" with fraction "96" and places 1 gives "99", which rounds up to
  // "100": integer "10" and fraction "0".
  const bool up = fraction.at(places) >= QLatin1Char('5');
  QString digits = integer + fraction.left(places);
  if (up) {
    qsizetype i = digits.size() - 1;
    while (i >= 0 && digits.at(i) == QLatin1Char('9')) digits[i--] = QLatin1Char('0');
    if (i >= 0) {
      digits[i] = QChar(digits.at(i).unicode() + 1);
    } else {
      digits.prepend(QLatin1Char('1'));
    }
  }
  // The last places digits are the fraction; with places 0 the whole string is the integer.
  integer = digits.left(digits.size() - places);
  fraction = digits.right(places);
}

}  // namespace

// Accepts exactly two characters between the quotes, with blanks around the setting and any case
// of its name. The first character is the decimal character and the second the group separator.
NumericCharacters parseNlsNumeric(const QString& nlsParameters) {
  static const QRegularExpression setting(
      QStringLiteral(R"(^\s*NLS_NUMERIC_CHARACTERS\s*=\s*'(.)(.)'\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  const auto match = setting.match(nlsParameters);
  if (!match.hasMatch()) {
    throw ServerError(QStringLiteral("ORA-12702: parâmetro NLS inválido: '%1'").arg(nlsParameters));
  }
  return {match.captured(1).at(0), match.captured(2).at(0)};
}

// Literal tokens are copied as they are. Each element is padded with zeros to its width, so year 5
// prints "0005" under YYYY.
QString formatDate(const OracleDate& value, const QString& mask) {
  QString out;
  for (const DateToken& token : tokenizeDateMask(mask)) {
    if (!token.element) {
      out += token.literal;
      continue;
    }
    const int width = widthOf(*token.element);
    out += QString::number(elementValue(value, *token.element)).rightJustified(width, QLatin1Char('0'));
  }
  return out;
}

OracleDate parseDate(const QString& text, const QString& mask) {
  const auto mismatch = [&] {
    return ServerError(
        QStringLiteral("ORA-01861: literal não corresponde à string de formato: '%1' / '%2'")
            .arg(text, mask));
  };
  // Parts missing from the mask or the input default to the current year and month, day 1 and
  // midnight.
  const QDate today = QDate::currentDate();
  int year = today.year(), month = today.month(), day = 1, hour = 0, minute = 0, second = 0;
  qsizetype pos = 0;
  const QString input = text.trimmed();
  for (const DateToken& token : tokenizeDateMask(mask)) {
    if (pos >= input.size()) break;  // Oracle lets the input end early
    if (!token.element) {
      // Any punctuation or blank of the input stands for any in the mask.
      for (qsizetype k = 0; k < token.literal.size() && pos < input.size(); ++k) {
        // Letters and digits in the input must equal the mask literal, ignoring case. Any other
        // input character uses up one literal character without being compared.
        if (input.at(pos).isLetterOrNumber()) {
          if (input.at(pos).toUpper() != token.literal.at(k).toUpper()) throw mismatch();
        }
        ++pos;
      }
      continue;
    }
    const int width = widthOf(*token.element);
    // An element reads at least one and at most width consecutive digits, so unseparated input
    // such as "0102" under DDMM reads 01, then 02.
    qsizetype end = pos;
    while (end < input.size() && end - pos < width && input.at(end).isDigit()) ++end;
    if (end == pos) throw mismatch();
    const int number = QStringView(input).mid(pos, end - pos).toInt();
    // twoDigits tells whether at most two digits were read. Under YYYY, "07" gives 2007. RR gives
    // 2000+n below 50 and 1900+n from 50 on, so 49 is 2049 and 50 is 1950. YY always uses the
    // current century.
    const bool twoDigits = end - pos <= 2;
    pos = end;
    switch (*token.element) {
      case DateElement::Year4: year = twoDigits ? 2000 + number : number; break;
      case DateElement::Year2: year = (today.year() / 100) * 100 + number; break;
      case DateElement::RoundYear: year = twoDigits ? (number < 50 ? 2000 : 1900) + number : number; break;
      case DateElement::Month: month = number; break;
      case DateElement::Day: day = number; break;
      case DateElement::Hour24: hour = number; break;
      // With no AM/PM element, 12 under HH or HH12 reads as hour 0.
      case DateElement::Hour12: hour = number % 12; break;
      case DateElement::Minute: minute = number; break;
      case DateElement::Second: second = number; break;
    }
  }
  // Input left over after the last token is an error, while mask tokens left over are not.
  if (pos < input.size()) {
    throw ServerError(
        QStringLiteral("ORA-01830: a máscara de formato de data termina antes de converter a "
                       "string de entrada inteira: '%1'")
            .arg(text));
  }
  OracleDate result{QDate(year, month, day), QTime(hour, minute, second)};
  // The month is checked before the date, so a bad month gives ORA-01843 rather than the
  // day-of-month error. QDate and QTime reject impossible days and hours such as 25.
  if (month < 1 || month > 12) {
    throw ServerError(QStringLiteral("ORA-01843: mês inválido: '%1'").arg(text));
  }
  if (!result.date.isValid()) {
    throw ServerError(
        QStringLiteral("ORA-01847: dia do mês deve estar entre 1 e o último dia do mês: '%1'").arg(text));
  }
  if (!result.time.isValid()) {
    throw ServerError(QStringLiteral("ORA-01850: hora inválida: '%1'").arg(text));
  }
  return result;
}

QString formatNumber(double value, const QString& mask, NumericCharacters characters) {
  const NumberMask parsed = parseNumberMask(mask);
  const int places = int(parsed.fractionPart.size());
  const QString magnitude = numberText(std::fabs(value));
  QString integer = magnitude.section(QLatin1Char('.'), 0, 0);
  QString fraction = magnitude.section(QLatin1Char('.'), 1, 1);
  // Rounds the magnitude to the mask's fraction places. The leading zeros removed next leave an
  // empty integer for values below 1, such as 0.5.
  roundDecimal(integer, fraction, places);
  while (integer.startsWith(QLatin1Char('0'))) integer.remove(0, 1);
  // A minus sign needs a nonzero digit after rounding, so -0.004 under "0.00" prints " 0.00" and
  // not "-0.00".
  const bool negative = value < 0 && (!integer.isEmpty() || fraction.count(QLatin1Char('0')) != fraction.size());
  const QString maskText = parsed.fillMode ? mask.mid(2) : mask;

  // More integer digits than positions print '#' over the mask's length plus one for the sign:
  // 12345 under "999" gives "####".
  if (integer.size() > parsed.integerPositions) return QString(maskText.size() + 1, QLatin1Char('#'));

  // Digit positions from the first '0' element on always print.
  const qsizetype firstZero = parsed.integerPart.indexOf(QLatin1Char('0'));
  int forced = 0;
  if (firstZero >= 0) {
    for (qsizetype k = firstZero; k < parsed.integerPart.size(); ++k) {
      if (isDigitElement(parsed.integerPart.at(k))) ++forced;
    }
  }
  // printed is how many integer positions show: the value's digits or, if there are more, the
  // forced ones, so 5 under "0999" shows "0005". A zero with no fraction places still shows one
  // "0".
  int printed = std::max<int>(int(integer.size()), forced);
  if (printed == 0 && places == 0 && parsed.integerPositions > 0) printed = 1;  // zero prints "0"
  const QString digits = integer.rightJustified(printed, QLatin1Char('0'));

  QString integerOut;
  int positionsToTheRight = 0;
  // Lays out the integer part from its rightmost element, taking digits from the right of digits.
  // A group element prints only between a printed digit on its left and a digit position on its
  // right: G as the NLS group character and ',' as a comma. Unprinted positions become blanks
  // unless FM is set, so 1234567 under "9G999G999" gives "1,234,567".
  for (qsizetype k = parsed.integerPart.size() - 1; k >= 0; --k) {
    const QChar element = parsed.integerPart.at(k);
    const bool shown = positionsToTheRight < printed;
    if (isDigitElement(element)) {
      if (shown) {
        integerOut.prepend(digits.at(printed - 1 - positionsToTheRight));
      } else if (!parsed.fillMode) {
        integerOut.prepend(QLatin1Char(' '));
      }
      ++positionsToTheRight;
    } else if (shown && positionsToTheRight > 0) {
      integerOut.prepend(element == QLatin1Char('G') ? characters.group : QLatin1Char(','));
    } else if (!parsed.fillMode) {
      integerOut.prepend(QLatin1Char(' '));
    }
  }

  QString fractionOut = fraction;
  if (parsed.fillMode) {
    // Trailing zeros in '9' positions are dropped, those in '0' positions kept.
    qsizetype keep = fractionOut.size();
    while (keep > 0 && parsed.fractionPart.at(keep - 1) == QLatin1Char('9') &&
           fractionOut.at(keep - 1) == QLatin1Char('0')) {
      --keep;
    }
    fractionOut.truncate(keep);
  }

  QString out = integerOut;
  // A D element prints the NLS decimal character and '.' prints a period. A mask without a decimal
  // element has 0 places and prints no fraction.
  if (parsed.decimalElement) {
    out += (*parsed.decimalElement == QLatin1Char('D') ? characters.decimal : QLatin1Char('.'));
    out += fractionOut;
  }
  // The sign takes the blank position just before the first printed character.
  qsizetype blanks = 0;
  while (blanks < out.size() && out.at(blanks) == QLatin1Char(' ')) ++blanks;
  // Positive values get a blank in the sign position unless FM is set: 12.5 under "999.9" gives "
  // 12.5", and -12.5 gives " -12.5".
  const QString sign = negative ? QStringLiteral("-") : (parsed.fillMode ? QString() : QStringLiteral(" "));
  return out.left(blanks) + sign + out.mid(blanks);
}

// Removes group characters only when the mask has G or ',', and maps the NLS decimal character to
// '.' for a D mask; the result must then be a plain number. For example, "1.234,5" under "9G999D9"
// with ',.' becomes "1234.5".
double parseMaskedNumber(const QString& text, const QString& mask, NumericCharacters characters) {
  const NumberMask parsed = parseNumberMask(mask);
  QString plain = text.trimmed();
  if (parsed.integerPart.contains(QLatin1Char('G'))) plain.remove(characters.group);
  if (parsed.integerPart.contains(QLatin1Char(','))) plain.remove(QLatin1Char(','));
  if (parsed.decimalElement == QLatin1Char('D') && characters.decimal != QLatin1Char('.')) {
    plain.replace(characters.decimal, QLatin1Char('.'));
  }
  const auto number = server::parseNumber(plain);
  if (!number) throw ServerError(QStringLiteral("ORA-01722: número inválido: '%1'").arg(text));
  return *number;
}

}  // namespace pcp::plantdb::server
