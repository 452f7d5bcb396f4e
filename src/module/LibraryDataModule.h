#pragma once
// TDataModule_Library: the module's one database connection (the one every
// query of the module names Data_Base), its connection parameters, and the
// language dispatcher. It never opens a connection of its own in normal
// operation: DBSync hands it the host's open connection.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "db/Connection.h"
#include "module/LanguageDispatcher.h"
#include "module/SessionParameters.h"

namespace pcp::module {

class LibraryDataModule {
 public:
  LibraryDataModule() = default;

  // DBSync: adopts the host's open connection by its Qt name, takes over the
  // session parameters the host left in the database and activates the
  // language they name. When reading the session rows fails, the connection
  // is adopted and the old parameter list stays (the error propagates).
  void adoptHostConnection(const QString& qtConnectionName);

  // The connection's own start, for a connection the module opened itself
  // (none is adopted from the host): enables the ZELTA_USER role, sets the
  // session's language settings and the parameter DEFAULT COMPANY as the
  // current company (1 when missing or not a number). Throws DbError.
  void connectOwn(const QString& qtConnectionName);

  // Database1: invalid until DBSync.
  const db::Connection& connection() const { return connection_; }
  const ConnectionParameters& parameters() const { return parameters_; }
  void setParameters(const QStringList& lines) { parameters_ = ConnectionParameters(lines); }
  LanguageDispatcher& languageDispatcher() { return language_; }

  // Reads and deletes the session parameter rows; the lines joined with
  // line breaks.
  QString leParametrosSessao();
  // The server's date and time (SYSDATE).
  QDateTime dataHoraServidor() const;
  // Makes company the connection's current company.
  void setEmpresa(double company);

 private:
  void database1AfterConnect();
  void enableUserRole();

  db::Connection connection_;
  ConnectionParameters parameters_;
  LanguageDispatcher language_;
};

// The password of the ZELTA_USER role, a deployment setting: the environment
// variable PCP_ZELTA_ROLE_PASSWORD, else the first line of the file named by
// PCP_ZELTA_ROLE_PASSWORD_FILE. Empty when neither is set.
QString zeltaRolePassword();

// SET ROLE ZELTA_USER with that password. The password is a secret: the
// statement skips the translation cache, and an error names the statement
// with the password blanked. A password that is not a plain word is refused
// before anything runs.
void setZeltaRole(const db::Connection& connection, const QString& password);

}  // namespace pcp::module
