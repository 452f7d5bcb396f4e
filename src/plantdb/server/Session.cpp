#include "plantdb/server/Session.h"

#include <mutex>
#include <unordered_map>

#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {
// Connections may live on different threads; the map only links a handle to
// its session, each session is used by its own connection's thread.
std::mutex& registryMutex() {
  static std::mutex mutex;
  return mutex;
}
std::unordered_map<sqlite3*, Session*>& registry() {
  static std::unordered_map<sqlite3*, Session*> sessions;
  return sessions;
}
}  // namespace

Session::Session(sqlite3* h) : handle(h) {
  const std::lock_guard lock(registryMutex());
  registry()[handle] = this;
}

Session::~Session() {
  const std::lock_guard lock(registryMutex());
  auto it = registry().find(handle);
  if (it != registry().end() && it->second == this) registry().erase(it);
}

Session* findSession(sqlite3* handle) {
  const std::lock_guard lock(registryMutex());
  auto it = registry().find(handle);
  return it == registry().end() ? nullptr : it->second;
}

Session& sessionOf(sqlite3* handle) {
  Session* session = findSession(handle);
  if (session == nullptr) {
    throw ServerError(QStringLiteral("the plant server side is not installed on this connection"));
  }
  return *session;
}

}  // namespace pcp::plantdb::server
