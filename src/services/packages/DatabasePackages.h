#pragma once
// The one way the module calls the stored packages of the plant's database.
// Every call is Oracle SQL on the connection it is given: procedures in an
// anonymous block ("BEGIN ZELTA_PCP.PKG_X.PROC(:A); END;"), functions in a
// SELECT ... FROM DUAL, arguments always bound. Calls run in the caller's
// transaction and never commit it; a caller that wants the work kept on its
// own commits its TransactionScope. A package the database does not have
// fails with the database's own error ("no such function" on the embedded
// plant database).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "db/Connection.h"

namespace pcp::services::pacotes {

// Two package calls belong to the boundary layer beneath this one and live
// there: ZELTA.PKG_ZELTA.SET_EMPRESA (module::LibraryDataModule::setEmpresa)
// and ZELTA.PKG_ERRO.MENSAGEM_ERRO (the error box).

// ZELTA.PKG_ZELTA: the connection's current company and the user's rights.
QVariant getEmpresa(const db::Connection& c);
struct Restricoes {
  bool noInsert = false;
  bool noUpdate = false;
  bool noDelete = false;
};
Restricoes restricoesUsuario(const db::Connection& c);

// ZELTA_PCP.PKG_TABELA_PCP. idEncerramento: the partial closing, 0 when none.
void fecharOrdemProducao(const db::Connection& c, qlonglong idTabelaPcp, qlonglong idEncerramento);
void reabrirOrdemProducao(const db::Connection& c, qlonglong idTabelaPcp, qlonglong idEncerramento);
// Without encerrando the package's one-argument form is called.
void calcFichaTecnicaConsumido(const db::Connection& c, qlonglong idTabelaPcp, std::optional<int> encerrando = {});
void calcFichaTecnicaConsumParc(const db::Connection& c, qlonglong idTabelaPcp, int encerrando,
                                qlonglong idEncerramento);
void calcFichaTecnicaMatPrima(const db::Connection& c, qlonglong idTabelaPcp);
QVariant contaContabilInsumo(const db::Connection& c, const QVariant& codigoMaterial, const QVariant& objetoCusto,
                             const QVariant& empresa);
// The orders that keep the exit of this order from being activated; empty when none.
QString opAbertas(const db::Connection& c, qlonglong idTabelaPcp, qlonglong idLinhaProducao);
void geraItemEncomenda(const db::Connection& c, qlonglong idTabelaPcpOrigem, const QString& sequencialItemPedido);
void atualizarProdutosMix(const db::Connection& c, qlonglong idTabelaPcp);
void atualizarCertificadoRecepcao(const db::Connection& c, qlonglong idTabelaPcp);

struct CopiaOrdemProducao {
  qlonglong idOrdemProducao = 0;  // 0: the orders listed under key 11 of ZELTA.CLAUSULA_IN
  QDate dataProducao;             // a null date is bound as Null
  QDate dataAbate;
  QDate dataProgramacao;
  qlonglong idLinhaProducao = 0;
  QDate dataEtiqueta;
  bool copiarMateriaPrima = false;
  double quantidade = 0;
};
void copiarOrdemProducao(const db::Connection& c, const CopiaOrdemProducao& copia);

// ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP. fluxo: "E" entry, "S" exit.
void ativaDesativa(const db::Connection& c, qlonglong idTabelaPcp, const QVariant& motivoParada, const QString& fluxo);
QString situacaoTabelaPcp(const db::Connection& c, qlonglong idTabelaPcp);
QString situacaoHistorico(const db::Connection& c, qlonglong idTabelaPcp);
QDateTime terminoProducao(const db::Connection& c, qlonglong idTabelaPcp);

// ZELTA_PCP.PKG_FICHA_TECNICA.CONSUMO_TEORICO.
void consumoTeorico(const db::Connection& c, const QVariant& empresa, const QDate& dataBase);

// ZELTA_PCP.PKG_PARAMETROS.FORMATA_COD_RASTREABILIDADE.
QString formataCodRastreabilidade(const db::Connection& c, const QVariant& empresa, const QVariant& sif,
                                  const QDate& dataAbate, const QVariant& numeroLote);

// ZELTA_VEN.PKG_ORDEM_VENDA.TOTAL_ALOCADO; 0 when the package answers Null.
double totalAlocado(const db::Connection& c, const QVariant& idOrdemVenda, const QVariant& codigoProduto,
                    const QVariant& empresa);
// ZELTA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO: 1 when the sales
// order's payment form asks for an advance, else 0.
int validaPrePagtoFaturamento(const db::Connection& c, const QVariant& idOrdemVenda);

}  // namespace pcp::services::pacotes
