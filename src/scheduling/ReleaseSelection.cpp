/*
 * Keeps ticked orders and their captions as two lists that stay aligned by index.
 */
#include "scheduling/ReleaseSelection.h"

namespace pcp::scheduling {

void ReleaseSelection::tick(qlonglong order, const QString& caption) {
  orders_.append(order);
  captions_.append(caption);
}

void ReleaseSelection::untick(qlonglong order) {
  const qsizetype index = orders_.indexOf(order);
  if (index < 0) return;
  orders_.removeAt(index);
  captions_.removeAt(index);
  // Removing the last order resets both lists.
  if (orders_.isEmpty()) reset();
}

void ReleaseSelection::reset() {
  orders_ = {};
  captions_ = {};
}

}  // namespace pcp::scheduling
