#pragma once
// The statements of customer-order production ("Produção por encomenda"):
// the items still to schedule, the orders in production per product and per
// order, and the one rule of how much an item of a production order has
// produced, which the customer-order details dialog shares.

#include <QString>
#include <QVariant>

namespace pcp::scheduling {

// SQL for the produced quantity of the production order item aliased IT:
// its own QUANTIDADE_PRODUZIDA when set, else over its entry lots the number
// of lots for unit items ("U") and the sum of their weights otherwise; 0
// without any.
extern const QString kQuantidadeProduzidaItem;

QString peAProgramarSql();
QString peEmProducaoSql();
QString peLiberarExpedicaoSql();
// The production orders of a line and family a customer order's items may
// be scheduled into (the search's SQL, values bound).
QString programarEncomendaSearchSql();

// Produced over planned × 100 rounded to 2 decimals; Null when nothing is
// planned (no division by zero).
QVariant percentualProduzido(double produzida, double produzir);

}  // namespace pcp::scheduling
