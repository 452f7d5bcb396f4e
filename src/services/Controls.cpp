/*
 * Reorders a tool bar's actions by their tag property and walks a widget tree to lock or unlock
 * its controls. Line and text edits are made read-only, composite controls are enabled or
 * disabled, and the walk descends only into other widgets.
 */
#include "services/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>

namespace pcp::services {

void OrganizaToolBar(QToolBar& toolBar) {
  const QList<QAction*> actions = toolBar.actions();
  QList<QAction*> ordered;
  // Each tag value 0..n-1 takes at most one action: the first one, in current order, with that tag
  // that is not yet placed. For actions [A tag 2, B tag 0, C untagged], tag 0 takes B, tag 1 takes
  // nothing and tag 2 takes A. Then C is appended, giving [B, A, C].
  for (int tag = 0; tag < actions.size(); ++tag) {
    for (QAction* action : actions) {
      bool ok = false;
      // ok is tested because an action without the property converts to 0 and would otherwise
      // count as tag 0.
      if (!ordered.contains(action) && action->property(kToolBarTagProperty).toInt(&ok) == tag && ok) {
        ordered << action;
        break;
      }
    }
  }
  for (QAction* action : actions) {
    if (!ordered.contains(action)) ordered << action;
  }
  // Nothing is removed or re-added when the order is already right.
  if (ordered == actions) return;
  // Removing and re-adding keeps each action's widget (a widget action's
  // widget is only hidden while it is out of the bar).
  for (QAction* action : actions) toolBar.removeAction(action);
  toolBar.addActions(ordered);
}

void HabilitaControles(QWidget& container, bool enabled) {
  // Only direct children are visited here. Deeper levels are reached only through the recursion
  // below, so the inner parts of a composite control are never visited.
  for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* lineEdit = qobject_cast<QLineEdit*>(child)) {
      lineEdit->setReadOnly(!enabled);
    } else if (auto* textEdit = qobject_cast<QTextEdit*>(child)) {
      textEdit->setReadOnly(!enabled);
    } else if (auto* plainTextEdit = qobject_cast<QPlainTextEdit*>(child)) {
      plainTextEdit->setReadOnly(!enabled);
    } else if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child) ||
               qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractItemView*>(child) ||
               qobject_cast<QAbstractSlider*>(child)) {
      // Composite controls: their inner parts follow the control itself.
      child->setEnabled(enabled);
    } else {
      // Any other widget (a label or a container) is left as it is, and its own children are
      // processed.
      HabilitaControles(*child, enabled);
    }
  }
}

}  // namespace pcp::services
