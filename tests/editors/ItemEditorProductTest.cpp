// The item's product as a planner types it: line origin and family checks,
// what a new item copies, and the single open sales order it picks up.

#include <gtest/gtest.h>

#include "ItemEditorFixture.h"
#include "editors/item/ItemEditorLooks.h"

namespace pcp::test {
namespace {

using editors::item::ItemEditorForm;

class ItemEditorProduct : public ItemEditorFixture {};

// An order on the deboning line accepts only products whose line has an accepted origin; unknown
// codes are refused too. An order on the processed-products line takes any origin, but refuses a
// line with none while still keeping the typed code.
TEST_F(ItemEditorProduct, TheProductsLineMustSuitTheOrdersOrigin) {
  struct Case {
    const char* name;
    qlonglong linha;  // its process type gives the order its origin
    QString codigo;
    ShownText mensagem;  // empty text: accepted
    QVariant produtoFica;  // the product code the item keeps
  } cases[] = {
      {"a line of another origin in a production order", kLinhaDesossa, "1003",
       {ShownText::Error,
        "Operação não permitida! \rA linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e "
        "Industrializados.",
        "Programação de Produção"},
       QVariant()},
      {"a line without origin in a production order", kLinhaDesossa, "1004",
       {ShownText::Error, "Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha."},
       QVariant()},
      {"an unknown product in a production order", kLinhaDesossa, "999",
       {ShownText::Error, "Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha."},
       QVariant()},
      {"a line without origin in a processed-products order", kLinhaIndustrializados, "1004",
       {ShownText::Error, "Não existe origem linha cadastrado para linha: SEB"}, "1004"},
      {"any line in a processed-products order", kLinhaIndustrializados, "1003", {}, "1003"},
      {"a deboning product", kLinhaDesossa, "1001", {}, "1001"},
      {"a code holding a quote is looked up as text", kLinhaDesossa, "10'5", {}, "10'5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the orders are emptied. openOrder opens a fresh order on the case's line.
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
    openOrder({}, c.linha);
    // Clears messages left by earlier cases, so the size check below sees only this product's
    // message.
    person.clear();
    newItem([&](ItemEditorForm& editor) {
      // A refused product must end its exit with a refusal, and an accepted one without.
      EXPECT_EQ(accepted([&] { typeProduct(editor, c.codigo); }), c.mensagem.text.isEmpty());
      // In a production order, a refused code is wiped; QVariant().toString() is an empty string.
      // In the processed-products order, the refused 1004 stays.
      EXPECT_EQ(editor.MainTable()->text(QStringLiteral("CODIGO_PRODUTO")), c.produtoFica.toString());
      if (c.mensagem.text.isEmpty()) {
        EXPECT_TRUE(person.shown().isEmpty()) << person.shownTexts().join(QLatin1Char('|')).toStdString();
        // A filled name shows the lookup found the row. For 10'5, this shows the quote survived
        // the lookup.
        EXPECT_FALSE(editor.MainTable()->text(QStringLiteral("NOME_PRODUTO")).isEmpty());
      } else {
        ASSERT_EQ(person.shown().size(), 1) << person.shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(person.shown().first().text, c.mensagem.text);
        EXPECT_EQ(person.shown().first().kind, c.mensagem.kind);
        // The title is compared too; among these cases, only the origin refusal sets one.
        EXPECT_EQ(person.shown().first().title, c.mensagem.title);
      }
    });
  }
}

TEST_F(ItemEditorProduct, WhereThePlantUsesYieldFamiliesTheProductMustBeOfTheOrdersFamily) {
  // Turns on yield families for the whole plant, which makes the product's group family matter.
  run(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_RENDIMENTO = 1"));
  // Family 9 is a family other than the order's own.
  run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO) VALUES (9, 900, 'Outra')"));
  struct Case {
    const char* name;
    qlonglong familiaDoGrupo;
    int variasFamilias;
    bool aceito;
  } cases[] = {
      {"a product of the order's family", 1, 0, true},
      {"a product of another family", 9, 0, false},
      {"a product of several families", 9, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
    // Group 4 is rebuilt each round in the case's family, and product 1001 is moved into it.
    run(QStringLiteral("DELETE FROM ZELTA_PCP.GRUPO"));
    run(QStringLiteral("INSERT INTO ZELTA_PCP.GRUPO (ID_GRUPO, ID_FAMILIA, DESCRICAO) VALUES (4, :F, 'Cortes')"),
        {{"F", c.familiaDoGrupo}});
    // A product marked as belonging to several families passes even when its group is in family 9.
    run(QStringLiteral("UPDATE ZELTA_VEN.PRODUTO SET ID_GRUPO = 4, PERTENCE_VARIAS_FAMILIAS = :V WHERE CODIGO_PRODUTO = '1001'"),
        {{"V", c.variasFamilias}});
    openOrder();  // of family 100
    person.clear();
    newItem([&](ItemEditorForm& editor) {
      EXPECT_EQ(accepted([&] { typeProduct(editor, QStringLiteral("1001")); }), c.aceito);
      // Person was cleared before opening, so an accepted product leaves no last message and a
      // refused one leaves its refusal.
      EXPECT_EQ(person.lastText().isEmpty(), c.aceito) << person.lastText().toStdString();
    });
  }
}

TEST_F(ItemEditorProduct, ANewItemTakesLimitsLanguageValidityAndTaresFromTheProduct) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    typeProduct(editor, QStringLiteral("1001"));
    const db::Dataset& item = *editor.MainTable();
    // The product has no limits of its own, so its 20 kg gross weight and 5 percent variation give
    // 20 − 1 and 20 + 1.
    EXPECT_EQ(item.number(QStringLiteral("LIMITE_MINIMO_PESO")), 19);
    EXPECT_EQ(item.number(QStringLiteral("LIMITE_MAXIMO_PESO")), 21);
    EXPECT_EQ(item.number(QStringLiteral("PERCENTUAL_VARIACAO_EMBALAGEM")), 5);
    EXPECT_EQ(item.number(QStringLiteral("QTD_MINIMA_PECAS")), 1);  // the line asks for no piece counts
    EXPECT_EQ(item.number(QStringLiteral("QTD_MAXIMA_PECAS")), 1);
    EXPECT_EQ(item.integer(QStringLiteral("DIAS_VALIDADE")), 90);
    EXPECT_EQ(item.integer(QStringLiteral("ID_IDIOMA")), 1);
    EXPECT_EQ(item.text(QStringLiteral("REGISTRO_ROTULO")), QStringLiteral("REG-1001"));
    // EXPECT_DOUBLE_EQ is used because the tare is summed in floating point, and 0.1 has no exact
    // binary value.
    EXPECT_DOUBLE_EQ(item.number(QStringLiteral("TARA_PRIMARIA")), 1.5);  // 10 × 0.1 + 0.5
    // Only checks that some priority is set, not which one.
    EXPECT_FALSE(item.isNull(QStringLiteral("PRIORIDADE_PRODUCAO")));
  });
}

TEST_F(ItemEditorProduct, WithoutALanguageOfItsOwnTheProductsFirstLanguageStandsIn) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    // Product 10'5 has no language of its own, so the item gets 2, the first of the product's
    // languages.
    typeProduct(editor, QStringLiteral("10'5"));
    EXPECT_EQ(editor.MainTable()->integer(QStringLiteral("ID_IDIOMA")), 2);
  });
}

