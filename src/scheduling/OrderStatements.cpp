/*
 * Builds the SQL text that writes orders and their parent rows. writtenColumns lists each order
 * column the update writes, with its set expression, the expression that reads the stored value
 * back, and the :OLD_ parameter paired with it. orderUpdates builds the update's SET from that
 * list, and builds one WHERE from the id and the same list for both update and delete. The parent
 * table gets a plain select, insert, update and delete keyed by its id, plus a statement that
 * detaches every order from a parent.
 */
#include "scheduling/OrderStatements.h"

#include <QStringList>
#include <vector>

#include "db/StaleRowGuard.h"

namespace pcp::scheduling {

namespace {

// The quoted date mask goes into TO_DATE and TO_CHAR alike, so the closing date is written and
// read back as the same text.
const QString kClosingFormat = QStringLiteral("'DD/MM/YYYY HH24:MI:SS'");

using db::WrittenColumn;

WrittenColumn plain(const QString& name) { return db::writtenColumn(name); }
WrittenColumn text(const QString& name) { return db::writtenText(name); }

// The shifts belong to processed-products orders; the query shows 0 for the
// others, so their stored shifts are neither compared nor overwritten.
WrittenColumn shift(int turno) {
  // For turno 2 the set expression is CASE WHEN NVL(ORIGEM, ' ') = 'I' THEN :TURNO2 ELSE TURNO2
  // END. A null origin counts as not 'I' because of the NVL.
  const QString name = QStringLiteral("TURNO%1").arg(turno);
  return {name, QStringLiteral("CASE WHEN NVL(ORIGEM, ' ') = 'I' THEN :%1 ELSE %1 END").arg(name),
          QStringLiteral("CASE WHEN NVL(ORIGEM, ' ') = 'I' THEN %1 ELSE 0 END").arg(name),
          QStringLiteral(":OLD_") + name};
}

// The label lot is read back through NVL(..., 0), matching the 0 the insert stores for a null. The
// closing date is the only entry given a fifth argument, true.
std::vector<WrittenColumn> writtenColumns() {
  std::vector<WrittenColumn> columns{
      text(QStringLiteral("SITUACAO")),
      plain(QStringLiteral("PRIORIDADE")),
      text(QStringLiteral("ORIGEM")),
      text(QStringLiteral("DESCRICAO")),
      text(QStringLiteral("OPERACAO")),
      text(QStringLiteral("JUSTIFICATIVA_REPROCESSO")),
      // The closing date travels as text in the closing format.
      {QStringLiteral("DATA_ENCERRAMENTO"), QStringLiteral("TO_DATE(:DATA_ENCERRAMENTO, %1)").arg(kClosingFormat),
       QStringLiteral("TO_CHAR(DATA_ENCERRAMENTO, %1)").arg(kClosingFormat), QStringLiteral(":OLD_DATA_ENCERRAMENTO"),
       true},
      plain(QStringLiteral("FINALIZA_ORDEM_AUTOMATICO")),
      plain(QStringLiteral("DATA_PROGRAMACAO")),
      plain(QStringLiteral("ID_FAMILIA")),
      plain(QStringLiteral("QUANTIDADE")),
      plain(QStringLiteral("ID_LINHA_PRODUCAO")),
      plain(QStringLiteral("CODIGO_EMPRESA")),
      {QStringLiteral("LOTE_ABATE_ETIQUETA"), QStringLiteral(":LOTE_ABATE_ETIQUETA"),
       QStringLiteral("NVL(LOTE_ABATE_ETIQUETA, 0)"), QStringLiteral(":OLD_LOTE_ABATE_ETIQUETA")},
  };
  // TURNO1 to TURNO4, each built by shift.
  for (int turno = 1; turno <= 4; ++turno) columns.push_back(shift(turno));
  for (const char* name : {"ID_ENTIDADE_TERCEIRA", "ID_RECEPCAO_PRODUTO", "PRODUCAO_CONJUNTA"}) {
    columns.push_back(plain(QString::fromLatin1(name)));
  }
  return columns;
}

}  // namespace

db::UpdateObject orderUpdates() {
  const std::vector<WrittenColumn> columns = writtenColumns();
  // The update and the delete both use this one WHERE clause.
  const QString where = db::unchangedSinceRead(QStringLiteral("ID_TABELA_PCP"), columns);

  db::UpdateObject updates;
  // Null flags, shifts and the label lot are stored as 0. ATIVA_ENTRADA, ATIVA_SAIDA and LIBERADO
  // are set only here, because they are not in writtenColumns and the update never changes them.
  updates.insertSql = QStringLiteral(R"(/*PRG# 7173*/
INSERT INTO ZELTA_PCP.TABELA_PCP
  (ID_TABELA_PCP, CODIGO_EMPRESA, SITUACAO, PRIORIDADE, ORIGEM, DESCRICAO, DATA_ENCERRAMENTO,
   FINALIZA_ORDEM_AUTOMATICO, DATA_PROGRAMACAO, ID_FAMILIA, QUANTIDADE, ID_LINHA_PRODUCAO, OPERACAO,
   JUSTIFICATIVA_REPROCESSO, LOTE_ABATE_ETIQUETA, TURNO1, TURNO2, TURNO3, TURNO4, ATIVA_ENTRADA, ATIVA_SAIDA,
   ID_ENTIDADE_TERCEIRA, LIBERADO, ID_RECEPCAO_PRODUTO, PRODUCAO_CONJUNTA)
VALUES
  (:ID_TABELA_PCP, :CODIGO_EMPRESA, :SITUACAO, :PRIORIDADE, :ORIGEM, :DESCRICAO, TO_DATE(:DATA_ENCERRAMENTO, %1),
   NVL(:FINALIZA_ORDEM_AUTOMATICO, 0), :DATA_PROGRAMACAO, :ID_FAMILIA, :QUANTIDADE, :ID_LINHA_PRODUCAO, :OPERACAO,
   :JUSTIFICATIVA_REPROCESSO, NVL(:LOTE_ABATE_ETIQUETA, 0), NVL(:TURNO1, 0), NVL(:TURNO2, 0), NVL(:TURNO3, 0),
   NVL(:TURNO4, 0), NVL(:ATIVA_ENTRADA, 0), NVL(:ATIVA_SAIDA, 0), :ID_ENTIDADE_TERCEIRA, NVL(:LIBERADO, 0),
   :ID_RECEPCAO_PRODUTO, NVL(:PRODUCAO_CONJUNTA, 0)))")
                          .arg(kClosingFormat);
  // The SET holds only writtenColumns, so ID_TABELA_PCP is never reassigned.
  updates.modifySql = QStringLiteral(R"(/*PRG# 7173*/
UPDATE ZELTA_PCP.TABELA_PCP
   SET %1
 WHERE %2)")
                          .arg(db::assignmentsOf(columns), where);
  updates.deleteSql = QStringLiteral(R"(/*PRG# 7173*/
DELETE FROM ZELTA_PCP.TABELA_PCP
 WHERE %1)")
                          .arg(where);
  return updates;
}

// The parent order with its line's description and process data, and its family when it has one.
QString tabelaMaeSql() {
  return QStringLiteral(R"(/*PRG# 7173*/
SELECT TM.ID_TABELA_PCP_MAE, TM.CODIGO_EMPRESA, TM.DESCRICAO, TM.ID_LINHA_PRODUCAO, TM.DATA_PROGRAMACAO,
       TM.ID_FAMILIA, TM.DATA_CRIACAO, TM.USUARIO_CRIACAO, L.DESCRICAO DESCRICAO_LINHA, L.TIPO_PROCESSO,
       L.POSSUI_ETAPAS_PRODUCAO, F.DESCRICAO DESCRICAO_FAMILIA, F.CODIGO_FAMILIA
  FROM ZELTA_PCP.TABELA_PCP_MAE TM
  JOIN ZELTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = TM.ID_LINHA_PRODUCAO
  LEFT JOIN ZELTA_PCP.FAMILIA F ON F.ID_FAMILIA = TM.ID_FAMILIA
 WHERE TM.ID_TABELA_PCP_MAE = :ID_TABELA_PCP_MAE)");
}

// Insert, modify and delete, in that order. The update rewrites every column, the id included, and
// finds the row by its old id, so a changed id moves the key.
db::UpdateObject tabelaMaeUpdates() {
  return {QStringLiteral(R"(/*PRG# 7173*/
INSERT INTO ZELTA_PCP.TABELA_PCP_MAE
  (ID_TABELA_PCP_MAE, CODIGO_EMPRESA, DESCRICAO, ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, ID_FAMILIA, DATA_CRIACAO,
   USUARIO_CRIACAO)
VALUES
  (:ID_TABELA_PCP_MAE, :CODIGO_EMPRESA, :DESCRICAO, :ID_LINHA_PRODUCAO, :DATA_PROGRAMACAO, :ID_FAMILIA,
   :DATA_CRIACAO, :USUARIO_CRIACAO))"),
          QStringLiteral(R"(/*PRG# 7173*/
UPDATE ZELTA_PCP.TABELA_PCP_MAE
   SET ID_TABELA_PCP_MAE = :ID_TABELA_PCP_MAE, CODIGO_EMPRESA = :CODIGO_EMPRESA, DESCRICAO = :DESCRICAO,
       ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO, DATA_PROGRAMACAO = :DATA_PROGRAMACAO, ID_FAMILIA = :ID_FAMILIA,
       DATA_CRIACAO = :DATA_CRIACAO, USUARIO_CRIACAO = :USUARIO_CRIACAO
 WHERE ID_TABELA_PCP_MAE = :OLD_ID_TABELA_PCP_MAE)"),
          QStringLiteral(R"(/*PRG# 7173*/
DELETE FROM ZELTA_PCP.TABELA_PCP_MAE WHERE ID_TABELA_PCP_MAE = :OLD_ID_TABELA_PCP_MAE)")};
}

// Clears the parent link of every order under the given parent. The orders themselves stay.
QString desvinculaOrdensDaMaeSql() {
  return QStringLiteral(R"(/*PRG# 7173*/
UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = NULL WHERE ID_TABELA_PCP_MAE = :ID_TABELA_PCP_MAE)");
}

}  // namespace pcp::scheduling
