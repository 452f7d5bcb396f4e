#pragma once

#include <sqlite3.h>

namespace pcp::plantdb::demo {

// The customer orders in production get items in production orders of their
// company, with entry lots, and the made-to-order items of boxed products
// are counted in units: the scheduling screen's customer-order tab has
// something in each of its lists.
void seedCustomerOrderProduction(sqlite3* db);

}  // namespace pcp::plantdb::demo
