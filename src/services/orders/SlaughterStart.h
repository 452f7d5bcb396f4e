#pragma once
// The expected start of a lot's slaughter on a slaughter schedule, for every
// screen that shows one: the purchase order's slaughter day, plus the time
// the earlier lots take (seconds, as the schedule's query turns their hours
// into a time of day and that time into seconds), plus the company's start
// time (minutes). The query answers the two numbers; the date is added here,
// never by date arithmetic in SQL.

#include <QDateTime>
#include <QVariant>

namespace pcp::services::orders {

// Null when the company has no start time (minutosInicio Null) or the
// purchase order no slaughter day.
QVariant previsaoInicioAbate(const QDateTime& dataAbate, const QVariant& segundosAnteriores,
                             const QVariant& minutosInicio);

}  // namespace pcp::services::orders
