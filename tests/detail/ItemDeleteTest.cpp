// Deleting the selected items: produced ones are kept (one alone is refused,
// among several they are skipped), printed internal labels stop the whole
// delete, and a delete goes through whole or not at all.

#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

class ItemDelete : public ItemsFixture {
 protected:
  // Each test starts from the seeded rows, and the Cases loop reseeds after every case because all
  // its cases share one database.
  ItemDelete() { restoreItems(); }
  // Three items (12 is Alcatra) and two inputs of Alcatra: a manual one,
  // which goes with its item, and one of the technical sheet.
  void restoreItems() {
    // Both tables are emptied first so each call leaves the same rows, whatever an earlier case
    // deleted.
    run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO");
    run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP");
    // Items 11, 12 and 13 of order 1, each with quantity 100 and a priority equal to its id; only
    // 12 is Alcatra, the others Picanha.
    for (qlonglong id : {11, 12, 13}) addItem(id, id == 12 ? kAlcatra : kPicanha, 100, int(id));
    // The manual input ('M') of product 502 is expected to disappear exactly when item 12 is
    // deleted.
    run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_ITEM_TABELA_PCP_INSUMO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "ORIGEM) VALUES (1, 1, 502, 'M')");
    // The technical-sheet input ('F') is expected to survive every delete.
    run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_ITEM_TABELA_PCP_INSUMO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "ORIGEM) VALUES (2, 1, 502, 'F')");
  }
  // An item counts as produced once a LOTE_ENTRADA row of order 1 points at it; the Cases loop
  // removes these rows after each case.
  void produced(qlonglong item) {
    run("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_TABELA_PCP, ID_ITEM_TABELA_PCP, SEQUENCIAL_PRODUTO, PESO, PRODUCAO) "
        "VALUES (1, :ITEM, 501, 20, 1)",
        {{"ITEM", item}});
  }
  // A missing item row reads as a null id.
  bool exists(qlonglong item) { return !itemColumn(item, "ID_ITEM_TABELA_PCP").isNull(); }
  int inputs(const QString& origem) {
    return value("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO WHERE ORIGEM = :O", {{"O", origem}}).toInt();
  }
};

// Table-driven: `kept` lists the items expected to remain, and `shown` lists the texts expected in
// order, the confirmation question always first, then any refusal. For example, in "three, one
// produced" item 11 is skipped silently while 12 and 13 go.
TEST_F(ItemDelete, Cases) {
  struct Case {
    const char* name;
    QList<qlonglong> producedItems;
    QList<qlonglong> selected;
    QList<qlonglong> kept;
    QStringList shown;
  };
  const QString pergunta = "Deseja excluir o(s) registro(s) selecionado(s)?";
  const std::vector<Case> cases{
      {"one, not produced", {}, {12}, {11, 13}, {pergunta}},
      {"one, produced", {11}, {11}, {11, 12, 13}, {pergunta, " Exclusão não permitida, item já produzido!"}},
      {"three, one produced: no message", {11}, {11, 12, 13}, {11}, {pergunta}},
      {"three, two produced", {11, 13}, {11, 12, 13}, {11, 13},
       {pergunta, " Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Produced rows are written before the page opens, so the delete sees them.
    for (qlonglong id : c.producedItems) produced(id);
    withItems([&](detail::ItensPage& itens) {
      itens.setSelecionados(c.selected);
      // Earlier texts are cleared so only this case's texts are compared, and the confirmation is
      // answered yes.
      person.clear();
      person.answerYesNo(true);
      command([&] { itens.b_excluiItemClick(); });
      EXPECT_EQ(person.shownTexts(), c.shown);
      // Each of the three items is checked against `kept`; the streamed id names the one that
      // failed.
      for (qlonglong id : {11, 12, 13}) EXPECT_EQ(exists(id), c.kept.contains(id)) << id;
      // The grid must also be reloaded down to the kept items.
      EXPECT_EQ(itens.Q_ItemTabelaPCP.recordCount(), c.kept.size());
    });
    // The manual inputs of Alcatra went with its item; the others stay.
    EXPECT_EQ(inputs("M"), c.kept.contains(12) ? 1 : 0);
    EXPECT_EQ(inputs("F"), 1);
    // Produced rows go and the items are reseeded, so the next case starts from the same state.
    run("DELETE FROM ZELTA_PCP.LOTE_ENTRADA");
    restoreItems();
  }
}

TEST_F(ItemDelete, NothingSelectedAsksForASelection) {
  withItems([&](detail::ItensPage& itens) {
    bool focused = false;
    itens.focarGrade = [&] { focused = true; };
    // With no selection the command shows one message, calls `focarGrade` and deletes nothing.
    command([&] { itens.b_excluiItemClick(); });
    EXPECT_EQ(person.shownTexts(), QStringList{"É necessário selecionar o(s) item(s) a ser(em) excluídos!"});
    EXPECT_TRUE(focused);
  });
  EXPECT_EQ(itemCount(), 3);
}

TEST_F(ItemDelete, PrintedInternalLabelsKeepEveryItem) {
  // The printed label belongs to item 13 only, yet item 12 in the same selection must stay as
  // well.
  run("INSERT INTO ZELTA_PCP.IMPRESSAO_ETIQUETA_INTERNA (ID_ITEM_TABELA_PCP) VALUES (13)");
  withItems([&](detail::ItensPage& itens) {
    itens.setSelecionados({12, 13});
    person.answerYesNo(true);
    command([&] { itens.b_excluiItemClick(); });
    EXPECT_TRUE(person.shownTexts().contains(" Exclusão não permitida, existem etiquetas internas impressas!"));
  });
  EXPECT_EQ(itemCount(), 3);
  // Item 12 survived, so its manual input did too.
  EXPECT_EQ(inputs("M"), 1);
}

TEST_F(ItemDelete, AStatementFailingMidDeleteDeletesNothing) {
  withItems([&](detail::ItensPage& itens) {
    const DatabaseSnapshot before = snapshotDatabase(plant.database());
    // The first lambda reseeds before each run, the second runs the delete, and the third receives
    // the number and text of the failed statement and compares the database with the snapshot
    // taken before; the returned count must exceed three.
    const int statements = sweepStatementFaults(
        connection,
        [&] {
          // Reseeding, reopening and reselecting all three items makes every run start from the
          // same rows and selection.
          restoreItems();
          run("DELETE FROM ZELTA.CLAUSULA_IN");
          itens.abrirItens();
          itens.setSelecionados({11, 12, 13});
          person.answerYesNo(true);
        },
        [&] { itens.b_excluiItemClick(); },
        [&](int statement, const QString& failed) {
          const DatabaseSnapshot after = snapshotDatabase(plant.database());
          EXPECT_EQ(before, after) << statement << ": " << failed.toStdString() << "\n"
                                   << describeDifference(before, after).toStdString();
          // The first statement empties the list before the question is asked.
          if (statement == 1) person.askYesNo({});
        });
    EXPECT_GT(statements, 3);
  });
}

}  // namespace
}  // namespace pcp::test
