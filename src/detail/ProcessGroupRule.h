#pragma once
// The process-group rule of an order's items and raw material: every item
// and every raw material row of one order belongs to processes of one group
// (AGRUPAR of ZELTA_PCP.LINHA_PRODUCAO_PROCESSO) of the order's line. The
// item save and the raw material save both run it, each leaving its own row
// out of the comparison.

#include <QCoreApplication>
#include <QVariant>

#include "db/Connection.h"

namespace pcp::detail {

struct ProcessoNoGrupo {
  QVariant agrupar;    // the process's group
  QVariant sequencia;  // its place in the line
};

struct GrupoProcessoRule {
  Q_DECLARE_TR_FUNCTIONS(GrupoProcesso)

 public:
  // The process is required; it must be set up on the line and be of the
  // group the order's other items and raw material already use. Refuses by
  // throwing module::Refusal (error box for the group mismatch).
  // idItemExcluido / idMateriaPrimaExcluida: the row being saved (0: none).
  static ProcessoNoGrupo verifica(const db::Connection& connection, const QVariant& idLinhaProducao,
                                  const QVariant& idTabelaPcp, const QVariant& idProcesso, qlonglong idItemExcluido,
                                  qlonglong idMateriaPrimaExcluida);
};

}  // namespace pcp::detail
