// Partial closings of an order on a line that closes while producing: a
// month-end closing recorded and refused, the final closing recorded with
// the closing of production, and deleting the newest closing.

#include <gtest/gtest.h>

#include "ClosingPageFixture.h"

namespace pcp::test {
namespace {

// Month ends as closing dates: 2024 is a leap year, so February ends on the 29th. Cases that pass
// a month end a second time to addEncerramento are the ones named cost-closed.
const QDateTime kFimFevereiro(QDate(2024, 2, 29), QTime(0, 0));
const QDateTime kFimMarco(QDate(2024, 3, 31), QTime(0, 0));

// Every test here works on order 1 with partial closing allowed and the order released. Weighings
// in the tests (id 31) hang on raw-material row 21 of product 201.
class PartialClosings : public ClosingPageFixture {
 protected:
  PartialClosings() {
    allowPartialClosing();
    releaseOrder();
    addProduto(201, "201", "A");
    addMateriaPrima(21, 1, 201);
  }
  // Counts every closing row in the table, not just order 1's. The tests compare it before and
  // after an operation to see whether anything was recorded or deleted.
  int closings() { return value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO").toInt(); }
  // Inserts an input row of order 1. A null QVariant for encerramento leaves the row tied to no
  // closing.
  void addInsumo(qlonglong id, const QString& origem, const QVariant& encerramento) {
    run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_ITEM_TABELA_PCP_INSUMO, ID_TABELA_PCP, ORIGEM, "
        "ID_TABELA_PCP_ENCERRAMENTO) VALUES (:I, 1, :O, :E)",
        {{"I", id}, {"O", origem}, {"E", encerramento}});
  }
};

// Each case arranges one obstacle on a freshly reset order and asks for a month-end ("E") closing
// on its date. Only the last case must be recorded.
TEST_F(PartialClosings, AMonthEndClosingIsCheckedInOrder) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    QDate data;
    // The exact message expected; when it is empty, the closing must be recorded with nothing
    // shown.
    QString refusal;  // empty: recorded
  } const cases[] = {
      {"before the previous closing", [this] { addEncerramento(5, "E", kFimMarco, kFimMarco); }, QDate(2024, 2, 29),
       "Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!"},
      {"the order is cost-closed", [this] { run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FECHAMENTO = '2024-03-01 00:00:00'"); },
       QDate(2024, 3, 31), "Operação não permitida! A Ordem de Produção >> 1 << está fechada."},
      {"the previous closing is not cost-closed", [this] { addEncerramento(5, "E", kFimFevereiro); }, QDate(2024, 3, 31),
       "Operação não permitida! O encerramento anterior não esta fechado."},
      {"not the month's last day", [] {}, QDate(2024, 3, 30),
       "Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!"},
      {"not released", [this] { run("UPDATE ZELTA_PCP.TABELA_PCP SET LIBERADO = 0"); }, QDate(2024, 3, 31),
       "Operação não permitida! A Ordem de Produção >> 1 não está Liberada."},
      {"this month already closed", [this] { addEncerramento(5, "E", kFimMarco, kFimMarco); }, QDate(2024, 3, 31),
       "Atenção! Encerramento já informado para esse mês!"},
      {"the order has production", [this] { addCaixa(1, 1, 201, 10); }, QDate(2024, 3, 31),
       "Atenção! Esta O.P. já possui produção!"},
      {"a weighing after the closing",
       [this] { addPesagem(31, 21, 10, QDateTime(QDate(2024, 4, 1), QTime(8, 0))); }, QDate(2024, 3, 31),
       "Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!"},
      {"recorded", [this] { addPesagem(31, 21, 10, QDateTime(QDate(2024, 3, 31), QTime(23, 0))); }, QDate(2024, 3, 31),
       ""},
  };
  // The cases share one database, so each iteration first removes closings, weighings and
  // production entries and restores a released, not cost-closed order. Otherwise one case's
  // obstacle would leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run("DELETE FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO");
    run("DELETE FROM ZELTA_PEC.PESAGEM_DESOSSA");
    run("DELETE FROM ZELTA_PCP.LOTE_ENTRADA");
    run("UPDATE ZELTA_PCP.TABELA_PCP SET LIBERADO = 1, DATA_FECHAMENTO = NULL");
    c.arrange();
    // Taken after arrange, because some cases add a closing of their own that must survive a
    // refusal.
    const int before = closings();
    openClosingLine();
    person.clear();
    // Runs when the closing page's button reaches the partial-closing host. guarded returns true
    // only when the call finished without a refusal, so it must match whether a refusal is
    // expected.
    partialClosingPerson = [&](scheduling::PartialClosingHost& host) {
      EXPECT_EQ(guarded([&] { host.inserirEncerramentoParcial("E", c.data); }), c.refusal.isEmpty());
    };
    whileClosing(1, [&](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); });
    if (!c.refusal.isEmpty()) {
      // Exactly one message is shown, and it is the refusal, so no earlier check fired first.
      EXPECT_EQ(person.shownTexts(), QStringList{c.refusal});
      EXPECT_EQ(closings(), before) << "nothing recorded";
      continue;
    }
    EXPECT_TRUE(person.shownTexts().isEmpty());
    // Only one closing can exist after the reset, so the first row read is the one just recorded.
    db::Query row(connection, "SELECT ID_TABELA_PCP_ENCERRAMENTO, TIPO_ENCERRAMENTO, DATA_ENCERRAMENTO, "
                              "USUARIO_ENCERRAMENTO FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO");
    row.exec();
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text("TIPO_ENCERRAMENTO"), "E");
    // The recorded case's weighing is at 23:00 on 31 March, yet the closing at 2024-03-31 00:00:00
    // accepts it. A weighing on 1 April is refused. The check therefore goes by day, not by the
    // exact time.
    EXPECT_EQ(row.text("DATA_ENCERRAMENTO"), "2024-03-31 00:00:00");
    EXPECT_EQ(row.text("USUARIO_ENCERRAMENTO"), "PLANEJADOR");
    // The recorded closing's id is written onto weighing 31.
    EXPECT_EQ(value("SELECT ID_TABELA_PCP_ENCERRAMENTO FROM ZELTA_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = 31"),
              row.value("ID_TABELA_PCP_ENCERRAMENTO"))
        << "the order's weighings are tied to it";
    EXPECT_EQ(column(1, "SITUACAO"), "A") << "the order stays open";
  }
}

