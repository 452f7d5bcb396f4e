/*
 * Checks two form helpers on real Qt widgets. OrganizaToolBar reorders a tool bar's actions by the
 * value kept in the kToolBarTagProperty property. HabilitaControles switches a form between
 * editable and locked. The actionTexts and tagged helpers build tool bars and read them back;
 * tagged leaves the property unset when it is given an invalid QVariant.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "services/Controls.h"

namespace pcp::services {
namespace {

QStringList actionTexts(const QToolBar& bar) {
  QStringList texts;
  for (QAction* action : bar.actions()) texts << action->text();
  return texts;
}

QAction* tagged(QToolBar& bar, const QString& text, QVariant tag) {
  QAction* action = bar.addAction(text);
  if (tag.isValid()) action->setProperty(kToolBarTagProperty, tag);
  return action;
}

TEST(OrganizaToolBar, OrdersActionsByTagAndKeepsTheUntaggedAfterThem) {
  QToolBar bar;
  tagged(bar, "Exclui", 2);
  tagged(bar, "Ajuda", {});
  tagged(bar, "Novo", 0);
  tagged(bar, "Fora", 40);
  tagged(bar, "Altera", 1);
  QAction* hidden = tagged(bar, "Copiar", 3);
  hidden->setVisible(false);

  OrganizaToolBar(bar);

  // Tags 0 to 3 come first in tag order, the hidden "Copiar" included, then the untagged "Ajuda";
  // "Fora", tagged 40, is expected after "Ajuda".
  EXPECT_EQ(actionTexts(bar), (QStringList{"Novo", "Altera", "Exclui", "Copiar", "Ajuda", "Fora"}));
  // Reordering must not change visibility: the hidden action takes its place by tag and stays
  // hidden.
  EXPECT_FALSE(hidden->isVisible());
}

TEST(OrganizaToolBar, KeepsAWidgetActionsWidget) {
  QToolBar bar;
  auto* edit = new QLineEdit;
  // addWidget returns the action that carries the edit, so the test tags that action and
  // afterwards checks that the same edit is still attached to it.
  QAction* widgetAction = bar.addWidget(edit);
  widgetAction->setProperty(kToolBarTagProperty, 1);
  tagged(bar, "Novo", 0);
  // The bar is shown first because a widget that was never shown never reports visible, which
  // would make the final isVisible check meaningless.
  bar.show();

  OrganizaToolBar(bar);
  QCoreApplication::processEvents();  // the bar lays its widgets out on the next pass

  // Tag 1 after tag 0 puts the widget action second.
  EXPECT_EQ(bar.actions().indexOf(widgetAction), 1);
  EXPECT_EQ(bar.widgetForAction(widgetAction), edit);
  EXPECT_TRUE(edit->isVisible());
}

TEST(HabilitaControles, MakesEditsReadOnlyAndDisablesTheOtherControlsAtAnyDepth) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* edit = new QLineEdit;
  auto* memo = new QTextEdit;
  auto* button = new QPushButton("OK");
  auto* check = new QCheckBox;
  auto* date = new QDateEdit;
  auto* label = new QLabel("Rótulo");
  auto* combo = new QComboBox;
  combo->setEditable(true);
  auto* group = new QGroupBox;
  auto* groupLayout = new QVBoxLayout(group);
  auto* radio = new QRadioButton;
  auto* nestedEdit = new QLineEdit;
  auto* grid = new QTableView;
  groupLayout->addWidget(radio);
  groupLayout->addWidget(nestedEdit);
  groupLayout->addWidget(grid);
  for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(memo), static_cast<QWidget*>(button),
                     static_cast<QWidget*>(check), static_cast<QWidget*>(date), static_cast<QWidget*>(label),
                     static_cast<QWidget*>(combo), static_cast<QWidget*>(group)}) {
    layout->addWidget(w);
  }

  // With false, the text edits, including the one nested in the group box, become read-only but
  // stay enabled. The other input controls are disabled. The label and the group box itself stay
  // enabled.
  HabilitaControles(form, false);

  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_TRUE(edit->isEnabled()) << "a read-only edit still lets its text be copied";
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(nestedEdit->isReadOnly());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(check->isEnabled());
  EXPECT_FALSE(date->isEnabled());
  EXPECT_FALSE(radio->isEnabled());
  EXPECT_FALSE(grid->isEnabled());
  EXPECT_FALSE(combo->isEnabled());
  // The editable combo box is disabled as a whole, while its inner line edit is left writable.
  EXPECT_FALSE(combo->lineEdit()->isReadOnly()) << "a combo box's own edit follows the combo box";
  EXPECT_TRUE(label->isEnabled());
  EXPECT_TRUE(group->isEnabled());

  // Passing true must undo both kinds of change: read-only edits become writable again and
  // disabled controls are enabled again.
  HabilitaControles(form, true);

  EXPECT_FALSE(edit->isReadOnly());
  EXPECT_FALSE(memo->isReadOnly());
  EXPECT_FALSE(nestedEdit->isReadOnly());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(date->isEnabled());
  EXPECT_TRUE(radio->isEnabled());
  EXPECT_TRUE(grid->isEnabled());
  EXPECT_TRUE(combo->isEnabled());
}

}  // namespace
}  // namespace pcp::services
