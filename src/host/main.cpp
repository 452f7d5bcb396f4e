// pcp-host: stands in for the ERP desktop program. Opens the plant database
// (creating the demo one on first run), logs the user in, leaves the session
// parameters for the module, loads the module and hands it the connection.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "host/DemoPlant.h"
#include "host/HeadlessDisplay.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/Login.h"
#include "host/ModuleLoader.h"
#include "plantdb/PlantDatabase.h"
#include "plantdb/server/ServerSide.h"

namespace {

constexpr auto kHostConnection = "pcp_host";

// "--name" or "--name=value".
bool hasOption(int argc, char** argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument == name || (argument.starts_with(name) && argument.substr(name.size()).starts_with('='))) return true;
  }
  return false;
}

bool hasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// A screenshot never needs a display; a platform chosen outside is kept.
void choosePlatform(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && hasOption(argc, argv, "--screenshot")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

bool needsHeadlessDisplay(int argc, char** argv) {
  return !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !hasOption(argc, argv, "--screenshot") && !hasDisplay();
}

// Without a display this process only keeps the virtual display and its
// VNC server (this machine only, with a password) and runs the host again
// as its child on that display; the servers end when the child does.
int runOnHeadlessDisplay(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto options = pcp::host::parseHostOptions(QCoreApplication::arguments());
  if (!options) return EXIT_FAILURE;
  const QString passwordFile = pcp::host::vncPasswordPath(QFileInfo(options->databasePath).absoluteFilePath());
  QDir().mkpath(QFileInfo(passwordFile).absolutePath());
  pcp::host::ensureVncPassword(passwordFile);
  pcp::host::HeadlessDisplay display({passwordFile});
  display.start();
  std::printf("%s", qPrintable(pcp::host::headlessConnectMessage(display, passwordFile)));
  std::fflush(stdout);

  QProcess host;
  host.setProcessEnvironment(display.clientEnvironment(QProcessEnvironment::systemEnvironment()));
  host.setProcessChannelMode(QProcess::ForwardedChannels);
  host.setInputChannelMode(QProcess::ForwardedInputChannel);
  pcp::host::stopWithThisProcess(host);
  host.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
  if (!host.waitForStarted()) throw std::runtime_error(host.errorString().toStdString());
  while (!host.waitForFinished(1000)) {
    if (!display.running()) {
      std::fprintf(stderr, "pcp-host: the virtual display or its VNC server ended\n");
      host.terminate();
      host.waitForFinished(3000);
      host.kill();
      host.waitForFinished(3000);
      return EXIT_FAILURE;
    }
  }
  return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : EXIT_FAILURE;
}

bool saveScreenshot(const QString& path) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->isWindow()) {
      QApplication::processEvents();
      return widget->grab().save(path, "PNG");
    }
  }
  return false;
}

// Who the session runs as: --user with its password file; else, for a
// screenshot (nobody to ask), the first demo user; else the login dialog.
// Returns the user name, or nothing when the person cancels.
std::optional<QString> logIn(const QSqlDatabase& db, const pcp::host::HostOptions& options) {
  if (!options.user.isEmpty()) {
    pcp::host::logIn(db, {options.user, pcp::host::readPasswordFile(options.passwordFile)});
    return options.user;
  }
  if (!options.screenshotPath.isEmpty()) {
    const auto demoUser = pcp::host::firstCredentials(pcp::host::credentialsPath(options.databasePath));
    if (!demoUser) throw std::runtime_error("--screenshot needs --user and --password-file");
    pcp::host::logIn(db, *demoUser);
    return demoUser->user;
  }
  QString userName;
  if (!pcp::host::logInWithDialog(db, &userName)) return std::nullopt;
  return userName;
}

int showScreen(pcp::host::ModuleLoader& module, const pcp::host::HostOptions& options) {
  if (!options.screenshotPath.isEmpty()) {
    module.showScheduling(false);
    if (saveScreenshot(options.screenshotPath)) return EXIT_SUCCESS;
    std::fprintf(stderr, "could not write %s\n", qPrintable(options.screenshotPath));
    return EXIT_FAILURE;
  }
  if (options.modeless) {
    module.showScheduling(false);
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
  }
  module.showScheduling(true);
  return EXIT_SUCCESS;
}

int run(const pcp::host::HostOptions& options) {
  // Connections the module opens by itself (the user-approval dialog's test
  // of a typed password) are sessions on the plant too.
  pcp::plantdb::installServerSideOnNewConnections();
  if (!QFileInfo::exists(options.databasePath)) {
    std::printf("Creating the demo plant database %s ...\n", qPrintable(options.databasePath));
    std::fflush(stdout);
    pcp::host::createDemoPlant(options.databasePath);
    std::printf("Its users' passwords are in %s\n", qPrintable(pcp::host::credentialsPath(options.databasePath)));
  }
  const QString connectionName = QString::fromLatin1(kHostConnection);
  const QSqlDatabase db =
      pcp::plantdb::openPlantDatabase({options.databasePath, connectionName, options.busyWaitMs});
  const auto qtTranslation = pcp::host::installQtTranslation(options.language);
  const std::optional<QString> user = logIn(db, options);
  if (!user) return EXIT_FAILURE;
  pcp::host::setCurrentCompany(connectionName, options.company);
  pcp::host::writeSessionParameters(connectionName, pcp::host::hostSessionParameters(options, *user));

  pcp::host::ModuleLoader module(options.modulePath);
  module.dbSync(connectionName);
  int status = EXIT_FAILURE;
  try {
    status = showScreen(module, options);
  } catch (...) {
    module.libExit();
    throw;
  }
  module.libExit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (needsHeadlessDisplay(argc, argv)) {
    try {
      return runOnHeadlessDisplay(argc, argv);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "pcp-host: %s\n", e.what());
      return EXIT_FAILURE;
    }
  }
  choosePlatform(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pcp-host"));
  const auto options = pcp::host::parseHostOptions(QApplication::arguments());
  if (!options) return EXIT_FAILURE;
  try {
    return run(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pcp-host: %s\n", e.what());
    return EXIT_FAILURE;
  }
}
