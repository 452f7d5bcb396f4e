/*
 * Exposes the database's package routines as typed C++ calls. Procedures go through call as an
 * anonymous BEGIN ... END block and functions through function as a one-value SELECT FROM DUAL,
 * both with named binds; the work itself happens in the database. Dates pass through dateOrNull so
 * an invalid QDate reaches the routine as Null. Most wrappers convert the returned QVariant to the
 * type the caller needs, so a value that does not convert becomes an empty string or 0.
 */
#include "services/packages/DatabasePackages.h"

#include "db/Query.h"

namespace pcp::services::pacotes {

namespace {

// Binds are matched to the block's placeholders by name, so each map key must equal a placeholder
// without its colon.
void call(const db::Connection& c, const QString& block, const QVariantMap& binds) {
  db::Query::execute(c, block, binds);
}

QVariant function(const db::Connection& c, const QString& select, const QVariantMap& binds) {
  return db::Query::scalar(c, select, binds);
}

// An invalid QDate, such as a default-constructed one, becomes an empty QVariant and so binds as
// Null.
QVariant dateOrNull(const QDate& date) { return date.isValid() ? QVariant(date) : QVariant(); }

}  // namespace

// Returned unconverted; the caller decides how to read the company code.
QVariant getEmpresa(const db::Connection& c) {
  return function(c, QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA EMPRESA FROM DUAL"), {});
}

Restricoes restricoesUsuario(const db::Connection& c) {
  // NVL turns a Null answer into 0, and only exactly 1 sets a restriction, so no setting means no
  // restriction.
  db::Query query(c, QStringLiteral("SELECT NVL(ZELTA.PKG_ZELTA.GET_NO_INSERT, 0) NO_INSERT,"
                                    " NVL(ZELTA.PKG_ZELTA.GET_NO_UPDATE, 0) NO_UPDATE,"
                                    " NVL(ZELTA.PKG_ZELTA.GET_NO_DELETE, 0) NO_DELETE FROM DUAL"));
  query.exec();
  Restricoes restricoes;
  // Without a row, the restrictions are returned as default-constructed.
  if (query.next()) {
    restricoes.noInsert = query.integer(QStringLiteral("NO_INSERT")) == 1;
    restricoes.noUpdate = query.integer(QStringLiteral("NO_UPDATE")) == 1;
    restricoes.noDelete = query.integer(QStringLiteral("NO_DELETE")) == 1;
  }
  return restricoes;
}

// Closing and reopening take the same two binds: the order and the id of its closing record.
void fecharOrdemProducao(const db::Connection& c, qlonglong idTabelaPcp, qlonglong idEncerramento) {
  call(c,
       QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.FECHAR_ORDEM_PRODUCAO(:ID_TABELA_PCP, :ID_ENCERRAMENTO); END;"),
       {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}, {QStringLiteral("ID_ENCERRAMENTO"), idEncerramento}});
}

void reabrirOrdemProducao(const db::Connection& c, qlonglong idTabelaPcp, qlonglong idEncerramento) {
  call(c,
       QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.REABRIR_ORDEM_PRODUCAO(:ID_TABELA_PCP, :ID_ENCERRAMENTO); END;"),
       {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}, {QStringLiteral("ID_ENCERRAMENTO"), idEncerramento}});
}

