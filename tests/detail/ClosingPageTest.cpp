// The closing page of an order: what it shows the planner about what was
// produced and consumed, the yield rows, and the manual list's typing.

#include <gtest/gtest.h>

#include "ClosingPageFixture.h"
#include "db/DbError.h"
#include "detail/OrderDetailLookNames.h"

namespace pcp::test {
namespace {

namespace looks = detail::looks;
namespace grids = detail::grids;

// These are the visibilities of the closing page's automatic list, manual list and the splitter
// between them.
struct ShownGroups {
  bool automatico;
  bool manual;
  bool splitter;
};

// Visibility is read through the form's controls by look name, so no window has to be shown.
ShownGroups shownGroups(const detail::OrderDetailForm& f) {
  const auto& l = f.controls();
  return {l.isVisible(looks::kFechamentoAutomaticoBox), l.isVisible(looks::kFechamentoManualBox),
          l.isVisible(looks::kFechamentoSplitter)};
}

// Values are collected in record order; an empty dataset gives an empty list.
QList<QVariant> valuesOf(const db::Dataset& d, const QString& field) {
  QList<QVariant> values;
  for (int row = 0; row < d.recordCount(); ++row) values << d.value(row, field);
  return values;
}

TEST_F(ClosingPageFixture, ThePageShowsWhatTheOrderProducedAndConsumed) {
  addProduto(101, "101", "A");
  addProduto(102, "102", "M");
  addProduto(103, "103", "M");
  addProduto(104, "104", "A");
  addProduto(201, "201", "A");
  addItem(11, 1, 101, "P", 100);
  addItem(12, 1, 102, "P", 50);
  addItem(13, 1, 103, "P", 30);  // moved by hand, but weighed too
  addItem(14, 1, 104, "U", 8);   // counted in boxes
  addCaixa(1, 1, 101, 10);
  addCaixa(2, 1, 101, 12.5);
  addCaixa(3, 1, 103, 4);
  addCaixa(4, 1, 104, 9);
  addCaixa(5, 1, 104, 9.5);
  addMateriaPrima(21, 1, 201);
  addPesagem(31, 21, 300);
  addPesagem(32, 21, 200);
  openClosingLine();
  whileClosing(1, [&](detail::ClosingPage& p) {
    const db::Dataset& automatico = p.Q_FechamentoAutomatico;
    EXPECT_EQ(valuesOf(automatico, "CODIGO_PRODUTO"), (QList<QVariant>{"101", "103", "104"}));
    EXPECT_EQ(valuesOf(automatico, "UNIDADE_MEDIDA"), (QList<QVariant>{"KG", "KG", "CX"}));
    // Product 101 has 10 + 12.5 = 22.5 kg boxed. Product 103 has 4 kg. Product 104 is counted in
    // units, so its two boxes give 2.
    EXPECT_EQ(valuesOf(automatico, "QUANTIDADE_PRODUZIDA"), (QList<QVariant>{22.5, 4.0, 2.0}));
    // What is still to produce is programmed minus produced: 100 − 22.5 = 77.5, 30 − 4 = 26, and 8
    // − 2 = 6 for the boxed product.
    EXPECT_EQ(valuesOf(automatico, "QUANTIDADE_PRODUZIR"), (QList<QVariant>{77.5, 26.0, 6.0}));
    EXPECT_EQ(automatico.value(0, "DESCRICAO_PROCESSO"), "1 - Desossa");
    EXPECT_EQ(automatico.displayText(0, automatico.fieldIndex("DATA_PRODUCAO_ETIQUETA")), "15/03/2024");
    // Product 103 is listed both here and in the automatic list, because it is moved by hand and
    // also weighed.
    EXPECT_EQ(valuesOf(p.Q_FechamentoManual, "CODIGO_PRODUTO"), (QList<QVariant>{"102", "103"}));
    EXPECT_EQ(valuesOf(p.Q_FechamentoManual, "TIPO"), (QList<QVariant>{"M", "M"}));
    // The two weighings of raw material 21 add up to 300 + 200 = 500.
    EXPECT_EQ(valuesOf(p.Q_MPConsumida, "QUANTIDADE"), (QList<QVariant>{500.0}));
    EXPECT_EQ(p.Q_MPConsumida.value(0, "PROCESSO"), "1 - Desossa");
    const ShownGroups shown = shownGroups(p.form());
    EXPECT_TRUE(shown.automatico && shown.manual && shown.splitter);
  });
}

TEST_F(ClosingPageFixture, TheListsLayOutByWhatTheOrderMovesAndItsOrigin) {
  struct Case {
    const char* name;
    QString movimentacao;
    QString origem;
    int utilizaTurno;
    ShownGroups expected;
    bool turno;
  } const cases[] = {
      {"automatic products only", "A", "P", 0, {true, false, false}, false},
      {"manual products only", "M", "P", 1, {false, true, false}, true},
      {"external processing: every item by hand", "A", "B", 0, {false, true, false}, false},
  };
  addProduto(101, "101", "A");
  addProduto(102, "102", "M");
  openClosingLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Items are deleted on each round, so each case sees only the one item it adds. AtualizaGrid
    // reloads the screen's grid so that the order's new origin is read.
    run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP");
    run("UPDATE ZELTA_PCP.TABELA_PCP SET ORIGEM = :O WHERE ID_TABELA_PCP = 1", {{"O", c.origem}});
    run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET UTILIZA_TURNO_PRODUCAO = :T WHERE ID_LINHA_PRODUCAO = 10",
        {{"T", c.utilizaTurno}});
    screen->AtualizaGrid();
    addItem(11, 1, c.movimentacao == "A" ? 101 : 102);
    whileClosing(1, [&](detail::ClosingPage& p) {
      const ShownGroups shown = shownGroups(p.form());
      EXPECT_EQ(shown.automatico, c.expected.automatico);
      EXPECT_EQ(shown.manual, c.expected.manual);
      EXPECT_EQ(shown.splitter, c.expected.splitter);
      // The manual list fills the page exactly when the automatic list is hidden.
      EXPECT_EQ(p.layout().manualPreenche, !c.expected.automatico);
      // The shift column follows UTILIZA_TURNO_PRODUCAO only. The external-processing case has
      // that setting off, so the column stays hidden there.
      EXPECT_EQ(p.form().controls().isVisible(grids::column(grids::kEncerramentoManual, "ID_TURNO_PRODUCAO")), c.turno);
    });
  }
}

