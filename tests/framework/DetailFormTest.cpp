// The detail template: entry operations, the save with its transaction, the
// close question and the read-only state.

#include <gtest/gtest.h>

#include "BrowseFixture.h"
#include "DetailTestForm.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "module/Refusal.h"
#include "support/ScriptedInteraction.h"

namespace pcp::framework {
namespace {

using test::FormsDb;
using ui::Answer;

// Each test gets a fresh database with one row (ID 1, NOME "Alfa", 10.0) and an open form dataset.
// The members are declared in the order db, person, form, so person is constructed before
// form(person) uses it.
class DetailFormTest : public ::testing::Test {
 protected:
  DetailFormTest() : form(person) {
    table = db.formDataset();
    db.addRow(1, QStringLiteral("Alfa"), 10.0);
    table->open();
  }

  // The person's part of one modal display.
  void whileShown(std::function<void(test::DetailTestForm&)> steps) {
    // Queues the person's part of the next modal display. The steps run while the form is shown,
    // and the display's result is whether the form asked to close.
    person.answerModal([this, steps](ui::ModalForm&) {
      steps(form);
      return form.closeRequested();
    });
  }

  // Writes straight into the dataset's current row, as an editor would, so the form sees a changed
  // row.
  void set(const char* field, const QVariant& value) { table->setFieldValue(QLatin1String(field), value); }

