/*
 * Picks a cell's text and background colour: selection wins, then the red SALDO_CONTRATO override
 * on 'A' and 'C' rows, then SITUACAO alone.
 */
#include "detail/ItemRowLook.h"

namespace pcp::detail {

ItemRowLook itemRowLook(const QString& situacao, const QString& field, bool selected) {
  if (selected) return {Qt::white, kItemSelectedBackground};
  const bool ativo = situacao == QLatin1String("A");
  const bool concluido = situacao == QLatin1String("C");
  // This check must come before the 'A' branch, or active rows would show blue in SALDO_CONTRATO.
  if ((ativo || concluido) && field == QLatin1String("SALDO_CONTRATO")) return {Qt::red, {}};
  if (ativo) return {Qt::blue, {}};
  if (situacao == QLatin1String("P")) return {Qt::red, {}};
  return {Qt::black, {}};
}

}  // namespace pcp::detail