// The output weight counts the order's boxes, its leftovers and its manual
// items, less the leftovers of another day it consumed, each entry once.
TEST_F(ClosingPageFixture, TheYieldRowsShareTheInputWeightLeftByTheOutput) {
  addProduto(101, "101", "A");
  addProduto(102, "102", "M");
  addProduto(201, "201", "A");
  addProduto(202, "202", "A");
  addProduto(301, "301", "A");
  addProduto(302, "302", "A");
  addGrupo(1, "R", 10, 301);
  addGrupo(2, "D", 0, 302);
  addGrupoMateriaPrima(1, 201);
  addGrupoMateriaPrima(2, 201);  // one product in two groups: its weight counts once
  addItem(11, 1, 101);
  addItem(12, 1, 102);
  run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET QUANTIDADE_PRODUZIDA = 50, PECAS_PRODUZIDAS = 5 WHERE ID_ITEM_TABELA_PCP = 12");
  addCaixa(1, 1, 101, 200);
  addCaixa(2, 1, 101, 30, kLoteSobra);  // this period's leftover
  addOrder(OrderRow::of(2).comProgramacao(kDiaFechamento.addDays(-1)));
  addCaixa(3, 2, 101, 40, kLoteSobra);  // yesterday's leftover, weighed into order 1 twice
  addMateriaPrima(21, 1, 201);
  addMateriaPrima(22, 1, 202);  // in no yield group
  // Both weighings name box 3, order 2's leftover from the day before. Its 40 kg is therefore
  // taken off the output once, even though it was weighed twice. W = 600 + 400 from product 201;
  // the 90 kg of product 202 is not counted because 202 is in no group.
  addPesagem(31, 21, 600, kDiaFechamento, 3);
  addPesagem(32, 21, 400, kDiaFechamento, 3);
  addPesagem(33, 22, 90);
  openClosingLine();
  whileClosing(1, [&](detail::ClosingPage& p) {
    // 200 + 30 + 50 - 40
    EXPECT_DOUBLE_EQ(p.pesoSaida(), 240);
    const db::Dataset& manual = p.Q_FechamentoManual;
    EXPECT_EQ(valuesOf(manual, "TIPO"), (QList<QVariant>{"M", "R", "D"}));
    // W = 1000: R = 100, D = 1000 - 240 - 100
    EXPECT_EQ(valuesOf(manual, "QUANTIDADE_PRODUZIDA"), (QList<QVariant>{50.0, 100.0, 660.0}));
    EXPECT_EQ(valuesOf(manual, "CODIGO_PRODUTO"), (QList<QVariant>{"102", "301", "302"}));
    // Row 1 is the 'R' yield row, whose quantity is computed and cannot be typed.
    EXPECT_FALSE(p.manualCellEditable(1, "QUANTIDADE_PRODUZIDA"));
  });
}

