#pragma once
// Small text and value routines with no database behind them.

#include <QString>
#include <QVariant>

namespace pcp::services {

// a when the condition holds, else b.
template <typename T>
T Se(bool condicao, T a, T b) {
  return condicao ? a : b;
}
// The same with a condition of any kind, true as QVariant::toBool says
// (non-zero numbers, "true"/non-empty texts other than "0" and "false").
QVariant Se(const QVariant& condicao, const QVariant& a, const QVariant& b);

// The digits "0" to "9" of the text, in order.
QString SomenteDigitos(const QString& texto);

// A number typed the Brazilian way ("1.234,5"): thousands dots dropped, the
// comma as decimal separator, whatever the workstation's locale. The default
// when the text is not such a number.
double TextoParaNumero(const QString& texto, double padrao);

}  // namespace pcp::services
