/*
 * Loads the module library, resolves its three entry points and turns a non-PCP_OK result from any
 * of them into std::runtime_error. The constructor must succeed before any call. dbSync,
 * showScheduling and libExit call straight through the resolved pointers, and the destructor
 * unloads the library whatever was called before.
 */
#include "host/ModuleLoader.h"

#include <stdexcept>
#include <string>

namespace pcp::host {

namespace {
// The message starts with the export's name, for example "DBSync: " followed by the text the
// module wrote into error.
void check(int result, const PcpHostError& error, const char* what) {
  if (result != PCP_OK) throw std::runtime_error(std::string(what) + ": " + error.message);
}
}  // namespace

ModuleLoader::ModuleLoader(const QString& path) : library_(path) {
  if (!library_.load()) throw std::runtime_error(library_.errorString().toStdString());
  dbSync_ = reinterpret_cast<PcpDBSyncFn>(library_.resolve("DBSync"));
  showScheduling_ = reinterpret_cast<PcpShowSchedulingFn>(library_.resolve("Ex_F_ProgramacaoOrdemProducao"));
  libExit_ = reinterpret_cast<PcpLibExitFn>(library_.resolve("LibExit"));
  if (!dbSync_ || !showScheduling_ || !libExit_) {
    library_.unload();
    throw std::runtime_error("the module does not export DBSync, Ex_F_ProgramacaoOrdemProducao and LibExit");
  }
}

ModuleLoader::~ModuleLoader() { library_.unload(); }

void ModuleLoader::dbSync(const QString& connectionName) {
  PcpHostError error{};
  // The UTF-8 bytes in name stay alive for the whole call, so the pointer passed to the module
  // stays valid.
  const QByteArray name = connectionName.toUtf8();
  check(dbSync_(nullptr, name.constData(), &error), error, "DBSync");
}

void ModuleLoader::showScheduling(bool modal) {
  PcpHostError error{};
  check(showScheduling_(&error, modal ? 1 : 0), error, "Ex_F_ProgramacaoOrdemProducao");
}

void ModuleLoader::libExit() {
  if (libExit_() != PCP_OK) throw std::runtime_error("LibExit failed");
}

}  // namespace pcp::host
