#pragma once
// The yield rows of the closing page's manual list: what the standard-yield
// ('R') and difference ('D') groups of the order's family are credited with
// when production closes. Pure functions of the input weight, the output
// weight and the groups, tested as a table of cases. The production order
// document computes its own production weight by its own rule; this is not
// it.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace pcp::detail {

// The weighed raw material of one raw-material product of the order.
struct ConsumedWeight {
  qlonglong sequencialProduto = 0;
  double peso = 0;
};
// A raw-material product of one yield group of the family.
struct GroupMember {
  qlonglong sequencialProduto = 0;
  qlonglong idGrupo = 0;
};

// W: the weighed raw material of the products that belong to any of the
// family's groups, each product counted once however many groups hold it.
double inputWeight(const QList<ConsumedWeight>& consumido, const QList<GroupMember>& membros);

struct YieldGroup {
  QString tipo;  // APURACAO_RENDIMENTO: "R" or "D"
  double rendimentoPadrao = 0;  // percent; empty counts 0
};

struct YieldRow {
  double quantidadeProduzida = 0;
  double quantidadeProduzidaPadrao = 0;
  bool operator==(const YieldRow&) const = default;
};

// One row per group, in the groups' order. 'R': round(W × rendimento / 100,
// 4). 'D': (W − pesoSaida − S) / number of 'D' groups, where S is the sum of
// every row's quantidadeProduzidaPadrao: 0 on 'D' rows and, on each 'R' row,
// the sum over all groups of round(W × rendimento / 100, 4).
QList<YieldRow> yieldRows(double w, double pesoSaida, const QList<YieldGroup>& grupos);

// Oracle's ROUND(x, 4): half away from zero.
double roundTo4(double value);

}  // namespace pcp::detail
