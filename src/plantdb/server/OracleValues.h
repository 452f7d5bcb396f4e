#pragma once
// How the server stand-in reads and writes SQL values the way Oracle would:
// numbers print without a trailing ".0", the empty text is NULL, and dates
// are ISO text 'YYYY-MM-DD HH:MM:SS'.

#include <sqlite3.h>

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace pcp::plantdb::server {

// The text form of a value: integers and integral reals without decimals,
// other reals with up to 15 significant digits, NULL as the empty text.
QString oracleText(sqlite3_value* value);
QString numberText(double value);

// " -3.5 " -> -3.5; nullopt for anything that is not a plain decimal number.
std::optional<double> parseNumber(const QString& text);
// The numeric value of an argument; throws ServerError "ORA-01722" for a
// text that is not a number.
double oracleNumber(sqlite3_value* value);
bool isNumeric(sqlite3_value* value);

// Integral results come back as SQLite integers, others as reals.
void resultNumber(sqlite3_context* ctx, double value);

struct OracleDate {
  QDate date;
  QTime time{0, 0, 0};
  QString iso() const;  // 'YYYY-MM-DD HH:MM:SS'
};

// Accepts 'YYYY-MM-DD', 'YYYY-MM-DD HH:MM[:SS[.fff]]' and the 'T' separator
// Qt writes for bound QDateTime values.
std::optional<OracleDate> parseIsoDate(const QString& text);
// The date of an argument; throws ServerError "ORA-01858" when it is not one.
OracleDate oracleDate(sqlite3_value* value);

}  // namespace pcp::plantdb::server
