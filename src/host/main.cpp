// pcp-host: stands in for the ERP desktop program. Opens the plant database
// (creating the demo one on first run), logs the user in, leaves the session
// parameters for the module, loads the module and hands it the connection.

#include <QApplication>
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
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/Login.h"
#include "host/ModuleLoader.h"
#include "plantdb/PlantDatabase.h"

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

// Without a display the GUI is served over VNC on the loopback address only;
// a screenshot never needs a display at all.
void choosePlatform(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (hasOption(argc, argv, "--screenshot")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return;
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "vnc:addr=127.0.0.1:port=5900:size=1440x900");
    std::printf("No display: connect a VNC viewer to 127.0.0.1:5900 to use the program.\n");
    std::fflush(stdout);
  }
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
  if (!QFileInfo::exists(options.databasePath)) {
    std::printf("Creating the demo plant database %s ...\n", qPrintable(options.databasePath));
    std::fflush(stdout);
    pcp::host::createDemoPlant(options.databasePath);
    std::printf("Its users' passwords are in %s\n", qPrintable(pcp::host::credentialsPath(options.databasePath)));
  }
  const QString connectionName = QString::fromLatin1(kHostConnection);
  const QSqlDatabase db = pcp::plantdb::openPlantDatabase({options.databasePath, connectionName});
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
