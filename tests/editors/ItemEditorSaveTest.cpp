// Saving an item from its editor: written once with the items page's checks,
// "Novo" saves and starts the next one, a failed save keeps everything as it
// was, and the customer order's quantity left.

#include <gtest/gtest.h>

#include "ItemEditorFixture.h"
#include "db/DbError.h"
#include "module/Refusal.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

using editors::item::ItemEditorForm;

class ItemEditorSave : public ItemEditorFixture {};

// Connects only for the length of the action, so the result is the last focus request made during
// it, or empty if none.
QString focusOn(ItemEditorForm& editor, const std::function<void()>& action) {
  QString focused;
  const auto connection = QObject::connect(&editor, &ItemEditorForm::focusRequested, [&](const QString& f) { focused = f; });
  action();
  QObject::disconnect(connection);
  return focused;
}

TEST_F(ItemEditorSave, ANewItemIsSavedOnceAndNovoStartsTheNextWithTheFocusOnTheProduct) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    EXPECT_EQ(editor.MainTable()->state(), db::DatasetState::Insert);
    // Lot 1 must fill the item's lot parameter, checked as 31 right below.
    fillItem(editor, 50);
    EXPECT_EQ(editor.MainTable()->integer(QStringLiteral("ID_PARAMETRO_LOTE")), 31);
    // ASSERT inside a lambda returns only from the lambda, so a failed novo() is recorded but the
    // checks below still run.
    const QString focused = focusOn(editor, [&] { ASSERT_TRUE(editor.novo()); });
    // One row shows the item was written once, even though novo both saved and started a new row.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE_PRODUZIR FROM ZELTA_PCP.ITEM_TABELA_PCP")).toDouble(), 50);
    EXPECT_EQ(value(QStringLiteral("SELECT ID_ORDEM_VENDA FROM ZELTA_PCP.ITEM_TABELA_PCP")).toInt(), 500);
    // The next item: a new row, the order has an item now.
    EXPECT_EQ(editor.MainTable()->state(), db::DatasetState::Insert);
    EXPECT_EQ(focused, QStringLiteral("CODIGO_PRODUTO"));
    // Leaving drops the unsaved next row, so the count is still 1 after the editor closes.
    editor.B_SairClick();
  });
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP")).toInt(), 1);
}

TEST_F(ItemEditorSave, TheFirstItemOfAnOrderOpensOnTheLotALaterOneOnTheProduct) {
  struct Case {
    const char* name;
    bool itemAnterior;
    QString foco;
  } cases[] = {{"the first item", false, "NUMERO_LOTE"}, {"a later item", true, "CODIGO_PRODUTO"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(QStringLiteral("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP"));
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
    openOrder();
    if (c.itemAnterior) addItem(QStringLiteral("1001"));
    QStringList focused;
    // Connected before newItem so the focus request made while opening is caught; only the first
    // request is checked.
    QObject::connect(&editor(), &ItemEditorForm::focusRequested, [&](const QString& f) { focused << f; });
    newItem([&](ItemEditorForm&) { EXPECT_EQ(focused.value(0), c.foco) << focused.join(QLatin1Char(',')).toStdString(); });
  }
}

TEST_F(ItemEditorSave, AFailedSaveLeavesTheDatabaseAsItWasAndTheItemInEdit) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    fillItem(editor, 50);
    const DatabaseSnapshot before = snapshotDatabase(plant.database());
    // Round n fails the n-th statement the save runs. The first n that the save never reaches ends
    // the loop, and there the save must succeed.
    for (int n = 1;; ++n) {
      FailNthStatement fault(connection, n);
      const bool saved = DetailFixture::accepted([&] {
        try {
          editor.gravar();
        } catch (const db::DbError&) {
          throw module::Refusal();
        }
      });
      if (!fault.fired()) {
        EXPECT_TRUE(saved);
        break;
      }
      SCOPED_TRACE(fault.failedStatement().toStdString());
      EXPECT_FALSE(saved);
      const DatabaseSnapshot after = snapshotDatabase(plant.database());
      // After any single failing statement, the database must equal the snapshot, so no part of
      // the item's write may remain.
      EXPECT_TRUE(after == before) << describeDifference(before, after).toStdString();
      EXPECT_TRUE(editor.MainTable()->isEditing());
      EXPECT_FALSE(editor.closeRequested());
      // Caps the rounds, so a save that keeps issuing statements fails the test instead of
      // looping.
      ASSERT_LT(n, 200);
    }
  });
  // Only the last round, with no fault, writes the item.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP")).toInt(), 1);
}

