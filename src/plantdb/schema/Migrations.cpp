#include "plantdb/schema/Migrations.h"

namespace pcp::plantdb {

int currentSchemaVersion() { return 0; }

void applyMigrations(QSqlDatabase&) {}

}  // namespace pcp::plantdb
