#include "plantdb/server/ServerSide.h"

namespace pcp::plantdb {

void installServerSide(QSqlDatabase&) {}

}  // namespace pcp::plantdb
