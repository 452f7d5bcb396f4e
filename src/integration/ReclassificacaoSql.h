#pragma once
// The header and item statements of the reclassification document, for the
// four types ("OP", "NF", "FAT", "EP"); both take :ID_RECLASSIFICACAO and :TIPO.

#include "integration/OrdemProducaoSql.h"

namespace pcp::integration::reclassificacao_sql {

using ordem_producao_sql::DocumentQuery;

const DocumentQuery& cabecalho();  // TReclassificacao
const DocumentQuery& itens();      // TItemReclassificacao

}  // namespace pcp::integration::reclassificacao_sql
