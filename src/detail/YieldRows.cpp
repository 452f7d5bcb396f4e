/*
 * Computes the closing page's yield rows. W sums the consumed weight of the groups' products. Each
 * 'R' group gets its rounded standard share of W, and the 'D' groups split what remains evenly.
 */
#include "detail/YieldRows.h"

#include <QSet>
#include <cmath>

namespace pcp::detail {

double roundTo4(double value) {
  // Scaled on the decimal text's magnitude, as the server rounds: 0.00005
  // goes up whatever its binary neighbour.
  const double scaled = value * 10000.0;
  // The 1e-9 nudge keeps a half written in decimal from rounding down when its binary value falls
  // just short; std::round already takes halves away from zero.
  const double rounded = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
  return rounded / 10000.0;
}

double inputWeight(const QList<ConsumedWeight>& consumido, const QList<GroupMember>& membros) {
  QSet<qlonglong> produtos;
  // A set, so a product held by several groups adds its weight once.
  for (const GroupMember& m : membros) produtos.insert(m.sequencialProduto);
  double w = 0;
  for (const ConsumedWeight& c : consumido) {
    if (produtos.contains(c.sequencialProduto)) w += c.peso;
  }
  return w;
}

QList<YieldRow> yieldRows(double w, double pesoSaida, const QList<YieldGroup>& grupos) {
  double padraoTotal = 0;
  int diferencas = 0;
  for (const YieldGroup& g : grupos) {
    padraoTotal += roundTo4(w * g.rendimentoPadrao / 100.0);
    if (g.tipo == QLatin1String("D")) ++diferencas;
  }
  double s = 0;
  for (const YieldGroup& g : grupos) {
    // S adds padraoTotal once per 'R' group. With W 1000, 'R' at 10% and 20%, and one 'D':
    // padraoTotal 300, S 600, and with pesoSaida 50 the 'D' row gets 350.
    if (g.tipo == QLatin1String("R")) s += padraoTotal;
  }
  QList<YieldRow> rows;
  rows.reserve(grupos.size());
  for (const YieldGroup& g : grupos) {
    YieldRow row;
    if (g.tipo == QLatin1String("R")) {
      row.quantidadeProduzida = roundTo4(w * g.rendimentoPadrao / 100.0);
      row.quantidadeProduzidaPadrao = padraoTotal;
    } else {
      // Reached only on a 'D' row, so diferencas is at least 1 here.
      row.quantidadeProduzida = (w - pesoSaida - s) / diferencas;
    }
    rows.append(row);
  }
  return rows;
}

}  // namespace pcp::detail
