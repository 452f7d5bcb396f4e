// The search dialog forwards the person's typing and clicks to the form and
// closes when the form accepts a single row found.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "BrowseFixture.h"
#include "framework/search/SearchForm.h"
#include "framework/search/SearchView.h"
#include "support/ScriptedInteraction.h"
#include "support/WindowFits.h"

namespace pcp::framework {
namespace {

TEST(SearchView, TypedSearchRunsTheFormAndAcceptsASingleRow) {
  test::FormsDb db;
  db.addRow(1, QStringLiteral("Alfa"));
  db.addRow(2, QStringLiteral("Beta"));
  test::ScriptedInteraction person;
  SearchForm search(person, db.connection());

  // The lambda builds the real dialog for the modal and drives it like a person.
  person.answerModal([&](ui::ModalForm& modal) {
    auto dialog = modal.createDialog(nullptr);
    auto& view = static_cast<SearchView&>(*dialog);
    dialog->show();
    test::expectShowsItsWholeLayout(*dialog);
    // Of ROWID, Código and Descrição only the last two reach the grid and the field list.
    EXPECT_EQ(view.grid()->model()->columnCount(), 2);  // ROWID is not shown
    EXPECT_EQ(view.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->count(), 2);
    // The Localiza button stays off until text is typed.
    EXPECT_FALSE(view.localizaButton()->isEnabled());
    view.wordSearch()->setText(QStringLiteral("bet"));
    EXPECT_TRUE(view.localizaButton()->isEnabled());
    // "bet" finds only Beta; that single row is accepted and the dialog hides itself.
    view.localizaButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    return dialog->result() == QDialog::Accepted;
  });
  const QVariant code = search.Open(
      {.sql = QStringLiteral("SELECT ROWID \"ROWID\", ID \"Código\", NOME \"Descrição\" FROM ZELTA_PCP.TESTE_FORM"),
       .resultField = 2,
       .defaultField = 3,
       .types = {{QStringLiteral("Código"), db::FieldType::Integer}}});
  EXPECT_EQ(code, QVariant(qlonglong(2)));
}

}  // namespace
}  // namespace pcp::framework
