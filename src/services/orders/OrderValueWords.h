#pragma once
// An order's coded values as the person reads them. The values themselves
// ("Programada", "Produção", "Desossa"...) stay Portuguese: rules compare
// them and the database stores them. Only what a screen shows goes through
// shownWords, so a rule never reads a translated text.

#include <QString>

namespace pcp::services::orders {

// The value in the session's language when it is one of the order's coded
// values (situations, operations, origins, process types); any other text
// (a family's name, an order's description) comes back as it is.
QString shownWords(const QString& value);

}  // namespace pcp::services::orders
