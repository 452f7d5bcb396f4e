/*
 * Fills, as the orders are read, what the main query leaves to the screen: their order, the
 * hours-history state, the cut planner description and each row's place on its day.
 * fillReadOrderFields builds one ListingKey per read row, lets listingOrder choose the permutation
 * and hands it to the dataset's reorderReadRows. From then on row r holds what was row order[r],
 * so the keys are reached through that permutation while the decoded columns are written.
 * placesOnDay then sorts the reordered keys by its own key, since the listing's process ordering
 * does not apply within a day.
 */
#include "scheduling/OrderRowsRead.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "db/Dataset.h"

namespace pcp::scheduling {

namespace {

constexpr int kPlannerDescriptionLength = 60;

// UTF-16 code units compare as code points except where a surrogate meets a
// unit above it: lift the surrogates over the rest of the basic plane.
char32_t codePointRank(char16_t unit) {
  // The basic plane above the surrogates moves down, e.g. 0xE000 becomes 0xD800 and 0xFFFF becomes
  // 0xF7FF.
  if (unit >= 0xE000) return char32_t(unit) - 0x800;
  // Surrogates move to 0xF800–0xFFFF, e.g. 0xD800 becomes 0xF800, so any surrogate outranks any
  // unit from 0xE000 up.
  if (unit >= 0xD800) return char32_t(unit) + 0x2000;
  return unit;
}

// Null first, then by code point (the byte order of UTF-8).
int compareTexts(const QString& a, const QString& b) {
  // One Null gives -1 or 1 (Null first); two Nulls give 0. A non-null empty text is not Null and
  // sorts after it.
  if (a.isNull() || b.isNull()) return int(!a.isNull()) - int(!b.isNull());
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < common; ++i) {
    const char16_t x = a.at(i).unicode();
    const char16_t y = b.at(i).unicode();
    if (x != y) return codePointRank(x) < codePointRank(y) ? -1 : 1;
  }
  // On an equal prefix the shorter text comes first.
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Null first, as the plant database sorts.
std::pair<bool, qint64> dayRank(const DayPlaceKey& row) {
  // false sorts before true, so undated rows lead; the Julian day only matters when a date is
  // present.
  return {row.day.has_value(), row.day.value_or(QDate()).toJulianDay()};
}
std::tuple<bool, qlonglong, qlonglong> priorityRank(const DayPlaceKey& row) {
  // The order number breaks ties between equal priorities, so the order is total.
  return {row.prioridade.has_value(), row.prioridade.value_or(0), row.id};
}

}  // namespace

HistoryState historyState(const QString& historicoHoras) {
  // isEmpty holds for Null and for "" alike.
  if (historicoHoras.isEmpty()) return {QStringLiteral("Programada"), QString()};
  if (!historicoHoras.startsWith(u'O')) return {QStringLiteral("Finalizada"), QStringLiteral("P")};
  const QString open = historicoHoras.mid(1);
  // "OX" gives Iniciada with "X"; a bare "O" gives Iniciada with "P".
  return {QStringLiteral("Iniciada"), open.isEmpty() ? QStringLiteral("P") : open};
}

std::vector<int> placesOnDay(const std::vector<DayPlaceKey>& rows) {
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), size_t(0));
  const auto key = [&rows](size_t i) {
    const DayPlaceKey& r = rows[i];
    // !mae puts mother rows ahead of orders on the same day.
    return std::make_tuple(dayRank(r), !r.mae, priorityRank(r));
  };
  std::stable_sort(order.begin(), order.end(), [&key](size_t a, size_t b) { return key(a) < key(b); });
  std::vector<int> places(rows.size(), 0);
  for (size_t k = 1; k < order.size(); ++k) {
    const DayPlaceKey& previous = rows[order[k - 1]];
    const DayPlaceKey& current = rows[order[k]];
    // Only a run of one day counts up; the first row of each day keeps 0, e.g. days D, D, E give
    // 0, 1, 0. Two undated rows compare equal and share one count.
    if (previous.day == current.day) places[order[k]] = places[order[k - 1]] + 1;
  }
  return places;
}

