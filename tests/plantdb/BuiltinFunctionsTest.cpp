// The Oracle built-ins the module's SQL relies on, run as real SQL on a plant
// connection.

#include <gtest/gtest.h>

#include <memory>

#include "plantdb/SessionSql.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// A statement and its expected result, compared as text after shown() converts the scalar.
struct SqlCase {
  const char* sql;
  const char* expected;  // "<NULL>" for SQL NULL
};

// Lets gtest print the SQL of a failing case instead of the struct's bytes.
void PrintTo(const SqlCase& c, std::ostream* os) { *os << c.sql; }

// SQL NULL prints as <NULL>, so it can be told apart from any text result.
QString shown(const QVariant& value) {
  return value.isNull() ? QStringLiteral("<NULL>") : value.toString();
}

// One database for all cases: they only read.
class BuiltinValue : public ::testing::TestWithParam<SqlCase> {
 protected:
  // One PlantDb serves the whole suite: it is created before the first case and destroyed after
  // the last, which holds only while no case writes.
  static void SetUpTestSuite() { shared_ = std::make_unique<PlantDb>(); }
  static void TearDownTestSuite() { shared_.reset(); }
  static PlantDb& db() { return *shared_; }

 private:
  // As an inline static, the pointer is defined in the class; it is null outside the suite's setup
  // and teardown.
  static inline std::unique_ptr<PlantDb> shared_;
};

TEST_P(BuiltinValue, AnswersAsOracle) {
  const SqlCase& c = GetParam();
  // scalar runs the statement on the plant database and returns its single value.
  EXPECT_EQ(shown(scalar(db().database(), QString::fromUtf8(c.sql))), QString::fromUtf8(c.expected));
}

// DECODE matches NULL with NULL and converts 1 to compare it with '1'; with no match and no
// default it yields NULL. Dates written year first with padding compare in time order as plain
// text, which the last case relies on.
const SqlCase kNullHandling[] = {
    {"SELECT NVL(NULL, 'x')", "x"},
    {"SELECT NVL('', 'x')", "x"},  // the empty text is NULL on Oracle
    {"SELECT NVL('a', 'x')", "a"},
    {"SELECT NVL(0, 5)", "0"},
    {"SELECT NVL2(NULL, 'a', 'b')", "b"},
    {"SELECT NVL2(1, 'a', 'b')", "a"},
    {"SELECT DECODE('C', 'A', 'Ativa', 'C', 'Concluída', '?')", "Concluída"},
    {"SELECT DECODE('Z', 'A', 'Ativa', '?')", "?"},
    {"SELECT DECODE('Z', 'A', 'Ativa')", "<NULL>"},
    {"SELECT DECODE(NULL, NULL, 'nulo', 'x')", "nulo"},
    {"SELECT DECODE(1, '1', 'um', 'outro')", "um"},
    {"SELECT DECODE(1.0, 1, 'um')", "um"},
    {"SELECT GREATEST(1, 5, 3)", "5"},
    {"SELECT LEAST(4, 2, 9)", "2"},
    {"SELECT GREATEST(1, NULL, 3)", "<NULL>"},
    {"SELECT LEAST(2, NULL)", "<NULL>"},
    {"SELECT LEAST('b', 'a', 'c')", "a"},
    {"SELECT GREATEST(2, '10')", "10"},   // compared as numbers: the first is one
    {"SELECT GREATEST('2', '10')", "2"},  // compared as texts
    {"SELECT GREATEST('2024-01-31 00:00:00', '2024-02-01 00:00:00')", "2024-02-01 00:00:00"},
};
// Each instantiation gives its table a prefix, so a failure names the group and the index.
INSTANTIATE_TEST_SUITE_P(Nulls, BuiltinValue, ::testing::ValuesIn(kNullHandling));

