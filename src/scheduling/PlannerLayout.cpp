/*
 * Works out where the month planner opens and how each planner item and grid row is coloured, from
 * plain values with no screen or database access. plannerStart combines weekdaySundayFirst and
 * plannerLeftColumn to place the base date's column. The three style functions each turn a row's
 * values into an ItemStyle, and the grid delegate applies that style.
 */
#include "scheduling/PlannerLayout.h"

#include "scheduling/SchedulingQueries.h"

namespace pcp::scheduling {

// Qt numbers Monday 1 to Sunday 7, so % 7 turns Sunday into 0 and + 1 gives Sunday 1, Monday 2 …
// Saturday 7.
int weekdaySundayFirst(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

int plannerLeftColumn(int ultimoDiaMesInicial, int diaAtual, int diaSemanaMesInicial) {
  // A month starting on Sunday lands seven columns further than the general formula, which would
  // give + 1 - 3 = - 2.
  if (diaSemanaMesInicial == 1) return ultimoDiaMesInicial + diaAtual + 5;
  if (diaSemanaMesInicial == 2) return ultimoDiaMesInicial + diaAtual - 1;
  // E.g. Thursday start (5), 29 days, day 15: 29 + 15 + 5 - 3 = 46. Monday (2) gives the same
  // result as the branch above.
  return ultimoDiaMesInicial + diaAtual + diaSemanaMesInicial - 3;
}

// The server of the plants answers the weekday under a Sunday-first week;
// the same numbering is computed here instead of asking it for four dates.
PlannerStart plannerStart(const QDate& dataBase) {
  // Month and year of the planner come from the month before the base date, not from the base date
  // itself.
  const QDate inicial = addMonthsOracle(dataBase, -1);
  const QDate primeiroDia(inicial.year(), inicial.month(), 1);
  // E.g. base 15 March 2024: February has 29 days, 1 February is a Thursday (5), so the left
  // column is 46.
  return {inicial.month(), inicial.year(),
          plannerLeftColumn(inicial.daysInMonth(), dataBase.day(), weekdaySundayFirst(primeiroDia))};
}

// The checks are ordered. A mother row is only orange, and an unreleased row is only grey; neither
// gets a background. Only released rows get the processed or pending background and a font chosen
// by closing, then by situation. Any other situation keeps the default text colour.
ItemStyle plannerItemStyle(const RowLook& row) {
  ItemStyle style;
  style.pointSize = 7;
  style.bold = true;
  if (row.mae) {
    style.font = kMotherOrange;
    return style;
  }
  if (!row.liberado) {
    style.font = Qt::gray;
    return style;
  }
  if (row.processado) {
    style.background = QColor(207, 251, 200);
    style.bold = false;
  } else {
    style.background = QColor(255, 255, 128);
  }
  if (row.fechada) {
    style.font = Qt::darkGreen;
  } else if (row.situacao == QLatin1String("A")) {
    style.font = Qt::blue;
  } else if (row.situacao == QLatin1String("C")) {
    style.font = Qt::black;
  } else if (row.situacao == QLatin1String("P")) {
    style.font = Qt::red;
  }
  return style;
}

ItemStyle genericGridStyle(const QString& situacao, bool selected) {
  ItemStyle style;
  // Selection is checked first, so a selected row ignores its situation.
  if (selected) {
    style.font = Qt::white;
    style.background = kSelectedBlue;
  } else if (situacao == QLatin1String("A")) {
    style.font = Qt::blue;
  } else if (situacao == QLatin1String("C")) {
    style.font = Qt::black;
  } else {
    style.font = Qt::red;
  }
  return style;
}

ItemStyle processedGridStyle(const RowLook& row, bool selected) {
  ItemStyle style;
  if (row.mae) {
    style.font = kMotherOrange;
  } else if (!row.liberado) {
    style.font = Qt::gray;
  }
  // Selection is applied last and overrides the orange or grey text.
  if (selected) {
    style.font = Qt::white;
    style.background = kSelectedBlue;
  }
  return style;
}

}  // namespace pcp::scheduling
