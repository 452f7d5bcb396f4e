// The items page in the real detail window: a planner adds an item through
// "Inclui Item", sees it on the grid with what is planned and left of its
// sales order, edits it with a double click and deletes it with the
// selection. With PCP_SCREENSHOT_DIR set the page is saved there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include "ItemsFixture.h"
#include "db/DatasetModel.h"
#include "detail/ItemRowLook.h"
#include "detail/OrderDetailView.h"
#include "scheduling/widgets/GroupingProxyModel.h"
#include "support/WindowFits.h"

namespace pcp::test {
namespace {

// Table-driven check of itemRowLook. Each case pairs a SITUACAO code, a field name and the
// selected flag with the expected look: a foreground colour and a background that stays empty when
// unselected. Under "A", QUANTIDADE_PRODUZIR is blue, and under "C" it is black. SALDO_CONTRATO is
// red in every situation listed, and a "P" row is red even on NOME_PRODUTO. A selected row turns
// white on the fixed background.
TEST(ItemRowLook, ColoursBySituationColumnAndSelection) {
  struct Case {
    const char* situacao;
    const char* field;
    bool selected;
    detail::ItemRowLook look;
  } const cases[] = {
      {"A", "QUANTIDADE_PRODUZIR", false, {Qt::blue, {}}},
      {"A", "SALDO_CONTRATO", false, {Qt::red, {}}},
      {"C", "QUANTIDADE_PRODUZIR", false, {Qt::black, {}}},
      {"C", "SALDO_CONTRATO", false, {Qt::red, {}}},
      {"P", "SALDO_CONTRATO", false, {Qt::red, {}}},
      {"P", "NOME_PRODUTO", false, {Qt::red, {}}},
      {"A", "SALDO_CONTRATO", true, {Qt::white, QColor(0x0A, 0x24, 0x6A)}},
  };
  for (const Case& c : cases) {
    // The trace labels a failure with the situation and field only, so the unselected and selected
    // "A SALDO_CONTRATO" cases carry the same label.
    SCOPED_TRACE(std::string(c.situacao) + " " + c.field);
    // The comparison needs ItemRowLook to compare both colours for equality, since gtest prints
    // and compares the whole struct.
    EXPECT_EQ(detail::itemRowLook(c.situacao, c.field, c.selected), c.look);
  }
}

// Gives table-PCP row 1 a sales order, 900, with one item of product sequence 501 and quantity
// 1000, so the grid's sales-order columns have a total to work from.
class ItemsWindow : public ItemsFixture {
 protected:
  ItemsWindow() {
    run("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, PRE_PAGAMENTO) "
        "VALUES (900, 1, 'OV 900', 'F')");
    run("INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
        "VALUES (1, 900, 501, 1000)");
    // The grid figures below come from this link. With 300 planned, SALDO_CONTRATO is 1000 − 300 =
    // 700. After the edit to 350, it is 1000 − 350 = 650.
    run("UPDATE ZELTA_PCP.TABELA_PCP SET ID_ORDEM_VENDA = 900 WHERE ID_TABELA_PCP = 1");
  }
  // Reads a cell by field name rather than by view column. It unwraps the grid's
  // GroupingProxyModel to its DatasetModel source and indexes it with columnOf(field), so the row
  // passed is a source row. The static_casts assume exactly this proxy-over-dataset stack.
  static QString cell(QTreeView& grid, int row, const char* field) {
    auto* grouping = static_cast<scheduling::widgets::GroupingProxyModel*>(grid.model());
    auto* model = static_cast<db::DatasetModel*>(grouping->sourceModel());
    return model->index(row, model->columnOf(field)).data().toString();
  }
};

TEST_F(ItemsWindow, APlannerAddsEditsAndDeletesAnItem) {
  withItems([&](detail::ItensPage& itens) {
    // The dialog is built with no parent and shown, so findChild finds the real widgets and grab
    // has a laid-out window to save.
    auto dialog = form->createDialog(nullptr);
    dialog->show();
    auto& view = static_cast<detail::OrderDetailView&>(*dialog);
    auto* grid = dialog->findChild<QTreeView*>("cxGrid1");
    ASSERT_NE(grid, nullptr);
    // Makes the items tab current, so the grid and the screenshot show that page.
    view.pageControl()->setCurrentWidget(dialog->findChild<QWidget*>("TabItensProduzir"));

    // "Inclui Item": the editor opens on a new item; the planner picks the
    // product and the quantity and saves.
    inEditor([](db::Dataset& item) {
      item.setFieldValue("SEQUENCIAL_PRODUTO", kPicanha);
      item.setFieldValue("CODIGO_PRODUTO", "501");
      item.setFieldValue("NUMERO_LOTE", 7);
      item.setFieldValue("ID_PARAMETRO_LOTE", 71);
      item.setFieldValue("ID_IDIOMA", 1);
      item.setFieldValue("PRIORIDADE_PRODUCAO", 1);
      item.setFieldValue("QUANTIDADE_PRODUZIR", 300);
      item.setFieldValue("LIMITE_MINIMO_PESO", 10);
      item.setFieldValue("LIMITE_MAXIMO_PESO", 20);
    });
    auto* add = dialog->findChild<QPushButton*>("b_addItem");
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    add->click();
    // On a failed add, the streamed texts of every message shown so far explain why the item was
    // not stored.
    ASSERT_EQ(itemCount(), 1) << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(cell(*grid, 0, "NOME_PRODUTO"), "Picanha");
    // Quantities come out as text with a comma decimal separator and three decimals.
    EXPECT_EQ(cell(*grid, 0, "TOTAL_ALOCADO"), "300,000");   // "Programado"
    EXPECT_EQ(cell(*grid, 0, "SALDO_CONTRATO"), "700,000");  // "A Programar"
    if (const QString dir = qEnvironmentVariable("PCP_SCREENSHOT_DIR"); !dir.isEmpty()) {
      EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath("itens.png")));
    }

    // A double click edits it.
    inEditor([](db::Dataset& item) { item.setFieldValue("QUANTIDADE_PRODUZIR", 350); });
    // The double click is emitted as the view's signal on row 0, column 1, after making that index
    // current, rather than simulated with mouse events.
    const QModelIndex first = grid->model()->index(0, 1);
    grid->setCurrentIndex(first);
    Q_EMIT grid->doubleClicked(first);
    // The id is read from the page's Q_ItemTabelaPCP dataset after the edit. It serves both to
    // check the stored quantity and as the single expected selection.
    const qlonglong id = itens.Q_ItemTabelaPCP.integer("ID_ITEM_TABELA_PCP");
    EXPECT_EQ(itemColumn(id, "QUANTIDADE_PRODUZIR").toDouble(), 350);
    EXPECT_EQ(cell(*grid, 0, "SALDO_CONTRATO"), "650,000");

    // Selected and deleted.
    dialog->findChild<QPushButton*>("b_SelecionarTodos")->click();
    // With one item on the grid, b_SelecionarTodos must select exactly that id in the page's own
    // list and exactly one row in the view's selection model.
    EXPECT_EQ(itens.selecionados(), QList<qlonglong>{id});
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 1);
    // The yes is queued before the delete click, for the confirmation the delete asks.
    person.answerYesNo(true);
    dialog->findChild<QPushButton*>("b_excluiItem")->click();
    // The delete is checked both in the stored rows and on the grid.
    EXPECT_EQ(itemCount(), 0);
    EXPECT_EQ(grid->model()->rowCount(), 0);
  });
}

// Checks the state right after the dialog shows: btnAlterarTara must exist and must not yet be
// enabled.
TEST_F(ItemsWindow, TheTareButtonWaitsForItsDialog) {
  withItems([&](detail::ItensPage&) {
    auto dialog = form->createDialog(nullptr);
    dialog->show();
    auto* tara = dialog->findChild<QPushButton*>("btnAlterarTara");
    ASSERT_NE(tara, nullptr);
    EXPECT_FALSE(tara->isEnabled());
  });
}

}  // namespace
}  // namespace pcp::test
