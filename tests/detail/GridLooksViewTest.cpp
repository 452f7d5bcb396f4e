// A page grid takes the grid looks the form records: grouping by process,
// shift columns, editing, and after a reopen it stays expanded on its row.

#include <gtest/gtest.h>

#include <QTreeView>

#include "DetailFixture.h"
#include "db/DatasetModel.h"
#include "detail/GridLooksView.h"
#include "scheduling/widgets/GroupingProxyModel.h"

namespace pcp::test {
namespace {

namespace grids = detail::grids;

TEST_F(DetailFixture, APageGridTakesItsLooks) {
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  for (int item : {11, 12, 13}) {
    run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, QUANTIDADE_PRODUZIR) "
                       "VALUES (:I, 1, 1)"),
        {{"I", item}});
  }
  run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET POSSUI_ETAPAS_PRODUCAO = 1 WHERE ID_LINHA_PRODUCAO = 10"));
  openLine();
  db::Dataset itens(connection,
                    QStringLiteral("SELECT ID_ITEM_TABELA_PCP, QUANTIDADE_PRODUZIR, TURNO1, CASE ID_ITEM_TABELA_PCP "
                                   "WHEN 12 THEN 'Corte' ELSE 'Desossa' END DESCRICAO_PROCESSO "
                                   "FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_TABELA_PCP = 1 ORDER BY ID_ITEM_TABELA_PCP"));
  itens.addFields({{"ID_ITEM_TABELA_PCP", db::FieldType::Integer},
                   {"QUANTIDADE_PRODUZIR", db::FieldType::Number},
                   {"TURNO1", db::FieldType::Flag},
                   db::FieldDef("DESCRICAO_PROCESSO").asHidden()});
  itens.setKeyFields({QStringLiteral("ID_ITEM_TABELA_PCP")});
  editOrder(1, [&](detail::OrderDetailForm& f) {
    itens.open();
    db::DatasetModel model(itens);
    scheduling::widgets::GroupingProxyModel grouping;
    grouping.setSourceModel(&model);
    QTreeView view;
    view.setModel(&grouping);
    QWidget groupBox;
    const detail::GridLookParts parts{grids::kItens, &view, &model, &grouping, &groupBox};
    detail::bindGridLooks(f, parts);

    EXPECT_EQ(grouping.rowCount(), 2);  // Desossa, Corte
    EXPECT_TRUE(view.isExpanded(grouping.index(0, 0)));
    EXPECT_FALSE(groupBox.isHidden());
    // A line without shifts hides the shift band and its columns.
    EXPECT_TRUE(view.isColumnHidden(model.columnOf("TURNO1")));
    EXPECT_NE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.itemDelegateForColumn(model.columnOf("QUANTIDADE_PRODUZIR")), nullptr);

    // A released order: nothing of the grid is edited or ticked.
    f.MainTable()->setFieldValue("LIBERADO", 1);
    f.VerificaSituacao();
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_NE(view.itemDelegateForColumn(model.columnOf("QUANTIDADE_PRODUZIR")), nullptr);

    // A reopen returns to the row by its key, expanded.
    ASSERT_TRUE(itens.locate("ID_ITEM_TABELA_PCP", 13));
    itens.refresh();
    EXPECT_EQ(grouping.mapToSource(view.currentIndex()).row(), itens.currentRow());
    EXPECT_EQ(itens.integer("ID_ITEM_TABELA_PCP"), 13);
    EXPECT_TRUE(view.isExpanded(grouping.index(0, 0)));

    // A line without production steps: one flat list, no group-by box.
    detail::ControlLooks semEtapas;
    semEtapas.setVisible(grids::agrupadoPorProcesso(grids::kItens), false);
    detail::applyGridLooks(semEtapas, parts);
    EXPECT_EQ(grouping.rowCount(), 3);
    EXPECT_TRUE(groupBox.isHidden());
  });
}

}  // namespace
}  // namespace pcp::test
