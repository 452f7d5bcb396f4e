/*
 * Decides by type id alone: the integer widths, signed and unsigned bytes and the two floating
 * types are numbers whatever their value; bool and numeric strings are not.
 */
#include "services/ValueKinds.h"

namespace pcp::services {

bool isNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

}  // namespace pcp::services
