#pragma once
// Where the month planner opens and how its items look: pure rules of the
// scheduling screen, shared by its view and its tests.

#include <QColor>
#include <QDate>
#include <QString>

namespace pcp::scheduling {

// ReposicionarCalendario: the planner shows from the month before the base
// date, with the base date's column at its left edge.
struct PlannerStart {
  int month = 0;       // mes_inicial
  int year = 0;        // ano_inicial
  int leftColumn = 0;  // the planner's left grid column
};
PlannerStart plannerStart(const QDate& dataBase);
// The left column from the last day of the first month, the base date's day
// and the weekday number (1 = Sunday) of the first month's first day.
int plannerLeftColumn(int ultimoDiaMesInicial, int diaAtual, int diaSemanaMesInicial);
// The weekday number of a date in a week that starts on Sunday (1 to 7).
int weekdaySundayFirst(const QDate& date);

// What an item of the planner or a row of a grid is drawn with. An invalid
// colour leaves the default.
struct ItemStyle {
  QColor font;
  QColor background;
  bool bold = false;
  int pointSize = 0;  // 0: the default size
};

// The values of one order row that decide its look.
struct RowLook {
  bool mae = false;        // TABELA_MAE <> 0
  bool liberado = false;   // LIBERADO = 1
  bool processado = false; // processado = 1
  bool fechada = false;    // DATA_FECHAMENTO set
  QString situacao;        // SITUACAO
};

// A planner item.
ItemStyle plannerItemStyle(const RowLook& row);
// A row of the generic grid: blue "A", black "C", red otherwise; a selected
// row white on dark blue, as in the processed-products grid, so its text
// stays readable whatever its situation.
ItemStyle genericGridStyle(const QString& situacao, bool selected = false);
// A row of the processed-products grid: orange for a mother, grey for an
// order not released; selected rows white on dark blue.
ItemStyle processedGridStyle(const RowLook& row, bool selected);

inline const QColor kMotherOrange{255, 143, 32};
inline const QColor kSelectedBlue{10, 36, 106};

}  // namespace pcp::scheduling