// LPAD and RPAD cut a longer text to the given length and pad with spaces when no pad is given; a
// length of 0 gives NULL. A negative INSTR start searches backward from the end, so in 'a,b,c' the
// second comma from the right is at position 2.
const SqlCase kText[] = {
    {"SELECT LPAD(7, 3, 0)", "007"},
    {"SELECT LPAD('abc', 2)", "ab"},
    {"SELECT LPAD('5', 4, 'ab')", "aba5"},
    {"SELECT RPAD('ab', 5, '*')", "ab***"},
    {"SELECT RPAD('ab', 5)", "ab   "},
    {"SELECT LPAD('x', 0)", "<NULL>"},
    {"SELECT LPAD(NULL, 3, '0')", "<NULL>"},
    {"SELECT INSTR('OP: 1234', ':')", "3"},
    {"SELECT INSTR('a,b,c', ',', 1, 2)", "4"},
    {"SELECT INSTR('a,b,c', ',', -1)", "4"},
    {"SELECT INSTR('a,b,c', ',', -1, 2)", "2"},
    {"SELECT INSTR('a,b,c', ',', -1, 3)", "0"},
    {"SELECT INSTR('abc', 'z')", "0"},
    {"SELECT SUBSTR('Programada', 0, 4)", "Prog"},  // position 0 starts at 1
    {"SELECT SUBSTR('Programada', -4)", "mada"},
    {"SELECT SUBSTR('Iniciada', 1, 30)", "Iniciada"},
    {"SELECT SUBSTR('abc', 5)", "<NULL>"},
    {"SELECT SUBSTR('abc', 2, 0)", "<NULL>"},
};
INSTANTIATE_TEST_SUITE_P(Text, BuiltinValue, ::testing::ValuesIn(kText));

// Searches fold and match text as the plant's server does: every letter
// folds, LIKE keeps letter case, the escape character makes wildcards literal.
const SqlCase kTextComparison[] = {
    {"SELECT UPPER('Miúdos')", "MIÚDOS"},
    {"SELECT LOWER('AÇÃO')", "ação"},
    {"SELECT UPPER('Pá d''água')", "PÁ D'ÁGUA"},
    {"SELECT LOWER('Ñandú ÊXITO')", "ñandú êxito"},
    {"SELECT UPPER(12.5)", "12.5"},
    {"SELECT UPPER('')", "<NULL>"},
    {"SELECT LOWER(NULL)", "<NULL>"},
    {"SELECT 'Traseiro' LIKE 'traseiro'", "0"},
    {"SELECT 'Traseiro' LIKE 'Tras%'", "1"},
    {"SELECT 'Traseiro' NOT LIKE '%SEIRO'", "1"},
    {"SELECT 'AÇÃO' LIKE '%ÇÃ%'", "1"},
    {"SELECT 'ação' LIKE '%ÇÃ%'", "0"},
    {"SELECT UPPER('Pá d''água') LIKE UPPER('%d''Á%')", "1"},
    {"SELECT 'Miúdos' LIKE 'Mi_dos'", "1"},
    {"SELECT 'Miúdos' LIKE 'Mi_os'", "0"},
    {"SELECT 'abcabd' LIKE '%abd'", "1"},  // a '%' retried after a partial match
    {"SELECT 'ab' LIKE 'a%%b%'", "1"},
    {"SELECT 'ab' LIKE 'a_%b'", "0"},
    {"SELECT '' LIKE '%'", "<NULL>"},  // the empty text is NULL
    {"SELECT NULL LIKE '%'", "<NULL>"},
    {"SELECT 12345 LIKE '12%'", "1"},
    {"SELECT '50% off' LIKE '50\\%%' ESCAPE '\\'", "1"},
    {"SELECT '500 off' LIKE '50\\%%' ESCAPE '\\'", "0"},
    {"SELECT 'a_b' LIKE 'a\\_b' ESCAPE '\\'", "1"},
    {"SELECT 'axb' LIKE 'a\\_b' ESCAPE '\\'", "0"},
    {"SELECT 'a\\b' LIKE 'a\\\\b' ESCAPE '\\'", "1"},
    {"SELECT 'a%b' LIKE 'a!%b' ESCAPE '!'", "1"},
    {"SELECT 'A%b' LIKE 'a!%b' ESCAPE '!'", "0"},
};
INSTANTIATE_TEST_SUITE_P(TextComparison, BuiltinValue, ::testing::ValuesIn(kTextComparison));

