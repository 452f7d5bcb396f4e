#pragma once
// The six statements of the production order document and the declared
// types of their columns. Each takes :ID_TABELA_PCP and, where it depends on
// the line, :TIPO_PROCESSO (the header's tipo_processo).

#include <QString>

#include "integration/RecordToJson.h"

namespace pcp::integration::ordem_producao_sql {

struct DocumentQuery {
  QString sql;
  DeclaredFields fields;
};

const DocumentQuery& dadosOrdemProducao();  // TDadosOrdemProducao
const DocumentQuery& materiaPrima();        // TMateriaPrima
const DocumentQuery& insumosGerais();       // TInsumosGerais
const DocumentQuery& produtos();            // TProdutos
const DocumentQuery& itemProdutoInsumo();   // TItemProdutoInsumo (+ :SEQUENCIAL_PRODUTO)
const DocumentQuery& consumoConsolidado();  // TConsumoConsolidado

}  // namespace pcp::integration::ordem_producao_sql
