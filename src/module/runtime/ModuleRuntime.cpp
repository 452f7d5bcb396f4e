/*
 * Holds the loaded library's state: the name of the adopted connection and a guarded pointer to
 * the last modeless scheduling window. `dbSync` needs the host's QApplication to exist already.
 * `showScheduling` builds a window showing a notice. `libExit` deletes the tracked window if it
 * still exists and forgets the connection name.
 */
#include "module/runtime/ModuleRuntime.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

namespace pcp::module {

ModuleRuntime& ModuleRuntime::instance() {
  // A function-local static is created on the first call and lives until the library's static
  // objects are destroyed.
  static ModuleRuntime runtime;
  return runtime;
}

void ModuleRuntime::dbSync(const QString& connectionName) {
  if (!QApplication::instance()) {
    throw std::runtime_error("the host must create its QApplication before DBSync");
  }
  connectionName_ = connectionName;
}

void ModuleRuntime::showScheduling(bool modal) {
  // Until the scheduling screen exists, an empty main window says so.
  auto* screen = new QWidget(nullptr, Qt::Window);
  // A modeless window deletes itself when closed. The modal one is deleted explicitly once its
  // event loop ends.
  screen->setAttribute(Qt::WA_DeleteOnClose, !modal);
  screen->setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));
  screen->setWindowTitle(QStringLiteral("Programação de Produção"));
  auto* layout = new QVBoxLayout(screen);
  layout->addWidget(new QLabel(QStringLiteral("A tela de programação ainda não está disponível."), screen));
  screen->resize(800, 500);
  // The loop below processes events until the window is hidden, so a modal call returns only after
  // the window closes.
  if (modal) {
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
    while (screen->isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    delete screen;
  } else {
    modelessScreen_ = screen;
    screen->show();
  }
}

void ModuleRuntime::libExit() {
  // The `QPointer` turns null once the window deletes itself on close, and deleting null does
  // nothing.
  delete modelessScreen_.data();
  connectionName_.clear();
}

}  // namespace pcp::module
