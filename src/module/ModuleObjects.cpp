/*
 * Gives one function-local ModuleObjects, built on the first call, and a copy of its data module's
 * connection, throwing DbError when either is missing.
 */
#include "module/ModuleObjects.h"

#include "db/DbError.h"

namespace pcp::module {

ModuleObjects& moduleObjects() {
  static ModuleObjects objects;
  return objects;
}

db::Connection dataBase() {
  const LibraryDataModule* dataModule = moduleObjects().dataModuleLibrary.get();
  if (!dataModule || !dataModule->connection().isValid()) {
    throw db::DbError(QStringLiteral("The module has no database connection: DBSync has not run."));
  }
  return dataModule->connection();
}

}  // namespace pcp::module
