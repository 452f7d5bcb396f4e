#pragma once

#include <QSqlDatabase>

namespace pcp::plantdb {

// Brings the file's schema to the current version (PRAGMA user_version),
// applying each missing migration in order inside one transaction. An existing
// file is upgraded, never rebuilt. Throws std::runtime_error on failure.
void applyMigrations(QSqlDatabase& db);

// The schema version this build creates.
int currentSchemaVersion();

}  // namespace pcp::plantdb
