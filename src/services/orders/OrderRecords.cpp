#include "services/orders/OrderRecords.h"

#include "db/Query.h"
#include "services/orders/OrderCodes.h"

namespace pcp::services::ordem {

namespace {

// One row by key, or none.
std::optional<db::Query> rowByKey(const db::Connection& c, const QString& sql, const QString& key, qlonglong value) {
  db::Query query(c, sql);
  query.bind(key, value);
  query.exec();
  if (!query.next()) return std::nullopt;
  return query;
}

bool flag(const db::Query& q, const QString& column) { return q.integer(column) == 1; }

std::optional<qlonglong> optionalId(const db::Query& q, const QString& column) {
  if (q.isNull(column)) return std::nullopt;
  return q.integer(column);
}

std::optional<int> optionalInt(const db::Query& q, const QString& column) {
  if (q.isNull(column)) return std::nullopt;
  return int(q.integer(column));
}

}  // namespace

std::optional<OrdemProducao> carregaOrdemProducao(const db::Connection& c, qlonglong idTabelaPcp) {
  const auto q = rowByKey(c, QStringLiteral("SELECT * FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID_TABELA_PCP"),
                          QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  if (!q) return std::nullopt;
  OrdemProducao o;
  o.idTabelaPcp = q->integer(QStringLiteral("ID_TABELA_PCP"));
  o.codigoEmpresa = q->integer(QStringLiteral("CODIGO_EMPRESA"));
  o.idLinhaProducao = q->integer(QStringLiteral("ID_LINHA_PRODUCAO"));
  o.situacao = q->text(QStringLiteral("SITUACAO"));
  o.operacao = q->text(QStringLiteral("OPERACAO"));
  o.justificativaReprocesso = q->text(QStringLiteral("JUSTIFICATIVA_REPROCESSO"));
  o.origem = q->text(QStringLiteral("ORIGEM"));
  o.descricao = q->text(QStringLiteral("DESCRICAO"));
  o.prioridade = int(q->integer(QStringLiteral("PRIORIDADE")));
  o.dataAbertura = q->dateTime(QStringLiteral("DATA_ABERTURA"));
  o.dataProgramacao = q->date(QStringLiteral("DATA_PROGRAMACAO"));
  o.idFamilia = optionalId(*q, QStringLiteral("ID_FAMILIA"));
  o.quantidade = q->number(QStringLiteral("QUANTIDADE"));
  o.finalizaOrdemAutomatico = flag(*q, QStringLiteral("FINALIZA_ORDEM_AUTOMATICO"));
  o.loteAbateEtiqueta = flag(*q, QStringLiteral("LOTE_ABATE_ETIQUETA"));
  for (std::size_t i = 0; i < o.turnos.size(); ++i) o.turnos[i] = flag(*q, QStringLiteral("TURNO%1").arg(i + 1));
  o.ativaEntrada = flag(*q, QStringLiteral("ATIVA_ENTRADA"));
  o.ativaSaida = flag(*q, QStringLiteral("ATIVA_SAIDA"));
  o.idEntidadeTerceira = optionalId(*q, QStringLiteral("ID_ENTIDADE_TERCEIRA"));
  o.idRecepcaoProduto = optionalId(*q, QStringLiteral("ID_RECEPCAO_PRODUTO"));
  o.producaoConjunta = flag(*q, QStringLiteral("PRODUCAO_CONJUNTA"));
  o.idOrdemVenda = optionalId(*q, QStringLiteral("ID_ORDEM_VENDA"));
  o.idTabelaPcpMae = optionalId(*q, QStringLiteral("ID_TABELA_PCP_MAE"));
  o.liberado = flag(*q, QStringLiteral("LIBERADO"));
  o.dataLiberado = q->dateTime(QStringLiteral("DATA_LIBERADO"));
  o.usuarioLiberado = q->text(QStringLiteral("USUARIO_LIBERADO"));
  o.dataEncerramento = q->dateTime(QStringLiteral("DATA_ENCERRAMENTO"));
  o.dataFechamento = q->dateTime(QStringLiteral("DATA_FECHAMENTO"));
  o.usuarioFechamento = q->text(QStringLiteral("USUARIO_FECHAMENTO"));
  o.dataFinalizacaoConsumo = q->dateTime(QStringLiteral("DATA_FINALIZACAO_CONSUMO"));
  o.usuarioFinalizacaoConsumo = q->text(QStringLiteral("USUARIO_FINALIZACAO_CONSUMO"));
  return o;
}

std::optional<OrdemProducaoMae> carregaOrdemProducaoMae(const db::Connection& c, qlonglong idTabelaPcpMae) {
  const auto q = rowByKey(
      c, QStringLiteral("SELECT * FROM ZELTA_PCP.TABELA_PCP_MAE WHERE ID_TABELA_PCP_MAE = :ID_TABELA_PCP_MAE"),
      QStringLiteral("ID_TABELA_PCP_MAE"), idTabelaPcpMae);
  if (!q) return std::nullopt;
  OrdemProducaoMae m;
  m.idTabelaPcpMae = q->integer(QStringLiteral("ID_TABELA_PCP_MAE"));
  m.codigoEmpresa = q->integer(QStringLiteral("CODIGO_EMPRESA"));
  m.descricao = q->text(QStringLiteral("DESCRICAO"));
  m.idLinhaProducao = q->integer(QStringLiteral("ID_LINHA_PRODUCAO"));
  m.dataProgramacao = q->date(QStringLiteral("DATA_PROGRAMACAO"));
  m.idFamilia = optionalId(*q, QStringLiteral("ID_FAMILIA"));
  m.dataCriacao = q->dateTime(QStringLiteral("DATA_CRIACAO"));
  m.usuarioCriacao = q->text(QStringLiteral("USUARIO_CRIACAO"));
  return m;
}

std::optional<EncerramentoParcial> encerramentoParcialAtual(const db::Connection& c, qlonglong idTabelaPcp) {
  const auto q = rowByKey(c,
                          QStringLiteral("SELECT * FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO"
                                         " WHERE ID_TABELA_PCP = :ID_TABELA_PCP"
                                         " ORDER BY ID_TABELA_PCP_ENCERRAMENTO DESC"),
                          QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  if (!q) return std::nullopt;
  EncerramentoParcial e;
  e.idTabelaPcpEncerramento = q->integer(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"));
  e.idTabelaPcp = q->integer(QStringLiteral("ID_TABELA_PCP"));
  e.dataEncerramento = q->dateTime(QStringLiteral("DATA_ENCERRAMENTO"));
  e.dataFechamento = q->dateTime(QStringLiteral("DATA_FECHAMENTO"));
  e.dataFinalizacaoConsumo = q->dateTime(QStringLiteral("DATA_FINALIZACAO_CONSUMO"));
  e.tipoEncerramento = q->text(QStringLiteral("TIPO_ENCERRAMENTO"));
  return e;
}

QList<PeriodoHistoricoHoras> historicoHoras(const db::Connection& c, qlonglong idTabelaPcp) {
  db::Query q(c, QStringLiteral("SELECT DATA_INICIO, DATA_FIM, USUARIO_FIM, SITUACAO"
                                " FROM ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = :ID_TABELA_PCP"
                                " ORDER BY DATA_INICIO, ID_HISTORICO_HORAS_TABELA_PCP"));
  q.bind(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  q.exec();
  QList<PeriodoHistoricoHoras> periods;
  while (q.next()) {
    periods.append({q.dateTime(QStringLiteral("DATA_INICIO")), q.dateTime(QStringLiteral("DATA_FIM")),
                    q.text(QStringLiteral("USUARIO_FIM")), q.text(QStringLiteral("SITUACAO"))});
  }
  return periods;
}

QString LinhaProducao::origem() const { return origemPorTipoProcesso(tipoProcesso); }

std::optional<LinhaProducao> carregaLinhaProducao(const db::Connection& c, qlonglong idLinhaProducao) {
  const auto q = rowByKey(
      c, QStringLiteral("SELECT * FROM ZELTA_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
      QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
  if (!q) return std::nullopt;
  LinhaProducao l;
  l.idLinhaProducao = q->integer(QStringLiteral("ID_LINHA_PRODUCAO"));
  l.descricao = q->text(QStringLiteral("DESCRICAO"));
  l.codigoEmpresa = q->integer(QStringLiteral("CODIGO_EMPRESA"));
  l.ativa = flag(*q, QStringLiteral("ATIVA"));
  l.tipoProcesso = q->text(QStringLiteral("TIPO_PROCESSO"));
  l.codigoAlmoxarifadoProducao = optionalId(*q, QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"));
  l.codigoAlmoxarifadoInsumo = optionalId(*q, QStringLiteral("CODIGO_ALMOXARIFADO_INSUMO"));
  l.utilizaTurnoProducao = flag(*q, QStringLiteral("UTILIZA_TURNO_PRODUCAO"));
  l.operacaoProducao = flag(*q, QStringLiteral("OPERACAO_PRODUCAO"));
  l.operacaoReprocesso = flag(*q, QStringLiteral("OPERACAO_REPROCESSO"));
  l.operacaoReclassificacao = flag(*q, QStringLiteral("OPERACAO_RECLASSIFICACAO"));
  l.possuiEtapasProducao = flag(*q, QStringLiteral("POSSUI_ETAPAS_PRODUCAO"));
  l.diasLimiteDataAbate = optionalInt(*q, QStringLiteral("DIAS_LIMITE_DATA_ABATE"));
  l.diasFuturoDataEtiqueta = optionalInt(*q, QStringLiteral("DIAS_FUTURO_DATA_ETIQUETA"));
  l.permiteFecharOpElaboracao = flag(*q, QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO"));
  l.pesagem = flag(*q, QStringLiteral("PESAGEM"));
  l.geraRequisicaoAutomatica = flag(*q, QStringLiteral("GERA_REQUISICAO_AUTOMATICA"));
  l.codigoObjetoCusto = optionalId(*q, QStringLiteral("CODIGO_OBJETO_CUSTO"));
  l.formaEntradaPadrao = q->text(QStringLiteral("FORMA_ENTRADA_PADRAO"));
  l.dataProducaoIgualProgram = flag(*q, QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM"));
  l.validaDataEncerramentoOp = q->text(QStringLiteral("VALIDA_DATA_ENCERRAMENTO_OP"));
  l.obrigaOrdemRecebimentoOp = flag(*q, QStringLiteral("OBRIGA_ORDEM_RECEBIMENTO_OP"));
  l.reaberturaProducao = optionalInt(*q, QStringLiteral("REABERTURA_PRODUCAO"));
  return l;
}

std::optional<Familia> carregaFamilia(const db::Connection& c, qlonglong idFamilia) {
  const auto q = rowByKey(c, QStringLiteral("SELECT * FROM ZELTA_PCP.FAMILIA WHERE ID_FAMILIA = :ID_FAMILIA"),
                          QStringLiteral("ID_FAMILIA"), idFamilia);
  if (!q) return std::nullopt;
  return Familia{q->integer(QStringLiteral("ID_FAMILIA")), q->integer(QStringLiteral("CODIGO_FAMILIA")),
                 q->text(QStringLiteral("DESCRICAO")), q->number(QStringLiteral("PESO_MEDIO")),
                 q->number(QStringLiteral("RENDIMENTO_TOTAL"))};
}

std::optional<ParametrosEmpresa> carregaParametrosEmpresa(const db::Connection& c, qlonglong codigoEmpresa) {
  const auto q = rowByKey(c, QStringLiteral("SELECT * FROM ZELTA_PCP.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
  if (!q) return std::nullopt;
  ParametrosEmpresa p;
  p.codigoEmpresa = q->integer(QStringLiteral("CODIGO_EMPRESA"));
  p.finalizaOrdemAutomatico = flag(*q, QStringLiteral("FINALIZA_ORDEM_AUTOMATICO"));
  p.usaOrdemProducaoGenerica = flag(*q, QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA"));
  p.filtrarOrdemVendaLinha = flag(*q, QStringLiteral("FILTRAR_ORDEM_VENDA_LINHA"));
  p.localizaMateriaPrimaDesossa = flag(*q, QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA"));
  p.diasLimiteProdRetroativa = optionalInt(*q, QStringLiteral("DIAS_LIMITE_PROD_RETROATIVA"));
  p.utilizaProducaoEncomenda = flag(*q, QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"));
  return p;
}

}  // namespace pcp::services::ordem
