#include "scheduling/OrderClosingRows.h"

#include <QMap>
#include <QStringList>

#include "db/Query.h"
#include "module/Refusal.h"

namespace pcp::scheduling {

StoredOrder readStoredOrder(const db::Connection& connection, qlonglong idTabelaPcp) {
  db::Query query(connection, QStringLiteral(R"(/*PRG# 7173*/
SELECT T.SITUACAO, T.DATA_ENCERRAMENTO, T.DATA_FECHAMENTO, T.USUARIO_FECHAMENTO, T.DATA_FINALIZACAO_CONSUMO,
       T.DATA_PROGRAMACAO, T.OPERACAO, T.CODIGO_EMPRESA, T.ID_LINHA_PRODUCAO, L.TIPO_PROCESSO,
       NVL(L.REABERTURA_PRODUCAO, 0) REABERTURA_PRODUCAO
  FROM ZELTA_PCP.TABELA_PCP T
  JOIN ZELTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
 WHERE T.ID_TABELA_PCP = :ID_TABELA_PCP)"));
  query.bind(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  query.exec();
  if (!query.next()) {
    throw module::Refusal::error(QCoreApplication::translate("pcp::scheduling::OrderClosing",
                                                             "A Ordem de Produção %1 não existe mais.")
                                     .arg(idTabelaPcp));
  }
  StoredOrder order;
  order.id = idTabelaPcp;
  order.situacao = query.text(QStringLiteral("SITUACAO"));
  order.dataEncerramento = query.dateTime(QStringLiteral("DATA_ENCERRAMENTO"));
  order.dataFechamento = query.dateTime(QStringLiteral("DATA_FECHAMENTO"));
  order.usuarioFechamento = query.text(QStringLiteral("USUARIO_FECHAMENTO"));
  order.dataFinalizacaoConsumo = query.dateTime(QStringLiteral("DATA_FINALIZACAO_CONSUMO"));
  order.dataProgramacao = query.dateTime(QStringLiteral("DATA_PROGRAMACAO"));
  order.operacao = query.text(QStringLiteral("OPERACAO"));
  order.codigoEmpresa = query.integer(QStringLiteral("CODIGO_EMPRESA"));
  order.idLinhaProducao = query.integer(QStringLiteral("ID_LINHA_PRODUCAO"));
  order.tipoProcesso = query.text(QStringLiteral("TIPO_PROCESSO"));
  order.reaberturaProducao = int(query.integer(QStringLiteral("REABERTURA_PRODUCAO")));
  return order;
}

// The production entries and the deboning weighings of each order; the
// orders are bound one by one (:ID0, :ID1, ...).
std::optional<LastProduction> lastProductionOf(const db::Connection& connection, const QList<qlonglong>& orders) {
  if (orders.isEmpty()) return std::nullopt;
  QStringList names;
  QVariantMap binds;
  for (int i = 0; i < orders.size(); ++i) {
    const QString name = QStringLiteral("ID%1").arg(i);
    names << QLatin1Char(':') + name;
    binds.insert(name, orders.at(i));
  }
  db::Query query(connection, QStringLiteral(R"(/*PRG# 7173*/
SELECT T.DATA_FINALIZACAO_CONSUMO,
       (SELECT MAX(LE.DATA_PRODUCAO) FROM ZELTA_PCP.LOTE_ENTRADA LE
         WHERE LE.ID_TABELA_PCP = T.ID_TABELA_PCP AND NVL(LE.CANCELADO, 0) = 0
           AND LE.ESPECIE_MOVIMENTO = 'PRD') ULTIMA_ENTRADA,
       (SELECT MAX(PD.DATA_MOVIMENTO) FROM ZELTA_PEC.PESAGEM_DESOSSA PD
          JOIN ZELTA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO
         WHERE OP.ID_TABELA_PCP = T.ID_TABELA_PCP) ULTIMA_PESAGEM
  FROM ZELTA_PCP.TABELA_PCP T
 WHERE T.ID_TABELA_PCP IN (%1)
 ORDER BY T.DATA_FINALIZACAO_CONSUMO)")
                                  .arg(names.join(QStringLiteral(", "))));
  query.bind(binds);
  query.exec();
  // Grouped by the finalisation date; the first group counts.
  std::optional<LastProduction> first;
  while (query.next()) {
    QDate dia;
    for (const char* column : {"ULTIMA_ENTRADA", "ULTIMA_PESAGEM"}) {
      const QDate d = query.dateTime(QLatin1String(column)).date();
      if (d.isValid() && (!dia.isValid() || d > dia)) dia = d;
    }
    if (!dia.isValid()) continue;
    const QVariant finalizacao = query.value(QStringLiteral("DATA_FINALIZACAO_CONSUMO"), db::FieldType::DateTime);
    if (!first) {
      first = LastProduction{dia, finalizacao};
    } else if (first->dataFinalizacaoConsumo == finalizacao && dia > first->dia) {
      first->dia = dia;
    }
  }
  return first;
}

QString statusEncerramentoParcialSql() {
  return QStringLiteral(R"(/*PRG# 7173*/
SELECT E.DATA_ENCERRAMENTO, E.DATA_FECHAMENTO, E.ID_TABELA_PCP_ENCERRAMENTO, E.DATA_FINALIZACAO_CONSUMO,
       E.TIPO_ENCERRAMENTO
  FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO E
 WHERE E.ID_TABELA_PCP = :ID_TABELA_PCP
   AND E.ID_TABELA_PCP_ENCERRAMENTO = (SELECT MAX(X.ID_TABELA_PCP_ENCERRAMENTO)
                                         FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO X
                                        WHERE X.ID_TABELA_PCP = :ID_TABELA_PCP))");
}

QString possuiPesagemComposicaoSql() {
  return QStringLiteral(R"(/*PRG# 7173*/
SELECT COUNT(*)
  FROM ZELTA_PEC.PESAGEM_DESOSSA PD
  JOIN ZELTA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO
 WHERE OP.ID_TABELA_PCP = :ID_TABELA_PCP
   AND EXISTS (SELECT 1 FROM ZELTA_VEN.COMPOSICAO C
                WHERE C.SEQUENCIAL_PRODUTO_PAI = PD.SEQUENCIAL_PRODUTO
                   OR C.SEQUENCIAL_PRODUTO_FILHO = PD.SEQUENCIAL_PRODUTO))");
}

// An order with two items of one product would list each pre-label twice;
// DISTINCT keeps one row per pre-label.
QString validaDestinoPreEtiquetaSql() {
  return QStringLiteral(R"(/*PRG# 7173*/
SELECT DISTINCT D.COLETA_PRIMEIRA_CAIXA_LOTE, D.COLETA_ALEATORIA_CAIXA_LOTE, D.COLETA_ULTIMA_CAIXA_LOTE,
       D.QTDE_CAIXA_COLETA_LOTE, P.PESO_LIQUIDO, P.AMOSTRA, P.AMOSTRA_AUTOMATICA, P.SEQUENCIA_ETIQUETA,
       P.ID_PRE_ETIQUETA, P.DATA_COLETA_AMOSTRA, P.DATA_SEPARACAO_AMOSTRA, P.USER_SEPARACAO_AMOSTRA,
       P.ULTIMA_ETIQUETA_LOTE, P.AMOSTRA_SETADA_ENC_OP, PR.CODIGO_PRODUTO, L.ID_LOTE_SEPARACAO, L.PESO_LIMITE_LOTE,
       (SELECT SUM(P2.PESO_LIQUIDO) FROM ZELTA_PCP.PRE_ETIQUETA P2
         WHERE P2.ID_LOTE_SEPARACAO = L.ID_LOTE_SEPARACAO) PESO_LOTE,
       (SELECT COUNT(*) FROM ZELTA_PCP.PRE_ETIQUETA P2
         WHERE P2.ID_LOTE_SEPARACAO = L.ID_LOTE_SEPARACAO AND P2.AMOSTRA = 'S') QTDE_AMOSTRA_LOTE,
       (SELECT SUM(NVL(P2.AMOSTRA_AUTOMATICA, 0)) FROM ZELTA_PCP.PRE_ETIQUETA P2
         WHERE P2.ID_LOTE_SEPARACAO = L.ID_LOTE_SEPARACAO) TOTAL_AMOSTRA_AUTOMATICA
  FROM ZELTA_PCP.ITEM_TABELA_PCP IT
  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
  JOIN ZELTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA
  JOIN ZELTA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE
  JOIN ZELTA_PCP.PRE_ETIQUETA P ON P.ID_TABELA_PCP = IT.ID_TABELA_PCP AND P.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
  JOIN ZELTA_PCP.LOTE_SEPARACAO L ON L.ID_LOTE_SEPARACAO = P.ID_LOTE_SEPARACAO
 WHERE IT.ID_TABELA_PCP = :ID_TABELA_PCP
   AND PR.UTILIZA_PRE_PESAGEM = 1
   AND D.UTILIZA_COLETA_LOTE = 1
 ORDER BY L.ID_LOTE_SEPARACAO, P.SEQUENCIA_ETIQUETA)");
}

void declarePreLabelFields(db::Dataset& preEtiquetas) {
  using db::FieldType;
  preEtiquetas.addFields({{"COLETA_PRIMEIRA_CAIXA_LOTE", FieldType::Integer},
                          {"COLETA_ALEATORIA_CAIXA_LOTE", FieldType::Integer},
                          {"COLETA_ULTIMA_CAIXA_LOTE", FieldType::Integer},
                          {"QTDE_CAIXA_COLETA_LOTE", FieldType::Integer},
                          {"PESO_LIQUIDO", FieldType::Number},
                          {"AMOSTRA", FieldType::Text},
                          {"SEQUENCIA_ETIQUETA", FieldType::Integer},
                          {"ID_PRE_ETIQUETA", FieldType::Integer},
                          {"DATA_COLETA_AMOSTRA", FieldType::DateTime},
                          {"ULTIMA_ETIQUETA_LOTE", FieldType::Integer},
                          {"ID_LOTE_SEPARACAO", FieldType::Integer},
                          {"PESO_LIMITE_LOTE", FieldType::Number}});
}

std::vector<PreLabelRow> preLabelRows(const db::Dataset& d) {
  std::vector<PreLabelRow> rows;
  const auto integer = [&](int row, const char* field) { return d.value(row, QLatin1String(field)).toInt(); };
  const auto number = [&](int row, const char* field) { return d.value(row, QLatin1String(field)).toDouble(); };
  for (int row = 0; row < d.recordCount(); ++row) {
    PreLabelRow r;
    r.idPreEtiqueta = d.value(row, QStringLiteral("ID_PRE_ETIQUETA")).toLongLong();
    r.idLoteSeparacao = d.value(row, QStringLiteral("ID_LOTE_SEPARACAO")).toLongLong();
    r.sequenciaEtiqueta = integer(row, "SEQUENCIA_ETIQUETA");
    r.ultimaEtiquetaLote = integer(row, "ULTIMA_ETIQUETA_LOTE");
    r.pesoLiquido = number(row, "PESO_LIQUIDO");
    r.amostra = d.value(row, QStringLiteral("AMOSTRA")).toString() == QLatin1String("S");
    r.coletada = !d.value(row, QStringLiteral("DATA_COLETA_AMOSTRA")).isNull();
    r.coletaPrimeiraCaixa = integer(row, "COLETA_PRIMEIRA_CAIXA_LOTE");
    r.coletaAleatoriaCaixa = integer(row, "COLETA_ALEATORIA_CAIXA_LOTE");
    r.coletaUltimaCaixa = integer(row, "COLETA_ULTIMA_CAIXA_LOTE");
    r.qtdeCaixaColeta = integer(row, "QTDE_CAIXA_COLETA_LOTE");
    r.pesoLimiteLote = number(row, "PESO_LIMITE_LOTE");
    rows.push_back(r);
  }
  return rows;
}

}  // namespace pcp::scheduling
