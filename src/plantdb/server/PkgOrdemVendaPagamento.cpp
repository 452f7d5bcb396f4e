// ZELTA_VEN.PKG_ORDEM_VENDA: how a sales order is paid.
//
// VALIDA_PRE_PAGTO_FATURAMENTO(id_ordem_venda): 1 when the export payment
// form of the sales order asks for an advance (PERCENTUAL_ADIANTAMENTO above
// 0), 0 otherwise (no such order, no payment form, no advance).

#include "plantdb/server/Packages.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

void advanceRequired(const Call& call) {
  if (call.isNull(0)) return call.returnInteger(0);
  Statement select(call.db(),
                   "SELECT F.PERCENTUAL_ADIANTAMENTO FROM ZELTA_VEN__ORDEM_VENDA OV "
                   "JOIN ZELTA_VEN__FORMA_PAGAMENTO_EXPORTACAO F "
                   "ON F.ID_FORMA_PAGAMENTO_EXPORTACAO = OV.ID_FORMA_PAGAMENTO_EXPORTACAO "
                   "WHERE OV.ID_ORDEM_VENDA = ?1");
  select.bind(1, call.integer(0));
  call.returnInteger(select.step() && !select.isNull(0) && select.real(0) > 0 ? 1 : 0);
}

}  // namespace

void registerPkgOrdemVendaPagamento(Session& session) {
  registerPackageMember(session, QStringLiteral("ZELTA_VEN"), QStringLiteral("PKG_ORDEM_VENDA"),
                        QStringLiteral("VALIDA_PRE_PAGTO_FATURAMENTO"), 1, advanceRequired);
}

}  // namespace pcp::plantdb::server
