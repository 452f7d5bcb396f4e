#include "framework/EnterKeyNavigator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace pcp::framework {

namespace {

bool isMemo(const QWidget* widget) {
  return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// The grid whose viewport or cell editor has the focus, if any.
QAbstractItemView* gridOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view;
  }
  return nullptr;
}

void moveColumnRight(QAbstractItemView& grid) {
  const QModelIndex current = grid.currentIndex();
  if (!current.isValid() || !grid.model()) return;
  const int columns = grid.model()->columnCount(current.parent());
  if (columns <= 0) return;
  grid.setCurrentIndex(current.siblingAtColumn((current.column() + 1) % columns));
}

}  // namespace

EnterKeyNavigator::EnterKeyNavigator(QWidget& window) : QObject(&window), window_(window) {
  qApp->installEventFilter(this);
}

EnterKeyNavigator::~EnterKeyNavigator() { qApp->removeEventFilter(this); }

bool EnterKeyNavigator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
      (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget != QApplication::focusWidget() || !window_.isAncestorOf(widget) || isMemo(widget)) {
    return false;
  }
  if (QAbstractItemView* grid = gridOf(widget)) {
    moveColumnRight(*grid);
    return false;  // the key goes on to the grid
  }
  // A Tab makes the widget hand the focus on as the person's Tab would.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(widget, &tab);
  return true;
}

}  // namespace pcp::framework