// Product 104 has material 102 and a weighed box, so row 0 (item 102) is refused. Row 1 (item 103)
// then meets each check in turn: pieces with a zero quantity, then a missing shift, and finally a
// row that is written.
TEST_F(ClosingPageFixture, TheManualListChecksEachRowBeforeWritingIt) {
  run("INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES ('102', 'Material 102')");
  addProduto(102, "102", "M");
  addProduto(103, "103", "M");
  addProduto(104, "104", "A");
  run("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = '102' WHERE SEQUENCIAL_PRODUTO = 104");
  addItem(12, 1, 102);
  addItem(13, 1, 103);
  addCaixa(1, 1, 104, 10);  // a weighed box of a product whose material is 102
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET UTILIZA_TURNO_PRODUCAO = 1 WHERE ID_LINHA_PRODUCAO = 10");
  struct Case {
    const char* name;
    int row;
    QVariant quantidade;
    QVariant pecas;
    QVariant turno;
    QString refusal;  // empty: written
  } const cases[] = {
      {"a weighed product", 0, 10, 1, 1,
       "\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!"},
      {"pieces before the quantity", 1, 0, 3, QVariant(),
       "Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!"},
      {"no shift", 1, 12.5, 3, QVariant(), "É obrigatório informar o Turno de Produção!"},
      {"written at once", 1, 12.5, 3, 3, ""},
  };
  openClosingLine();
  whileClosing(1, [&](detail::ClosingPage& p) {
    db::Dataset& manual = p.Q_FechamentoManual;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Clearing the person keeps each case's shown texts apart.
      person.clear();
      manual.moveTo(c.row);
      manual.edit();
      manual.setFieldValue("QUANTIDADE_PRODUZIDA", c.quantidade);
      manual.setFieldValue("PECAS_PRODUZIDAS", c.pecas);
      manual.setFieldValue("ID_TURNO_PRODUCAO", c.turno);
      // The dataset must leave edit mode whether the post went through or was refused.
      const bool written = accepted([&] { p.postManual(); });
      EXPECT_FALSE(manual.isEditing());
      const QVariant stored =
          value("SELECT QUANTIDADE_PRODUZIDA FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = :I",
                {{"I", manual.value(c.row, "ID_ITEM_TABELA_PCP")}});
      // The refusal text only decides which branch a case takes here.
      if (c.refusal.isEmpty()) {
        EXPECT_TRUE(written);
        EXPECT_EQ(stored.toDouble(), 12.5);
      } else {
        EXPECT_FALSE(written);
        // The stored value stays null because addItem never writes QUANTIDADE_PRODUZIDA.
        EXPECT_TRUE(stored.isNull()) << "a refused row is not written";
        EXPECT_TRUE(manual.value(c.row, "QUANTIDADE_PRODUZIDA").isNull()) << "its changes are given up";
      }
    }
  });
}

TEST_F(ClosingPageFixture, AnotherPlannersChangeToTheItemIsNotOverwritten) {
  addProduto(102, "102", "M");
  addItem(12, 1, 102);
  openClosingLine();
  whileClosing(1, [&](detail::ClosingPage& p) {
    // The item is changed in the database after the page has loaded it, so the dataset's copy of
    // the row is stale when it posts.
    run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET QUANTIDADE_PRODUZIDA = 7 WHERE ID_ITEM_TABELA_PCP = 12");
    db::Dataset& manual = p.Q_FechamentoManual;
    manual.edit();
    manual.setFieldValue("QUANTIDADE_PRODUZIDA", 9);
    // The post throws StaleRowError. The database keeps 7, and the dataset drops its pending
    // update instead of keeping it for a retry.
    EXPECT_THROW(p.postManual(), db::StaleRowError);
    EXPECT_EQ(value("SELECT QUANTIDADE_PRODUZIDA FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = 12").toDouble(), 7);
    EXPECT_FALSE(manual.updatesPending());
  });
}

TEST_F(ClosingPageFixture, YieldRowsAreNotEdited) {
  addProduto(301, "301", "A");
  addGrupo(1, "R", 10, 301);
  openClosingLine();
  whileClosing(1, [&](detail::ClosingPage& p) {
    db::Dataset& manual = p.Q_FechamentoManual;
    // Without items, the only manual row is the yield row of group 1.
    ASSERT_EQ(manual.recordCount(), 1);
    EXPECT_FALSE(accepted([&] { manual.edit(); }));
    EXPECT_FALSE(manual.isEditing());
    EXPECT_FALSE(p.manualCellEditable(0, "QUANTIDADE_PRODUZIDA"));
    // Although the yield row cannot be edited, it is still drawn with the Foco colour.
    EXPECT_EQ(p.manualRowColour(0), detail::ManualRowColour::Foco);
  });
}

}  // namespace
}  // namespace pcp::test
