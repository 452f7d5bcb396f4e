// A planner groups Friday's deboning orders under a mother order: family and
// day first, then the orders one by one; detaching gives one back. What is
// attached or detached stays so whatever the person does with the form, and
// never takes an order another planner moved meanwhile.

#include <gtest/gtest.h>

#include "MotherFixture.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "editors/mother/MotherPages.h"
#include "module/Refusal.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

using editors::mother::MotherOrderForm;
using editors::mother::MotherPages;

// A table of cases for layOutMotherPages. In every case the first flag is the opposite of
// `attached` and the last flag equals `etapas`. Type "M" sets only the third flag; every other
// type listed, empty included, sets only the second. For example, {true, "T", true} gives {false,
// true, false, true}.
TEST(MotherPagesRule, WhatMayChangeAndWhichPagesShow) {
  struct Case {
    bool attached;
    const char* tipo;
    bool etapas;
    MotherPages expected;
  };
  const Case cases[] = {
      {false, "D", false, {true, true, false, false}},
      {true, "D", false, {false, true, false, false}},
      {false, "D", true, {true, true, false, true}},
      {true, "M", false, {false, false, true, false}},
      {false, "M", true, {true, false, true, true}},
      {true, "T", true, {false, true, false, true}},
      {false, "", false, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    // Prints the failing case as attached, type and etapas, with the bools shown as 0 or 1.
    SCOPED_TRACE(testing::Message() << c.attached << c.tipo << c.etapas);
    EXPECT_EQ(editors::mother::layOutMotherPages(c.attached, QString::fromLatin1(c.tipo), c.etapas), c.expected);
  }
}

class MotherOrderTest : public MotherFixture {
 protected:
  // Every test below starts with the deboning line open and the mother form plugged into its
  // screen.
  MotherOrderTest() { openLine(); }
};

TEST_F(MotherOrderTest, AttachNeedsTheDayAndTheFamilyFirst) {
  struct Case {
    const char* name;
    std::function<void(MotherOrderForm&)> typed;
    const char* message;
  };
  // Each case fills one of the two required fields and leaves the other empty, so the attach stops
  // at the missing one with its own message.
  const Case cases[] = {
      {"no day", [](MotherOrderForm& f) { f.MainTable()->setFieldValue(QStringLiteral("ID_FAMILIA"), 1); },
       "É necessário informar a data de programação!"},
      {"no family",
       [](MotherOrderForm& f) { f.MainTable()->setFieldValue(QStringLiteral("DATA_PROGRAMACAO"), kSexta); },
       "É necessário informar a Família!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what earlier cases showed, so the comparison below sees only this case's message.
    person.clear();
    newMother([&](MotherOrderForm& f) {
      c.typed(f);
      f.btnAddOPClick();
      EXPECT_EQ(person.shown(), QList<ShownText>({{ShownText::Information, QString::fromUtf8(c.message)}}));
      EXPECT_TRUE(f.Q_OpRelacionadas().isEmpty());
    });
    // No order anywhere was given a mother, not just none on the form's list.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP_MAE IS NOT NULL")), 0);
    person.expectAllAnswersUsed();
  }
}

TEST_F(MotherOrderTest, ANewMotherIsStoredBeforeItsFirstOrderAndKeepsItWhenTheFormIsCancelled) {
  QVariant mae;
  QStringList offered;
  newMother([&](MotherOrderForm& f) {
    EXPECT_TRUE(f.pages().headerEditable);
    chooseFamilyAndDay(f, 100, kSexta);
    // The new mother's id is read before anything is attached. The checks below show that the
    // mother row is stored under this id by the first attach.
    mae = f.MainTable()->fieldValue(QStringLiteral("ID_TABELA_PCP_MAE"));
    // Queued before the click: the search opens inside btnAddOPClick, picks order 701, and
    // collects into `offered` every code it listed.
    answerSearch(701, &offered);
    f.btnAddOPClick();

    // Only Friday's orders of the family, line and company, none in a mother.
    offered.sort();
    // 703 is of another family and 704 of another day, so only 700 to 702 are offered.
    EXPECT_EQ(offered, QStringList({"700", "701", "702"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP_MAE WHERE ID_TABELA_PCP_MAE = :ID"),
                    {{"ID", mae}}),
              1);
    EXPECT_EQ(motherOf(701), mae);
    EXPECT_EQ(f.Q_OpRelacionadas().recordCount(), 1);
    EXPECT_FALSE(f.pages().headerEditable);  // family and day now belong to the orders
    EXPECT_TRUE(f.MainTable()->isEditing());
    // The person leaves without saving.
  });
  // The form was left without saving, yet the attach is still stored and no transaction is left
  // open.
  EXPECT_EQ(motherOf(701), mae);
  EXPECT_FALSE(connection.inTransaction());

  // The mother's group on the screen holds the order.
  screen->AtualizaGrid();
  ASSERT_GE(rowOf(mae.toLongLong(), true), 0);
  EXPECT_EQ(screen->MainTable().value(rowOf(701), QStringLiteral("ID_TABELA_PCP_MAE")), mae);
  person.expectAllAnswersUsed();
}

TEST_F(MotherOrderTest, DetachingConfirmedLeavesTheMotherAndStaysDetachedWhenTheFormIsCancelled) {
  // Mother 50 holds orders 700 and 702. On the form, row 0 is 700, as the checks below confirm.
  addMother(50, kLinhaDesossa, kSexta);
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 50 WHERE ID_TABELA_PCP IN (700, 702)"));
  showLine(kLinhaDesossa);
  editMother(50, [&](MotherOrderForm& f) {
    EXPECT_EQ(f.Q_OpRelacionadas().recordCount(), 2);
    EXPECT_FALSE(f.pages().headerEditable);
    f.Q_OpRelacionadas().moveTo(0);

    // Answering no leaves the order attached.
    person.answerYesNo(false);
    f.btnExcluiOPClick();
    EXPECT_EQ(motherOf(700), 50);

    person.answerYesNo(true);
    f.btnExcluiOPClick();
    EXPECT_TRUE(motherOf(700).isNull());
    EXPECT_EQ(f.Q_OpRelacionadas().recordCount(), 1);

    // After 700 is detached the current row falls on 702, the only one left.
    person.answerYesNo(true);
    f.btnExcluiOPClick();
    EXPECT_TRUE(f.Q_OpRelacionadas().isEmpty());
    EXPECT_TRUE(f.pages().headerEditable);  // the last one gone: family and day free again

    // The question is still asked on an empty list, which is why four confirmations are counted
    // below.
    person.answerYesNo(true);  // confirming with an empty list changes nothing
    f.btnExcluiOPClick();
  });
  EXPECT_TRUE(motherOf(700).isNull());
  EXPECT_TRUE(motherOf(702).isNull());
  EXPECT_EQ(person.shownTexts().count(QStringLiteral("Deseja excluir o registro selecionado?")), 4);
  person.expectAllAnswersUsed();
}

TEST_F(MotherOrderTest, AnOrderAnotherPlannerAttachedMeanwhileIsNotTaken) {
  addMother(50, kLinhaDesossa, kSexta);
  addMother(51, kLinhaDesossa, kSexta);
  showLine(kLinhaDesossa);
  const db::Connection outro = secondPlanner();
  editMother(50, [&](MotherOrderForm& f) {
    // The third argument runs while the search is open, so the other planner's change lands
    // between listing the orders and attaching the one picked.
    answerSearch(701, nullptr, [&] {
      db::Query::execute(outro, QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 51 "
                                               "WHERE ID_TABELA_PCP = 701"));
    });
    f.btnAddOPClick();
    EXPECT_EQ(person.lastText(), QStringLiteral("Registro alterado ou excluído por outro usuário."));
    EXPECT_EQ(person.shown().last().kind, ShownText::Warning);
    // After the refusal the list is read again and shows nothing, because 701 now belongs to
    // mother 51.
    EXPECT_TRUE(f.Q_OpRelacionadas().isEmpty());  // read again: nothing of this mother
  });
  EXPECT_EQ(motherOf(701), 51);
  person.expectAllAnswersUsed();
}

TEST_F(MotherOrderTest, AnOrderAnotherPlannerMovedMeanwhileStaysWithItsNewMother) {
  addMother(50, kLinhaDesossa, kSexta);
  addMother(51, kLinhaDesossa, kSexta);
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 50 WHERE ID_TABELA_PCP = 700"));
  showLine(kLinhaDesossa);
  const db::Connection outro = secondPlanner();
  editMother(50, [&](MotherOrderForm& f) {
    // The other planner moves 700 after the form has read it. The detach then throws
    // StaleRowError, with no update pending and no transaction open.
    db::Query::execute(outro, QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 51 "
                                             "WHERE ID_TABELA_PCP = 700"));
    person.answerYesNo(true);
    EXPECT_THROW(f.btnExcluiOPClick(), db::StaleRowError);
    EXPECT_FALSE(f.Q_OpRelacionadas().updatesPending());
  });
  EXPECT_EQ(motherOf(700), 51);
  EXPECT_FALSE(connection.inTransaction());
  person.expectAllAnswersUsed();
}

TEST_F(MotherOrderTest, ADeboningMotherTakesOnlyDeboningFamilies) {
  struct Case {
    qlonglong codigo;
    QVariant idFamilia;  // invalid: refused
  };
  // Family 100 maps to id 1 and 200 to id 2, both of type D. 300 is of type M and 999 does not
  // exist, so both are refused.
  const Case cases[] = {{100, 1}, {200, 2}, {300, QVariant()}, {999, QVariant()}};
  newMother([&](MotherOrderForm& f) {
    db::Dataset& mae = *f.MainTable();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.codigo);
      person.clear();
      mae.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), c.codigo);
      if (c.idFamilia.isValid()) {
        f.edtFamiliaExit();
        EXPECT_EQ(mae.fieldValue(QStringLiteral("ID_FAMILIA")), c.idFamilia);
        EXPECT_TRUE(person.shown().isEmpty());
      } else {
        // Besides throwing, a refusal clears the code, id and description and returns focus to the
        // family edit.
        EXPECT_THROW(f.edtFamiliaExit(), module::Refusal);
        EXPECT_EQ(person.shown(), QList<ShownText>({{ShownText::Warning,
                                                     "Atenção! Família de rendimento não cadastrada no Sistema!"}}));
        EXPECT_TRUE(mae.isNull(QStringLiteral("CODIGO_FAMILIA")));
        EXPECT_TRUE(mae.isNull(QStringLiteral("ID_FAMILIA")));
        EXPECT_TRUE(mae.isNull(QStringLiteral("DESCRICAO_FAMILIA")));
        EXPECT_EQ(f.focusedControl(), QStringLiteral("edtFamilia"));
      }
    }
    // The family search offers the deboning families, its type a bound value.
    QStringList offered;
    answerSearch(200, &offered);
    f.b_familiaClick();
    offered.sort();
    // 300 is of type M, so only the two D families are offered.
    EXPECT_EQ(offered, QStringList({"100", "200"}));
    EXPECT_EQ(mae.fieldValue(QStringLiteral("DESCRICAO_FAMILIA")), QStringLiteral("Dianteiro"));
  });
  person.expectAllAnswersUsed();
}

