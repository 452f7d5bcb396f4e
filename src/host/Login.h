#pragma once
// Logging the host's connection in as a plant database user.

#include <QSqlDatabase>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>

namespace pcp::host {

struct Credentials {
  QString user;
  QString password;
};

// The first line of a password file, without its line break. Throws
// std::runtime_error when the file cannot be read or the line is empty.
QString readPasswordFile(const QString& path);

// The first user of a credentials file (NAME=password lines), or nothing
// when there is no such file.
std::optional<Credentials> firstCredentials(const QString& credentialsFile);

// Binds the connection's session to the user. Throws std::runtime_error with
// the server's refusal, the same for an unknown user and a wrong password.
void logIn(const QSqlDatabase& db, const Credentials& credentials);

// Installs Qt's own translation (qtbase_pt_BR, qtbase_es) for the host's
// --language, so the login dialog's buttons speak it before the module
// loads; nothing for English, or when Qt's translations are not installed
// (logged). Removed when the returned translator is destroyed.
std::unique_ptr<QTranslator> installQtTranslation(int language);

// Asks for user and password until the server accepts them; false when the
// person cancels.
bool logInWithDialog(const QSqlDatabase& db, QString* userName);

}  // namespace pcp::host
