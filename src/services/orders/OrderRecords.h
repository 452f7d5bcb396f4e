#pragma once
// The production order and the records around it, as typed values read from
// the plant's tables: the order header, its mother order, its current partial
// closing, its hours history, its line, its family and its company's
// parameters. Screens that edit these rows use datasets; these are for the
// rules that only read them.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "db/Connection.h"

namespace pcp::services::orders {

// ZELTA_PCP.TABELA_PCP.
struct OrdemProducao {
  qlonglong idTabelaPcp = 0;
  qlonglong codigoEmpresa = 0;
  qlonglong idLinhaProducao = 0;
  QString situacao;  // "A", "C", "P", "W", "X"
  QString operacao;  // "P", "R", "C"
  QString justificativaReprocesso;
  QString origem;  // "P", "M", "T", "E", "I"
  QString descricao;
  int prioridade = 0;
  QDateTime dataAbertura;
  QDate dataProgramacao;  // null for a generic order
  std::optional<qlonglong> idFamilia;
  double quantidade = 0;
  bool finalizaOrdemAutomatico = false;
  bool loteAbateEtiqueta = false;
  std::array<bool, 4> turnos{};  // TURNO1 .. TURNO4
  bool ativaEntrada = false;
  bool ativaSaida = false;
  std::optional<qlonglong> idEntidadeTerceira;
  std::optional<qlonglong> idRecepcaoProduto;
  bool producaoConjunta = false;
  std::optional<qlonglong> idOrdemVenda;
  std::optional<qlonglong> idTabelaPcpMae;
  bool liberado = false;
  QDateTime dataLiberado;
  QString usuarioLiberado;
  QDateTime dataEncerramento;
  QDateTime dataFechamento;
  QString usuarioFechamento;
  QDateTime dataFinalizacaoConsumo;
  QString usuarioFinalizacaoConsumo;

  bool generica() const { return !dataProgramacao.isValid(); }
  // Production closed ("encerrada").
  bool encerrada() const { return dataEncerramento.isValid(); }
  // Cost-closed ("fechada").
  bool fechada() const { return dataFechamento.isValid() && !usuarioFechamento.isEmpty(); }
  bool consumoFinalizado() const { return dataFinalizacaoConsumo.isValid() && !usuarioFinalizacaoConsumo.isEmpty(); }
};
std::optional<OrdemProducao> carregaOrdemProducao(const db::Connection& c, qlonglong idTabelaPcp);

// ZELTA_PCP.TABELA_PCP_MAE.
struct OrdemProducaoMae {
  qlonglong idTabelaPcpMae = 0;
  qlonglong codigoEmpresa = 0;
  QString descricao;
  qlonglong idLinhaProducao = 0;
  QDate dataProgramacao;
  std::optional<qlonglong> idFamilia;
  QDateTime dataCriacao;
  QString usuarioCriacao;
};
std::optional<OrdemProducaoMae> carregaOrdemProducaoMae(const db::Connection& c, qlonglong idTabelaPcpMae);

// ZELTA_PCP.TABELA_PCP_ENCERRAMENTO.
struct EncerramentoParcial {
  qlonglong idTabelaPcpEncerramento = 0;
  qlonglong idTabelaPcp = 0;
  QDateTime dataEncerramento;
  QDateTime dataFechamento;
  QDateTime dataFinalizacaoConsumo;
  QString tipoEncerramento;  // kEncerramentoParcial or kEncerramentoFinal
};
// The order's current partial closing: its record with the highest id.
std::optional<EncerramentoParcial> encerramentoParcialAtual(const db::Connection& c, qlonglong idTabelaPcp);

// ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP: one period in which the order was active.
struct PeriodoHistoricoHoras {
  QDateTime dataInicio;
  QDateTime dataFim;  // null while the period is open
  QString usuarioFim;
  QString situacao;  // "A", "E", "S", "P"
  bool aberto() const { return !dataFim.isValid(); }
};
// The order's periods, oldest first.
QList<PeriodoHistoricoHoras> historicoHoras(const db::Connection& c, qlonglong idTabelaPcp);

// ZELTA_PCP.LINHA_PRODUCAO, the columns the order screens read.
struct LinhaProducao {
  qlonglong idLinhaProducao = 0;
  QString descricao;
  qlonglong codigoEmpresa = 0;
  bool ativa = false;
  QString tipoProcesso;
  std::optional<qlonglong> codigoAlmoxarifadoProducao;
  std::optional<qlonglong> codigoAlmoxarifadoInsumo;
  bool utilizaTurnoProducao = false;
  bool operacaoProducao = false;
  bool operacaoReprocesso = false;
  bool operacaoReclassificacao = false;
  bool possuiEtapasProducao = false;
  std::optional<int> diasLimiteDataAbate;
  std::optional<int> diasFuturoDataEtiqueta;
  bool permiteFecharOpElaboracao = false;
  bool pesagem = false;
  bool geraRequisicaoAutomatica = false;
  std::optional<qlonglong> codigoObjetoCusto;
  QString formaEntradaPadrao;
  bool dataProducaoIgualProgram = false;
  QString validaDataEncerramentoOp;  // "M", "I" or no check
  bool obrigaOrdemRecebimentoOp = false;
  std::optional<int> reaberturaProducao;  // days after the cost closing

  // The origin of the line's orders.
  QString origem() const;
};
std::optional<LinhaProducao> carregaLinhaProducao(const db::Connection& c, qlonglong idLinhaProducao);

// ZELTA_PCP.FAMILIA.
struct Familia {
  qlonglong idFamilia = 0;
  qlonglong codigoFamilia = 0;
  QString descricao;
  double pesoMedio = 0;
  double rendimentoTotal = 0;
};
std::optional<Familia> carregaFamilia(const db::Connection& c, qlonglong idFamilia);

// ZELTA_PCP.PARAMETROS, the columns the main screen reads.
struct ParametrosEmpresa {
  qlonglong codigoEmpresa = 0;
  bool finalizaOrdemAutomatico = false;
  bool usaOrdemProducaoGenerica = false;
  bool filtrarOrdemVendaLinha = false;
  bool localizaMateriaPrimaDesossa = false;
  std::optional<int> diasLimiteProdRetroativa;
  bool utilizaProducaoEncomenda = false;
};
std::optional<ParametrosEmpresa> carregaParametrosEmpresa(const db::Connection& c, qlonglong codigoEmpresa);

}  // namespace pcp::services::orders
