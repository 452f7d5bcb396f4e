#pragma once

#include <sqlite3.h>

#include "plantdb/demo/DemoCatalog.h"
#include "plantdb/demo/DemoRandom.h"

namespace pcp::plantdb::demo {

// Writes `count` production orders with everything that hangs off them.
void seedOrders(sqlite3* db, const DemoCatalog& catalog, DemoRandom& random, int count);

}  // namespace pcp::plantdb::demo
