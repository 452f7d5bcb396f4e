#pragma once
// Database users of the plant: names, salted PBKDF2-HMAC-SHA256 password
// hashes (iterations stored per user), default company and the browse
// permissions PKG_ZELTA reports. No password is built in anywhere.

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "plantdb/server/Session.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

inline constexpr int kDefaultPasswordIterations = 120000;

// One and the same refusal for an unknown user and a wrong password.
class LoginError : public ServerError {
 public:
  LoginError();
};

struct UserOptions {
  int iterations = kDefaultPasswordIterations;
  std::optional<long long> defaultCompany;
};

void createUser(sqlite3* db, const QString& name, const QString& password, long long id,
                const UserOptions& options = {});
// Checks the credentials and binds the session to the user: ORA_USER and
// ORA_UID answer for it, and the current company becomes the user's default
// company when it has one. Throws LoginError.
void logIn(sqlite3* db, const QString& name, const QString& password);
// True when the credentials are valid; the session is not touched.
bool credentialsValid(sqlite3* db, const QString& name, const QString& password);

// What PKG_ZELTA.get_NO_INSERT / NO_UPDATE / NO_DELETE answer for the user
// (1: may not); nullopt stores NULL, which the module counts as allowed.
struct UserPermissions {
  std::optional<int> noInsert;
  std::optional<int> noUpdate;
  std::optional<int> noDelete;
};
void setUserPermissions(sqlite3* db, const QString& name, const UserPermissions& permissions);

// ORA_USER(), ORA_UID() and ORA_LOGON(user, password), the last one for a
// connection the module opens by itself to test typed credentials.
void registerUserFunctions(Session& session);

// A random password of letters and digits from the system's secure source.
QString generatePassword(int length = 20);

// Writes "NAME=password" lines to a file that is made owner-only (0600)
// before any content goes in. Throws ServerError on failure.
void writeCredentialsFile(const QString& path, const QList<QPair<QString, QString>>& credentials);

}  // namespace pcp::plantdb::server