TEST_F(ItemEditorSave, ACustomerOrderGivesTheQuantityItStillNeeds) {
  // Both the company and product 1001 allow made-to-order production, which lets the customer
  // order fix the unit.
  run(QStringLiteral("UPDATE ZELTA_PCP.PARAMETROS SET UTILIZA_PRODUCAO_ENCOMENDA = 1 WHERE CODIGO_EMPRESA = 1"));
  run(QStringLiteral("UPDATE ZELTA_VEN.PRODUTO SET PERMITE_PRODUCAO_ENCOMENDA = 1 WHERE CODIGO_PRODUTO = '1001'"));
  run(QStringLiteral("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (9, 'Açougue Central')"));
  run(QStringLiteral("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) VALUES (800, 1, 9, 'A')"));
  run(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                     "PRODUTO_ENCOMENDA, TIPO_UNIDADE_MEDIDA) VALUES (1, 800, 1, 100, 1, 'U')"));
  struct Case {
    const char* name;
    double planejadoPorOutros;
    QString mensagem;
    QVariant quantidade;  // after choosing the order
  } cases[] = {
      {"what is left", 30, {}, 70},
      {"fully planned by other items", 100,
       "ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.", QVariant()},
  };
  openOrder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(QStringLiteral("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP"));
    // Another item already plans the case's quantity of order 800, leaving 100 minus that amount.
    addItem(QStringLiteral("1001"), {{"SEQUENCIAL_PEDIDO", 800}, {"QUANTIDADE_PRODUZIR", c.planejadoPorOutros}});
    newItem([&](ItemEditorForm& editor) {
      typeProduct(editor, QStringLiteral("1001"));
      // The sales order picked up with 1001 is cleared through its exit, so only the customer
      // order is in play.
      editor.MainTable()->setFieldValue(QStringLiteral("ID_ORDEM_VENDA"), QVariant());
      editor.DBEdit17Exit();
      person.clear();
      // Entering before typing 800 lets the exit see the order as newly chosen, which is when the
      // leftover is given.
      editor.edtPedidoEnter();
      editor.MainTable()->setFieldValue(QStringLiteral("SEQUENCIAL_PEDIDO"), 800);
      editor.edtPedidoExit();
      EXPECT_EQ(person.lastText(), c.mensagem);
      if (c.mensagem.isEmpty()) {
        // 100 ordered less the 30 planned by the other item gives 70.
        EXPECT_EQ(editor.MainTable()->number(QStringLiteral("QUANTIDADE_PRODUZIR")), c.quantidade.toDouble());
        EXPECT_EQ(editor.MainTable()->text(QStringLiteral("TIPO_UNIDADE_MEDIDA")), QStringLiteral("U"));
        EXPECT_EQ(editor.MainTable()->text(QStringLiteral("RAZAO_SOCIAL_CLIENTE")), QStringLiteral("Açougue Central"));
        // Entering the same order again leaves the planner's quantity.
        editor.MainTable()->setFieldValue(QStringLiteral("QUANTIDADE_PRODUZIR"), 10);
        // Entering and leaving with 800 unchanged is no new choice, so the typed 10 stays.
        editor.edtPedidoEnter();
        editor.edtPedidoExit();
        EXPECT_EQ(editor.MainTable()->number(QStringLiteral("QUANTIDADE_PRODUZIR")), 10);
      } else {
        // With no quantity left, the order is not taken, so the customer's name is not filled.
        EXPECT_TRUE(editor.MainTable()->isNull(QStringLiteral("RAZAO_SOCIAL_CLIENTE")));
      }
    });
  }
}

}  // namespace
}  // namespace pcp::test