// ADD_MONTHS keeps the time and clamps to a shorter month's last day: 31 January plus one month is
// 29 February in 2024 and 28 February in 2023. TO_DATE accepts - where the format has /, a missing
// time part, and text already in year-first form. HH gives a 12-hour clock, so 19:08 shows as
// 07:08.
const SqlCase kDates[] = {
    {"SELECT TRUNC('2024-03-15 13:45:10')", "2024-03-15 00:00:00"},
    {"SELECT TRUNC('2024-03-15')", "2024-03-15 00:00:00"},
    {"SELECT TRUNC('2024-03-15 13:45:10', 'MM')", "2024-03-01 00:00:00"},
    {"SELECT TRUNC('2024-03-15 13:45:10', 'MONTH')", "2024-03-01 00:00:00"},
    {"SELECT TRUNC('2024-03-15 13:45:10', 'YYYY')", "2024-01-01 00:00:00"},
    {"SELECT TRUNC('2024-03-15 13:45:10', 'HH24')", "2024-03-15 13:00:00"},
    {"SELECT ADD_MONTHS('2024-01-31 00:00:00', 1)", "2024-02-29 00:00:00"},
    {"SELECT ADD_MONTHS('2023-01-31 08:30:00', 1)", "2023-02-28 08:30:00"},
    {"SELECT ADD_MONTHS('2024-02-29 00:00:00', 1)", "2024-03-31 00:00:00"},  // last day stays last
    {"SELECT ADD_MONTHS('2024-03-30 00:00:00', -1)", "2024-02-29 00:00:00"},
    {"SELECT ADD_MONTHS('2024-01-15 00:00:00', -2)", "2023-11-15 00:00:00"},
    {"SELECT ADD_MONTHS('2024-01-15 00:00:00', 12)", "2025-01-15 00:00:00"},
    {"SELECT LAST_DAY('2023-02-10 10:00:00')", "2023-02-28 10:00:00"},
    {"SELECT LAST_DAY('2024-12-01')", "2024-12-31 00:00:00"},
    {"SELECT TO_CHAR('2024-03-05 07:08:09', 'DD/MM/YYYY HH24:MI:SS')", "05/03/2024 07:08:09"},
    {"SELECT TO_CHAR('2024-03-05 07:08:09', 'DD/MM/YYYY')", "05/03/2024"},
    {"SELECT TO_CHAR('2024-03-05 07:08:09', 'YYYY-MM-DD HH24:MI:SS')", "2024-03-05 07:08:09"},
    {"SELECT TO_CHAR('2024-03-05 07:08:09', 'MM/YYYY')", "03/2024"},
    {"SELECT TO_CHAR('2024-03-05 07:08:09', 'HH24:MI')", "07:08"},
    {"SELECT TO_CHAR('2024-03-05 19:08:09', 'HH:MI')", "07:08"},
    {"SELECT TO_CHAR('2024-03-05', 'DDMMYY')", "050324"},
    {"SELECT TO_CHAR('2024-03-05T07:08:09.000', 'DD/MM/YYYY HH24:MI')", "05/03/2024 07:08"},
    {"SELECT TO_DATE('05/03/2024', 'DD/MM/YYYY')", "2024-03-05 00:00:00"},
    {"SELECT TO_DATE('05/03/2024 07:08:09', 'DD/MM/YYYY HH24:MI:SS')", "2024-03-05 07:08:09"},
    {"SELECT TO_DATE('05/03/2024', 'DD-MM-YYYY')", "2024-03-05 00:00:00"},
    {"SELECT TO_DATE('05/03/2024', 'DD/MM/YYYY HH24:MI:SS')", "2024-03-05 00:00:00"},
    {"SELECT TO_DATE('2024-03-05 10:00:00', 'DD/MM/YYYY')", "2024-03-05 10:00:00"},
    {"SELECT TO_DATE('05/03/2024 07:08:09')", "2024-03-05 07:08:09"},
    {"SELECT TO_DATE('')", "<NULL>"},
};
INSTANTIATE_TEST_SUITE_P(Dates, BuiltinValue, ::testing::ValuesIn(kDates));