std::vector<int> listingOrder(const std::vector<ListingKey>& rows, bool byDay) {
  std::vector<int> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  const auto before = [&rows, byDay](int a, int b) {
    const DayPlaceKey& x = rows[size_t(a)].place;
    const DayPlaceKey& y = rows[size_t(b)].place;
    if (byDay && dayRank(x) != dayRank(y)) return dayRank(x) < dayRank(y);
    // Mothers first, whatever their process.
    if (x.mae != y.mae) return x.mae;
    if (const int processo = compareTexts(rows[size_t(a)].processo, rows[size_t(b)].processo)) return processo < 0;
    return priorityRank(x) < priorityRank(y);
  };
  std::stable_sort(order.begin(), order.end(), before);
  return order;
}

void fillReadOrderFields(db::Dataset& orders) {
  const int mae = orders.fieldIndex(QStringLiteral("TABELA_MAE"));
  const int historico = orders.fieldIndex(QStringLiteral("HISTORICO_HORAS"));
  const int situacao = orders.fieldIndex(QStringLiteral("D_SITUACAO_TABELA_PCP"));
  const int situacaoHistorico = orders.fieldIndex(QStringLiteral("SITUACAO_HISTORICO"));
  const int descricao = orders.fieldIndex(QStringLiteral("DESCRICAO"));
  const int descricaoOp = orders.fieldIndex(QStringLiteral("DESCRICAO_OP"));
  const int programacao = orders.fieldIndex(QStringLiteral("DATA_PROGRAMACAO"));
  const int prioridade = orders.fieldIndex(QStringLiteral("PRIORIDADE"));
  const int id = orders.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
  const int resource = orders.fieldIndex(QStringLiteral("CAMPO_RESOURCE"));

  const int processo = orders.fieldIndex(QStringLiteral("PROCESSO"));
  const int rowCount = orders.recordCount();

  std::vector<ListingKey> keys;
  keys.reserve(size_t(rowCount));
  for (int row = 0; row < rowCount; ++row) {
    ListingKey key;
    const QVariant day = orders.value(row, programacao);
    if (!day.isNull()) key.place.day = day.toDateTime().date();
    key.place.mae = orders.value(row, mae).toInt() != 0;
    const QVariant priority = orders.value(row, prioridade);
    if (!priority.isNull()) key.place.prioridade = priority.toLongLong();
    key.place.id = orders.value(row, id).toLongLong();
    key.processo = orders.value(row, processo).toString();
    keys.push_back(std::move(key));
  }
  // Only the scheduled tab (TIPO "P") groups by day first.
  const bool byDay = orders.param(QStringLiteral("TIPO")).toString() == QLatin1String("P");
  const std::vector<int> order = listingOrder(keys, byDay);
  orders.reorderReadRows(order);

  std::vector<DayPlaceKey> places;
  places.reserve(size_t(rowCount));
  for (int row = 0; row < rowCount; ++row) {
    // Row now holds the rows reordered, so its key is keys[order[row]].
    const DayPlaceKey& place = keys[size_t(order[size_t(row)])].place;
    // Mother rows carry no history.
    if (!place.mae) {
      const HistoryState state = historyState(orders.value(row, historico).toString());
      orders.setReadValue(row, situacao, state.situacaoTabelaPcp);
      orders.setReadValue(row, situacaoHistorico, state.situacaoHistorico);
    }
    orders.setReadValue(row, descricaoOp, orders.value(row, descricao).toString().left(kPlannerDescriptionLength));
    places.push_back(place);
  }
  const std::vector<int> positions = placesOnDay(places);
  // positions follows the new row order because places was built in it.
  for (int row = 0; row < rowCount; ++row) orders.setReadValue(row, resource, positions[size_t(row)]);
}

}  // namespace pcp::scheduling
