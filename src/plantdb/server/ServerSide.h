#pragma once

#include <QSqlDatabase>

namespace pcp::plantdb {

// Makes a freshly opened connection behave like a session on the plant's
// server: registers the Oracle built-ins, sequences and packages on its
// SQLite handle and creates the per-connection temporary tables. Throws
// std::runtime_error on failure.
void installServerSide(QSqlDatabase& db);

}  // namespace pcp::plantdb