// On such a line the final closing is the closing of production on the
// dialog's date: both or neither are recorded.
TEST_F(PartialClosings, TheFinalClosingComesWithTheClosingOfProduction) {
  // Each case asks for the final closing on its date, after a weighing at 10:00 on 14 March.
  struct Case {
    const char* name;
    QDate data;
    bool closed;
    QString refusal;
  } const cases[] = {
      {"a date before the last production", QDate(2024, 3, 13), false,
       "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> 14/03/2024"},
      {"on the last production's day", QDate(2024, 3, 14), true, ""},
  };
  // Added once, outside the loop: both cases need the same last production, and the loop never
  // deletes weighings.
  addPesagem(31, 21, 10, QDateTime(QDate(2024, 3, 14), QTime(10, 0)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopens the order and removes closings, so the refused case does not see the closing that
    // the accepted case wrote.
    run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'A', DATA_ENCERRAMENTO = NULL");
    run("DELETE FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO");
    openClosingLine();
    person.clear();
    // Answers yes to the confirmation that the closing of production asks for.
    person.answerYesNo(true);
    partialClosingPerson = [&](scheduling::PartialClosingHost& host) {
      guarded([&] { host.encerrarReabrirOP(c.data); });
      // Re-reads the host's closing list, so the record count reflects what encerrarReabrirOP
      // wrote.
      host.reabrirEncerramentos();
      EXPECT_EQ(host.Q_Encerramento().recordCount(), c.closed ? 1 : 0);
    };
    whileClosing(1, [&](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); });
    EXPECT_EQ(column(1, "SITUACAO"), c.closed ? "C" : "A");
    EXPECT_EQ(closings(), c.closed ? 1 : 0) << "no final closing on an open order";
    if (c.closed) {
      EXPECT_EQ(value("SELECT TIPO_ENCERRAMENTO FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO"), "F");
      // The order's closing date is the dialog's day at midnight (14 March 00:00), not the
      // weighing's 10:00.
      EXPECT_EQ(column(1, "DATA_ENCERRAMENTO").toString(), "2024-03-14 00:00:00");
    } else {
      // 13 March is a day before the last production on 14 March, so the refusal names that day as
      // 14/03/2024.
      EXPECT_EQ(person.lastText(), c.refusal);
    }
  }
}

