/*
 * Drives the module's lifetime. dbSync builds the module-wide objects once and installs the error
 * box as the exception handler. showScheduling makes a scheduling screen from the plugged factory
 * and shows it modal or modeless. libExit deletes the screens still open, uninstalls the handler,
 * flushes queued autonomous writes and frees the globals. Modeless screens are tracked through
 * guarded pointers in openScreens_, so the ones already closed read as null. dbSync and
 * showScheduling first require a QApplication and the caller on its thread.
 */
#include "runtime/ModuleRuntime.h"

#include <QApplication>
#include <QThread>
#include <QtDebug>
#include <stdexcept>

#include "db/TransactionScope.h"
#include "module/ExceptionHandler.h"
#include "module/ModuleObjects.h"
#include "module/ServerClock.h"
#include "runtime/ModalWindow.h"

namespace pcp::module {

namespace {

void requireGuiThread() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw std::runtime_error("the host must create its QApplication before DBSync");
  }
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
    throw std::runtime_error("the module runs only on the host's user-interface thread");
  }
}

// Frees one module-wide object: the global is empty before the object goes.
template <typename T>
void release(std::unique_ptr<T>& global) {
  // Moving the object out first leaves the global null while the destructor runs, so anything
  // reached from that destructor finds it empty.
  std::unique_ptr<T> object = std::move(global);
  object.reset();
}

}  // namespace

ModuleRuntime::ModuleRuntime(Setup setup)
    : factories_(std::move(setup.factories)),
      ownInteraction_(setup.interaction ? nullptr : std::make_unique<ui::QtInteraction>()),
      interaction_(setup.interaction ? setup.interaction : ownInteraction_.get()),
      localClock_(setup.localClock ? std::move(setup.localClock) : LocalClock(&QDateTime::currentDateTime)) {}

ModuleRuntime::~ModuleRuntime() {
  // Teardown runs only while an application object still exists; after the host has destroyed it,
  // the destructor does nothing.
  if (QCoreApplication::instance()) libExit();
}

ModuleRuntime& ModuleRuntime::instance() {
  // A function-local static is built on the first call with the default factories and the real
  // message boxes, and is destroyed at program exit.
  static ModuleRuntime runtime{Setup{}};
  return runtime;
}

void ModuleRuntime::dbSync(const QString& connectionName) {
  requireGuiThread();
  // The data module is moved into the globals last, so its presence means every object exists.
  // Later calls reuse the objects and only reinstall the handler and adopt the connection.
  if (!moduleObjects().dataModuleLibrary) createModuleObjects();
  installExceptionHandler(moduleObjects().erro.get());
  moduleObjects().dataModuleLibrary->adoptHostConnection(connectionName);
}

// All or nothing: the globals are set only once every object exists.
void ModuleRuntime::createModuleObjects() {
  ModuleObjects created;
  for (std::size_t slot = 0; slot < kSearchDialogCount; ++slot) {
    if (factories_.searchDialogs[slot]) created.searchDialogs[slot] = factories_.searchDialogs[slot](*interaction_);
  }
  created.erro = std::make_unique<ErrorBox>([] { return dataBase(); }, *interaction_);
  created.erro->setInconsistencyList(factories_.inconsistencyList);
  created.dataModuleLibrary = std::make_unique<LibraryDataModule>();

  ModuleObjects& globals = moduleObjects();
  globals.searchDialogs = std::move(created.searchDialogs);
  globals.erro = std::move(created.erro);
  globals.dataModuleLibrary = std::move(created.dataModuleLibrary);
}

void ModuleRuntime::showScheduling(bool modal) {
  requireGuiThread();
  const db::Connection connection = dataBase();
  if (!factories_.schedulingScreen) throw std::logic_error("no scheduling screen is plugged in");
  std::unique_ptr<QWidget> screen = factories_.schedulingScreen(connection, *interaction_);
  moduleObjects().programacaoOrdemProducao = screen.get();
  if (modal) {
    showModal(std::move(screen));
  } else {
    showModeless(std::move(screen));
  }
}

// The screen frees itself when the person closes it; LibExit frees it if it
// is still open then.
void ModuleRuntime::showModeless(std::unique_ptr<QWidget> screen) {
  screen->setAttribute(Qt::WA_DeleteOnClose);
  QWidget* shown = screen.release();
  // Screens already closed were deleted by WA_DeleteOnClose and read null through QPointer. They
  // are pruned here so the list does not grow with each opening.
  openScreens_.removeAll(nullptr);
  openScreens_.append(shown);
  shown->show();
}

void ModuleRuntime::showModal(std::unique_ptr<QWidget> screen) {
  const QDateTime server = moduleObjects().dataModuleLibrary->dataHoraServidor();
  const QDateTime local = localClock_();
  // When the clocks disagree, returning drops the unique_ptr, so the screen is deleted without
  // ever being shown.
  if (!clocksAgree(server, local)) {
    interaction_->warning(QString::fromUtf8(kClockDifferenceWarning));
    return;
  }
  // This call frees the screen, so it must not free itself on close.
  screen->setAttribute(Qt::WA_DeleteOnClose, false);
  runModalWindow(*screen);
}

void ModuleRuntime::libExit() {
  closeOpenScreens();
  ModuleObjects& globals = moduleObjects();
  // Only the handler this runtime installed is removed; a handler installed by someone else stays.
  if (installedExceptionHandler() == globals.erro.get()) installExceptionHandler(nullptr);
  if (globals.dataModuleLibrary && globals.dataModuleLibrary->connection().isValid()) {
    try {
      // A failed flush is only logged, so the rest of the teardown still runs.
      db::AutonomousWriter::flush(globals.dataModuleLibrary->connection());
    } catch (const std::exception& failure) {
      qWarning("Queued autonomous writes were lost at unload: %s", failure.what());
    }
  }
  // Objects are freed in creation order: search dialogs, then the error box, then the data module.
  for (auto& searchDialog : globals.searchDialogs) release(searchDialog);
  release(globals.erro);
  release(globals.dataModuleLibrary);
}

// Deleting (not just closing) matters: the module's code is about to be
// unloaded, and a screen waiting for its deferred delete would outlive it.
void ModuleRuntime::closeOpenScreens() {
  // The member is emptied before anything is deleted. Deleting through a QPointer whose screen is
  // already gone deletes null, which does nothing.
  const QList<QPointer<QWidget>> screens = std::exchange(openScreens_, {});
  for (const QPointer<QWidget>& screen : screens) delete screen.data();
}

}  // namespace pcp::module
