#pragma once

#include <QStringList>

namespace pcp::plantdb {

// DDL of the tables that only the server side itself uses (sequences, database
// users, per-user permissions, ...). Part of the first schema migration.
QStringList serverTablesDdl();

}  // namespace pcp::plantdb
