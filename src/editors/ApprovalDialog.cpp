#include "editors/ApprovalDialog.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "services/Session.h"

namespace pcp::editors {

void ApprovalDialog::FormShow() {
  setUserName(services::UsuarioBanco(connection_).trimmed());
  clearPassword();
  conectou_ = false;
}

bool ApprovalDialog::exec() {
  FormShow();
  interaction_.runModal(*this);
  clearPassword();
  return conectou_;
}

bool ApprovalDialog::B_OkClick() {
  Edit1Exit();
  framework::Credentials typed = takeCredentials();
  conectou_ = logsIn(typed.user, typed.password);
  if (!conectou_) interaction_.error(tr("Senha e usuário não combinam !"));
  return conectou_;
}

// A connection of its own, on the same database as the module's: the
// embedded plant logs in with ORA_LOGON (bound), a server takes the typed
// pair as the connection's login. Whatever the outcome the connection goes
// at once and the password is overwritten; its error is not kept, so no
// text of it can reach a log or a box.
bool ApprovalDialog::logsIn(const QString& user, QString& password) const {
  static QAtomicInt counter;
  const QString name = QStringLiteral("pcp-permissao-usuario-%1").arg(counter.fetchAndAddRelaxed(1));
  const QSqlDatabase main = connection_.database();
  const bool embedded = main.driverName() == QLatin1String("QSQLITE");
  bool ok = false;
  if (!user.isEmpty() && !password.isEmpty()) {
    QSqlDatabase test = QSqlDatabase::addDatabase(main.driverName(), name);
    test.setDatabaseName(main.databaseName());
    test.setHostName(main.hostName());
    test.setPort(main.port());
    if (!embedded) {
      test.setUserName(user);
      test.setPassword(password);
    }
    if (test.open()) {
      if (embedded) {
        QSqlQuery logon(test);
        ok = logon.prepare(QStringLiteral("SELECT ORA_LOGON(?, ?)")) && (logon.addBindValue(user), true) &&
             (logon.addBindValue(password), true) && logon.exec() && logon.next();
      } else {
        ok = true;
      }
    }
    test.setPassword(QString());
    test.close();
  }
  QSqlDatabase::removeDatabase(name);
  password.fill(QChar(u'\0'));
  password.clear();
  return ok;
}

}  // namespace pcp::editors
