/*
 * Reads the order and the rows around it into the header's typed structs. Each single-row loader
 * runs a keyed SELECT * through rowByKey, which gives back the query positioned on its first row
 * or nothing. The loader then copies columns into a fresh struct through ColumnReader, whose
 * overloads choose the accessor and conversion from the member's type. historicoHoras alone walks
 * every row into a list. A loader answers std::nullopt only when no row matches.
 */
#include "services/orders/OrderRecords.h"

#include "db/Query.h"
#include "services/orders/OrderCodes.h"

namespace pcp::services::orders {

namespace {

// One row by key, or none.
std::optional<db::Query> rowByKey(const db::Connection& c, const QString& sql, const QString& key, qlonglong value) {
  // The key is bound by name, without the colon the SQL placeholder carries.
  db::Query query(c, sql);
  query.bind(key, value);
  query.exec();
  // Only the first row is kept, which is why encerramentoParcialAtual's ORDER BY decides which
  // record it returns.
  if (!query.next()) return std::nullopt;
  return query;
}

// Reads one column into a member, the way the member's type asks: a flag is
// on when the column is 1; an optional id or count stays empty for Null.
class ColumnReader {
 public:
  // Holds a reference to the query, so a reader must not outlive it; each loader builds one on its
  // own result and drops it before returning.
  explicit ColumnReader(const db::Query& q) : q_(q) {}
  void operator()(const char* column, qlonglong& member) const { member = q_.integer(name(column)); }
  void operator()(const char* column, int& member) const { member = int(q_.integer(name(column))); }
  void operator()(const char* column, double& member) const { member = q_.number(name(column)); }
  void operator()(const char* column, QString& member) const { member = q_.text(name(column)); }
  void operator()(const char* column, QDate& member) const { member = q_.date(name(column)); }
  void operator()(const char* column, QDateTime& member) const { member = q_.dateTime(name(column)); }
  // Only exactly 1 turns a flag on; every other value gives false.
  void operator()(const char* column, bool& member) const { member = q_.integer(name(column)) == 1; }
  // Null is tested first so an absent id stays empty instead of becoming a number; a stored 0
  // stays 0.
  void operator()(const char* column, std::optional<qlonglong>& member) const {
    member = q_.isNull(name(column)) ? std::nullopt : std::optional<qlonglong>(q_.integer(name(column)));
  }
  void operator()(const char* column, std::optional<int>& member) const {
    member = q_.isNull(name(column)) ? std::nullopt : std::optional<int>(int(q_.integer(name(column))));
  }

