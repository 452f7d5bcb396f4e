#pragma once
// Oracle sequences on SQLite: one row per sequence in PLANTDB_SEQUENCE,
// shared by every connection of the file; CURRVAL is per session.

#include <QString>

#include "plantdb/server/Session.h"

namespace pcp::plantdb::server {

// 'ZELTA_PCP.SQ_TABELA_PCP' -> 'ZELTA_PCP__SQ_TABELA_PCP'.
QString flattenQualified(const QString& qualifiedName);

// The next value of a sequence, for server code (CURRVAL is not touched).
// Throws ServerError "ORA-02289" for an unknown sequence.
long long nextSequenceValue(sqlite3* db, const QString& flatName);

// ORA_NEXTVAL('OWNER__NAME') and ORA_CURRVAL('OWNER__NAME').
void registerSequenceFunctions(Session& session);

// The last number handed out becomes `lastValue`: the next NEXTVAL answers
// lastValue + 1. Throws ServerError for an unknown sequence.
void setSequenceValue(sqlite3* db, const QString& flatName, long long lastValue);

// Moves every sequence of the schema's list past the highest key already in
// its table (tables that do not exist yet are skipped).
void advanceSequencesPastData(sqlite3* db);

}  // namespace pcp::plantdb::server
