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
  Statement product(call.db(), "SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN__PRODUTO WHERE CODIGO_PRODUTO = ?1");
  product.bind(1, call.text(1));
  if (!product.step()) return call.returnNull();
  // Two indexed branches rather than one COALESCE of the item's and the
  // order's sales order, which no index serves: on a large plant that read
  // every item of the product at every call. The second branch starts from
  // the sales order's few orders (CROSS JOIN keeps SQLite to that order).
  Statement select(call.db(),
                   "SELECT SUM(Q) FROM ("
                   "SELECT I.QUANTIDADE_PRODUZIR Q FROM ZELTA_PCP__ITEM_TABELA_PCP I "
                   "JOIN ZELTA_PCP__TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP "
                   "WHERE I.SEQUENCIAL_PRODUTO = ?2 AND I.ID_ORDEM_VENDA = ?1 "
                   "AND T.SITUACAO <> 'X' AND (?3 = 0 OR T.CODIGO_EMPRESA = ?3) "
                   "UNION ALL "
                   "SELECT I.QUANTIDADE_PRODUZIR FROM ZELTA_PCP__TABELA_PCP T "
                   "CROSS JOIN ZELTA_PCP__ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP "
                   "WHERE T.ID_ORDEM_VENDA = ?1 AND I.ID_ORDEM_VENDA IS NULL AND I.SEQUENCIAL_PRODUTO = ?2 "
                   "AND T.SITUACAO <> 'X' AND (?3 = 0 OR T.CODIGO_EMPRESA = ?3))");
  select.bind(1, call.integer(0)).bind(2, product.integer(0)).bind(3, company);
  if (!select.step() || select.isNull(0)) return call.returnNull();
  call.returnNumber(select.real(0));
}

}  // namespace

void registerPkgOrdemVenda(Session& session) {
  registerPackageMember(session, QStringLiteral("ZELTA_VEN"), QStringLiteral("PKG_ORDEM_VENDA"),
                        QStringLiteral("TOTAL_ALOCADO"), 3, totalAllocated);
}

}  // namespace pcp::plantdb::server
