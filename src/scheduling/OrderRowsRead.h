#pragma once
// What the orders' main query leaves to the screen to fill as its rows are
// read (MainTable's afterRead), so the statement calls no function per row
// and sorts nothing: the listing's order, the hours-history state from the
// one column that reads it, the planner description cut to 60 characters,
// and each row's place among the rows of its day (CAMPO_RESOURCE).

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace pcp::db {
class Dataset;
}

namespace pcp::scheduling {

// HISTORICO_HORAS as the main query reads it: Null without periods, "C" when
// every period is closed, "O" followed by the highest situation of the open
// periods. Decoded to what the history package answers.
struct HistoryState {
  QString situacaoTabelaPcp;  // "Programada", "Iniciada" or "Finalizada"
  QString situacaoHistorico;  // the open period's situation; "P" when none is open; Null without periods
};
HistoryState historyState(const QString& historicoHoras);

// A row as its place on the planner sees it.
struct DayPlaceKey {
  std::optional<QDate> day;  // rows without a date share one group
  bool mae = false;
  std::optional<qlonglong> prioridade;  // Null sorts first, as the plant file does
  qlonglong id = 0;
};
// Each row's number from 0 within its day: mothers first, then by priority
// and order number.
std::vector<int> placesOnDay(const std::vector<DayPlaceKey>& rows);

// A row as the listing orders it.
struct ListingKey {
  DayPlaceKey place;
  QString processo;  // Null sorts first
};
// The rows' indexes in the listing's order: by day on the scheduled tab
// (`byDay`), mothers first, then by process, priority and order number;
// texts compared by code point and Nulls first, as the plant database sorts.
std::vector<int> listingOrder(const std::vector<ListingKey>& rows, bool byDay);

// Puts the rows just read in the listing's order (the statement leaves them
// unsorted: sorting its wide rows cost the database more than the rest of
// the listing) and fills HISTORICO_HORAS' decoding (D_SITUACAO_TABELA_PCP,
// SITUACAO_HISTORICO), DESCRICAO_OP and CAMPO_RESOURCE of every row.
void fillReadOrderFields(db::Dataset& orders);

}  // namespace pcp::scheduling
