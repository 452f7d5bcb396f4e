#pragma once

#include <QLibrary>
#include <QString>

#include "module/pcp_module_api.h"

namespace pcp::host {

// Loads libpcp_programacao.so and resolves its three exports. Unloads it on
// destruction; call libExit() first, as the module expects.
class ModuleLoader {
 public:
  explicit ModuleLoader(const QString& path);
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // Each throws std::runtime_error with the module's message on failure.
  void dbSync(const QString& connectionName);
  void showScheduling(bool modal);
  void libExit();

 private:
  QLibrary library_;
  PcpDBSyncFn dbSync_ = nullptr;
  PcpShowSchedulingFn showScheduling_ = nullptr;
  PcpLibExitFn libExit_ = nullptr;
};

}  // namespace pcp::host