// Without FM, a blank is kept in front for the sign, as in ' 0007'. G and D take group and decimal
// marks from NLS_NUMERIC_CHARACTERS, defaulting to comma and point. The last kept digit rounds up
// at 5, so 2.675 becomes 2,68. A value too wide for its mask fills the mask's full width with #,
// so '999' on 12345 gives four #.
const SqlCase kNumbers[] = {
    {"SELECT TRUNC(3.789)", "3"},
    {"SELECT TRUNC(3.789, 2)", "3.78"},
    {"SELECT TRUNC(2.3, 1)", "2.3"},
    {"SELECT TRUNC(-3.7)", "-3"},
    {"SELECT TRUNC(1234, -2)", "1200"},
    {"SELECT TO_CHAR(1234.5, 'FM999G999G990D00')", "1,234.50"},
    {"SELECT TO_CHAR(1234.5, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''')", "1.234,50"},
    {"SELECT TO_CHAR(0.5, 'FM999G999G990D00')", "0.50"},
    {"SELECT TO_CHAR(1234567, 'FM999G999G990')", "1,234,567"},
    {"SELECT TO_CHAR(1.5, 'FM990D99')", "1.5"},
    {"SELECT TO_CHAR(-1234.567, '999990.000')", "  -1234.567"},
    {"SELECT TO_CHAR(12.3456, '999990.000')", "     12.346"},
    {"SELECT TO_CHAR(7, '0000')", " 0007"},
    {"SELECT TO_CHAR('7', '0000')", " 0007"},
    {"SELECT TRIM(TO_CHAR(2.675, '990D00', 'NLS_NUMERIC_CHARACTERS='',.'''))", "2,68"},
    {"SELECT TO_CHAR(12345, '999')", "####"},
    {"SELECT TO_CHAR(5)", "5"},
    {"SELECT TO_CHAR(2.50)", "2.5"},
    {"SELECT TO_NUMBER('12')", "12"},
    {"SELECT TO_NUMBER(' -3.5 ')", "-3.5"},
    {"SELECT TO_NUMBER('1.234,5', '9G999D9', 'NLS_NUMERIC_CHARACTERS='',.''')", "1234.5"},
    {"SELECT TO_NUMBER(NULL)", "<NULL>"},
};
INSTANTIATE_TEST_SUITE_P(Numbers, BuiltinValue, ::testing::ValuesIn(kNumbers));

// Reuses BuiltinValue's shared database and case type, but expects the statement to fail.
class BuiltinError : public BuiltinValue {};

TEST_P(BuiltinError, RefusesWithOracleCode) {
  const SqlCase& c = GetParam();
  // sqlError returns the error text, and a case passes when that text contains the expected ORA
  // code.
  EXPECT_TRUE(sqlError(db().database(), QString::fromUtf8(c.sql)).contains(QString::fromUtf8(c.expected)))
      << sqlError(db().database(), QString::fromUtf8(c.sql)).toStdString();
}

// The error cases cover bad numbers and dates, invalid format elements, DECODE with too few
// arguments, an INSTR occurrence of 0, and three ESCAPE cases: an escape before an ordinary
// character, an escape at the end of the pattern, and an escape longer than one character.
const SqlCase kErrors[] = {
    {"SELECT TO_NUMBER('abc')", "ORA-01722"},
    {"SELECT TRUNC('abc')", "ORA-01722"},
    {"SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY')", "ORA-01847"},
    {"SELECT TO_DATE('05/13/2024', 'DD/MM/YYYY')", "ORA-01843"},
    {"SELECT TO_DATE('05/03/2024 10', 'DD/MM/YYYY')", "ORA-01830"},
    {"SELECT TO_DATE('xx/03/2024', 'DD/MM/YYYY')", "ORA-01861"},
    {"SELECT TO_CHAR('2024-01-01', 'QQ')", "ORA-01821"},
    {"SELECT TO_CHAR(5, '9X9')", "ORA-01481"},
    {"SELECT ADD_MONTHS('ontem', 1)", "ORA-01858"},
    {"SELECT DECODE(1, 2)", "ORA-00938"},
    {"SELECT INSTR('abc', 'b', 1, 0)", "ORA-01428"},
    {"SELECT 'ax' LIKE 'a\\x' ESCAPE '\\'", "ORA-01424"},
    {"SELECT 'a' LIKE 'a\\' ESCAPE '\\'", "ORA-01424"},
    {"SELECT 'a' LIKE 'a' ESCAPE 'ab'", "ORA-01425"},
};
INSTANTIATE_TEST_SUITE_P(Errors, BuiltinError, ::testing::ValuesIn(kErrors));

}  // namespace
}  // namespace pcp::test
