/*
 * Tests the date text helpers. Dates are written as zero-padded day/month/four-digit year, with an
 * optional 24-hour time, and an invalid date writes an empty QString. Reading accepts an unpadded
 * day and month but refuses other field orders, impossible days and years that are not four plain
 * digits.
 */
#include <gtest/gtest.h>

#include "module/DateText.h"

namespace pcp::module {
namespace {

TEST(DateText, MessagesWriteDayMonthAndFourDigitYear) {
  EXPECT_EQ(dateText(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
  EXPECT_EQ(dateText(QDate(2024, 12, 31)), QStringLiteral("31/12/2024"));
  EXPECT_EQ(dateText(QDate()), QString());
  EXPECT_EQ(dateTimeText(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))), QStringLiteral("05/03/2024 07:08:09"));
}

TEST(DateText, ReadsWhatItWritesAndRejectsOtherOrders) {
  EXPECT_EQ(dateFromText(QStringLiteral("05/03/2024")), QDate(2024, 3, 5));
  // Unpadded day and month read back to the same date as the padded form.
  EXPECT_EQ(dateFromText(QStringLiteral("5/3/2024")), QDate(2024, 3, 5));
  EXPECT_FALSE(dateFromText(QStringLiteral("2024-03-05")).isValid());
  EXPECT_FALSE(dateFromText(QStringLiteral("31/02/2024")).isValid());
  // A year is four plain digits: no sign, no two-digit year.
  EXPECT_FALSE(dateFromText(QStringLiteral("5/3/-2024")).isValid());
  EXPECT_FALSE(dateFromText(QStringLiteral("5/3/+2024")).isValid());
  EXPECT_FALSE(dateFromText(QStringLiteral("05/03/24")).isValid());
}

}  // namespace
}  // namespace pcp::module
