#pragma once
// Oracle format masks for TO_CHAR, TO_DATE and TO_NUMBER: the date elements
// YYYY YY RR MM DD HH24 HH12 HH MI SS with any punctuation and "quoted" text
// between them, and the number elements 9 0 G D , . with the FM modifier.

#include <QChar>
#include <QString>

#include "plantdb/server/OracleValues.h"

namespace pcp::plantdb::server {

// NLS_NUMERIC_CHARACTERS: the decimal character, then the group separator.
struct NumericCharacters {
  QChar decimal = QLatin1Char('.');
  QChar group = QLatin1Char(',');
};

// Reads "NLS_NUMERIC_CHARACTERS=',.'" (the third argument of TO_CHAR and
// TO_NUMBER). Throws ServerError for any other setting.
NumericCharacters parseNlsNumeric(const QString& nlsParameters);

// Throw ServerError with an ORA- text for a mask they cannot use or an input
// that does not fit the mask.
QString formatDate(const OracleDate& value, const QString& mask);
OracleDate parseDate(const QString& text, const QString& mask);
QString formatNumber(double value, const QString& mask, NumericCharacters characters = {});
double parseMaskedNumber(const QString& text, const QString& mask, NumericCharacters characters = {});

}  // namespace pcp::plantdb::server
