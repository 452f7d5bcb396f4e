/*
 * Adds the earlier lots' seconds and the start minutes times 60 to the slaughter date, or gives
 * Null when either is missing.
 */
#include "services/orders/SlaughterStart.h"

namespace pcp::services::orders {

QVariant previsaoInicioAbate(const QDateTime& dataAbate, const QVariant& segundosAnteriores,
                             const QVariant& minutosInicio) {
  if (minutosInicio.isNull() || !dataAbate.isValid()) return {};
  return dataAbate.addSecs(segundosAnteriores.toLongLong() + minutosInicio.toLongLong() * 60);
}

}  // namespace pcp::services::orders
