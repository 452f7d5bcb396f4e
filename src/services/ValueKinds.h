#pragma once

#include <QVariant>

namespace pcp::services {

// An integer of any width (bytes included) or a floating-point number; bool
// is not a number here.
bool isNumber(const QVariant& value);

}  // namespace pcp::services
