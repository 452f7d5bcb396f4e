#pragma once
// Enter moves between fields, as the plant's users expect of every form:
// in an edit the key is swallowed and the focus goes to the next control; in
// a grid the current column moves one to the right, wrapping from the last
// to the first; in a memo it stays a line break. Enter with a modifier
// (Alt+Enter is a command shortcut) is left alone.

#include <QObject>

class QWidget;

namespace pcp::framework {

class EnterKeyNavigator : public QObject {
 public:
  // Watches every key press inside window; parented to it.
  explicit EnterKeyNavigator(QWidget& window);
  ~EnterKeyNavigator() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
};

}  // namespace pcp::framework
