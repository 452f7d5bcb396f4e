/*
 * Answers whether the current row was changed. A null, closed or empty dataset answers false
 * before recordChanged is asked.
 */
#include "services/DatasetChanges.h"

#include "db/Dataset.h"

namespace pcp::services {

bool RegistroAlterado(const db::Dataset* dataset) {
  if (!dataset || !dataset->isOpen() || dataset->isEmpty()) return false;
  return dataset->recordChanged();
}

}  // namespace pcp::services