 private:
  // Column names are ASCII literals, converted to the QString the query's accessors take.
  static QString name(const char* column) { return QLatin1String(column); }
  const db::Query& q_;
};

}  // namespace

// Loads one order header by ID_TABELA_PCP; flags such as LIBERADO or ATIVA_ENTRADA read 1 as on,
// and the nullable ids (family, sales order, mother order) stay empty when Null.
std::optional<OrdemProducao> carregaOrdemProducao(const db::Connection& c, qlonglong idTabelaPcp) {
  const auto q = rowByKey(c, QStringLiteral("SELECT * FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID_TABELA_PCP"),
                          QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  if (!q) return std::nullopt;
  OrdemProducao o;
  const ColumnReader read(*q);
  read("ID_TABELA_PCP", o.idTabelaPcp);
  read("CODIGO_EMPRESA", o.codigoEmpresa);
  read("ID_LINHA_PRODUCAO", o.idLinhaProducao);
  read("SITUACAO", o.situacao);
  read("OPERACAO", o.operacao);
  read("JUSTIFICATIVA_REPROCESSO", o.justificativaReprocesso);
  read("ORIGEM", o.origem);
  read("DESCRICAO", o.descricao);
  read("PRIORIDADE", o.prioridade);
  read("DATA_ABERTURA", o.dataAbertura);
  read("DATA_PROGRAMACAO", o.dataProgramacao);
  read("ID_FAMILIA", o.idFamilia);
  read("QUANTIDADE", o.quantidade);
  read("FINALIZA_ORDEM_AUTOMATICO", o.finalizaOrdemAutomatico);
  read("LOTE_ABATE_ETIQUETA", o.loteAbateEtiqueta);
  // TURNO1 to TURNO4 fill turnos[0] to turnos[3], one flag per shift column.
  read("TURNO1", o.turnos[0]);
  read("TURNO2", o.turnos[1]);
  read("TURNO3", o.turnos[2]);
  read("TURNO4", o.turnos[3]);
  read("ATIVA_ENTRADA", o.ativaEntrada);
  read("ATIVA_SAIDA", o.ativaSaida);
  read("ID_ENTIDADE_TERCEIRA", o.idEntidadeTerceira);
  read("ID_RECEPCAO_PRODUTO", o.idRecepcaoProduto);
  read("PRODUCAO_CONJUNTA", o.producaoConjunta);
  read("ID_ORDEM_VENDA", o.idOrdemVenda);
  read("ID_TABELA_PCP_MAE", o.idTabelaPcpMae);
  read("LIBERADO", o.liberado);
  read("DATA_LIBERADO", o.dataLiberado);
  read("USUARIO_LIBERADO", o.usuarioLiberado);
  read("DATA_ENCERRAMENTO", o.dataEncerramento);
  read("DATA_FECHAMENTO", o.dataFechamento);
  read("USUARIO_FECHAMENTO", o.usuarioFechamento);
  read("DATA_FINALIZACAO_CONSUMO", o.dataFinalizacaoConsumo);
  read("USUARIO_FINALIZACAO_CONSUMO", o.usuarioFinalizacaoConsumo);
  return o;
}

// Same pattern for the mother order, keyed by ID_TABELA_PCP_MAE; an order points to it through its
// optional idTabelaPcpMae.
std::optional<OrdemProducaoMae> carregaOrdemProducaoMae(const db::Connection& c, qlonglong idTabelaPcpMae) {
  const auto q = rowByKey(
      c, QStringLiteral("SELECT * FROM ZELTA_PCP.TABELA_PCP_MAE WHERE ID_TABELA_PCP_MAE = :ID_TABELA_PCP_MAE"),
      QStringLiteral("ID_TABELA_PCP_MAE"), idTabelaPcpMae);
  if (!q) return std::nullopt;
  OrdemProducaoMae m;
  const ColumnReader read(*q);
  read("ID_TABELA_PCP_MAE", m.idTabelaPcpMae);
  read("CODIGO_EMPRESA", m.codigoEmpresa);
  read("DESCRICAO", m.descricao);
  read("ID_LINHA_PRODUCAO", m.idLinhaProducao);
  read("DATA_PROGRAMACAO", m.dataProgramacao);
  read("ID_FAMILIA", m.idFamilia);
  read("DATA_CRIACAO", m.dataCriacao);
  read("USUARIO_CRIACAO", m.usuarioCriacao);
  return m;
}

// Sorting by id descending and keeping only the first row returns the record with the highest id,
// the one the header calls current; an order with no closing records gives nullopt.
std::optional<EncerramentoParcial> encerramentoParcialAtual(const db::Connection& c, qlonglong idTabelaPcp) {
  const auto q = rowByKey(c,
                          QStringLiteral("SELECT * FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO"
                                         " WHERE ID_TABELA_PCP = :ID_TABELA_PCP"
                                         " ORDER BY ID_TABELA_PCP_ENCERRAMENTO DESC"),
                          QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  if (!q) return std::nullopt;
  EncerramentoParcial e;
  const ColumnReader read(*q);
  read("ID_TABELA_PCP_ENCERRAMENTO", e.idTabelaPcpEncerramento);
  read("ID_TABELA_PCP", e.idTabelaPcp);
  read("DATA_ENCERRAMENTO", e.dataEncerramento);
  read("DATA_FECHAMENTO", e.dataFechamento);
  read("DATA_FINALIZACAO_CONSUMO", e.dataFinalizacaoConsumo);
  read("TIPO_ENCERRAMENTO", e.tipoEncerramento);
  return e;
}

// Ties between periods starting at the same instant are broken by the history id, so the list's
// order is stable; an order with no history gives an empty list.
QList<PeriodoHistoricoHoras> historicoHoras(const db::Connection& c, qlonglong idTabelaPcp) {
  db::Query q(c, QStringLiteral("SELECT DATA_INICIO, DATA_FIM, USUARIO_FIM, SITUACAO"
                                " FROM ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = :ID_TABELA_PCP"
                                " ORDER BY DATA_INICIO, ID_HISTORICO_HORAS_TABELA_PCP"));
  q.bind(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  q.exec();
  QList<PeriodoHistoricoHoras> periods;
  while (q.next()) {
    // Brace order follows the struct's fields (start, end, closing user, situation); reordering
    // either the struct or this list swaps same-typed values without a compile error.
    periods.append({q.dateTime(QStringLiteral("DATA_INICIO")), q.dateTime(QStringLiteral("DATA_FIM")),
                    q.text(QStringLiteral("USUARIO_FIM")), q.text(QStringLiteral("SITUACAO"))});
  }
  return periods;
}

// Derived on each call, not stored: e.g. tipoProcesso "D" gives "P", "T" gives "T", and an unknown
// type gives empty.
QString LinhaProducao::origem() const { return origemPorTipoProcesso(tipoProcesso); }

// Warehouse codes, cost object and day limits are read as optionals, so a Null column stays
// distinguishable from 0.
std::optional<LinhaProducao> carregaLinhaProducao(const db::Connection& c, qlonglong idLinhaProducao) {
  const auto q = rowByKey(
      c, QStringLiteral("SELECT * FROM ZELTA_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
      QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
  if (!q) return std::nullopt;
  LinhaProducao l;
  const ColumnReader read(*q);
  read("ID_LINHA_PRODUCAO", l.idLinhaProducao);
  read("DESCRICAO", l.descricao);
  read("CODIGO_EMPRESA", l.codigoEmpresa);
  read("ATIVA", l.ativa);
  read("TIPO_PROCESSO", l.tipoProcesso);
  read("CODIGO_ALMOXARIFADO_PRODUCAO", l.codigoAlmoxarifadoProducao);
  read("CODIGO_ALMOXARIFADO_INSUMO", l.codigoAlmoxarifadoInsumo);
  read("UTILIZA_TURNO_PRODUCAO", l.utilizaTurnoProducao);
  read("OPERACAO_PRODUCAO", l.operacaoProducao);
  read("OPERACAO_REPROCESSO", l.operacaoReprocesso);
  read("OPERACAO_RECLASSIFICACAO", l.operacaoReclassificacao);
  read("POSSUI_ETAPAS_PRODUCAO", l.possuiEtapasProducao);
  read("DIAS_LIMITE_DATA_ABATE", l.diasLimiteDataAbate);
  read("DIAS_FUTURO_DATA_ETIQUETA", l.diasFuturoDataEtiqueta);
  read("PERMITE_FECHAR_OP_ELABORACAO", l.permiteFecharOpElaboracao);
  read("PESAGEM", l.pesagem);
  read("GERA_REQUISICAO_AUTOMATICA", l.geraRequisicaoAutomatica);
  read("CODIGO_OBJETO_CUSTO", l.codigoObjetoCusto);
  read("FORMA_ENTRADA_PADRAO", l.formaEntradaPadrao);
  read("DATA_PRODUCAO_IGUAL_PROGRAM", l.dataProducaoIgualProgram);
  read("VALIDA_DATA_ENCERRAMENTO_OP", l.validaDataEncerramentoOp);
  read("OBRIGA_ORDEM_RECEBIMENTO_OP", l.obrigaOrdemRecebimentoOp);
  read("REABERTURA_PRODUCAO", l.reaberturaProducao);
  return l;
}

// The family supplies PESO_MEDIO and RENDIMENTO_TOTAL, the inputs of pesoTotal and pesoLiquido in
// OrderCodes.
std::optional<Familia> carregaFamilia(const db::Connection& c, qlonglong idFamilia) {
  const auto q = rowByKey(c, QStringLiteral("SELECT * FROM ZELTA_PCP.FAMILIA WHERE ID_FAMILIA = :ID_FAMILIA"),
                          QStringLiteral("ID_FAMILIA"), idFamilia);
  if (!q) return std::nullopt;
  Familia f;
  const ColumnReader read(*q);
  read("ID_FAMILIA", f.idFamilia);
  read("CODIGO_FAMILIA", f.codigoFamilia);
  read("DESCRICAO", f.descricao);
  read("PESO_MEDIO", f.pesoMedio);
  read("RENDIMENTO_TOTAL", f.rendimentoTotal);
  return f;
}

// Keyed by company code rather than an id; the one optional field, the retroactive-production day
// limit, stays empty when Null.
std::optional<ParametrosEmpresa> carregaParametrosEmpresa(const db::Connection& c, qlonglong codigoEmpresa) {
  const auto q = rowByKey(c, QStringLiteral("SELECT * FROM ZELTA_PCP.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
  if (!q) return std::nullopt;
  ParametrosEmpresa p;
  const ColumnReader read(*q);
  read("CODIGO_EMPRESA", p.codigoEmpresa);
  read("FINALIZA_ORDEM_AUTOMATICO", p.finalizaOrdemAutomatico);
  read("USA_ORDEM_PRODUCAO_GENERICA", p.usaOrdemProducaoGenerica);
  read("FILTRAR_ORDEM_VENDA_LINHA", p.filtrarOrdemVendaLinha);
  read("LOCALIZA_MATERIA_PRIMA_DESOSSA", p.localizaMateriaPrimaDesossa);
  read("DIAS_LIMITE_PROD_RETROATIVA", p.diasLimiteProdRetroativa);
  read("UTILIZA_PRODUCAO_ENCOMENDA", p.utilizaProducaoEncomenda);
  return p;
}

}  // namespace pcp::services::orders
