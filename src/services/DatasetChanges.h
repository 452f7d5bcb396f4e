#pragma once

namespace pcp::db {
class Dataset;
}

namespace pcp::services {

// Whether the person changed the dataset's current row: false without a
// dataset, when it is closed or empty; otherwise the row's own answer (in
// Edit a field whose text differs from what was read, in Insert a field that
// is not Null; never in Browse).
bool RegistroAlterado(const db::Dataset* dataset);

}  // namespace pcp::services
