/*
 * Runs a window modally. A QDialog goes through its own exec(). Any other widget is shown
 * application-modal while a local event loop runs until the filter sees it hidden.
 */
#include "runtime/ModalWindow.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace pcp::module {

namespace {

class QuitWhenHidden : public QObject {
 public:
  explicit QuitWhenHidden(QEventLoop& loop) : loop_(loop) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) loop_.quit();
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

void runModalWindow(QWidget& window) {
  if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    dialog->exec();
    return;
  }
  QEventLoop loop;
  QuitWhenHidden watcher(loop);
  window.installEventFilter(&watcher);
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  // A window that did not become visible never sends Hide, so the loop is entered only once it is
  // shown.
  if (window.isVisible()) loop.exec(QEventLoop::DialogExec);
  window.removeEventFilter(&watcher);
}

}  // namespace pcp::module
