#pragma once

#include "plantdb/server/Session.h"

namespace pcp::plantdb::server {

// NVL, NVL2, DECODE, GREATEST, LEAST, LPAD, RPAD, INSTR and SUBSTR with
// Oracle's rules (the empty text is NULL; GREATEST/LEAST are NULL when any
// argument is; SUBSTR from position 0 starts at 1), and UPPER, LOWER and
// LIKE [ESCAPE] as the server compares text: every letter folds, LIKE keeps
// letter case.
void registerOracleBuiltins(Session& session);

// TRUNC (dates and numbers), ADD_MONTHS, LAST_DAY, TO_CHAR, TO_DATE, TO_NUMBER.
void registerOracleConversions(Session& session);

}  // namespace pcp::plantdb::server
