// The detail dialog renders the form's mode and forwards its actions; every
// way out goes through the form's close question.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>

#include "BrowseFixture.h"
#include "DetailTestForm.h"
#include "support/ScriptedInteraction.h"
#include "support/WindowFits.h"

namespace pcp::framework {
namespace {

TEST(DetailView, RendersTheModeAndRunsTheFormsCommands) {
  test::FormsDb db;
  db.addRow(1, QStringLiteral("Alfa"));
  auto table = db.formDataset();
  table->open();
  test::ScriptedInteraction person;
  test::DetailTestForm form(person);

  // Read-only: nothing but Sair, and the editors are read-only.
  db.setPermissions(0, 1, 0);
  person.answerModal([&](ui::ModalForm& modal) {
    auto dialog = modal.createDialog(nullptr);
    auto& view = static_cast<DetailView&>(*dialog);
    auto* editor = new QLineEdit(view.contentArea());
    dialog->show();
    EXPECT_FALSE(view.action(DetailCommand::Grava)->isEnabled());
    EXPECT_FALSE(view.action(DetailCommand::Novo)->isEnabled());
    EXPECT_TRUE(view.action(DetailCommand::Sair)->isEnabled());
    EXPECT_TRUE(editor->isReadOnly());
    view.action(DetailCommand::Sair)->trigger();
    EXPECT_FALSE(dialog->isVisible());
    return dialog->result() == QDialog::Accepted;
  });
  form.AlteraRegistro(*table);

  // Editing: Grava saves and closes; Esc on a changed row asks first.
  db.setPermissions(0, 0, 0);
  person.answerYesNoCancel(ui::Answer::Cancel);
  person.answerModal([&](ui::ModalForm& modal) {
    auto dialog = modal.createDialog(nullptr);
    auto& view = static_cast<DetailView&>(*dialog);
    dialog->show();
    test::expectFixedAtItsLayoutsSize(*dialog);  // a fixed-size dialog
    EXPECT_TRUE(view.action(DetailCommand::Grava)->isEnabled());
    EXPECT_EQ(view.action(DetailCommand::Grava)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    table->setFieldValue(QStringLiteral("NOME"), QStringLiteral("Pela tela"));
    dialog->reject();  // Esc: the question is answered Cancel, the dialog stays
    EXPECT_TRUE(dialog->isVisible());
    view.action(DetailCommand::Grava)->trigger();
    EXPECT_FALSE(dialog->isVisible());
    return dialog->result() == QDialog::Accepted;
  });
  EXPECT_TRUE(form.AlteraRegistro(*table));
  EXPECT_EQ(person.shownTexts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
  EXPECT_EQ(db.nomeOf(1), QStringLiteral("Pela tela"));
}

}  // namespace
}  // namespace pcp::framework
