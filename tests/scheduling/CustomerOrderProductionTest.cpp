/*
 * Exercises CustomerOrderProduction, the made-to-order screen, against a seeded plant: its three
 * lists (left to schedule, in production, ready for release to shipping), the scheduling of ticked
 * items into a production order chosen through a search form, and the release of orders to
 * shipping. Each test ticks rows with marcar, drives the screen's button handlers, answers its
 * questions through the scripted person, then reads the database directly. Statement checks
 * installed on the connection count or fail chosen statements, and each test clears its check
 * afterwards so no later statement reaches it.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <algorithm>

#include "CustomerOrderFixture.h"
#include "db/DbError.h"
#include "db/StatementFaults.h"
#include "framework/search/SearchForm.h"
#include "module/Refusal.h"
#include "scheduling/CustomerOrderProduction.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

using scheduling::CustomerOrderPage;
using scheduling::CustomerOrderProduction;

// Customer orders 12 and 16 planned, 13 and 14 in production, 15 released;
// production orders 1 (day 15) and 2 (day 12) of the deboning line, family 1.
class CustomerOrders : public CustomerOrderFixture {
 protected:
  // Built so every figure in the lists can be traced: order 13 has Picanha produced by lot weight,
  // Maminha by lot count and by its own quantity, while order 14 is produced in full.
  CustomerOrders() {
    addOrder(OrderRow::of(1).comProgramacao(dia(15)));
    addOrder(OrderRow::of(2).comProgramacao(dia(12)));
    addPedido(12, "PL");
    addItemPedido(12, 12, kPicanha, 100);
    addItemPedido(13, 12, kMaminha, 30, "P", 0);  // not made to order
    addPedido(13, "PR", 501);
    // Item 112 has 30 units ordered and 10 + 10 planned below, leaving 10 to schedule.
    addItemPedido(112, 13, kMaminha, 30, "U");
    addItemPedido(14, 13, kPicanha, 40);  // fully planned below
    addPedido(14, "PR");
    // 100 ordered and 60 planned by item 104, leaving 40 to schedule.
    addItemPedido(16, 14, kPicanha, 100);
    addPedido(15, "FI");
    addItemPedido(17, 15, kPicanha, 10);
    addPedido(16, "PL");
    addItemPedido(20, 16, kAcem, 5);

    addItemOp(101, 1, 13, kPicanha, 40);  // weighed, by its lots: 10 + 15
    // Produced weight is 10 + 15 = 25 of 40, shown as 62,50 %.
    addLote(101, 10);
    addLote(101, 15);
    addItemOp(102, 1, 13, kMaminha, 10, "U");  // units, by its lots: 3
    // Three lots count as 3 units, whatever their weight of 20.
    for (int i = 0; i < 3; ++i) addLote(102, 20);
    addItemOp(103, 2, 13, kMaminha, 10, "U", 10);  // its own quantity
    // Order 14 is produced in full: 60 of 60.
    addItemOp(104, 2, 14, kPicanha, 60, "P", 60);
    // Order 15 is already released, so neither this item nor its order item shows in any list.
    addItemOp(105, 1, 15, kPicanha, 10);
    // The screen uses this form to ask for the production order to schedule into; tests answer it
    // through person.answerModal.
    orders.setSearchForm(&search);
  }

  // The rows of a list, each as the fields asked for, shown as text.
  QList<QStringList> listed(CustomerOrderPage page, const QStringList& fields) {
    // Closing and reopening reads the list again, so it reflects whatever the test changed in the
    // database.
    db::Dataset& rows = orders.dataset(page);
    rows.close();
    rows.open();
    QList<QStringList> all;
    for (int row = 0; row < rows.recordCount(); ++row) {
      QStringList values;
      // displayText gives values as the grid shows them, with comma decimals and dd/MM/yyyy dates.
      for (const QString& field : fields) values << rows.displayText(row, rows.fieldIndex(field));
      all << values;
    }
    return all;
  }
  int rowOfItem(int item) {
    // Row of an item in the to-schedule list, or -1 when the item is not listed.
    return orders.Q_PEAProgramar().findRow({QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")}, {item});
  }
  int rowOfPedido(int pedido) {
    // Row of an order in the release list, or -1 when it is not listed.
    return orders.Q_PELiberarExpedicao().findRow({QStringLiteral("SEQUENCIAL_PEDIDO")}, {pedido});
  }
  QString situacaoProducao(int pedido) {
    return value(QStringLiteral("SELECT SITUACAO_PRODUCAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), {{"P", pedido}})
        .toString();
  }
  QString situacoesItens(int pedido) {
    // One situation letter per production-order item of the order, in id order, e.g. "AAA" for
    // order 13's three items; empty text when it has none.
    return value(QStringLiteral("SELECT GROUP_CONCAT(SITUACAO, '') FROM (SELECT SITUACAO FROM ZELTA_PCP.ITEM_TABELA_PCP "
                                "WHERE SEQUENCIAL_PEDIDO = :P ORDER BY ID_ITEM_TABELA_PCP)"),
                 {{"P", pedido}})
        .toString();
  }

  framework::SearchForm search{person, connection};
  CustomerOrderProduction orders{connection, person};
};

TEST_F(CustomerOrders, TheThreeListsShowWhatIsLeftWhatIsInProductionAndWhatMayBeReleased) {
  // Worked figures: order 13's Picanha is 25 of 40 (62,50); its Maminha is 10 + 10 planned and 3
  // lots + 10 own = 13 produced (65,00); Picanha per product is (25 + 60) / (40 + 60) = 85,00;
  // order 13 overall is 38 of 60 (63,33).
  const struct {
    CustomerOrderPage page;
    QStringList fields;
    QList<QStringList> rows;
  } cases[] = {
      // Remaining quantities; not made to order, fully planned and released
      // items absent; family, product, then delivery and order.
      {CustomerOrderPage::AProgramar,
       {"SEQUENCIAL_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", "DESCRICAO_FAMILIA", "DESCRICAO_PRODUTO", "QUANTIDADE",
        "UNIDADE_MEDIDA", "RAZAO_SOCIAL_CLIENTE", "DATA_ENTREGA"},
       {{"12", "12", "100 - Traseiro", "2001 - Picanha", "100,00", "KG", "Mercado Central", "20/03/2024"},
        {"14", "16", "100 - Traseiro", "2001 - Picanha", "40,00", "KG", "Mercado Central", "20/03/2024"},
        {"13", "112", "100 - Traseiro", "2002 - Maminha", "10,00", "UN", "Restaurante Sul", "20/03/2024"},
        {"16", "20", "200 - Dianteiro", "3001 - Acém", "5,00", "KG", "Mercado Central", "20/03/2024"}}},
      // Produced by lot weight, lot count and own quantity; lowest order with
      // "(+)", earliest day; percentages per row and per product.
      {CustomerOrderPage::EmProducao,
       {"SEQUENCIAL_PEDIDO", "DESCRICAO_PRODUTO", "ID_TABELA_PCP", "DATA_PROGRAMACAO", "UNIDADE_MEDIDA",
        "QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA", "PERCENTUAL_PRODUZIDO", "PERCENTUAL_PRODUZIDO_PRODUTO"},
       {{"14", "2001 - Picanha", "2", "12/03/2024", "KG", "60,00", "60,00", "100,00", "85,00"},
        {"13", "2001 - Picanha", "1", "15/03/2024", "KG", "40,00", "25,00", "62,50", "85,00"},
        {"13", "2002 - Maminha", "1(+)", "12/03/2024", "UN", "20,00", "13,00", "65,00", "65,00"}}},
      // Per customer order, all products together; the released order absent.
      {CustomerOrderPage::LiberarExpedicao,
       {"SEQUENCIAL_PEDIDO", "ID_TABELA_PCP", "DATA_PROGRAMACAO", "UNIDADE_MEDIDA", "QUANTIDADE_PRODUZIR",
        "QUANTIDADE_PRODUZIDA", "PERCENTUAL_PRODUZIDO_GERAL", "SELECIONADO"},
       {{"13", "1(+)", "12/03/2024", "UN", "60,00", "38,00", "63,33", "0"},
        {"14", "2", "12/03/2024", "KG", "60,00", "60,00", "100,00", "0"}}},
  };
  for (const auto& c : cases) {
    // The page is traced by its number, so a failing case shows which list it came from.
    SCOPED_TRACE(int(c.page));
    EXPECT_EQ(listed(c.page, c.fields), c.rows);
  }
}

TEST_F(CustomerOrders, NothingPlannedLeavesThePercentageEmptyInsteadOfFailingTheList) {
  addPedido(18, "PR");
  // A planned quantity of 0 leaves nothing to divide by; both lists must still open and show order
  // 18 with an empty percentage.
  addItemOp(106, 2, 18, kAcem, 0);
  const QList<QStringList> release = listed(CustomerOrderPage::LiberarExpedicao,
                                            {"SEQUENCIAL_PEDIDO", "PERCENTUAL_PRODUZIDO_GERAL"});
  EXPECT_TRUE(release.contains(QStringList{"18", ""}));
  EXPECT_TRUE(listed(CustomerOrderPage::EmProducao, {"SEQUENCIAL_PEDIDO", "PERCENTUAL_PRODUZIDO"})
                  .contains(QStringList{"18", ""}));
}

TEST_F(CustomerOrders, SchedulingRefusesMixedFamiliesAndAnEmptySelectionWithoutASearch) {
  // Loads the to-schedule list; with nothing ticked, the first click is refused before any search
  // opens.
  orders.PageControl1Change();
  EXPECT_THROW(orders.btnProgramarEncomendaClick(kLinhaDesossa), module::Refusal);
  ASSERT_TRUE(orders.marcar(CustomerOrderPage::AProgramar, rowOfItem(12), true));
  // Items 12 (family 1) and 20 (family 2) are ticked together.
  ASSERT_TRUE(orders.marcar(CustomerOrderPage::AProgramar, rowOfItem(20), true));
  try {
    orders.btnProgramarEncomendaClick(kLinhaDesossa);
    ADD_FAILURE() << "mixed families scheduled";
  } catch (const module::Refusal& refusal) {
    EXPECT_EQ(refusal.text(), QStringLiteral("Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes"));
  }
  // Unticking both leaves an empty selection, which is refused with its own message.
  orders.marcar(CustomerOrderPage::AProgramar, rowOfItem(12), false);
  orders.marcar(CustomerOrderPage::AProgramar, rowOfItem(20), false);
  try {
    orders.btnProgramarEncomendaClick(kLinhaDesossa);
    ADD_FAILURE() << "nothing ticked scheduled";
  } catch (const module::Refusal& refusal) {
    EXPECT_EQ(refusal.text(), QStringLiteral("Selecione pelo menos um item para programar na OP."));
  }
  // Every refusal came before the search form was opened.
  EXPECT_TRUE(person.modalFormsOpened().isEmpty());
}

TEST_F(CustomerOrders, TheChosenOrderGetsEachTickedItemOnceThroughThePackageOneByOne) {
  // Orders 3 and 4 share day 12 with order 2 but must not be offered: 3 is on another line, 4 is
  // in another family.
  addOrder(OrderRow::of(3).comLinha(kLinhaIndustrializados).comProgramacao(dia(12)));  // another line
  addOrder(OrderRow::of(4).comProgramacao(dia(12)));
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = 2 WHERE ID_TABELA_PCP = 4"));  // another family
  orders.PageControl1Change();
  for (int item : {12, 112}) ASSERT_TRUE(orders.marcar(CustomerOrderPage::AProgramar, rowOfItem(item), true));

  // A search closed without a choice changes nothing.
  person.answerModal([this](ui::ModalForm&) {
    search.B_CancelaClick();
    return false;
  });
  orders.btnProgramarEncomendaClick(kLinhaDesossa);
  // Still only the five items 101 to 105 from the constructor.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP")).toInt(), 5);

  QStringList offered;
  QString searchSql;
  person.answerModal([&](ui::ModalForm&) {
    searchSql = search.rows()->sql();
    for (int row = 0; row < search.rowCount(); ++row) offered << search.rows()->value(row, 0).toString();
    // Picks order 2 by its shown number rather than by row, since the order of the offered rows is
    // not fixed here.
    search.setCurrentRow(offered.indexOf(QStringLiteral("2")));
    search.B_OKClick();
    return true;
  });
  QStringList packageCalls;
  // Records each statement that calls the package, so the calls can be counted.
  db::setStatementCheck(connection, [&packageCalls](const QString& sql) {
    if (sql.contains(QStringLiteral("GERA_ITEM_ENCOMENDA"), Qt::CaseInsensitive)) packageCalls << sql;
  });
  orders.btnProgramarEncomendaClick(kLinhaDesossa);
  db::setStatementCheck(connection, {});

  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (QStringList{"1", "2"})) << "the line's orders of the items' family";
  EXPECT_TRUE(searchSql.contains(QStringLiteral(":ID_LINHA_PRODUCAO")) && searchSql.contains(QStringLiteral(":ID_FAMILIA")))
      << searchSql.toStdString();
  // Two ticked items, two separate calls; the new items expected below are order 12's Picanha for
  // its full 100 kg and order 13's Maminha for the 10 units left, both open (A) under company 1.
  ASSERT_EQ(packageCalls.size(), 2) << "one call per item, each on its own";
  // Items 12 and 112 are both scheduled: 12 is not taken as part of 112.
  EXPECT_EQ(value(QStringLiteral(
                "SELECT GROUP_CONCAT(X, ' ') FROM (SELECT SEQUENCIAL_PEDIDO || '/' || SEQUENCIAL_PRODUTO || '/' || "
                "QUANTIDADE_PRODUZIR || '/' || TIPO_UNIDADE_MEDIDA || '/' || SITUACAO || '/' || CODIGO_EMPRESA AS X "
                "FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_TABELA_PCP = 2 AND ID_ITEM_TABELA_PCP > 105 "
                "ORDER BY ID_ITEM_TABELA_PCP)"))
                .toString(),
            QStringLiteral("12/1/100.0/P/A/1 13/2/10.0/U/A/1"));
  EXPECT_EQ(situacaoProducao(12), QStringLiteral("PL")) << "the release to production moves it, not scheduling";
  // Both scheduled items leave the to-schedule list, while the unticked item 16 stays.
  EXPECT_EQ(rowOfItem(12), -1);
  EXPECT_EQ(rowOfItem(112), -1);
  EXPECT_GE(rowOfItem(16), 0);
}

TEST_F(CustomerOrders, AnItemThatFailsStopsTheSchedulingWithTheItemsBeforeItKept) {
  orders.PageControl1Change();
  // Ticked in this order, so item 12 is sent first and item 16 second.
  for (int item : {12, 16}) ASSERT_TRUE(orders.marcar(CustomerOrderPage::AProgramar, rowOfItem(item), true));
  person.answerModal([this](ui::ModalForm&) {
    // Takes the first offered order, whichever it is.
    search.setCurrentRow(0);
    search.B_OKClick();
    return true;
  });
  int calls = 0;
  db::setStatementCheck(connection, [&calls](const QString& sql) {
    // Throws on the second package call only, that is, for item 16.
    if (sql.contains(QStringLiteral("GERA_ITEM_ENCOMENDA"), Qt::CaseInsensitive) && ++calls == 2) {
      throw db::DbError(QStringLiteral("falha ao gerar o item"));
    }
  });
  EXPECT_THROW(orders.btnProgramarEncomendaClick(kLinhaDesossa), db::DbError);
  db::setStatementCheck(connection, {});
  EXPECT_EQ(rowOfItem(12), -1) << "scheduled before the error, and the list read again";
  EXPECT_GE(rowOfItem(16), 0);
}

TEST_F(CustomerOrders, ThePackageNamesAnUnknownOrderOrItem) {
  const struct {
    qlonglong order;
    QString item;
    QString named;
  } cases[] = {{999, QStringLiteral("12"), QStringLiteral("ordem de produção 999")},
               {1, QStringLiteral("999"), QStringLiteral("item de pedido 999")}};
  for (const auto& c : cases) {
    try {
      // Called directly with an unknown order (999) or an unknown item (999), the database's error
      // text must name which one it is.
      orders.GeraItensEncomenda(c.item, c.order);
      ADD_FAILURE() << "no error for " << c.named.toStdString();
    } catch (const db::DbError& error) {
      EXPECT_TRUE(error.databaseText().contains(c.named)) << error.databaseText().toStdString();
    }
  }
}

TEST_F(CustomerOrders, ReleaseAsksAboutIncompleteProductionAndReleasesOrderAndItemsTogether) {
  orders.PageControl2Change(CustomerOrderPage::LiberarExpedicao);
  // Ticks both listed orders, 13 and 14.
  orders.btnPELiberarExpedicaoMarcarTodosClick();
  person.answerYesNo(false);  // 13: 38 of 60 produced
  // Order 13 is asked about and kept; order 14, fully produced, is released without a question and
  // named in the closing message.
  orders.btnLiberarExpedicaoClick();
  EXPECT_EQ(person.shown(),
            (QList<ShownText>{{ShownText::YesNo, QStringLiteral("Atenção! Pedido 13 está com produção incompleta. "
                                                                "Confirma a Liberação para Expedição ?")},
                              {ShownText::Information,
                               QStringLiteral("Pedido(s) 14 liberado(s) para expedição com sucesso!")}}));
  EXPECT_EQ(situacaoProducao(14), QStringLiteral("FI"));
  // Release moves the order to FI and closes its items, from A to C.
  EXPECT_EQ(situacoesItens(14), QStringLiteral("C"));
  EXPECT_EQ(situacaoProducao(13), QStringLiteral("PR"));
  EXPECT_EQ(situacoesItens(13), QStringLiteral("AAA"));
  EXPECT_EQ(rowOfPedido(14), -1);
  EXPECT_GE(rowOfPedido(13), 0) << "answered No: still listed";

  // Drops the messages shown so far, so lastText below is this release's.
  person.clear();
  orders.marcar(CustomerOrderPage::LiberarExpedicao, rowOfPedido(13), true);
  person.answerYesNo(true);
  orders.btnLiberarExpedicaoClick();
  EXPECT_EQ(person.lastText(), QStringLiteral("Pedido(s) 13 liberado(s) para expedição com sucesso!"));
  EXPECT_EQ(situacaoProducao(13), QStringLiteral("FI"));
  EXPECT_EQ(situacoesItens(13), QStringLiteral("CCC"));
  // Order 15 was already FI; its item must stay A, so release touches only the ticked orders.
  EXPECT_EQ(situacaoProducao(15), QStringLiteral("FI"));
  EXPECT_EQ(situacoesItens(15), QStringLiteral("A")) << "other orders untouched";
}

TEST_F(CustomerOrders, AFailureOnTheSecondOrderKeepsTheFirstReleasedAndTheSecondWhole) {
  QSqlQuery trigger(plant.database());
  // A temporary trigger aborts any update of order 14's production-order items, so the release
  // fails partway through the second order.
  ASSERT_TRUE(trigger.exec(QStringLiteral(
      "CREATE TEMP TRIGGER FALHA_ITENS_PEDIDO_14 BEFORE UPDATE ON ZELTA_PCP__ITEM_TABELA_PCP "
      "WHEN OLD.SEQUENCIAL_PEDIDO = 14 BEGIN SELECT RAISE(ABORT, 'itens do pedido 14 travados'); END")));
  orders.PageControl2Change(CustomerOrderPage::LiberarExpedicao);
  orders.btnPELiberarExpedicaoMarcarTodosClick();
  person.answerYesNo(true);
  // Order 13 is handled first and stays released with its items closed; order 14's change is
  // undone as a whole.
  EXPECT_THROW(orders.btnLiberarExpedicaoClick(), db::DbError);
  EXPECT_EQ(situacaoProducao(13), QStringLiteral("FI"));
  EXPECT_EQ(situacoesItens(13), QStringLiteral("CCC"));
  EXPECT_EQ(situacaoProducao(14), QStringLiteral("PR")) << "no order left released with open items";
  EXPECT_EQ(situacoesItens(14), QStringLiteral("A"));
  EXPECT_EQ(rowOfPedido(13), -1) << "the lists were read again";
  EXPECT_GE(rowOfPedido(14), 0);
}

// Whichever statement of the release fails, every order is either released
// with all its items closed or left as it was.
TEST_F(CustomerOrders, NoStatementFailureLeavesAnOrderReleasedWithOpenItems) {
  // The first lambda puts orders 13 and 14 back in production with open items and ticks both, the
  // second is the release, and the third checks after each failure that an order's items are all C
  // when it is FI and all A otherwise.
  const int statements = sweepStatementFaults(
      connection,
      [this] {
        run(QStringLiteral("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO_PRODUCAO = 'PR' WHERE SEQUENCIAL_PEDIDO IN (13, 14)"));
        run(QStringLiteral("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO IN (13, 14)"));
        orders.PageControl2Change(CustomerOrderPage::LiberarExpedicao);
        orders.btnPELiberarExpedicaoMarcarTodosClick();
        person.answerYesNo(true);
      },
      [this] { orders.btnLiberarExpedicaoClick(); },
      [this](int statement, const QString& failed) {
        for (int pedido : {13, 14}) {
          const QString items = situacoesItens(pedido);
          const QString expected = QString(items.size(), situacaoProducao(pedido) == QLatin1String("FI") ? 'C' : 'A');
          EXPECT_EQ(items, expected) << "order " << pedido << ", statement " << statement << ": " << failed.toStdString();
        }
      });
  EXPECT_EQ(statements, 8) << "two orders, each begun, changed twice and committed";
}

TEST_F(CustomerOrders, ReleaseTicksAllNoneOrTheOpposite) {
  orders.PageControl2Change(CustomerOrderPage::LiberarExpedicao);
  db::Dataset& rows = orders.Q_PELiberarExpedicao();
  const auto ticks = [&rows] {
    QList<int> all;
    for (int row = 0; row < rows.recordCount(); ++row) all << rows.value(row, QStringLiteral("SELECIONADO")).toInt();
    return all;
  };
  // Two rows, orders 13 and 14.
  orders.btnPELiberarExpedicaoMarcarTodosClick();
  EXPECT_EQ(ticks(), (QList<int>{1, 1}));
  orders.btnPELiberarExpedicaoDesmarcarTodosClick();
  EXPECT_EQ(ticks(), (QList<int>{0, 0}));
  // Row 1 is left in edit with its tick set to 1 but not posted.
  rows.moveTo(1);
  rows.edit();
  rows.setFieldValue(QStringLiteral("SELECIONADO"), 1);  // a tick still being edited
  orders.btnPELiberarExpedicaoInverterMarcacaoClick();
  // Inverting takes the pending tick (row 1 = 1) and then flips both rows: row 0 from 0 to 1 and
  // row 1 from 1 to 0, with the current row kept on 1.
  EXPECT_EQ(ticks(), (QList<int>{1, 0}));
  EXPECT_EQ(rows.currentRow(), 1);
}

}  // namespace
}  // namespace pcp::test
