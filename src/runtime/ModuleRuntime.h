#pragma once
// The module's lifetime in one place: what the three exports build, show and
// tear down. The exports only translate between C and this class.

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "module/Interaction.h"
#include "runtime/ModuleFactories.h"

namespace pcp::module {

// The warning of a modal opening when the clocks disagree.
inline constexpr auto kClockDifferenceWarning = "Data/hora do servidor é muito diferente do computador local.";

class ModuleRuntime {
 public:
  using LocalClock = std::function<QDateTime()>;

  struct Setup {
    ModuleFactories factories = defaultModuleFactories();
    ui::Interaction* interaction = nullptr;  // null: the real message boxes
    LocalClock localClock;                   // null: the workstation's clock
  };

  explicit ModuleRuntime(Setup setup);
  ~ModuleRuntime();  // releases whatever LibExit would
  ModuleRuntime(const ModuleRuntime&) = delete;
  ModuleRuntime& operator=(const ModuleRuntime&) = delete;

  // The runtime of the loaded library, with the default setup.
  static ModuleRuntime& instance();

  // DBSync: creates the module-wide objects the first time (a QApplication
  // must exist), installs the error box as the exception handler and adopts
  // the host's open connection with its session parameters.
  void dbSync(const QString& connectionName);
  // Ex_F_ProgramacaoOrdemProducao: creates a new scheduling screen. Modeless:
  // shows it and returns. Modal: checks the server's clock against the
  // workstation's, shows it and waits until it is closed (or warns and does
  // not show it), then frees it.
  void showScheduling(bool modal);
  // LibExit: closes the scheduling screens still open and frees the
  // module-wide objects, in creation order.
  void libExit();

 private:
  void createModuleObjects();
  void showModeless(std::unique_ptr<QWidget> screen);
  void showModal(std::unique_ptr<QWidget> screen);
  void closeOpenScreens();

  ModuleFactories factories_;
  std::unique_ptr<ui::Interaction> ownInteraction_;
  ui::Interaction* interaction_;
  LocalClock localClock_;
  QList<QPointer<QWidget>> openScreens_;
};

}  // namespace pcp::module
