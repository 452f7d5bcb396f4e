// The items page on a planner's day: adding items through the editor (the
// defaults it starts from), editing them, the allocation figures against a
// sales order, the grid's shift cells, the audit of label registrations and
// the follow-ups that commit with the item or not at all.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "ItemsFixture.h"
#include "support/StatementFaults.h"
#include "db/DbError.h"

namespace pcp::test {
namespace {

// What the planner types for a new item of Picanha.
void choosePicanha(db::Dataset& item, double quantidade = 250) {
  // The product is set both by sequence (501) and by code ("501").
  item.setFieldValue("SEQUENCIAL_PRODUTO", kPicanha);
  item.setFieldValue("CODIGO_PRODUTO", "501");
  // Lot number 7 goes together with lot parameter 71.
  item.setFieldValue("NUMERO_LOTE", 7);
  item.setFieldValue("ID_PARAMETRO_LOTE", 71);
  item.setFieldValue("ID_IDIOMA", 1);
  // Keeps a priority the editor already proposed and uses 1 when it reads as 0, as on an order's
  // first item, whose default priority is null.
  item.setFieldValue("PRIORIDADE_PRODUCAO", item.integer("PRIORIDADE_PRODUCAO") == 0 ? 1 : item.integer("PRIORIDADE_PRODUCAO"));
  // 250 by default; weights 10..20 match what `addItem` uses.
  item.setFieldValue("QUANTIDADE_PRODUZIR", quantidade);
  item.setFieldValue("LIMITE_MINIMO_PESO", 10);
  item.setFieldValue("LIMITE_MAXIMO_PESO", 20);
}

// Snapshots the editor's starting values before the planner's choices overwrite them.
TEST_F(ItemsFixture, TheFirstItemOfAnOrderStartsFromTheBareDefaults) {
  withItems([&](detail::ItensPage& itens) {
    QVariantMap seen;
    bool saved = false;
    inEditor(
        [&](db::Dataset& item) {
          // These fields are read before `choosePicanha` runs, so `seen` holds only the defaults.
          for (const char* field : {"QUANTIDADE_PRODUZIR", "TIPO_UNIDADE_MEDIDA", "SITUACAO", "QTD_MINIMA_PECAS",
                                    "QTD_MAXIMA_PECAS", "NUMERO_LOTE", "SEQUENCIAL_PRODUTO", "ID_IDIOMA", "SIF",
                                    "FORMATO_DATA_ETIQUETA", "IMPRIME_VALIDADE", "UNIDADE_PRODUZIDA_PALLET",
                                    "PRIORIDADE_PRODUCAO", "ID_TABELA_PCP", "CODIGO_EMPRESA"}) {
            seen[field] = item.fieldValue(field);
          }
          choosePicanha(item);
        },
        &saved);
    // The add button opens the editor answered by `inEditor`; on failure the shown texts are
    // printed.
    ASSERT_TRUE(command([&] { itens.b_addItemClick(); })) << person.shownTexts().join("\n").toStdString();
    EXPECT_TRUE(saved) << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(seen["QUANTIDADE_PRODUZIR"].toDouble(), 999999999);
    EXPECT_EQ(seen["TIPO_UNIDADE_MEDIDA"], "P");
    EXPECT_EQ(seen["SITUACAO"], "A");
    EXPECT_EQ(seen["QTD_MINIMA_PECAS"].toDouble(), 1);  // the line does not count pieces
    EXPECT_EQ(seen["QTD_MAXIMA_PECAS"].toDouble(), 1);
    EXPECT_TRUE(seen["NUMERO_LOTE"].isNull());
    EXPECT_TRUE(seen["SEQUENCIAL_PRODUTO"].isNull());
    EXPECT_TRUE(seen["ID_IDIOMA"].isNull());
    EXPECT_TRUE(seen["PRIORIDADE_PRODUCAO"].isNull());
    EXPECT_EQ(seen["SIF"].toInt(), 101);  // the company's
    EXPECT_EQ(seen["FORMATO_DATA_ETIQUETA"], "DD/MM/YYYY");
    EXPECT_EQ(seen["UNIDADE_PRODUZIDA_PALLET"], "C");
    EXPECT_EQ(seen["ID_TABELA_PCP"].toInt(), 1);
    EXPECT_EQ(seen["CODIGO_EMPRESA"].toInt(), 1);

    // Saved once, shown on the grid.
    EXPECT_EQ(itemCount(), 1);
    ASSERT_EQ(itens.Q_ItemTabelaPCP.recordCount(), 1);
    EXPECT_EQ(itens.Q_ItemTabelaPCP.text("NOME_PRODUTO"), "Picanha");
    // The display uses a decimal comma and three places, so 250 shows as "250,000".
    EXPECT_EQ(itens.Q_ItemTabelaPCP.displayText("QUANTIDADE_PRODUZIR"), "250,000");
    EXPECT_EQ(itens.Q_ItemTabelaPCP.text("UNIDADE_MEDIDA"), "KG");
  });
}

TEST_F(ItemsFixture, ANewItemFollowsTheNewestItemOfTheOrder) {
  // Order 3 is on the processed-products line, has origin "I" and only shift 1; item 11 is moved
  // onto it so it is the order's newest item.
  addOrder(OrderRow::of(3).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(
      QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  run("UPDATE ZELTA_PCP.TABELA_PCP SET TURNO1 = 1 WHERE ID_TABELA_PCP = 3");
  addItem(11, kPicanha, 100, 1);
  run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET ID_TABELA_PCP = 3 WHERE ID_ITEM_TABELA_PCP = 11");
  withItems([&](detail::ItensPage& itens) {
    QVariantMap seen;
    inEditor([&](db::Dataset& item) {
      for (const char* field : {"NUMERO_LOTE", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "NOME_PRODUTO", "ID_IDIOMA",
                                "DESCRICAO_IDIOMA", "PRIORIDADE_PRODUCAO", "TURNO1", "TURNO2"}) {
        seen[field] = item.fieldValue(field);
      }
      choosePicanha(item, 40);
    });
    ASSERT_TRUE(command([&] { itens.b_addItemClick(); })) << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(seen["NUMERO_LOTE"].toInt(), 7);
    EXPECT_EQ(seen["SEQUENCIAL_PRODUTO"].toInt(), kPicanha);
    EXPECT_EQ(seen["CODIGO_PRODUTO"], "501");
    EXPECT_EQ(seen["NOME_PRODUTO"], "Picanha");
    EXPECT_EQ(seen["DESCRICAO_IDIOMA"], "Português");
    // Item 11 already holds priority 1 of Picanha on order 3, so the new item is offered 2.
    EXPECT_EQ(seen["PRIORIDADE_PRODUCAO"].toInt(), 2);  // the next free one of that product
    EXPECT_EQ(seen["TURNO1"].toInt(), 1);               // the order's shifts
    EXPECT_EQ(seen["TURNO2"].toInt(), 0);
    EXPECT_EQ(itemCount(3), 2);
    EXPECT_EQ(itens.Q_ItemTabelaPCP.recordCount(), 2);
  }, 3, kLinhaIndustrializados);
}

TEST_F(ItemsFixture, OnlyTheAddButtonInsertsItems) {
  withItems([&](detail::ItensPage& itens) {
    // Appending straight on the dataset is refused silently: the command fails, but no text is
    // shown and no error is recorded.
    EXPECT_FALSE(command([&] { itens.Q_ItemTabelaPCP.append(); }));
    EXPECT_FALSE(itens.Q_ItemTabelaPCP.isEditing());
    EXPECT_TRUE(person.shownTexts().isEmpty());
    EXPECT_TRUE(errors.texts.isEmpty());
  });
}

TEST_F(ItemsFixture, PrioritiesArePerProduct) {
  addItem(11, kPicanha, 100, 1);
  addItem(12, kAlcatra, 100, 1);  // another product may repeat it
  withItems([&](detail::ItensPage& itens) {
    // Arguments are order, item to leave out (0 for none) and product. Item 11 holds 1 of Picanha,
    // so the next is 2; leaving 11 out gives 1; a product without items also gives 1.
    EXPECT_EQ(itens.geraPrioridadeProducao(1, 0, kPicanha), 2);
    EXPECT_EQ(itens.geraPrioridadeProducao(1, 11, kPicanha), 1);  // the item itself left out
    EXPECT_EQ(itens.geraPrioridadeProducao(1, 0, 999), 1);
  });
}

// ---- Allocation figures -----------------------------------------------------------

class AllocationFixture : public ItemsFixture {
 protected:
  // Sales order 900 asks for 1000 of 501 and 300 of 502. Item 11 plans 100 of 501 against it and
  // item 21 on order 2 plans 150, so 250 is allocated and 1000 - 250 = 750 is left.
  AllocationFixture() {
    run("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, PRE_PAGAMENTO) "
        "VALUES (900, 1, 'OV 900', 'F')");
    run("INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
        "VALUES (1, 900, 501, 1000)");
    run("INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
        "VALUES (2, 900, 502, 300)");
    addItem(11, kPicanha, 100, 1);
    run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET ID_ORDEM_VENDA = 900 WHERE ID_ITEM_TABELA_PCP = 11");
    // Another order plans 150 more of it.
    addOrder(OrderRow::of(2).comProgramacao(QDateTime(QDate(2024, 3, 16), QTime(0, 0))));
    run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE_PRODUZIR, ID_ORDEM_VENDA) VALUES (21, 2, 501, 150, 900)");
  }
};

TEST_F(AllocationFixture, TheGridShowsWhatIsPlannedAndWhatIsLeft) {
  withItems([&](detail::ItensPage& itens) {
    ASSERT_EQ(itens.Q_ItemTabelaPCP.recordCount(), 1);
    EXPECT_EQ(itens.Q_ItemTabelaPCP.number("TOTAL_ALOCADO"), 250);   // "Programado"
    EXPECT_EQ(itens.Q_ItemTabelaPCP.number("SALDO_CONTRATO"), 750);  // "A Programar"
    EXPECT_EQ(itens.Q_ItemTabelaPCP.displayText("SALDO_CONTRATO"), "750,000");
  });
}

TEST_F(AllocationFixture, FiguresFollowTheEdit) {
  struct Case {
    const char* what;
    std::function<void(db::Dataset&)> change;
    double alocado;
    double saldo;
  };
  // Quantity: 250 - 100 + 130 = 280 allocated, 1000 - 280 = 720 left. Product: nothing of 502 is
  // planned elsewhere, so 100 allocated, 300 - 100 = 200 left. No sales order: both figures are 0.
  const std::vector<Case> cases{
      // Same sales order and product: this item's old quantity is replaced.
      {"quantity", [](db::Dataset& i) { i.setFieldValue("QUANTIDADE_PRODUZIR", 130); }, 250 - 100 + 130, 1000 - 280},
      // Another product: what is planned of it, plus this item.
      {"product",
       [](db::Dataset& i) {
         i.setFieldValue("SEQUENCIAL_PRODUTO", kAlcatra);
         i.setFieldValue("CODIGO_PRODUTO", "502");
       },
       0 + 100, 300 - 100},
      // No sales order at all.
      {"no sales order", [](db::Dataset& i) { i.setFieldValue("ID_ORDEM_VENDA", QVariant()); }, 0, 0},
  };
  withItems([&](detail::ItensPage& itens) {
    db::Dataset& item = itens.Q_ItemTabelaPCP;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // Each case edits the row, changes it, recomputes the figures and then cancels, so the next
      // case starts from the stored row.
      item.edit();
      c.change(item);
      itens.AtualizaValoresItem();
      EXPECT_DOUBLE_EQ(item.number("TOTAL_ALOCADO"), c.alocado);
      EXPECT_DOUBLE_EQ(item.number("SALDO_CONTRATO"), c.saldo);
      item.cancel();
    }
  });
}

TEST_F(AllocationFixture, TheSalesOrderCellRecomputesAndIsWrittenAtOnce) {
  // Sales order 901 asks for 500 of 501 and nothing plans against it yet.
  run("INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, PRE_PAGAMENTO) "
      "VALUES (901, 1, 'OV 901', 'F')");
  run("INSERT INTO ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
      "VALUES (3, 901, 501, 500)");
  withItems([&](detail::ItensPage& itens) {
    db::Dataset& item = itens.Q_ItemTabelaPCP;
    EXPECT_TRUE(itens.ordemVendaSearchEnabled());  // the header has none
    ASSERT_TRUE(command([&] {
      item.edit();
      item.setFieldValue("ID_ORDEM_VENDA", 901);
      // Setting the field alone recomputes the figures: 100 of this item, 500 - 100 = 400 left.
      EXPECT_DOUBLE_EQ(item.number("TOTAL_ALOCADO"), 100);  // a changed sales order counts this item anew
      EXPECT_DOUBLE_EQ(item.number("SALDO_CONTRATO"), 400);
      item.post();
    })) << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(itemColumn(11, "ID_ORDEM_VENDA").toInt(), 901);
    // After the post the value is in the database and the dataset holds no pending updates.
    EXPECT_FALSE(item.updatesPending());
  });
}

// ---- Shift cells -------------------------------------------------------------------------

TEST_F(ItemsFixture, AShiftCellOnlyTakesTheOrdersShifts) {
  // Shifts belong to processed-products orders.
  addOrder(OrderRow::of(3).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(
      QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  // Order 3 uses shift 1 only, so shift 2 must be rejected.
  run("UPDATE ZELTA_PCP.TABELA_PCP SET TURNO1 = 1 WHERE ID_TABELA_PCP = 3");
  addItem(11);
  run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET ID_TABELA_PCP = 3 WHERE ID_ITEM_TABELA_PCP = 11");
  withItems([&](detail::ItensPage& itens) {
    db::Dataset& item = itens.Q_ItemTabelaPCP;
    // Setting an unused shift fails the command with an error text, cancels the edit and leaves 0
    // both in the row and in the database.
    EXPECT_FALSE(command([&] {
      item.edit();
      item.setFieldValue("TURNO2", 1);
    }));
    EXPECT_EQ(person.shown().last(),
              ShownText(ShownText::Error,
                        "Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção."));
    EXPECT_FALSE(item.isEditing());
    EXPECT_EQ(item.integer("TURNO2"), 0);
    EXPECT_EQ(itemColumn(11, "TURNO2").toInt(), 0);

    // Shift 1 is the order's own, so it may be set and is written on post.
    ASSERT_TRUE(command([&] {
      item.edit();
      item.setFieldValue("TURNO1", 1);
      item.post();
    })) << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(itemColumn(11, "TURNO1").toInt(), 1);  // written at once
  }, 3, kLinhaIndustrializados);
}

// ---- Audit and follow-ups -----------------------------------------------------------------

TEST_F(ItemsFixture, AChangedLabelRegistrationIsAudited) {
  addItem(11);
  // Audit logging is switched on in the configuration before the page opens.
  run("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_LOG_AUDITORIA = 1");
  withItems([&](detail::ItensPage& itens) {
    inEditor([](db::Dataset& item) { item.setFieldValue("REGISTRO_ROTULO", "SIF/2"); });
    // The modify button opens the editor, where `inEditor` changes 'SIF/1' to 'SIF/2' and saves.
    ASSERT_TRUE(command([&] { itens.b_modificaItemClick(); })) << person.shownTexts().join("\n").toStdString();
  });
  EXPECT_EQ(itemColumn(11, "REGISTRO_ROTULO"), "SIF/2");
  // Exactly one log row is expected for the field, carrying old and new values, the form, the
  // order and product, and the user.
  db::Query log(connection, "SELECT FORM, ACTION, OBSERVACAO, CAMPO, VALOR_ANTERIOR, VALOR_ATUAL, USUARIO "
                            "FROM ZELTA.LOG_ZELTA WHERE CAMPO = 'REGISTRO_ROTULO'");
  log.exec();
  ASSERT_TRUE(log.next());
  EXPECT_EQ(log.text("FORM"), "F_ProgramacaoOrdemProducaoDetalhe");
  EXPECT_EQ(log.text("ACTION"), "UPDATE");
  EXPECT_EQ(log.text("OBSERVACAO"), "Ordem de Produção: 1; Produto: 501 - Picanha");
  EXPECT_EQ(log.text("VALOR_ANTERIOR"), "SIF/1");
  EXPECT_EQ(log.text("VALOR_ATUAL"), "SIF/2");
  EXPECT_EQ(log.text("USUARIO"), "PLANEJADOR");
  EXPECT_FALSE(log.next());
}

TEST_F(ItemsFixture, AFailingFollowUpLeavesTheDatabaseAsBeforeAndTheEditorOpen) {
  addItem(11);
  run("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_LOG_AUDITORIA = 1");
  // The audit row's insert fails (the last follow-up of the save).
  QSqlQuery(plant.database())
      .exec("CREATE TRIGGER FALHA_LOG BEFORE INSERT ON ZELTA__LOG_ZELTA "
            "BEGIN SELECT RAISE(ABORT, 'ORA-20001: falha no log'); END");
  withItems([&](detail::ItensPage& itens) {
    const DatabaseSnapshot before = snapshotDatabase(plant.database(), {});
    bool saved = true;
    bool stillEditing = false;
    // The editor changes two fields and saves, then records whether it stayed open; returning
    // false closes it without another save.
    person.answerModal([&](ui::ModalForm& modal) {
      auto& editor = static_cast<framework::DetailForm&>(modal);
      editor.MainTable()->setFieldValue("REGISTRO_ROTULO", "SIF/2");
      editor.MainTable()->setFieldValue("QUANTIDADE_PRODUZIR", 180);
      saved = command([&] { editor.B_GravaClick(); });
      // Still editing means both that the main table is in edit state and that the editor did not
      // close.
      stillEditing = editor.MainTable()->isEditing() && editor.mode() != framework::DetailMode::Closed;
      return false;
    });
    command([&] { itens.b_modificaItemClick(); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stillEditing);
    const DatabaseSnapshot after = snapshotDatabase(plant.database(), {});
    // Neither the changed fields nor anything else may be written when the follow-up fails.
    EXPECT_EQ(before, after) << describeDifference(before, after).toStdString();
  });
  // The item keeps the quantity 100 that `addItem` gave it.
  EXPECT_EQ(itemColumn(11, "QUANTIDADE_PRODUZIR").toDouble(), 100);
}

TEST_F(ItemsFixture, ASecondPlannersSaveOfTheSameItemIsRefused) {
  addItem(11);
  withItems([&](detail::ItensPage& itens) {
    db::Dataset& item = itens.Q_ItemTabelaPCP;
    // Meanwhile another planner changes the quantity.
    run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET QUANTIDADE_PRODUZIR = 555 WHERE ID_ITEM_TABELA_PCP = 11");
    // The post is refused: the other planner's 555 stays, the SIF is not written, and the message
    // reaches the recorded errors through the guard's exception handler.
    EXPECT_FALSE(command([&] {
      item.edit();
      item.setFieldValue("TURNO1", 0);
      item.setFieldValue("SIF", 999);
      item.post();
    }));
    EXPECT_EQ(itemColumn(11, "QUANTIDADE_PRODUZIR").toDouble(), 555);
    EXPECT_TRUE(itemColumn(11, "SIF").isNull());
    EXPECT_EQ(errors.texts, QStringList{"Registro alterado ou excluído por outro usuário."});
  });
}

}  // namespace
}  // namespace pcp::test
