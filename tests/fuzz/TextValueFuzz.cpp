// The pt-BR readings of typed numbers and dates give what each routine's
// own rule says, for any text: DisplayFormat's strict reading, the lenient
// TextoParaNumero (every '.' dropped, the default on failure), the module's
// dd/mm/yyyy dates. Where both number readings accept a text they agree.

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "FuzzInput.h"
#include "db/DisplayFormat.h"
#include "module/DateText.h"
#include "services/TextRoutines.h"

namespace {

using namespace pcp;

// Prints the failing text as UTF-8 and aborts, so that the driver keeps the input.
[[noreturn]] void fail(const char* what, const QString& input) {
  std::fprintf(stderr, "text value fuzz: %s\ninput: %s\n", what, input.toUtf8().constData());
  std::abort();
}

// TextoParaNumero's rule said plainly: drop every '.', the comma is the
// decimal point, and what is then no plain decimal number is the default.
std::optional<double> lenientNumberRule(const QString& text) {
  // Accepts an optional sign, then digits with at most one point (or a point before digits), then
  // an optional exponent. No inner spaces are allowed. The pattern is built once as a static.
  static const QRegularExpression plain(QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
  QString number = text.trimmed();
  // Example: "1.234,5" becomes "1234,5", then "1234.5", which reads as 1234.5.
  number.remove(QLatin1Char('.'));
  number.replace(QLatin1Char(','), QLatin1Char('.'));
  // Removing dots can expose spaces at the ends. For example, ". 5" becomes " 5", which trims to
  // "5".
  number = number.trimmed();
  if (!plain.match(number).hasMatch()) return std::nullopt;
  // The pattern allows only ASCII, so the Latin-1 conversion loses nothing. An exponent too large
  // gives infinity, which the next line refuses.
  const double value = std::strtod(number.toLatin1().constData(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

void checkNumbers(const QString& text) {
  const double kDefault = -4242.5;
  const double lenient = services::TextoParaNumero(text, kDefault);
  const auto rule = lenientNumberRule(text);
  // Where the rule accepts the text, the lenient reading must equal it. Otherwise it must return
  // exactly the default passed in.
  if (rule ? lenient != *rule : lenient != kDefault) fail("TextoParaNumero does not follow its rule", text);

  const auto strict = db::display::parseNumber(text);
  // The remaining checks apply only to texts that the strict reading accepts.
  if (!strict) return;
  if (!std::isfinite(*strict)) fail("a typed number read as infinite", text);
  if (rule && *strict != lenient) fail("the two pt-BR readings disagree", text);

  const auto integer = db::display::parseValue(text, db::FieldType::Integer);
  // The integer must equal the strict number, so a fractional text such as "1,5" has to be refused
  // rather than rounded.
  if (integer && integer->isValid() && double(integer->toLongLong()) != *strict) {
    fail("an integer field read another number than was typed", text);
  }
  const auto flag = db::display::parseValue(text, db::FieldType::Flag);
  if (flag && flag->isValid() && flag->toInt() != 0 && flag->toInt() != 1) fail("a flag read as neither 0 nor 1", text);
}

void checkDates(const QString& text) {
  if (const auto date = db::display::parseDate(text)) {
    // A parsed date must be valid and must come back unchanged through formatDate and parseDate.
    if (!date->isValid() || db::display::parseDate(db::display::formatDate(*date)) != date) {
      fail("a typed date does not come back from its shown text", text);
    }
  }
  if (const auto dateTime = db::display::parseDateTime(text); dateTime && !dateTime->isValid()) {
    fail("a typed date-time read as an invalid one", text);
  }
  // dateFromText gives an invalid QDate for text it cannot read, and only valid results are
  // checked.
  const QDate typed = module::dateFromText(text);
  if (typed.isValid()) {
    if (module::dateFromText(module::dateText(typed)) != typed) fail("a date does not come back from its text", text);
    if (db::display::parseDate(text) != typed) fail("the two dd/mm/yyyy readings disagree", text);
  }
}

void checkFormatting(const QString& mask, const QString& valueText) {
  const auto value = db::display::parseNumber(valueText);
  // A text that is no number still gives a large magnitude. For example, a 3-character text
  // formats 3e15, its negation and that divided by 7.
  const double number = value ? *value : double(valueText.size()) * 1e15;
  for (double shown : {number, -number, number / 7}) {
    const QString text = db::display::formatNumber(shown, mask);
    // Only a null QString fails. An empty non-null result passes, and an empty mask is exempt.
    if (text.isNull() && !mask.isEmpty()) fail("a number formatted to nothing", mask);
  }
}

}  // namespace

// The first run up to the separator is the mask, and the rest is the text for all three checks.
// Without a separator, the mask takes everything and the text is empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const QString mask = input.text();
  const QString text = input.rest();
  checkNumbers(text);
  checkDates(text);
  checkFormatting(mask, text);
  return 0;
}
