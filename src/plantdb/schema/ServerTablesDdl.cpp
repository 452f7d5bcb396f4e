#include "plantdb/schema/ServerTablesDdl.h"

namespace pcp::plantdb {

QStringList serverTablesDdl() { return {}; }

}  // namespace pcp::plantdb
