#pragma once

#include <QVariant>

namespace pcp::services {

// An integer of any width (bytes included) or a floating-point number; bool
// is not a number here.
bool isNumber(const QVariant& value);

// A flag column or setting that is on: exactly 1 (Null is off).
inline bool isOne(const QVariant& value) { return !value.isNull() && value.toInt() == 1; }

}  // namespace pcp::services
