// The three C entry points. Each one turns every failure into a result code
// and a message for the host: no exception may unwind into the host's frames.

#include <QString>
#include <cstring>
#include <exception>

#include "runtime/ModuleRuntime.h"
#include "module/pcp_module_api.h"

namespace {

void report(PcpHostError* error, const char* text) {
  if (!error) return;
  std::strncpy(error->message, text, sizeof error->message - 1);
  error->message[sizeof error->message - 1] = '\0';
}

template <typename Body>
int guarded(PcpHostError* error, Body&& body) {
  try {
    body();
    return PCP_OK;
  } catch (const std::exception& e) {
    report(error, e.what());
  } catch (...) {
    report(error, "erro desconhecido no módulo");
  }
  return PCP_FAILED;
}

}  // namespace

extern "C" {

PCP_MODULE_EXPORT int DBSync(void* /*reserved*/, const char* connectionName, PcpHostError* error) {
  return guarded(error, [&] {
    pcp::module::ModuleRuntime::instance().dbSync(QString::fromUtf8(connectionName ? connectionName : ""));
  });
}

PCP_MODULE_EXPORT int Ex_F_ProgramacaoOrdemProducao(PcpHostError* error, int modal) {
  return guarded(error, [&] { pcp::module::ModuleRuntime::instance().showScheduling(modal != 0); });
}

PCP_MODULE_EXPORT int LibExit(void) {
  return guarded(nullptr, [] { pcp::module::ModuleRuntime::instance().libExit(); });
}

}  // extern "C"
