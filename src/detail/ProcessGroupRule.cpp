/*
 * Decides whether a process may be used on an order's line. One query reads the process's group
 * and sequence there, with the lowest group among the order's other raw-material rows and the
 * lowest among its other items. The process is refused when it is missing, when it is not set up
 * on the line, or when its group differs from either lowest group. Otherwise its group and
 * sequence are returned.
 */
#include "detail/ProcessGroupRule.h"

#include "db/Query.h"
#include "module/Refusal.h"

namespace pcp::detail {

namespace {

// Each subquery takes MIN over the other rows' groups and gives NULL when no other row matches,
// which the checks below let pass.
const char* const kGrupoProcessoSql = R"(/*PRG# 7174*/
SELECT LPP.AGRUPAR, LPP.SEQUENCIA,
       (SELECT MIN(X.AGRUPAR) FROM ZELTA_PCP.ORDEM_PRODUCAO OP
          JOIN ZELTA_PCP.LINHA_PRODUCAO_PROCESSO X
            ON X.ID_LINHA_PRODUCAO = LPP.ID_LINHA_PRODUCAO AND X.ID_PROCESSO = OP.ID_PROCESSO
         WHERE OP.ID_TABELA_PCP = :ID_TABELA_PCP AND OP.ID_ORDEM_PRODUCAO <> :ID_MATERIA_PRIMA) AGRUPAR_OP,
       (SELECT MIN(X.AGRUPAR) FROM ZELTA_PCP.ITEM_TABELA_PCP I
          JOIN ZELTA_PCP.LINHA_PRODUCAO_PROCESSO X
            ON X.ID_LINHA_PRODUCAO = LPP.ID_LINHA_PRODUCAO AND X.ID_PROCESSO = I.ID_PROCESSO
         WHERE I.ID_TABELA_PCP = :ID_TABELA_PCP AND I.ID_ITEM_TABELA_PCP <> :ID_ITEM) AGRUPAR_ITEM
  FROM ZELTA_PCP.LINHA_PRODUCAO_PROCESSO LPP
 WHERE LPP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO AND LPP.ID_PROCESSO = :ID_PROCESSO)";

}  // namespace

ProcessoNoGrupo GrupoProcessoRule::verifica(const db::Connection& connection, const QVariant& idLinhaProducao,
                                            const QVariant& idTabelaPcp, const QVariant& idProcesso,
                                            qlonglong idItemExcluido, qlonglong idMateriaPrimaExcluida) {
  // A null process and a process of 0 are both refused.
  if (idProcesso.isNull() || idProcesso.toLongLong() == 0) {
    module::refuse(tr("Operação não permitida! É obrigatório informar o Processo. Por favor verifique."));
  }
  db::Query q(connection, QString::fromUtf8(kGrupoProcessoSql));
  q.bind(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
  q.bind(QStringLiteral("ID_PROCESSO"), idProcesso);
  q.bind(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  q.bind(QStringLiteral("ID_ITEM"), idItemExcluido);
  q.bind(QStringLiteral("ID_MATERIA_PRIMA"), idMateriaPrimaExcluida);
  q.exec();
  // No row means the process is not set up on this line.
  if (!q.next()) {
    module::refuse(tr("ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique."));
  }
  const QVariant agrupar = q.value(QStringLiteral("AGRUPAR"));
  const QVariant agruparItem = q.value(QStringLiteral("AGRUPAR_ITEM"));
  const QVariant agruparOp = q.value(QStringLiteral("AGRUPAR_OP"));
  // Groups are compared as integers; a null lowest group, with no other items, always passes.
  if (!agruparItem.isNull() && agruparItem.toLongLong() != agrupar.toLongLong()) {
    throw module::Refusal::error(
        tr("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo \"%1\", "
           "somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")
            .arg(agruparItem.toString()));
  }
  if (!agruparOp.isNull() && agruparOp.toLongLong() != agrupar.toLongLong()) {
    throw module::Refusal::error(
        tr("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo \"%1\", "
           "somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")
            .arg(agruparOp.toString()));
  }
  return {agrupar, q.value(QStringLiteral("SEQUENCIA"))};
}

}  // namespace pcp::detail
