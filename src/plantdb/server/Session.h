#pragma once
// What the plant's server keeps per database session (per SQLite connection):
// the logged-in user, the current company of PKG_ZELTA, the sequence values
// handed out by NEXTVAL, and the accounting inconsistencies of the last
// posting attempt. Like an Oracle package variable it is not transactional:
// a rollback of the caller's work does not change it.

#include <sqlite3.h>

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace pcp::plantdb::server {

struct AccountingInconsistency {
  long long company = 0;
  QString date;  // 'YYYY-MM-DD HH:MM:SS'
  QString key;
  QString kind;  // ESPECIE
  QString document;
  QString description;
};

struct Session {
  explicit Session(sqlite3* handle);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  sqlite3* handle;
  std::optional<QString> userName;  // upper case, as Oracle reports USER
  std::optional<long long> userId;
  std::optional<double> company;
  std::map<QString, long long> currentValues;  // CURRVAL by flat sequence name
  std::vector<AccountingInconsistency> pendingInconsistencies;
};

// The session of a connection on which the server side is installed, or null.
Session* findSession(sqlite3* handle);
// The same, throwing ServerError when the server side is not installed.
Session& sessionOf(sqlite3* handle);

}  // namespace pcp::plantdb::server