// On an existing item, the product exit keeps the stored limits, 10 and 30 rather than the
// product's 19 and 21. It does copy REGISTRO_ROTULO again, replacing ANTIGO.
TEST_F(ItemEditorProduct, AnExistingItemKeepsItsLimitsButRefreshesItsRegistration) {
  openOrder();
  const qlonglong id = addItem(QStringLiteral("1001"), {{"LIMITE_MINIMO_PESO", 10}, {"LIMITE_MAXIMO_PESO", 30},
                                                         {"REGISTRO_ROTULO", "ANTIGO"}});
  editItem(id, [&](ItemEditorForm& editor) {
    typeProduct(editor, QStringLiteral("1001"));
    EXPECT_EQ(editor.MainTable()->number(QStringLiteral("LIMITE_MINIMO_PESO")), 10);
    EXPECT_EQ(editor.MainTable()->number(QStringLiteral("LIMITE_MAXIMO_PESO")), 30);
    EXPECT_EQ(editor.MainTable()->text(QStringLiteral("REGISTRO_ROTULO")), QStringLiteral("REG-1001"));
  });
}

TEST_F(ItemEditorProduct, AChangedProductPicksUpItsOnlyOpenSalesOrder) {
  struct Case {
    const char* name;
    bool segundaOrdemAberta;
    QVariant ordemVenda;
  } cases[] = {
      {"one open order (the other one is shipped)", false, 500},
      {"two open orders: none is chosen", true, QVariant()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
    // Order 502 with an item for product sequence 1 is a second open candidate. With two
    // candidates, the exit picks none.
    if (c.segundaOrdemAberta) {
      run(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO) VALUES (502, 1, 'OV Ásia')"));
      run(QStringLiteral("INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, "
                         "QUANTIDADE, TIPO_UNIDADE) VALUES (5021, 502, 1, 50, 'U')"));
    }
    openOrder();
    newItem([&](ItemEditorForm& editor) {
      typeProduct(editor, QStringLiteral("1001"));
      // Both checks are needed: for the null case, integer() must read 0, which matches
      // QVariant().toLongLong().
      EXPECT_EQ(editor.MainTable()->isNull(QStringLiteral("ID_ORDEM_VENDA")), c.ordemVenda.isNull());
      EXPECT_EQ(editor.MainTable()->integer(QStringLiteral("ID_ORDEM_VENDA")), c.ordemVenda.toLongLong());
      if (!c.ordemVenda.isNull()) {
        EXPECT_EQ(editor.MainTable()->text(QStringLiteral("DESCRICAO_ORDEM_VENDA")), QStringLiteral("OV Europa"));
      }
    });
  }
}

TEST_F(ItemEditorProduct, AnExportLineProductIsNotSavedWithoutASalesOrder) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    typeProduct(editor, QStringLiteral("1002"));
    // The sales order picked up by the product exit is cleared, so the check must come from the
    // save itself.
    editor.MainTable()->setFieldValue(QStringLiteral("ID_ORDEM_VENDA"), QVariant());
    QString focused;
    QObject::connect(&editor, &ItemEditorForm::focusRequested, [&](const QString& field) { focused = field; });
    EXPECT_FALSE(accepted([&] { editor.gravar(); }));
    EXPECT_EQ(person.lastText(), QStringLiteral("O Produto 1002 pertence a uma linha de exportação, sendo obrigatório "
                                                "informar a Ordem de Venda para produção!"));
    EXPECT_EQ(focused, QStringLiteral("ID_ORDEM_VENDA"));
    // A refused save keeps the row in edit, so the planner can still fill in the order.
    EXPECT_TRUE(editor.MainTable()->isEditing());
  });
}

}  // namespace
}  // namespace pcp::test
