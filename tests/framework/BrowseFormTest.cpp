// The browse template: enabling from the permissions and the current row,
// commands that check their own enabling, title ordering and the
// remembered filter criteria.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "BrowseFixture.h"
#include "db/DbError.h"
#include "db/SqliteHandle.h"
#include "framework/browse/BrowseForm.h"
#include "support/ScriptedInteraction.h"

namespace pcp::framework {
namespace {

using test::FormsDb;

// A screen that counts what reached its handlers.
class CountingBrowse : public BrowseForm {
 public:
  using BrowseForm::BrowseForm;
  // Counts only calls that reached the handlers, which lets the tests tell a refused click from an
  // accepted one.
  int novo = 0, altera = 0, exclui = 0;

 protected:
  void onNovo() override { ++novo; }
  void onAltera() override { ++altera; }
  void onExclui() override { ++exclui; }
};

class BrowseFormTest : public ::testing::Test {
 protected:
  // MainTable is declared over TESTE_FORM before any test calls FormShow.
  BrowseFormTest() : form(db.connection(), person) { db.declareFormDataset(form.MainTable()); }

  FormsDb db;
  test::ScriptedInteraction person;
  CountingBrowse form;
};

// Runs 2 × 3 × 3 × 3 = 54 cases. The single row is added once, before the second pass. The table
// is closed each time so that FormShow reopens it and reads the new permissions. Null permission
// answers behave like 0.
TEST_F(BrowseFormTest, EnablingFollowsPermissionsAndCurrentRow) {
  const std::optional<int> answers[] = {0, 1, std::nullopt};
  for (bool withRows : {false, true}) {
    if (withRows) db.addRow(1, QStringLiteral("Alfa"));
    for (auto noInsert : answers) {
      for (auto noUpdate : answers) {
        for (auto noDelete : answers) {
          SCOPED_TRACE(testing::Message() << "rows " << withRows << " NO_INSERT " << noInsert.value_or(-1)
                                          << " NO_UPDATE " << noUpdate.value_or(-1) << " NO_DELETE "
                                          << noDelete.value_or(-1));
          db.setPermissions(noInsert, noUpdate, noDelete);
          form.MainTable().close();
          form.FormShow();
          // NO_Update never disables anything here: the detail form shows the row read-only.
          EXPECT_EQ(form.isCommandEnabled(BrowseCommand::Novo), noInsert != 1);
          EXPECT_EQ(form.isCommandEnabled(BrowseCommand::Altera), withRows);
          EXPECT_EQ(form.isCommandEnabled(BrowseCommand::Exclui), withRows && noDelete != 1);
          EXPECT_EQ(form.isCommandEnabled(BrowseCommand::Print), withRows);
          EXPECT_TRUE(form.isCommandEnabled(BrowseCommand::Filtro));
          EXPECT_TRUE(form.isCommandEnabled(BrowseCommand::Sair));
        }
      }
    }
  }
}

// Permissions: no insert, update allowed, no delete.
TEST_F(BrowseFormTest, CommandsRefuseWhatTheirEnablingForbids) {
  db.setPermissions(1, 0, 1);
  form.FormShow();
  // Empty: nothing to edit or delete, and no insert permission.
  EXPECT_FALSE(form.B_NovoClick());
  EXPECT_FALSE(form.B_AlteraClick());
  EXPECT_FALSE(form.B_ExcluiClick());

  db.addRow(1, QStringLiteral("Alfa"));
  // Reopening makes the new row visible; the permissions are the ones read at the last show.
  form.MainTable().reopen();
  EXPECT_TRUE(form.B_AlteraClick());
  EXPECT_FALSE(form.B_ExcluiClick());  // NO_DELETE, even with a row and a double click or shortcut

  // Permissions read anew at the next show.
  db.setPermissions(0, 0, 0);
  form.FormShow();
  EXPECT_TRUE(form.B_NovoClick());
  EXPECT_TRUE(form.B_ExcluiClick());
  EXPECT_EQ(form.novo, 1);
  EXPECT_EQ(form.altera, 1);
  EXPECT_EQ(form.exclui, 1);
}

// Enabling is recomputed after post and remove without another FormShow.
TEST_F(BrowseFormTest, EnablingFollowsPostAndDelete) {
  form.FormShow();
  EXPECT_FALSE(form.isCommandEnabled(BrowseCommand::Altera));
  form.MainTable().append();
  form.MainTable().setFieldValue(QStringLiteral("ID"), 7);
  form.MainTable().setFieldValue(QStringLiteral("NOME"), QStringLiteral("Sete"));
  form.MainTable().post();
  EXPECT_TRUE(form.isCommandEnabled(BrowseCommand::Altera));
  EXPECT_TRUE(form.isCommandEnabled(BrowseCommand::Print));
  form.MainTable().remove();
  EXPECT_FALSE(form.isCommandEnabled(BrowseCommand::Exclui));
}

// Exclui stays enabled while hidden, but its click returns false and the handler is never reached.
TEST_F(BrowseFormTest, HiddenCommandKeepsItsStateAndDoesNotRun) {
  db.addRow(1, QStringLiteral("Alfa"));
  form.FormShow();
  form.setCommandVisible(BrowseCommand::Exclui, false);
  db.setPermissions(0, 0, 1);
  form.FormShow();
  EXPECT_TRUE(form.isCommandEnabled(BrowseCommand::Exclui));
  EXPECT_FALSE(form.B_ExcluiClick());
  EXPECT_EQ(form.exclui, 0);
}

// A second click on the same title reverses the order, so Gama comes first. The old ORDER BY is
// replaced, not stacked. Clicking a different title starts again ascending, putting ID 1 first.
TEST_F(BrowseFormTest, TitleClickOrdersAndAlternates) {
  db.addRow(1, QStringLiteral("Beta"));
  db.addRow(2, QStringLiteral("Alfa"));
  db.addRow(3, QStringLiteral("Gama"));
  form.FormShow();

  form.CliqueTitulo(QStringLiteral("NOME"));
  EXPECT_EQ(form.MainTable().text(QStringLiteral("NOME")), QStringLiteral("Alfa"));
  form.CliqueTitulo(QStringLiteral("NOME"));
  EXPECT_EQ(form.MainTable().text(QStringLiteral("NOME")), QStringLiteral("Gama"));
  EXPECT_EQ(form.MainTable().sql().count(QStringLiteral("ORDER BY \"")), 1);
  form.CliqueTitulo(QStringLiteral("ID"));
  EXPECT_EQ(form.MainTable().integer(QStringLiteral("ID")), 1);
  EXPECT_EQ(form.sortOrder(), SortOrder::Ascending);
}

// A name that is not one of the dataset's fields throws before the SQL is touched.
TEST_F(BrowseFormTest, TitleClickAcceptsOnlyTheDatasetsOwnFields) {
  db.addRow(1, QStringLiteral("Alfa"));
  form.FormShow();
  const QString before = form.MainTable().sql();
  EXPECT_THROW(form.CliqueTitulo(QStringLiteral("NOME\" DESC; DROP TABLE X --")), db::DatasetError);
  EXPECT_EQ(form.MainTable().sql(), before);
}

// Fails the statement that evaluates it while armed, once.
int failuresLeft = 0;
// Registered as SQLite function TESTE_FALHA. While failuresLeft is positive it fails the statement
// once and counts down; otherwise it returns its argument, so TESTE_FALHA(NOME) reads as NOME.
void failOnce(sqlite3_context* context, int, sqlite3_value** argv) {
  if (failuresLeft > 0) {
    --failuresLeft;
    sqlite3_result_error(context, "falha provocada", -1);
    return;
  }
  sqlite3_result_value(context, argv[0]);
}

// The reorder by ID descending fails once. The previous ORDER BY on NOME, the open dataset, its
// first row Alfa and the order field must all come back.
TEST_F(BrowseFormTest, FailedReorderRestoresThePreviousOrder) {
  sqlite3_create_function_v2(db::sqliteHandle(form.connection().database()), "TESTE_FALHA", 1, SQLITE_UTF8, nullptr,
                             failOnce, nullptr, nullptr, nullptr);
  db.addRow(1, QStringLiteral("Beta"));
  db.addRow(2, QStringLiteral("Alfa"));
  form.MainTable().setSql(QStringLiteral("SELECT ID, TESTE_FALHA(NOME) NOME, VALOR, DATA FROM ZELTA_PCP.TESTE_FORM"));
  form.FormShow();
  form.CliqueTitulo(QStringLiteral("NOME"));
  const QString ordered = form.MainTable().sql();

  failuresLeft = 1;
  EXPECT_THROW(form.CliqueTitulo(QStringLiteral("ID"), SortOrder::Descending), db::DbError);
  EXPECT_EQ(form.MainTable().sql(), ordered);
  ASSERT_TRUE(form.MainTable().isOpen());
  EXPECT_EQ(form.MainTable().text(QStringLiteral("NOME")), QStringLiteral("Alfa"));
  EXPECT_EQ(form.orderField(), QStringLiteral("NOME"));
}

TEST_F(BrowseFormTest, ConfirmedCriteriaAreRememberedUntilClose) {
  form.FormShow();
  const QList<Criterio> confirmed{{QString(), QStringLiteral("NOME"), operador::kIgual, QStringLiteral("Alfa"), {}}};
  QList<Criterio> offered;
  bool confirm = true;
  // The runner records the criteria offered to it. When confirming, it replaces them with
  // `confirmed` and returns true.
  form.setFilterRunner([&](db::Dataset&, QList<Criterio>& criteria) {
    offered = criteria;
    if (confirm) criteria = confirmed;
    return confirm;
  });

  EXPECT_TRUE(form.B_FiltroClick());
  EXPECT_EQ(form.rememberedCriteria(), confirmed);
  confirm = false;
  form.B_FiltroClick();
  EXPECT_EQ(offered, confirmed);
  EXPECT_EQ(form.rememberedCriteria(), confirmed);  // a cancelled filter changes nothing

  // Closing forgets the criteria, so the next filter after a new show is offered none.
  form.FormClose();
  form.FormShow();
  form.B_FiltroClick();
  EXPECT_TRUE(offered.isEmpty());
}

// The listing title is "Listagem " followed by the form's caption.
TEST_F(BrowseFormTest, PrintsTheListingUnderTheFormsCaption) {
  db.addRow(1, QStringLiteral("Alfa"));
  form.setCaption(QStringLiteral("Programação de Produção"));
  form.FormShow();
  QString title;
  form.setListingPrinter([&](const QString& t, const db::Dataset&) { title = t; });
  EXPECT_TRUE(form.B_PrintClick());
  EXPECT_EQ(title, QStringLiteral("Listagem Programação de Produção"));
}

}  // namespace
}  // namespace pcp::framework
