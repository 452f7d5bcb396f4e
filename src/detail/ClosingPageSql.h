#pragma once
// The statements of the order detail's closing page (tbFechamento). Every
// value is a bound parameter; dates are compared by bounds computed in C++.

#include <QString>

#include "db/DatasetTypes.h"

namespace pcp::detail::sql {

// Q_FechamentoAutomatico: the items that move automatically, and the
// manually moved ones with weighed production (:ID_TABELA_PCP). Empty for an
// order of external processing (origin 'B').
QString fechamentoAutomatico();
// Q_PesadaSaidaDesossa: per yield product the boxes, pieces and weight that
// count as the order's output (:ID_TABELA_PCP, :CODIGO_FAMILIA). Each
// leftover entry counts once.
QString pesadaSaidaDesossa();
// Q_FechamentoManual: the manually moved items (all items of an origin 'B'
// order) with TIPO 'M', then one row per 'R' and per 'D' yield group of the
// family (:ID_TABELA_PCP, :CODIGO_FAMILIA). The yield quantities are left
// to code (YieldRows.h); RENDIMENTO_PADRAO comes along for them.
QString fechamentoManual();
// upd_FechamentoManual: the produced figures of one item, found by its key
// and by the values its three columns had when read.
db::UpdateObject fechamentoManualUpdates();
// The weighings of the order's raw material per raw-material product, and
// the raw-material products of the family's yield groups: the input weight.
QString pesoConsumidoPorProduto();
QString gruposMateriaPrima();
// A non-cancelled production entry of the order (:ID_TABELA_PCP) for a
// product whose material is :CODIGO_PRODUTO.
QString pesagemDoProduto();
// Q_MPConsumida: the weighed raw material per process and product.
QString mpConsumida();
// Q_Encerramento: the order's partial closings, newest first.
QString encerramento();
db::UpdateObject encerramentoUpdates();

// Q_ValidaEncerramento: a partial closing of the order dated in
// [:DATA_INICIAL, :DATA_FINAL).
QString validaEncerramento();
// Q_ValidaProducao: the order has any production entry (:ID_TABELA_PCP); the
// header also asks it before letting the slaughter-lot label flag change.
QString validaProducao();
// Q_ValidaEntradaProducao: a weighing of the order's raw material moved on
// or after :DATA_LIMITE (the day after the closing).
QString validaEntradaProducao();
// Q_UltimoHistorico: the situation of the order's newest entry or exit period.
QString ultimoHistorico();
// The order's production entries and raw-material weighings, how many (an
// order without any falls back on its scheduled day).
QString movimentosProducao();
// The order's stored release flag.
QString liberadoArmazenado();

// The reclassification balance: KG consumed and KG produced (lots plus
// manual items).
QString classificacaoEntrada();
QString classificacaoSaida();
// Return items of the order's external processing without a consumption type.
QString retornoSemTipoConsumo();

// Closing writes.
QString excluiRendimento();
QString insereRendimento();
// Ties the order's untied weighings to a partial closing.
QString vinculaPesagensEncerramento();
// Undoes a partial closing's inputs and weighings (:ID_TABELA_PCP_ENCERRAMENTO).
QString desfazEncerramento();
// A closed cost day of the unit on or after :DATA_CUSTO.
QString custoFechado();
// The order's stored consumption finalisation.
QString finalizacaoConsumo();

}  // namespace pcp::detail::sql
