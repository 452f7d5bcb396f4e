// A planner's item from start to end, offscreen through the real windows:
// the order's detail window, "Inclui Item", the item editor's window, the
// product and quantity typed, saved, the grid's row with what is programmed
// and left to program, then edited and deleted.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "ItemEditorFixture.h"
#include "detail/ControlLooks.h"
#include "editors/item/ItemEditorLooks.h"
#include "editors/item/ItemEditorView.h"

namespace pcp::test {
namespace {

namespace looks = editors::item::looks;
using editors::item::ItemEditorForm;
using editors::item::ItemEditorView;

class ItemEndToEnd : public ItemEditorFixture {};

// Looks the edit up by object name anywhere under the window, so a test can type into a control
// without holding a pointer to it.
void typeInWindow(QWidget& window, const QString& editor, const QString& text) {
  typeInto(window.findChild<QLineEdit*>(editor), text);
}

// The ASSERTs end only this helper, not the calling test, but they do record a failure. A missing
// or disabled button therefore fails the test instead of being ignored, since
// QAbstractButton::click does nothing on a disabled button.
void click(QWidget& window, const char* button) {
  auto* b = window.findChild<QPushButton*>(QLatin1String(button));
  ASSERT_NE(b, nullptr) << button;
  ASSERT_TRUE(b->isEnabled()) << button;
  b->click();
}

// The person in the item editor's window: `typing` fills it, "Grava" saves.
std::function<bool(ui::ModalForm&)> inTheEditorsWindow(const std::function<void(QWidget&)>& typing) {
  return [typing](ui::ModalForm& form) {
    // A reference dynamic_cast throws std::bad_cast when the modal opened is not the item editor,
    // so a different form shows up as an error instead of being typed into.
    auto& editor = dynamic_cast<ItemEditorForm&>(form);
    auto window = editor.createDialog(nullptr);
    window->show();
    // Handles the events queued by show() so the window is laid out and live before the first
    // keystroke.
    QApplication::processEvents();
    typing(*window);
    // Saving goes through the window's own Grava action, the same route the person takes, rather
    // than calling the form directly.
    static_cast<ItemEditorView&>(*window).action(framework::DetailCommand::Grava)->trigger();
    EXPECT_TRUE(editor.closeRequested()) << "the item was not saved";
    return true;
  };
}

// The texts of the grid's item rows (under their process groups), by column title.
QList<QHash<QString, QString>> gridRows(const QTreeView& grid) {
  // Walks the model depth first from the root, turning each row into a map from column title to
  // the text it shows.
  const QAbstractItemModel& model = *grid.model();
  QList<QHash<QString, QString>> rows;
  // Declared as std::function so the lambda can call itself through `walk` for the children.
  std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
    for (int r = 0; r < model.rowCount(parent); ++r) {
      QHash<QString, QString> row;
      for (int c = 0; c < model.columnCount(parent); ++c) {
        row.insert(model.headerData(c, Qt::Horizontal).toString(), model.index(r, c, parent).data().toString());
      }
      // Rows with no product text are the process-group rows. They are left out of the result, but
      // their children are still walked on the next line.
      if (!row.value(QStringLiteral("Produto")).isEmpty()) rows << row;
      walk(model.index(r, 0, parent));
    }
  };
  // The default QModelIndex is the invisible root, so the walk starts at the top-level rows.
  walk({});
  return rows;
}

TEST_F(ItemEndToEnd, APlannerAddsEditsAndDeletesAnItem) {
  openOrder();
  editOrder(7, [&](detail::OrderDetailForm& detalhe) {
    auto window = detalhe.createDialog(nullptr);
    window->show();
    QApplication::processEvents();
    auto* grid = window->findChild<QTreeView*>(detail::grids::kItens);
    ASSERT_NE(grid, nullptr);

    // The answer must be queued before the click, because the click opens the editor modally and
    // runs the answer inside it.
    person.answerModal(inTheEditorsWindow([](QWidget& editor) {
      typeInWindow(editor, looks::kLote, QStringLiteral("1"));
      typeInWindow(editor, looks::kProduto, QStringLiteral("1001"));
      typeInWindow(editor, looks::kQuantidade, QStringLiteral("50"));
    }));
    click(*window, "b_addItem");
    EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE_PRODUZIR FROM ZELTA_PCP.ITEM_TABELA_PCP")).toDouble(), 50);
    QApplication::processEvents();
    QList<QHash<QString, QString>> rows = gridRows(*grid);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("Descrição")), QStringLiteral("Picanha"));
    EXPECT_EQ(rows[0].value(QStringLiteral("Ordem Venda")), QStringLiteral("500"));
    // Amounts use a decimal comma and three places. The two columns add up to 1000: 50 programmed
    // leaves 950, and after the edit 80 leaves 920.
    EXPECT_EQ(rows[0].value(QStringLiteral("Programado")), QStringLiteral("50,000"));
    EXPECT_EQ(rows[0].value(QStringLiteral("A Programar")), QStringLiteral("950,000"));

    // Only the quantity is retyped; the lot and product typed earlier stay on the item.
    person.answerModal(inTheEditorsWindow([](QWidget& editor) { typeInWindow(editor, looks::kQuantidade, QStringLiteral("80")); }));
    click(*window, "b_modificaItem");
    EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE_PRODUZIR FROM ZELTA_PCP.ITEM_TABELA_PCP")).toDouble(), 80);
    QApplication::processEvents();
    rows = gridRows(*grid);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("Programado")), QStringLiteral("80,000"));
    EXPECT_EQ(rows[0].value(QStringLiteral("A Programar")), QStringLiteral("920,000"));

    // Every row is selected and the yes is queued before the delete, so its confirmation is
    // answered and the last item goes.
    click(*window, "b_SelecionarTodos");
    person.answerYesNo(true);
    click(*window, "b_excluiItem");
    QApplication::processEvents();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP")).toInt(), 0);
    EXPECT_TRUE(gridRows(*grid).isEmpty());
  });
}

}  // namespace
}  // namespace pcp::test