// Each case selects one closing in the host's list and tries to delete it. Every case must be
// refused and leave the closing count unchanged.
TEST_F(PartialClosings, OnlyTheNewestOpenClosingIsDeleted) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    // Row 0 is the newest closing. In the first case row 1 is February's closing, older than
    // March's.
    int deleteRow;  // in the list, newest first
    QString refusal;
  } const cases[] = {
      {"an older closing", [this] { addEncerramento(5, "E", kFimFevereiro, kFimFevereiro); addEncerramento(6, "E", kFimMarco); },
       1, "Atenção! Já possui um encerramento posterior!"},
      {"cost-closed", [this] { addEncerramento(6, "E", kFimMarco, kFimMarco); }, 0,
       "Atenção! Esta O.P. já possui um fechamento parcial!"},
      {"its consumption finalised",
       [this] {
         addEncerramento(6, "E", kFimMarco);
         run("UPDATE ZELTA_PCP.TABELA_PCP_ENCERRAMENTO SET DATA_FINALIZACAO_CONSUMO = '2024-03-31 00:00:00'");
       },
       0, "Atenção! Já foi finalizado os Consumos de Insumos!"},
      {"the period's cost is closed",
       [this] {
         addEncerramento(6, "E", kFimFevereiro);
         run("INSERT INTO ZELTA_CST.INDUSTRIAL (ID_INDUSTRIAL, ID_UNIDADE, DATA, DATA_FECHAMENTO, USUARIO_FECHAMENTO) "
             "VALUES (1, 1, '2024-03-01 00:00:00', '2024-03-01 00:00:00', 'CUSTOS')");
       },
       0, "Atenção! O custo já foi fechado para este período!"},
      {"the order's consumption finalised",
       [this] {
         addEncerramento(6, "E", kFimMarco);
         run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FINALIZACAO_CONSUMO = '2024-03-31 00:00:00'");
       },
       0, "Atenção! Já foi fechado os Consumos de Insumos!"},
      {"a month-end closing of an order with production",
       [this] { addEncerramento(6, "E", kFimMarco); addCaixa(1, 1, 201, 10); }, 0, "Atenção! Esta O.P. já possui produção!"},
  };
  // Resets closings, the cost periods, production entries and the order's finalised consumption,
  // which the cases below set one by one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run("DELETE FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO");
    run("DELETE FROM ZELTA_CST.INDUSTRIAL");
    run("DELETE FROM ZELTA_PCP.LOTE_ENTRADA");
    run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FINALIZACAO_CONSUMO = NULL");
    c.arrange();
    const int before = closings();
    openClosingLine();
    person.clear();
    partialClosingPerson = [&](scheduling::PartialClosingHost& host) {
      // Moves the list's cursor to the closing to delete; excluirEncerramentoAtual acts on the
      // current row.
      host.Q_Encerramento().moveTo(c.deleteRow);
      EXPECT_FALSE(guarded([&] { host.excluirEncerramentoAtual(); }));
    };
    whileClosing(1, [&](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); });
    EXPECT_EQ(person.shownTexts(), QStringList{c.refusal});
    EXPECT_EQ(closings(), before);
  }
}

// Closing 6 owns an automatic input (1), a manual one (2) and weighing 31. Input 3 belongs to no
// closing.
TEST_F(PartialClosings, DeletingAClosingUndoesItsInputsAndWeighings) {
  addEncerramento(6, "E", kFimMarco);
  addInsumo(1, "A", 6);  // computed for the closing
  addInsumo(2, "M", 6);  // typed by hand
  addInsumo(3, "A", QVariant());
  addPesagem(31, 21, 10);
  run("UPDATE ZELTA_PEC.PESAGEM_DESOSSA SET ID_TABELA_PCP_ENCERRAMENTO = 6");
  openClosingLine();
  partialClosingPerson = [&](scheduling::PartialClosingHost& host) {
    EXPECT_TRUE(guarded([&] { host.excluirEncerramentoAtual(); })) << person.lastText().toStdString();
  };
  whileClosing(1, [&](detail::ClosingPage& p) { guarded([&] { p.b_EncerrarFechamentoClick(); }); });
  EXPECT_EQ(closings(), 0);
  // Expected "2:-,3:-": the automatic input of the closing is gone, the manual one stays but is
  // untied (COALESCE shows null as "-"), and input 3 is unchanged.
  EXPECT_EQ(value("SELECT GROUP_CONCAT(ID_ITEM_TABELA_PCP_INSUMO || ':' || COALESCE(ID_TABELA_PCP_ENCERRAMENTO, '-')) "
                  "FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO"),
            "2:-,3:-");
  EXPECT_TRUE(value("SELECT ID_TABELA_PCP_ENCERRAMENTO FROM ZELTA_PEC.PESAGEM_DESOSSA").isNull());
}

// A final ("F") closing can be deleted only while its date lies within the fixture's reactivation
// window around kDiaFechamento. Deleting it reopens the order to "A".
TEST_F(PartialClosings, DeletingTheFinalClosingReactivatesTheOrderOrNothing) {
  struct Case {
    const char* name;
    QDateTime encerramento;
    bool deleted;
  } const cases[] = {
      {"within the reactivation window", kDiaFechamento.addDays(-1), true},
      {"past it", kDiaFechamento.addDays(-31), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run("DELETE FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO");
    // Puts the order in the closed state ("C") on the case's date, matching the final closing
    // added next.
    run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'C', DATA_ENCERRAMENTO = :D", {{"D", c.encerramento}});
    addEncerramento(6, "F", c.encerramento);
    openClosingLine();
    person.clear();
    partialClosingPerson = [&](scheduling::PartialClosingHost& host) {
      EXPECT_EQ(guarded([&] { host.excluirEncerramentoAtual(); }), c.deleted);
    };
    whileClosing(1, [&](detail::ClosingPage& p) {
      guarded([&] { p.b_EncerrarFechamentoClick(); });
      // Checked inside the page as well, so the form's own row shows the reopened situation, not
      // just the database.
      EXPECT_EQ(p.form().MainTable()->text("SITUACAO"), c.deleted ? "A" : "C");
    });
    EXPECT_EQ(closings(), c.deleted ? 0 : 1);
    // When refused, both the closing and the closed situation remain.
    EXPECT_EQ(column(1, "SITUACAO"), c.deleted ? "A" : "C");
  }
}

}  // namespace
}  // namespace pcp::test
