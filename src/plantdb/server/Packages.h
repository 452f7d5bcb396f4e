#pragma once
// The stored packages of the plant's server that the module calls, each
// registered under its flattened name (SCHEMA__PACKAGE__MEMBER).

#include "plantdb/server/Session.h"

namespace pcp::plantdb::server {

// ZELTA.PKG_ZELTA (SET_EMPRESA, GET_EMPRESA, GET_NO_INSERT, GET_NO_UPDATE,
// GET_NO_DELETE) and ZELTA.SET_NLS_PARAMETERS.
void registerPkgZelta(Session& session);

// ZELTA.PKG_ERRO.MENSAGEM_ERRO.
void registerPkgErro(Session& session);
// The user message for a database error text (unknown texts pass unchanged).
QString userMessageForError(const QString& errorText);

// ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL (GRAVA_INCONSISTENCIA,
// ZERA_INCONSISTENCIA, REGISTRA_INCONSISTENCIA).
void registerPkgInconsistenciaContabil(Session& session);

// ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP (ATIVA_DESATIVA,
// SITUACAO_TABELA_PCP, SITUACAO_HISTORICO, TERMINO_PRODUCAO).
void registerPkgHistoricoHoras(Session& session);

// ZELTA_VEN.PKG_ORDEM_VENDA (TOTAL_ALOCADO).
void registerPkgOrdemVenda(Session& session);
// ZELTA_VEN.PKG_ORDEM_VENDA (VALIDA_PRE_PAGTO_FATURAMENTO).
void registerPkgOrdemVendaPagamento(Session& session);

// ZELTA_PCP.PKG_PARAMETROS (FORMATA_COD_RASTREABILIDADE).
void registerPkgParametros(Session& session);

// ZELTA_PCP.PKG_TABELA_PCP.GERA_ITEM_ENCOMENDA.
void registerPkgTabelaPcpCustomerOrder(Session& session);

// ZELTA_PCP.PKG_TABELA_PCP.COPIAR_ORDEM_PRODUCAO.
void registerPkgTabelaPcpCopy(Session& session);

// ZELTA_PEC.PKG_LOTE_ABATE (CURRAIS, NOME_PECUARISTA_LOTE, NOME_PECUARISTA,
// OBSERVACAO_CURRAIS) and ZELTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO_FAMILIA.
void registerPkgLoteAbate(Session& session);

// ZELTA.TRANSFORMA_NUMERO_HORA, TRANSFORMA_HORA_SEGUNDOS, TRANSFORMA_HORA_MINUTO.
void registerHourConversions(Session& session);

// ZELTA_PCP.PKG_TABELA_PCP (FECHAR_ORDEM_PRODUCAO, REABRIR_ORDEM_PRODUCAO,
// CALC_FICHA_TECNICA_CONSUMIDO, CALC_FICHA_TECNICA_CONSUM_PARC).
void registerPkgTabelaPcp(Session& session);

}  // namespace pcp::plantdb::server
