// pcp-host: stands in for the ERP desktop program. Opens the plant database,
// loads the scheduling module and hands it the connection.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "host/HostOptions.h"
#include "host/ModuleLoader.h"
#include "plantdb/PlantDatabase.h"

namespace {

constexpr auto kHostConnection = "pcp_host";

bool hasArgument(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == name) return true;
  }
  return false;
}

// Without a display the GUI is served over VNC on the loopback address only;
// a screenshot never needs a display at all.
void choosePlatform(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (hasArgument(argc, argv, "--screenshot")) {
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

int run(const pcp::host::HostOptions& options) {
  QDir().mkpath(QFileInfo(options.databasePath).absolutePath());
  pcp::plantdb::openPlantDatabase({options.databasePath, QString::fromLatin1(kHostConnection)});

  pcp::host::ModuleLoader module(options.modulePath);
  module.dbSync(QString::fromLatin1(kHostConnection));

  int status = EXIT_SUCCESS;
  if (!options.screenshotPath.isEmpty()) {
    module.showScheduling(false);
    if (!saveScreenshot(options.screenshotPath)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(options.screenshotPath));
      status = EXIT_FAILURE;
    }
  } else if (options.modeless) {
    module.showScheduling(false);
    QApplication::setQuitOnLastWindowClosed(true);
    status = QApplication::exec();
  } else {
    module.showScheduling(true);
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
