#include "scheduling/OrderRowsRead.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "db/Dataset.h"

namespace pcp::scheduling {

namespace {

constexpr int kPlannerDescriptionLength = 60;

}  // namespace

HistoryState historyState(const QString& historicoHoras) {
  if (historicoHoras.isEmpty()) return {QStringLiteral("Programada"), QString()};
  if (!historicoHoras.startsWith(u'O')) return {QStringLiteral("Finalizada"), QStringLiteral("P")};
  const QString open = historicoHoras.mid(1);
  return {QStringLiteral("Iniciada"), open.isEmpty() ? QStringLiteral("P") : open};
}

std::vector<int> placesOnDay(const std::vector<DayPlaceKey>& rows) {
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), size_t(0));
  const auto key = [&rows](size_t i) {
    const DayPlaceKey& r = rows[i];
    return std::make_tuple(r.day.has_value(), r.day.value_or(QDate()).toJulianDay(), !r.mae,
                           r.prioridade.has_value(), r.prioridade.value_or(0), r.id);
  };
  std::stable_sort(order.begin(), order.end(), [&key](size_t a, size_t b) { return key(a) < key(b); });
  std::vector<int> places(rows.size(), 0);
  for (size_t k = 1; k < order.size(); ++k) {
    const DayPlaceKey& previous = rows[order[k - 1]];
    const DayPlaceKey& current = rows[order[k]];
    if (previous.day == current.day) places[order[k]] = places[order[k - 1]] + 1;
  }
  return places;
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

  std::vector<DayPlaceKey> places;
  places.reserve(size_t(orders.recordCount()));
  for (int row = 0; row < orders.recordCount(); ++row) {
    const bool isMae = orders.value(row, mae).toInt() != 0;
    // Mother rows carry no history.
    if (!isMae) {
      const HistoryState state = historyState(orders.value(row, historico).toString());
      orders.setReadValue(row, situacao, state.situacaoTabelaPcp);
      orders.setReadValue(row, situacaoHistorico, state.situacaoHistorico);
    }
    orders.setReadValue(row, descricaoOp, orders.value(row, descricao).toString().left(kPlannerDescriptionLength));
    DayPlaceKey place;
    const QVariant day = orders.value(row, programacao);
    if (!day.isNull()) place.day = day.toDateTime().date();
    place.mae = isMae;
    const QVariant priority = orders.value(row, prioridade);
    if (!priority.isNull()) place.prioridade = priority.toLongLong();
    place.id = orders.value(row, id).toLongLong();
    places.push_back(place);
  }
  const std::vector<int> positions = placesOnDay(places);
  for (int row = 0; row < orders.recordCount(); ++row) orders.setReadValue(row, resource, positions[size_t(row)]);
}

}  // namespace pcp::scheduling
