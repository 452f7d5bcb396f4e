// The slaughter-schedule functions of the cattle schemas, null in, null out:
//   ZELTA_PEC.PKG_LOTE_ABATE.CURRAIS(lot): the lot's distinct pens, ascending,
//     joined by ", ";
//   ZELTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(lot): the entity name of
//     the farmer of the lot's rural property;
//   ZELTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(purchase order): that of the
//     purchase order's farmer;
//   ZELTA_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS(lot): the pens' observations,
//     in the order they were put in the lot, joined by "; ";
//   ZELTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO_FAMILIA(purchase order, item,
//     lot, family): the descriptions of the species of the purchase order's
//     items whose product's material is raw material of the family, joined
//     by ", " (the item and lot are not needed for that answer).
// Each answers NULL when there is nothing to name.

#include <QStringList>
#include <vector>

#include "plantdb/server/Packages.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {
namespace slaughter {

const QString kCattleSchema = QStringLiteral("ZELTA_PEC");

// The texts of the statement's first column (empty ones left out), joined.
void answerJoined(const Call& call, std::string_view sql, const QString& separator,
                  const std::vector<int>& arguments) {
  for (int argument : arguments) {
    if (call.isNull(argument)) return call.returnNull();
  }
  Statement select(call.db(), sql);
  int index = 1;
  for (int argument : arguments) select.bind(index++, call.integer(argument));
  QStringList parts;
  while (select.step()) {
    const QString text = select.text(0);
    if (!text.isEmpty()) parts << text;
  }
  if (parts.isEmpty()) return call.returnNull();
  call.returnText(parts.join(separator));
}

void currais(const Call& call) {
  answerJoined(call,
               "SELECT DISTINCT CURRAL FROM ZELTA_PEC__LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = ?1 ORDER BY CURRAL",
               QStringLiteral(", "), {0});
}

void observacaoCurrais(const Call& call) {
  answerJoined(call,
               "SELECT OBSERVACAO FROM ZELTA_PEC__LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = ?1 "
               "ORDER BY ID_LOTE_ABATE_CURRAL",
               QStringLiteral("; "), {0});
}

void nomePecuaristaLote(const Call& call) {
  answerJoined(call,
               "SELECT E.NOME FROM ZELTA_PEC__LOTE_ABATE L "
               "JOIN ZELTA_PEC__PROPRIEDADE_RURAL R ON R.ID_PROPRIEDADE_RURAL = L.ID_PROPRIEDADE_RURAL "
               "JOIN ZELTA_PEC__PECUARISTA P ON P.ID_PECUARISTA = R.ID_PECUARISTA "
               "JOIN ZELTA_VEN__ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE "
               "WHERE L.ID_LOTE_ABATE = ?1",
               QString(), {0});
}

void nomePecuarista(const Call& call) {
  answerJoined(call,
               "SELECT E.NOME FROM ZELTA_PEC__ORDEM_COMPRA_GADO O "
               "JOIN ZELTA_PEC__PECUARISTA P ON P.ID_PECUARISTA = O.ID_PECUARISTA "
               "JOIN ZELTA_VEN__ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE "
               "WHERE O.ID_ORDEM_COMPRA_GADO = ?1",
               QString(), {0});
}

void especieGadoFamilia(const Call& call) {
  answerJoined(call,
               "SELECT DISTINCT S.DESCRICAO FROM ZELTA_PEC__ITEM_ORDEM_COMPRA_GADO I "
               "JOIN ZELTA_PEC__ESPECIE_GADO S ON S.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO "
               "JOIN ZELTA_VEN__PRODUTO P ON P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO "
               "JOIN ZELTA_PCP__FAMILIA_MATERIA_PRIMA F ON F.CODIGO_MATERIAL = P.CODIGO_MATERIAL "
               "WHERE I.ID_ORDEM_COMPRA_GADO = ?1 AND F.ID_FAMILIA = ?2 ORDER BY S.DESCRICAO",
               QStringLiteral(", "), {0, 3});
}

}  // namespace slaughter
}  // namespace

void registerPkgLoteAbate(Session& session) {
  using namespace slaughter;
  const QString lote = QStringLiteral("PKG_LOTE_ABATE");
  registerPackageMember(session, kCattleSchema, lote, QStringLiteral("CURRAIS"), 1, currais);
  registerPackageMember(session, kCattleSchema, lote, QStringLiteral("NOME_PECUARISTA_LOTE"), 1, nomePecuaristaLote);
  registerPackageMember(session, kCattleSchema, lote, QStringLiteral("NOME_PECUARISTA"), 1, nomePecuarista);
  registerPackageMember(session, kCattleSchema, lote, QStringLiteral("OBSERVACAO_CURRAIS"), 1, observacaoCurrais);
  registerPackageMember(session, kCattleSchema, QStringLiteral("PKG_ESPECIE_GADO"),
                        QStringLiteral("ESPECIE_GADO_FAMILIA"), 4, especieGadoFamilia);
}

}  // namespace pcp::plantdb::server
