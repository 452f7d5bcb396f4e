// pt-BR display and typing of values, whatever the workstation's locale.

#include <gtest/gtest.h>

#include <limits>

#include <QLocale>

#include "db/DisplayFormat.h"

namespace {

using namespace pcp::db;
using namespace pcp::db::display;

// Holds one number case: the value, the mask it is formatted with, and the expected pt-BR text.
struct NumberCase {
  double value;
  const char* mask;
  const char* shown;
};

TEST(DisplayFormatTest, NumbersFollowTheirMaskInPtBr) {
  // The workstation's locale must not leak into what is shown.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // From these cases: a comma in the mask turns on dot grouping, and the digits after the point
  // fix the decimals, shown after a comma. Digits beyond the mask are rounded, so 1234.5 with ",0"
  // gives 1.235 and 999.995 carries over to 1.000,00. In "#,##0.0#" the second decimal is shown
  // only when it is needed, and "#.##" drops the leading zero. An empty mask prints the value with
  // no grouping and no trailing zeros.
  const NumberCase cases[] = {
      {1234.56, ",0", "1.235"},
      {1234.5, ",0", "1.235"},
      {1234.56, ",0.00", "1.234,56"},
      {1234.56, ",0.000", "1.234,560"},
      {1234567.891, ",0.000", "1.234.567,891"},
      {1234.56, "0.00", "1234,56"},
      {0.5, ",0.000", "0,500"},
      {-1234.5, ",0.00", "-1.234,50"},
      {-0.001, ",0.00", "0,00"},  // no "-0,00"
      {999.995, ",0.00", "1.000,00"},
      {1234.5, "#,##0.0#", "1.234,5"},
      {1234.567, "#,##0.0#", "1.234,57"},
      {0.5, "#.##", ",5"},
      {12, "0.00 kg", "12,00 kg"},
      {1234.5, "", "1234,5"},
      {100, "", "100"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
    EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.mask)), QString::fromUtf8(c.shown));
  }
  // The default locale is restored so later tests do not run under en_US.
  QLocale::setDefault(previous);
}

// formatValue picks the rendering by the declared FieldType; a mask passed to it narrows the
// output. For example, "dd/MM/yyyy" drops the time of a DateTime.
TEST(DisplayFormatTest, ValuesShowByTheirDeclaredType) {
  const struct {
    QVariant value;
    FieldType type;
    const char* mask;
    const char* shown;
  } cases[] = {
      {QDate(2024, 3, 5), FieldType::Date, "", "05/03/2024"},
      {QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), FieldType::DateTime, "", "05/03/2024 07:08:09"},
      {QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), FieldType::DateTime, "dd/MM/yyyy", "05/03/2024"},
      {qlonglong(123456), FieldType::Integer, "", "123456"},
      {qlonglong(123456), FieldType::Integer, ",0", "123.456"},
      {1, FieldType::Flag, "", "1"},
      {QStringLiteral("Linguiça"), FieldType::Text, "", "Linguiça"},
      {QVariant(QMetaType::fromType<double>()), FieldType::Number, ",0.00", ""},  // Null is blank, not 0,00
      {QVariant(), FieldType::Date, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(formatValue(c.value, c.type, QString::fromLatin1(c.mask)), QString::fromUtf8(c.shown));
  }
}

// parseValue gives nullopt when it refuses the text and a null QVariant when the text is blank.
// The check compares null-ness before values, so a Null result matches QVariant() whatever type
// the Null carries.
TEST(DisplayFormatTest, TypedTextReadsBackOrIsRefused) {
  const struct {
    const char* text;
    FieldType type;
    std::optional<QVariant> expected;  // nullopt: refused
  } cases[] = {
      {"1.234,5", FieldType::Number, QVariant(1234.5)},
      {"1234,5", FieldType::Number, QVariant(1234.5)},
      {"-1.234.567,25", FieldType::Number, QVariant(-1234567.25)},
      {",5", FieldType::Number, QVariant(0.5)},
      {" 12 ", FieldType::Number, QVariant(12.0)},
      {"1.5", FieldType::Number, std::nullopt},  // a dot groups thousands; this is no number
      {"12,3,4", FieldType::Number, std::nullopt},
      {"abc", FieldType::Number, std::nullopt},
      {"", FieldType::Number, QVariant()},
      {"1.234", FieldType::Integer, QVariant(qlonglong(1234))},
      {"12,5", FieldType::Integer, std::nullopt},
      // Whole, but past what an integer field holds: no number for it.
      {"99999999999999999999", FieldType::Integer, std::nullopt},
      {"-9.223.372.036.854.775.808", FieldType::Integer, QVariant(std::numeric_limits<qlonglong>::min())},
      {"1", FieldType::Flag, QVariant(1)},
      {"2", FieldType::Flag, std::nullopt},
      {"05/03/2024", FieldType::Date, QVariant(QDate(2024, 3, 5))},
      {"5/3/24", FieldType::Date, QVariant(QDate(2024, 3, 5))},
      {"31/02/2024", FieldType::Date, std::nullopt},
      {"2024-03-05", FieldType::Date, std::nullopt},
      {"05/03/2024 14:30", FieldType::DateTime, QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30)))},
      {"05/03/2024 14:30:15", FieldType::DateTime, QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)))},
      {"05/03/2024", FieldType::DateTime, QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)))},
      {"05/03/2024 25:00", FieldType::DateTime, std::nullopt},
      {"  ", FieldType::Text, QVariant()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<QVariant> parsed = parseValue(QString::fromUtf8(c.text), c.type);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (parsed) {
      EXPECT_EQ(parsed->isNull(), c.expected->isNull());
      if (!parsed->isNull()) {
        EXPECT_EQ(*parsed, *c.expected);
      }
    }
  }
}

// Every value here has at most four decimals, so ",0.0000" loses nothing and parsing gives the
// same double back. value() on the optional throws if parsing refused the shown text.
TEST(DisplayFormatTest, ShownNumbersReadBackToTheSameValue) {
  for (const double value : {0.0, 1234.56, -98765.4321, 1e9}) {
    const QString shown = formatNumber(value, QStringLiteral(",0.0000"));
    EXPECT_DOUBLE_EQ(parseNumber(shown).value(), value) << shown.toStdString();
  }
}

}  // namespace
