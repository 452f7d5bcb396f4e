#pragma once

#include <QSqlDatabase>

namespace pcp::plantdb {

// Brings the file's schema to the current version (PRAGMA user_version),
// applying each missing migration in order inside one transaction. An existing
// file is upgraded, never rebuilt. Throws std::runtime_error on failure, and
// for a file written by a newer build (its version is above ours).
void applyMigrations(QSqlDatabase& db);

// The same, stopping at targetVersion; lets tests build an older file and
// upgrade it.
void applyMigrations(QSqlDatabase& db, int targetVersion);

// The schema version this build creates.
int currentSchemaVersion();

// The file's PRAGMA user_version.
int schemaVersion(QSqlDatabase& db);

}  // namespace pcp::plantdb
