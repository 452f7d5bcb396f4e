#pragma once
// The SQL of the scheduling screen (PRG# 7173) and the date windows it binds.
// The month arithmetic and the whole-day bounds are computed here and bound,
// so the statement compares plain dates against the (line, day) index.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace pcp::scheduling {

// The lines the connected user may work with (Q_Empresa).
QString linhasSql();
// The company parameters the screen reads (Q_Parametros).
QString parametrosSql();
// The employee's permission to close and reactivate orders (Q_Funcionario).
QString funcionarioSql();
// The orders of one line (MainTable): a union of the orders of other
// origins, the processed-product orders and the mother orders.
QString mainTableSql();

// Oracle's ADD_MONTHS: the same day n months away, clamped to the month's
// end; the last day of a month goes to the last day of the target month.
QDate addMonthsOracle(const QDate& date, int months);

// A range of whole days, bound as [first day 00:00, day after last 00:00).
struct DayRange {
  QDateTime start;
  QDateTime endExclusive;
};
DayRange wholeDays(const QDate& first, const QDate& last);
// The planner's window around the base date: one month before to one month
// after, both days included.
DayRange plannerWindow(const QDate& dataBase);

}  // namespace pcp::scheduling