// Families without a process type included: only deboning and offal mothers
// look at the family's type.
TEST_F(MotherOrderTest, AMotherOfAnotherKindOfLineTakesEveryFamily) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO) VALUES (4, 400, 'Sem tipo')"));
  // Order 800 sits on a line of another company, giving a mother whose line is not of the deboning
  // kind.
  addOrder(OrderRow::of(800).comLinha(kLinhaOutraEmpresa).comProgramacao(kSexta));
  showLine(kLinhaOutraEmpresa);
  newMother([&](MotherOrderForm& f) {
    db::Dataset& mae = *f.MainTable();
    for (qlonglong codigo : {100, 300, 400}) {
      mae.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), codigo);
      f.edtFamiliaExit();
      EXPECT_FALSE(mae.isNull(QStringLiteral("ID_FAMILIA"))) << codigo;
    }
    // Code 0 matches no family. The id stays null and nothing is shown, as the check after the
    // form confirms.
    mae.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), 0);
    f.edtFamiliaExit();
    EXPECT_TRUE(mae.isNull(QStringLiteral("ID_FAMILIA")));
  });
  EXPECT_TRUE(person.shown().isEmpty());
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

// Whichever statement of a detach's write fails (its BEGIN, UPDATE or
// COMMIT), the order stays attached with nothing pending and no transaction
// stays open.
TEST_F(MotherOrderTest, ADetachFailingAtAnyStatementLeavesNoHalfWork) {
  addMother(50, kLinhaDesossa, kSexta);
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 50 WHERE ID_TABELA_PCP = 700"));
  showLine(kLinhaDesossa);
  editMother(50, [&](MotherOrderForm& f) {
    // The first lambda prepares each run, the second is the write under test, and the third checks
    // the state after each failing statement. The count returned must cover at least the three
    // statements named above.
    const int statements = sweepStatementFaults(
        connection,
        [&] {
          // Each run starts from 700 attached again, the list read again on its row and a yes
          // queued, because a run that failed may have changed what the form holds.
          run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 50 WHERE ID_TABELA_PCP = 700"));
          f.Q_OpRelacionadas().refresh();
          f.Q_OpRelacionadas().moveTo(0);
          person.answerYesNo(true);
        },
        [&] { f.btnExcluiOPClick(); },
        [&](int statement, const QString& failedSql) {
          SCOPED_TRACE(testing::Message() << "statement " << statement << ": " << failedSql.toStdString());
          EXPECT_FALSE(connection.inTransaction());
          EXPECT_FALSE(f.Q_OpRelacionadas().updatesPending());
          EXPECT_EQ(motherOf(700), 50);
        });
    EXPECT_GE(statements, 3);
  });
  person.expectAllAnswersUsed();
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

// The same for an attach: a failing write leaves the order without mother.
TEST_F(MotherOrderTest, AnAttachFailingAtAnyStatementLeavesTheOrderFree) {
  addMother(50, kLinhaDesossa, kSexta);
  showLine(kLinhaDesossa);
  editMother(50, [&](MotherOrderForm& f) {
    // True while a queued search answer has not been taken. A run that failed before the search
    // opened leaves its answer queued for the next run.
    bool answerWaiting = false;  // a run that failed before the search opened left it
    const int statements = sweepStatementFaults(
        connection,
        [&] {
          run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = NULL WHERE ID_TABELA_PCP = 702"));
          // Queues a new answer only when none is waiting. The callback clears the flag once the
          // search takes the answer, so each run has exactly one answer queued.
          if (!answerWaiting) answerSearch(702, nullptr, [&] { answerWaiting = false; });
          answerWaiting = true;
        },
        [&] { f.btnAddOPClick(); },
        [&](int statement, const QString& failedSql) {
          SCOPED_TRACE(testing::Message() << "statement " << statement << ": " << failedSql.toStdString());
          EXPECT_FALSE(connection.inTransaction());
          EXPECT_TRUE(motherOf(702).isNull());
        });
    EXPECT_GE(statements, 3);
    // One more click uses up the answer left queued, so expectAllAnswersUsed passes.
    if (answerWaiting) f.btnAddOPClick();  // the last run stopped before its search: the person picks now
  });
  person.expectAllAnswersUsed();
}

}  // namespace
}  // namespace pcp::test
