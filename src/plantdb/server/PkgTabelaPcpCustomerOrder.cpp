// ZELTA_PCP.PKG_TABELA_PCP: customer orders scheduled into production orders.
//
// GERA_ITEM_ENCOMENDA(id_tabela_pcp, sequencial_item_pedido): one item of the
// production order for a customer order's item: the order's company, the
// item's product, customer order and unit type, situation "A", and as the
// quantity to produce what the customer order still lacks of that product
// beyond what items of production orders already plan. The customer order's
// production situation is left alone: its release to production moves it.

#include "plantdb/server/Packages.h"
#include "plantdb/server/Sequences.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

void generateCustomerOrderItem(const Call& call) {
  if (call.isNull(0) || call.isNull(1)) throw ServerError(QStringLiteral("ORA-20001: ordem de produção e item do pedido são obrigatórios"));
  const auto order = static_cast<long long>(call.number(0));
  const auto item = static_cast<long long>(call.number(1));

  Statement company(call.db(), "SELECT CODIGO_EMPRESA FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = ?1");
  company.bind(1, order);
  if (!company.step()) throw ServerError(QStringLiteral("ORA-20001: ordem de produção %1 não encontrada").arg(order));
  const long long codigoEmpresa = company.integer(0);

  Statement source(call.db(),
                   "SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.TIPO_UNIDADE_MEDIDA, "
                   "COALESCE(IP.QUANTIDADE, 0) - COALESCE((SELECT SUM(I.QUANTIDADE_PRODUZIR) "
                   "FROM ZELTA_PCP__ITEM_TABELA_PCP I WHERE I.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO "
                   "AND I.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO), 0) "
                   "FROM ZELTA_VEN__ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_ITEM_PEDIDO = ?1");
  source.bind(1, item);
  if (!source.step()) throw ServerError(QStringLiteral("ORA-20002: item de pedido %1 não encontrado").arg(item));

  Statement insert(call.db(),
                   "INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, "
                   "SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, TIPO_UNIDADE_MEDIDA, SITUACAO, QUANTIDADE_PRODUZIR) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'A', ?7)");
  insert.bind(1, nextSequenceValue(call.db(), QStringLiteral("ZELTA_PCP__SQ_ITEM_TABELA_PCP")))
      .bind(2, order)
      .bind(3, codigoEmpresa)
      .bind(4, source.integer(1))
      .bind(5, source.integer(0))
      .bind(7, source.real(3));
  if (source.isNull(2)) {
    insert.bindNull(6);
  } else {
    insert.bind(6, source.text(2));
  }
  insert.run();
  call.returnNull();
}

}  // namespace

void registerPkgTabelaPcpCustomerOrder(Session& session) {
  registerPackageMember(session, QStringLiteral("ZELTA_PCP"), QStringLiteral("PKG_TABELA_PCP"),
                        QStringLiteral("GERA_ITEM_ENCOMENDA"), 2, generateCustomerOrderItem);
}

}  // namespace pcp::plantdb::server
