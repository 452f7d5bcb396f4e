// The orders an item is produced for, as a planner types them: the sales
// order (shipped or not, carrying the product or not) and its counter mark.

#include <gtest/gtest.h>

#include "ItemEditorFixture.h"
#include "editors/item/ItemEditorLooks.h"

namespace pcp::test {
namespace {

namespace looks = editors::item::looks;
using editors::item::ItemEditorForm;

class ItemEditorOrders : public ItemEditorFixture {};

// The single warning text that both shipped-order cases expect. The \r\n line break is part of the
// compared text, so the editor's message has to match it exactly.
const QString kExpedida = QStringLiteral("Operação não Permitida!\r\nOrdem de Venda Expedida.");

// Each case sets ID_ORDEM_VENDA and runs the exit handler. Order 500 carries 1001 but not 10'5.
// Order 501 is shipped, and only the existing item that already pointed to 501 may keep it.
TEST_F(ItemEditorOrders, ASalesOrderMustCarryTheProductAndAShippedOneIsKeptOnlyByItsItem) {
  struct Case {
    const char* name;
    // A valid but null qlonglong QVariant means an existing item with no sales order. Typing 501
    // into that item is therefore a change, and it is refused like on a new item.
    QVariant itemExistente;  // the existing item's sales order; invalid: a new item
    QString produto;
    qlonglong digitada;
    ShownText mensagem;  // empty: accepted
  } cases[] = {
      {"an open order carrying the product", QVariant(), "1001", 500, {}},
      {"the product is not in the order", QVariant(), "10'5", 500,
       {ShownText::Error, "Produto inexistente nesta ordem de venda !"}},
      {"a shipped order on a new item", QVariant(), "1001", 501, {ShownText::Warning, kExpedida}},
      {"a shipped order typed into an existing item", QVariant(QMetaType::fromType<qlonglong>()), "1001", 501,
       {ShownText::Warning, kExpedida}},
      {"an existing item that already pointed to it", 501, "1001", 501, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both tables are emptied on each round, so every case starts from an order with no items.
    run(QStringLiteral("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP"));
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
    openOrder();
    // Both branches share this lambda. It sets the field as the edit would and then runs the exit
    // handler the way leaving the edit does.
    const auto digita = [&](ItemEditorForm& editor) {
      // Drops whatever typeProduct or the opening showed, so the size check below counts only this
      // exit's messages.
      person.clear();
      QString focused;
      // focused keeps the last field the editor asks to focus. A refusal is expected to ask for
      // the sales order field.
      QObject::connect(&editor, &ItemEditorForm::focusRequested, [&](const QString& f) { focused = f; });
      editor.MainTable()->setFieldValue(QStringLiteral("ID_ORDEM_VENDA"), c.digitada);
      // accepted is true when the exit ends without a refusal. So an empty expected text means the
      // exit must pass, as 500 with product 1001 does.
      EXPECT_EQ(DetailFixture::accepted([&] { editor.DBEdit17Exit(); }), c.mensagem.text.isEmpty());
      if (c.mensagem.text.isEmpty()) {
        EXPECT_TRUE(person.shown().isEmpty()) << person.shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(editor.MainTable()->text(QStringLiteral("DESCRICAO_ORDEM_VENDA")).isEmpty());
        EXPECT_FALSE(editor.controls().isEnabled(looks::kUnidade));  // the order's unit holds
      } else {
        // ASSERT ends the case unless exactly one message showed, because first() below needs that
        // one entry.
        ASSERT_EQ(person.shown().size(), 1);
        EXPECT_EQ(person.shown().first().kind, c.mensagem.kind);
        EXPECT_EQ(person.shown().first().text, c.mensagem.text);
        EXPECT_EQ(focused, QStringLiteral("ID_ORDEM_VENDA"));
      }
    };
    if (!c.itemExistente.isValid()) {
      newItem([&](ItemEditorForm& editor) {
        // The product goes in first, so the exit has a product to look for among the order's
        // items.
        typeProduct(editor, c.produto);
        digita(editor);
      });
    } else {
      // addItem stores the product and the case's order before the editor opens, so the exit
      // compares the typed 501 with the stored value. Equal means no change and it passes; null
      // means a change and it is refused.
      editItem(addItem(c.produto, {{"ID_ORDEM_VENDA", c.itemExistente}}), digita);
    }
  }
}

// Order 500 gets destination 3, which requires a counter mark, plus one mark whose item 77 belongs
// to order item 5001.
TEST_F(ItemEditorOrders, TheCounterMarkOfADestinationThatRequiresItIsChosenFromTheSalesOrder) {
  run(QStringLiteral("INSERT INTO ZELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, EXIGE_CONTROLE_CONTRA_MARCA) VALUES (3, 'UE', 1)"));
  run(QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 3 WHERE ID_ORDEM_VENDA = 500"));
  run(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA (ID_OV_CONTRA_MARCA, ID_ORDEM_VENDA, CONTRA_MARCA) "
                     "VALUES (1, 500, 'CM-LISBOA')"));
  run(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, ID_OV_CONTRA_MARCA, "
                     "ID_ORDEM_VENDA_ITEM, QUANTIDADE) VALUES (77, 1, 5001, 300)"));
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    typeProduct(editor, QStringLiteral("1001"));  // picks up order 500, whose destination requires the mark
    // The mark is filled only through its search, so its edit is read-only while the search button
    // is on.
    EXPECT_TRUE(editor.somenteLeitura(looks::kContraMarca));
    ASSERT_TRUE(editor.controls().isEnabled(looks::kContraMarcaSearch));
    // The search the button opens is answered with 77, the counter mark item row inserted above.
    answerSearch(77);
    editor.btnContraMarcaClick();
    EXPECT_EQ(editor.MainTable()->integer(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")), 77);
    EXPECT_EQ(editor.MainTable()->text(QStringLiteral("CONTRA_MARCA")), QStringLiteral("CM-LISBOA"));

    // Clearing the order directly, without its exit, leaves the mark in place, so the refusal
    // below comes from the button's own check.
    editor.MainTable()->setFieldValue(QStringLiteral("ID_ORDEM_VENDA"), QVariant());
    person.clear();
    EXPECT_FALSE(DetailFixture::accepted([&] { editor.btnContraMarcaClick(); }));
    EXPECT_EQ(person.shown().value(0), ShownText(ShownText::Error, QStringLiteral("É Necessário informar a ordem de venda! ")));

    // With no order, the exit clears the mark's id and turns the mark back into a plain edit with
    // its search off.
    editor.DBEdit17Exit();  // no sales order: nothing of its mark stays
    EXPECT_TRUE(editor.MainTable()->isNull(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")));
    EXPECT_FALSE(editor.somenteLeitura(looks::kContraMarca));
    EXPECT_FALSE(editor.controls().isEnabled(looks::kContraMarcaSearch));
  });
}

TEST_F(ItemEditorOrders, ACustomerOrderNeedsTheProductAndMustExist) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    QString focused;
    QObject::connect(&editor, &ItemEditorForm::focusRequested, [&](const QString& f) { focused = f; });
    // A customer order typed before any product is refused, and the focus goes to the product.
    editor.MainTable()->setFieldValue(QStringLiteral("SEQUENCIAL_PEDIDO"), 800);
    EXPECT_FALSE(DetailFixture::accepted([&] { editor.edtPedidoExit(); }));
    EXPECT_EQ(person.shown().value(0), ShownText(ShownText::Error, QStringLiteral("Atenção! É necessário informar o campo Produto!")));
    EXPECT_EQ(focused, QStringLiteral("CODIGO_PRODUTO"));
    typeProduct(editor, QStringLiteral("1001"));
    person.clear();
    // No ZELTA_VEN.PEDIDO row exists in this test, so order 800 is not found, which is a warning
    // rather than a refusal.
    editor.MainTable()->setFieldValue(QStringLiteral("SEQUENCIAL_PEDIDO"), 800);  // no such order
    editor.edtPedidoExit();
    EXPECT_EQ(person.shown().value(0),
              ShownText(ShownText::Warning, QStringLiteral("ATENÇÃO! Pedido não localizado. Por favor verifique.")));
    // An order that was not found does not fix the unit, so the unit stays enabled as with no
    // order at all.
    EXPECT_TRUE(editor.controls().isEnabled(editors::item::looks::kUnidade));
  });
}

}  // namespace
}  // namespace pcp::test
