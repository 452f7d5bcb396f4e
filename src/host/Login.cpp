/*
 * Gets the database credentials for the host, from a password file, the demo credentials file or a
 * dialog, and checks them with the plant database's login. The dialog loops until a login succeeds
 * or the person cancels. Each refusal is shown to the person and clears only the password.
 * installQtTranslation() hands back the translator it installed, and the caller keeps it alive
 * while it is in use.
 */
#include "host/Login.h"

#include "module/QtTranslation.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <stdexcept>

#include "plantdb/server/DatabaseUsers.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::host {

namespace {

QString firstLine(QFile& file) {
  QString line = QString::fromUtf8(file.readLine());
  while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
  return line;
}

class LoginDialog : public QDialog {
 public:
  LoginDialog() : user_(new QLineEdit(this)), password_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("pcp-host"));
    password_->setEchoMode(QLineEdit::Password);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Usuário"), user_);
    fields->addRow(QStringLiteral("Senha"), password_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Digite o nome e a Senha do Usuário"), this));
    layout->addLayout(fields);
    layout->addWidget(buttons);
  }
  // The user name is trimmed; the password is passed exactly as typed.
  Credentials credentials() const { return {user_->text().trimmed(), password_->text()}; }
  void clearPassword() {
    password_->clear();
    password_->setFocus();
  }

 private:
  QLineEdit* user_;
  QLineEdit* password_;
};

}  // namespace

QString readPasswordFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the password file " + path.toStdString());
  const QString password = firstLine(file);
  if (password.isEmpty()) throw std::runtime_error("the password file " + path.toStdString() + " is empty");
  return password;
}

std::optional<Credentials> firstCredentials(const QString& credentialsFile) {
  QFile file(credentialsFile);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString line = firstLine(file);
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  // No '=' (index -1) or an empty name (index 0) gives nothing. The split is at the first '=', so
  // "OPER=a=b" gives the password "a=b".
  if (equals <= 0) return std::nullopt;
  return Credentials{line.left(equals), line.mid(equals + 1)};
}

void logIn(const QSqlDatabase& db, const Credentials& credentials) {
  plantdb::server::logIn(plantdb::server::sqliteHandle(db), credentials.user, credentials.password);
}

std::unique_ptr<QTranslator> installQtTranslation(int language) {
  std::unique_ptr<QTranslator> translator = module::loadQtTranslation(language);
  // QCoreApplication does not take ownership of the translator, so returning it leaves the caller
  // to keep it alive while it is installed.
  if (translator) QCoreApplication::installTranslator(translator.get());
  return translator;
}

bool logInWithDialog(const QSqlDatabase& db, QString* userName) {
  LoginDialog dialog;
  while (dialog.exec() == QDialog::Accepted) {
    const Credentials credentials = dialog.credentials();
    try {
      logIn(db, credentials);
      *userName = credentials.user;
      return true;
    } catch (const std::exception& refusal) {
      QMessageBox::warning(&dialog, dialog.windowTitle(), QString::fromUtf8(refusal.what()));
      // The user name stays, so a retry needs only the password.
      dialog.clearPassword();
    }
  }
  return false;
}

}  // namespace pcp::host