  FormsDb db;
  test::ScriptedInteraction person;
  test::DetailTestForm form;
  std::unique_ptr<db::Dataset> table;
};

TEST_F(DetailFormTest, NewRecordIsSavedAndCommitted) {
  whileShown([this](auto& f) {
    EXPECT_EQ(f.mode(), DetailMode::Insert);
    set("ID", 2);
    set("NOME", QStringLiteral("Beta"));
    EXPECT_TRUE(f.B_GravaClick());
  });
  // NovoRegistro returns true because the display closed after a save. The row is then committed,
  // no updates wait and no transaction is left open.
  EXPECT_TRUE(form.NovoRegistro(*table));
  EXPECT_EQ(db.nomeOf(2), QStringLiteral("Beta"));
  EXPECT_FALSE(table->updatesPending());
  EXPECT_FALSE(db.connection().inTransaction());
  EXPECT_EQ(form.shows, 1);
}

TEST_F(DetailFormTest, FailedSaveRollsBackAndLeavesTheRowInEdit) {
  // The first commit throws and the second goes through, so a single display sees both the failure
  // and a successful retry.
  int failures = 1;
  form.OnCommit = [&](bool) {
    if (failures-- > 0) throw db::DbError(QStringLiteral("falha no commit"));
  };
  whileShown([this](auto& f) {
    set("ID", 2);
    set("NOME", QStringLiteral("Beta"));
    EXPECT_THROW(f.B_GravaClick(), db::DbError);
    // The insert the save applied was rolled back; the row waits, still edited.
    EXPECT_EQ(db.rowCount(), 1);
    EXPECT_FALSE(db.connection().inTransaction());
    EXPECT_TRUE(table->isEditing());
    EXPECT_TRUE(table->updatesPending());
    EXPECT_FALSE(f.closeRequested());
    EXPECT_TRUE(f.B_GravaClick());
  });
  EXPECT_TRUE(form.NovoRegistro(*table));
  EXPECT_EQ(db.rowCount(), 2);
}

TEST_F(DetailFormTest, RowTheDatabaseRefusesCanBeCorrectedAndSaved) {
  whileShown([this](auto& f) {
    set("ID", 3);
    // Without NOME the database refuses the row. The row stays in edit, so the person can fill
    // NOME and save.
    EXPECT_THROW(f.Grava(), db::DbError);  // NOME is required by the table
    EXPECT_TRUE(table->isEditing());
    set("NOME", QStringLiteral("Gama"));
    f.B_GravaClick();
  });
  form.NovoRegistro(*table);
  EXPECT_EQ(db.nomeOf(3), QStringLiteral("Gama"));
}

TEST_F(DetailFormTest, SaveInsideOuterTransactionLeavesItOpenAndIntact) {
  // A transaction is already open on the connection, and the save must neither commit it nor end
  // it. The marker insert shows whether a later failing save rolls back more than its own work.
  db::TransactionScope outer(db.connection());
  db::Query::execute(db.connection(), QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_MARCA (TEXTO) VALUES ('antes')"));
  whileShown([this](auto& f) {
    set("NOME", QStringLiteral("Alterado"));
    f.B_GravaClick();
  });
  form.AlteraRegistro(*table);
  EXPECT_TRUE(db.connection().inTransaction());

  // A failing save inside it undoes only its own work.
  form.OnCommit = [](bool) { throw db::DbError(QStringLiteral("falha")); };
  // The close question after the failed save is answered No, so the changed row is dropped and the
  // display can close.
  person.answerYesNoCancel(Answer::No);
  whileShown([this](auto& f) {
    set("NOME", QStringLiteral("Descartado"));
    EXPECT_THROW(f.Grava(), db::DbError);
    EXPECT_TRUE(f.FormCloseQuery());
    f.B_SairClick();
  });
  form.AlteraRegistro(*table);

  EXPECT_TRUE(db.connection().inTransaction());
  // The marker row is still there (count 1) and the first save's "Alterado" is kept. The failed
  // save undid only its own work.
  EXPECT_EQ(db::Query::scalar(db.connection(), QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TESTE_MARCA")).toInt(), 1);
  EXPECT_EQ(db.nomeOf(1), QStringLiteral("Alterado"));
  // Rolling the outer transaction back also removes the first save, so that save was part of it
  // and was not committed on its own.
  outer.rollback();
  EXPECT_EQ(db.nomeOf(1), QStringLiteral("Alfa"));  // the caller's rollback still covers the save
}

// One close-question scenario: whether NOME is changed, the scripted answer, whether the commit
// fails, whether FormCloseQuery should allow closing, and the NOME expected afterwards in both the
// database and the dataset.
struct CloseCase {
  const char* name;
  bool change;
  std::optional<Answer> answer;  // none: no question expected
  bool failingSave;
  bool closes;
  QString nomeAfter;  // in the database
};

class DetailCloseQuestion : public DetailFormTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DetailCloseQuestion, AsksOnlyAboutChangedRows) {
  const CloseCase& c = GetParam();
  // With a failing commit, the answer Yes makes FormCloseQuery throw DbError, and the catch below
  // counts that as not closing.
  if (c.failingSave) form.OnCommit = [](bool) { throw db::DbError(QStringLiteral("falha")); };
  if (c.answer) person.answerYesNoCancel(*c.answer);
  bool closes = false;
  whileShown([&](auto& f) {
    if (c.change) set("NOME", QStringLiteral("Mudado"));
    try {
      closes = f.FormCloseQuery();
    } catch (const db::DbError&) {
      closes = false;
    }
    // When closing is refused, the row must still be in edit, so nothing was dropped before the
    // person decides.
    if (!closes) {
      EXPECT_TRUE(table->isEditing());
    }
    // B_SairClick is called in every case, including Cancel and the failed save.
    f.B_SairClick();
  });
  form.AlteraRegistro(*table);

  EXPECT_EQ(closes, c.closes);
  // Exactly one question appears when an answer is scripted and none otherwise, so the Unchanged
  // case proves an untouched row is never asked about.
  EXPECT_EQ(person.shown().size(), c.answer ? qsizetype(1) : qsizetype(0));
  if (c.answer) {
    EXPECT_EQ(person.shown().first().text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
  }
  EXPECT_EQ(db.nomeOf(1).toString(), c.nomeAfter);
  // What the display did not save is given up, also after a failed save.
  EXPECT_FALSE(table->isEditing());
  EXPECT_FALSE(table->updatesPending());
  EXPECT_EQ(table->text(QStringLiteral("NOME")), c.nomeAfter);
}

// In YesFailing, Yes starts a save whose commit throws, so closing is refused and the database
// keeps "Alfa".
INSTANTIATE_TEST_SUITE_P(
    Cases, DetailCloseQuestion,
    ::testing::Values(CloseCase{"Unchanged", false, std::nullopt, false, true, QStringLiteral("Alfa")},
                      CloseCase{"Cancel", true, Answer::Cancel, false, false, QStringLiteral("Alfa")},
                      CloseCase{"No", true, Answer::No, false, true, QStringLiteral("Alfa")},
                      CloseCase{"Yes", true, Answer::Yes, false, true, QStringLiteral("Mudado")},
                      CloseCase{"YesFailing", true, Answer::Yes, true, false, QStringLiteral("Alfa")}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh Novo row that nobody typed into closes without any question.
TEST_F(DetailFormTest, NewRecordLeftEmptyClosesWithoutQuestion) {
  whileShown([](auto& f) { EXPECT_TRUE(f.FormCloseQuery()); });
  form.NovoRegistro(*table);
  EXPECT_TRUE(person.shown().isEmpty());
  EXPECT_EQ(table->recordCount(), 1);  // the new row was given up
}

TEST_F(DetailFormTest, WithoutUpdatePermissionTheRowIsReadOnly) {
  // With this setting the row opens read-only. B_GravaClick and B_NovoClick quietly return false,
  // a direct Grava throws Refusal, and closing asks nothing.
  db.setPermissions(0, 1, 0);
  whileShown([this](auto& f) {
    EXPECT_TRUE(f.isReadOnly());
    EXPECT_FALSE(table->isEditing());
    EXPECT_FALSE(f.isCommandEnabled(DetailCommand::Grava));
    EXPECT_FALSE(f.B_GravaClick());
    EXPECT_FALSE(f.B_NovoClick());
    EXPECT_THROW(f.Grava(), module::Refusal);
    EXPECT_TRUE(f.FormCloseQuery());
  });
  // AlteraRegistro returns false because nothing was saved.
  EXPECT_FALSE(form.AlteraRegistro(*table));
  EXPECT_TRUE(person.shown().isEmpty());

  // A new record afterwards is editable again.
  db.setPermissions(0, 0, 0);
  whileShown([](auto& f) { EXPECT_FALSE(f.isReadOnly()); });
  form.NovoRegistro(*table);
}

TEST_F(DetailFormTest, ConsultaShowsTheRowWithoutEdit) {
  whileShown([this](auto& f) {
    EXPECT_TRUE(f.isReadOnly());
    EXPECT_FALSE(table->isEditing());
    EXPECT_FALSE(f.isCommandEnabled(DetailCommand::Novo));
  });
  form.ConsultaRegistro(*table);
  // After a ConsultaRegistro display ends, the form's mode is back at Closed.
  EXPECT_EQ(form.mode(), DetailMode::Closed);
}

TEST_F(DetailFormTest, SaveAndNewHonoursTheInsertPermission) {
  whileShown([this](auto& f) {
    set("NOME", QStringLiteral("Alterado"));
    // B_NovoClick first saves the changed row, then puts both the form and the dataset into Insert
    // within the same display, and FormShow runs a second time.
    EXPECT_TRUE(f.B_NovoClick());
    EXPECT_EQ(f.mode(), DetailMode::Insert);
    EXPECT_EQ(table->state(), db::DatasetState::Insert);
  });
  form.AlteraRegistro(*table);
  EXPECT_EQ(db.nomeOf(1), QStringLiteral("Alterado"));
  EXPECT_EQ(form.shows, 2);  // prepared again for the next row

  // With this setting B_NovoClick refuses inside the display, and NovoRegistro returns false
  // without opening any display.
  db.setPermissions(1, 0, 0);
  whileShown([](auto& f) { EXPECT_FALSE(f.B_NovoClick()); });
  form.AlteraRegistro(*table);
  EXPECT_FALSE(form.NovoRegistro(*table));
  EXPECT_EQ(person.modalFormsOpened().size(), 2);  // the refused new record showed nothing
}

TEST_F(DetailFormTest, DeleteAsksOrTakesTheGivenAnswer) {
  db.addRow(2, QStringLiteral("Beta"));
  table->reopen();
  // Without an answer passed in, ExcluiRegistro asks, and the scripted No keeps the row. With an
  // answer given, that answer decides: No keeps both rows, Yes deletes one row and commits.
  person.answerYesNo(false);
  EXPECT_FALSE(form.ExcluiRegistro(*table));
  EXPECT_EQ(person.lastText(), QStringLiteral("Deseja excluir registro?"));
  EXPECT_FALSE(form.ExcluiRegistro(*table, false, Answer::No));
  EXPECT_EQ(db.rowCount(), 2);

  EXPECT_TRUE(form.ExcluiRegistro(*table, false, Answer::Yes));
  EXPECT_EQ(db.rowCount(), 1);
  EXPECT_FALSE(table->updatesPending());

  // With this setting the delete is refused even when Yes is passed.
  db.setPermissions(0, 0, 1);
  EXPECT_FALSE(form.ExcluiRegistro(*table, false, Answer::Yes));
  EXPECT_EQ(db.rowCount(), 1);
}

TEST_F(DetailFormTest, FailedDeleteRollsBackAndKeepsTheRow) {
  // The bool tells the hook whether the commit follows a delete; only that commit fails here.
  form.OnCommit = [](bool deleting) {
    if (deleting) throw db::DbError(QStringLiteral("falha"));
  };
  // The delete is rolled back, and the dataset gets its row back with nothing pending.
  EXPECT_THROW(form.ExcluiRegistro(*table, false, Answer::Yes), db::DbError);
  EXPECT_EQ(db.rowCount(), 1);
  EXPECT_EQ(table->recordCount(), 1);
  EXPECT_FALSE(table->updatesPending());
}

TEST_F(DetailFormTest, FieldCheckStopsTheSave) {
  // pendingField makes the form write a pending edit to NOME before each save, which runs
  // FieldExit on NOME. refuseField makes that check throw Refusal.
  form.pendingField = QStringLiteral("NOME");
  form.refuseField = QStringLiteral("NOME");
  whileShown([this](auto& f) {
    set("NOME", QStringLiteral("Recusado"));
    EXPECT_THROW(f.B_GravaClick(), module::Refusal);
    EXPECT_FALSE(f.closeRequested());
    f.refuseField.clear();
    EXPECT_TRUE(f.B_GravaClick());
  });
  form.AlteraRegistro(*table);
  // FieldExit ran once per save attempt, so both the refused attempt and the successful one
  // recorded NOME.
  EXPECT_EQ(form.exitChecks, QStringList({QStringLiteral("NOME"), QStringLiteral("NOME")}));
  EXPECT_EQ(db.nomeOf(1), QStringLiteral("Recusado"));
}

}  // namespace
}  // namespace pcp::framework
