#include "StandInPage.h"

#include "db/TransactionScope.h"
#include "module/Refusal.h"

namespace pcp::test {

StandInPage::StandInPage(detail::DetailPage which, QStringList& log, const db::Connection& connection)
    : itens(connection, QStringLiteral("SELECT ID_ITEM_TABELA_PCP, QUANTIDADE_PRODUZIR FROM ZELTA_PCP.ITEM_TABELA_PCP "
                                       "WHERE ID_TABELA_PCP = :ID_TABELA_PCP ORDER BY ID_ITEM_TABELA_PCP")),
      which_(which),
      log_(log) {
  itens.addFields({{"ID_ITEM_TABELA_PCP", db::FieldType::Integer}, {"QUANTIDADE_PRODUZIR", db::FieldType::Number}});
  // The key field supplies the OLD_ID_ITEM_TABELA_PCP parameter of the update statement below.
  itens.setKeyFields({QStringLiteral("ID_ITEM_TABELA_PCP")});
  // Only modifySql is given, so the dataset can write edits of QUANTIDADE_PRODUZIR but not inserts
  // or deletes.
  db::UpdateObject updates;
  updates.modifySql = QStringLiteral("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET QUANTIDADE_PRODUZIR = :QUANTIDADE_PRODUZIR "
                                     "WHERE ID_ITEM_TABELA_PCP = :OLD_ID_ITEM_TABELA_PCP");
  itens.setUpdateObject(updates);
  itens.beforePost.add([](db::Dataset& d) {
    // The refusal is raised from post, so onClose stops before applyUpdates and nothing reaches
    // the database.
    if (d.number(QStringLiteral("QUANTIDADE_PRODUZIR")) < 0) module::refuse(QStringLiteral("Quantidade negativa"));
  });
}

void StandInPage::onShow(detail::OrderDetailForm& form) {
  log_ << QStringLiteral("onShow");
  // Closes first, so opening again reruns the query with the newly shown order's id.
  itens.close();
  itens.setParam(QStringLiteral("ID_TABELA_PCP"), form.MainTable()->fieldValue(QStringLiteral("ID_TABELA_PCP")));
  itens.open();
}

// The page's own save, as each page writes its rows.
void StandInPage::onClose(detail::OrderDetailForm&) {
  log_ << QStringLiteral("onClose");
  // With no edit in progress there is nothing to save and no transaction is opened.
  if (!itens.isEditing()) return;
  db::TransactionScope transaction(itens.connection());
  itens.post();
  itens.applyUpdates();
  transaction.commit();
  // Runs only after the commit succeeded, so the dataset's cached changes are dropped only once
  // they are in the database.
  itens.commitUpdates();
}

}  // namespace pcp::test
