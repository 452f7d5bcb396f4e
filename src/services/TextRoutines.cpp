#include "services/TextRoutines.h"

#include <QLocale>
#include <cmath>

namespace pcp::services {

QVariant Se(const QVariant& condicao, const QVariant& a, const QVariant& b) { return condicao.toBool() ? a : b; }

QString SomenteDigitos(const QString& texto) {
  QString digits;
  for (QChar c : texto) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
  }
  return digits;
}

double TextoParaNumero(const QString& texto, double padrao) {
  QString number = texto.trimmed();
  number.remove(QLatin1Char('.'));
  if (number.isEmpty()) return padrao;
  // With the dots gone, the C locale reads the comma as the decimal point.
  number.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = QLocale::c().toDouble(number, &ok);
  return ok && std::isfinite(value) ? value : padrao;
}

}  // namespace pcp::services
