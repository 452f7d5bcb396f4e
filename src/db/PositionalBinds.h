#pragma once

#include "db/SqlDialect.h"
#include "db/SqlTokenizer.h"

namespace pcp::db {

// Joins the tokens back into text with each :NAME replaced by '?', the names
// kept in order (a name used twice is bound twice).
TranslatedStatement bindPositionally(const sql::Tokens& tokens);

// The index of the first significant token, or -1.
qsizetype firstSignificant(const sql::Tokens& tokens);

// True when the text is an anonymous PL/SQL block (BEGIN ... END).
bool isAnonymousBlock(const sql::Tokens& tokens);

}  // namespace pcp::db
