/*
 * Holds the module's connection and sets up its session. Adopting the host's connection reads the
 * session parameters and picks the language. A connection opened by the module enables the role,
 * sets the session language settings and sets the company. The role password comes from the
 * environment or a file and is checked before it is written into the statement.
 */
#include "module/LibraryDataModule.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>

#include "db/DbError.h"
#include "db/Query.h"
#include "module/ServerClock.h"

namespace pcp::module {

namespace {

const QString kSetEmpresa = QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;");

double companyFromParameter(const QString& value) {
  bool isNumber = false;
  const double company = value.trimmed().toDouble(&isNumber);
  // Example: " 3 " gives 3; an empty or non-numeric text gives company 1.
  return isNumber ? company : 1.0;
}

// Oracle takes the role password as an identifier, never as a bind value, so
// it must be a plain word before it goes into the statement.
bool isPlainRolePassword(const QString& password) {
  // Example: "abc_1" passes; an empty text, or one with a quote or a space, fails.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
  return plain.match(password).hasMatch();
}

}  // namespace

void LibraryDataModule::adoptHostConnection(const QString& qtConnectionName) {
  connection_ = db::Connection::adopt(qtConnectionName);
  setParameters(takeSessionParameters(connection_));
  // Runs only after the session rows were read; this can still throw std::runtime_error if a
  // translation fails to load.
  language_.setActiveLanguage(languageFromParameter(parameters_.value(QStringLiteral("LANGUAGE"))));
}

void LibraryDataModule::connectOwn(const QString& qtConnectionName) {
  connection_ = db::Connection::adopt(qtConnectionName);
  database1AfterConnect();
}

QString LibraryDataModule::leParametrosSessao() { return takeSessionParameters(connection_).join(QLatin1Char('\n')); }

QDateTime LibraryDataModule::dataHoraServidor() const { return module::dataHoraServidor(connection_); }

void LibraryDataModule::setEmpresa(double company) {
  db::Query::execute(connection_, kSetEmpresa, {{QStringLiteral("empresa"), company}});
}

void LibraryDataModule::database1AfterConnect() {
  enableUserRole();
  db::Query::execute(connection_, QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;"));
  setEmpresa(companyFromParameter(parameters_.value(QStringLiteral("DEFAULT COMPANY"))));
}

// Roles exist only on the plant's Oracle server; other backends grant by user.
void LibraryDataModule::enableUserRole() {
  if (connection_.database().driverName() != QLatin1String("QOCI")) return;
  setZeltaRole(connection_, zeltaRolePassword());
}

void setZeltaRole(const db::Connection& connection, const QString& password) {
  if (!isPlainRolePassword(password)) {
    throw db::DbError(QStringLiteral("The ZELTA_USER role password is not configured (PCP_ZELTA_ROLE_PASSWORD)."));
  }
  // Besides the real statement, the password and a masked statement are passed so that an error
  // text shows the masked one.
  db::Query::executeWithSecret(connection, QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY \"%1\"").arg(password),
                               password, QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY \"***\""));
}

QString zeltaRolePassword() {
  const QString fromEnvironment = qEnvironmentVariable("PCP_ZELTA_ROLE_PASSWORD");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  QFile file(qEnvironmentVariable("PCP_ZELTA_ROLE_PASSWORD_FILE"));
  // An unset variable gives an empty file name and so an empty password, which setZeltaRole
  // refuses.
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  // Only the first line counts, trimmed of its line break and spaces.
  return QString::fromUtf8(file.readLine()).trimmed();
}

}  // namespace pcp::module