void calcFichaTecnicaConsumido(const db::Connection& c, qlonglong idTabelaPcp, std::optional<int> encerrando) {
  // The procedure gets one argument or two depending on whether encerrando is present, not on its
  // value; e.g. encerrando 0 still takes the two-argument form.
  if (!encerrando) {
    call(c, QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.CALC_FICHA_TECNICA_CONSUMIDO(:ID_TABELA_PCP); END;"),
         {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
    return;
  }
  call(c,
       QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.CALC_FICHA_TECNICA_CONSUMIDO(:ID_TABELA_PCP, :ENCERRANDO); END;"),
       {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}, {QStringLiteral("ENCERRANDO"), *encerrando}});
}

// Partial-closing variant: unlike calcFichaTecnicaConsumido, encerrando is required and the
// closing record's id is bound as well.
void calcFichaTecnicaConsumParc(const db::Connection& c, qlonglong idTabelaPcp, int encerrando,
                                qlonglong idEncerramento) {
  call(c,
       QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.CALC_FICHA_TECNICA_CONSUM_PARC(:ID_TABELA_PCP, :ENCERRANDO,"
                      " :ID_ENCERRAMENTO); END;"),
       {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
        {QStringLiteral("ENCERRANDO"), encerrando},
        {QStringLiteral("ID_ENCERRAMENTO"), idEncerramento}});
}

void calcFichaTecnicaMatPrima(const db::Connection& c, qlonglong idTabelaPcp) {
  call(c, QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.CALC_FICHA_TECNICA_MAT_PRIMA(:ID_TABELA_PCP); END;"),
       {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
}

// All three arguments are QVariant, so a caller can bind Null; the account comes back unconverted.
QVariant contaContabilInsumo(const db::Connection& c, const QVariant& codigoMaterial, const QVariant& objetoCusto,
                             const QVariant& empresa) {
  return function(c,
                  QStringLiteral("SELECT ZELTA_PCP.PKG_TABELA_PCP.CONTA_CONTABIL_INSUMO(:CODIGO_MATERIAL,"
                                 " :CODIGO_OBJETO_CUSTO, :CODIGO_EMPRESA) CONTA FROM DUAL"),
                  {{QStringLiteral("CODIGO_MATERIAL"), codigoMaterial},
                   {QStringLiteral("CODIGO_OBJETO_CUSTO"), objetoCusto},
                   {QStringLiteral("CODIGO_EMPRESA"), empresa}});
}

// The placeholders carry a P_ prefix, which the map keys must repeat.
QString opAbertas(const db::Connection& c, qlonglong idTabelaPcp, qlonglong idLinhaProducao) {
  return function(c,
                  QStringLiteral("SELECT ZELTA_PCP.PKG_TABELA_PCP.OP_ABERTAS(:P_ID_TABELA_PCP,"
                                 " :P_ID_LINHA_PRODUCAO) RETORNO FROM DUAL"),
                  {{QStringLiteral("P_ID_TABELA_PCP"), idTabelaPcp},
                   {QStringLiteral("P_ID_LINHA_PRODUCAO"), idLinhaProducao}})
      .toString();
}

void geraItemEncomenda(const db::Connection& c, qlonglong idTabelaPcpOrigem, const QString& sequencialItemPedido) {
  call(c,
       QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.GERA_ITEM_ENCOMENDA(:P_ID_TABELA_PCP_ORIGEM,"
                      " :P_SEQUENCIAL_ITEM_PEDIDO); END;"),
       {{QStringLiteral("P_ID_TABELA_PCP_ORIGEM"), idTabelaPcpOrigem},
        {QStringLiteral("P_SEQUENCIAL_ITEM_PEDIDO"), sequencialItemPedido}});
}

void atualizarProdutosMix(const db::Connection& c, qlonglong idTabelaPcp) {
  call(c, QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.ATUALIZAR_PRODUTOS_MIX(:P_ID_TABELA_PCP); END;"),
       {{QStringLiteral("P_ID_TABELA_PCP"), idTabelaPcp}});
}

void atualizarCertificadoRecepcao(const db::Connection& c, qlonglong idTabelaPcp) {
  call(c, QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.ATUALIZAR_CERTIFICADO_RECEPCAO(:P_ID_TABELA_PCP); END;"),
       {{QStringLiteral("P_ID_TABELA_PCP"), idTabelaPcp}});
}

// copiarMateriaPrima is bound as 1 or 0, and every date that is not valid goes in as Null, e.g. a
// copy without a slaughter day.
void copiarOrdemProducao(const db::Connection& c, const CopiaOrdemProducao& copia) {
  call(c,
       QStringLiteral("BEGIN ZELTA_PCP.PKG_TABELA_PCP.COPIAR_ORDEM_PRODUCAO(:ID_ORDEM_PRODUCAO, :DATA_PRODUCAO,"
                      " :DATA_ABATE, :DATA_PROGRAMACAO, :ID_LINHA_PRODUCAO, :DATA_ETIQUETA,"
                      " :COPIAR_MATERIA_PRIMA, :P_QUANTIDADE); END;"),
       {{QStringLiteral("ID_ORDEM_PRODUCAO"), copia.idOrdemProducao},
        {QStringLiteral("DATA_PRODUCAO"), dateOrNull(copia.dataProducao)},
        {QStringLiteral("DATA_ABATE"), dateOrNull(copia.dataAbate)},
        {QStringLiteral("DATA_PROGRAMACAO"), dateOrNull(copia.dataProgramacao)},
        {QStringLiteral("ID_LINHA_PRODUCAO"), copia.idLinhaProducao},
        {QStringLiteral("DATA_ETIQUETA"), dateOrNull(copia.dataEtiqueta)},
        {QStringLiteral("COPIAR_MATERIA_PRIMA"), copia.copiarMateriaPrima ? 1 : 0},
        {QStringLiteral("P_QUANTIDADE"), copia.quantidade}});
}

// motivoParada is a QVariant so it can be bound as Null; fluxo is bound as given.
void ativaDesativa(const db::Connection& c, qlonglong idTabelaPcp, const QVariant& motivoParada,
                   const QString& fluxo) {
  call(c,
       QStringLiteral("BEGIN ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.ATIVA_DESATIVA(:P_ID_TABELA_PCP,"
                      " :P_MOTIVO_PARADA, :P_FLUXO); END;"),
       {{QStringLiteral("P_ID_TABELA_PCP"), idTabelaPcp},
        {QStringLiteral("P_MOTIVO_PARADA"), motivoParada},
        {QStringLiteral("P_FLUXO"), fluxo}});
}

// Its answer, together with situacaoHistorico's, feeds the SituacaoHistorico that
// orders::situacaoTabelaPcp turns into the shown text; the two live in different namespaces, so
// they do not overload.
QString situacaoTabelaPcp(const db::Connection& c, qlonglong idTabelaPcp) {
  return function(c,
                  QStringLiteral("SELECT ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(:ID_TABELA_PCP)"
                                 " SITUACAO FROM DUAL"),
                  {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}})
      .toString();
}

QString situacaoHistorico(const db::Connection& c, qlonglong idTabelaPcp) {
  return function(c,
                  QStringLiteral("SELECT ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(:ID_TABELA_PCP)"
                                 " SITUACAO FROM DUAL"),
                  {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}})
      .toString();
}

// Read through a query rather than function so the answer is typed by dateTime, and an empty
// result gives an invalid QDateTime.
QDateTime terminoProducao(const db::Connection& c, qlonglong idTabelaPcp) {
  db::Query query(c, QStringLiteral("SELECT ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.TERMINO_PRODUCAO(:ID_TABELA_PCP)"
                                    " TERMINO FROM DUAL"));
  query.bind(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  query.exec();
  return query.next() ? query.dateTime(QStringLiteral("TERMINO")) : QDateTime();
}

// An invalid base date binds as Null, e.g. consumoTeorico(c, empresa, QDate()).
void consumoTeorico(const db::Connection& c, const QVariant& empresa, const QDate& dataBase) {
  call(c, QStringLiteral("BEGIN ZELTA_PCP.PKG_FICHA_TECNICA.CONSUMO_TEORICO(:CODIGO_EMPRESA, :DATA_BASE); END;"),
       {{QStringLiteral("CODIGO_EMPRESA"), empresa}, {QStringLiteral("DATA_BASE"), dateOrNull(dataBase)}});
}

// Only the slaughter date is converted; company, SIF and lot number pass as given.
QString formataCodRastreabilidade(const db::Connection& c, const QVariant& empresa, const QVariant& sif,
                                  const QDate& dataAbate, const QVariant& numeroLote) {
  return function(c,
                  QStringLiteral("SELECT ZELTA_PCP.PKG_PARAMETROS.FORMATA_COD_RASTREABILIDADE(:CODIGO_EMPRESA, :SIF,"
                                 " :DATA_ABATE, :NUMERO_LOTE) RASTREABILIDADE FROM DUAL"),
                  {{QStringLiteral("CODIGO_EMPRESA"), empresa},
                   {QStringLiteral("SIF"), sif},
                   {QStringLiteral("DATA_ABATE"), dateOrNull(dataAbate)},
                   {QStringLiteral("NUMERO_LOTE"), numeroLote}})
      .toString();
}

double totalAlocado(const db::Connection& c, const QVariant& idOrdemVenda, const QVariant& codigoProduto,
                    const QVariant& empresa) {
  return function(c,
                  QStringLiteral("SELECT ZELTA_VEN.PKG_ORDEM_VENDA.TOTAL_ALOCADO(:ID_ORDEM_VENDA, :CODIGO_PRODUTO,"
                                 " :CODIGO_EMPRESA) TOTAL FROM DUAL"),
                  {{QStringLiteral("ID_ORDEM_VENDA"), idOrdemVenda},
                   {QStringLiteral("CODIGO_PRODUTO"), codigoProduto},
                   {QStringLiteral("CODIGO_EMPRESA"), empresa}})
      .toDouble();
}

// toInt likewise gives 0 when the answer does not convert.
int validaPrePagtoFaturamento(const db::Connection& c, const QVariant& idOrdemVenda) {
  return function(c,
                  QStringLiteral("SELECT ZELTA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(:ID_ORDEM_VENDA) "
                                 "VALIDA FROM DUAL"),
                  {{QStringLiteral("ID_ORDEM_VENDA"), idOrdemVenda}})
      .toInt();
}

}  // namespace pcp::services::pacotes
