#pragma once
// The person's mouse on a widget and a record of a signal, for the widget
// tests (the tests link no Qt test library).

#include <QApplication>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

namespace pcp::test {

inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

inline void click(QWidget* widget, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  sendMouse(widget, QEvent::MouseButtonPress, at, modifiers);
  sendMouse(widget, QEvent::MouseButtonRelease, at, modifiers);
}

// What a double click delivers: press, release, double click, release.
inline void doubleClick(QWidget* widget, const QPoint& at) {
  click(widget, at);
  sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::NoModifier);
  sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoModifier);
}

// Every emission of a signal, its arguments in order:
//   Recorder dropped; QObject::connect(&planner, &MonthPlanner::itemDropped, dropped.slot<QVariant, QDate>());
struct Recorder {
  QList<QVariantList> calls;
  template <typename... Args>
  auto slot() {
    return [this](const Args&... args) { calls.append(QVariantList{QVariant::fromValue(args)...}); };
  }
};

}  // namespace pcp::test
