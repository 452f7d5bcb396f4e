// ZELTA_VEN.PKG_ORDEM_VENDA: what production already plans for a sales order.
//
// TOTAL_ALOCADO(id_ordem_venda, codigo_produto, codigo_empresa): the sum of
// QUANTIDADE_PRODUZIR over the product's items that serve the sales order
// (the item's own sales order, else its production order's), in production
// orders not cancelled ("X") of that company (0: any company); NULL when no
// item does, as the server's SUM over no rows.

#include "plantdb/server/Packages.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

void totalAllocated(const Call& call) {
  if (call.isNull(0) || call.isNull(1)) return call.returnNull();
  const long long company = call.isNull(2) ? 0 : call.integer(2);
  Statement select(call.db(),
                   "SELECT SUM(I.QUANTIDADE_PRODUZIR) "
                   "FROM ZELTA_PCP__ITEM_TABELA_PCP I "
                   "JOIN ZELTA_PCP__TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP "
                   "JOIN ZELTA_VEN__PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                   "WHERE P.CODIGO_PRODUTO = ?2 AND COALESCE(I.ID_ORDEM_VENDA, T.ID_ORDEM_VENDA) = ?1 "
                   "AND COALESCE(T.SITUACAO, '') <> 'X' AND (?3 = 0 OR T.CODIGO_EMPRESA = ?3)");
  select.bind(1, call.integer(0)).bind(2, call.text(1)).bind(3, company);
  if (!select.step() || select.isNull(0)) return call.returnNull();
  call.returnNumber(select.real(0));
}

}  // namespace

void registerPkgOrdemVenda(Session& session) {
  registerPackageMember(session, QStringLiteral("ZELTA_VEN"), QStringLiteral("PKG_ORDEM_VENDA"),
                        QStringLiteral("TOTAL_ALOCADO"), 3, totalAllocated);
}

}  // namespace pcp::plantdb::server
