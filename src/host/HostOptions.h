#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "plantdb/PlantDatabase.h"

namespace pcp::host {

struct HostOptions {
  QString databasePath;      // the plant database file; created and seeded when missing
  QString modulePath;        // libpcp_programacao.so
  QString user;              // empty: ask with the login dialog
  QString passwordFile;      // file whose first line is the password (with --user)
  int language = 1;          // 1 Portuguese, 2 Spanish, 3 English
  int company = 1;           // the company (plant) the session works for
  bool modeless = false;
  QString screenshotPath;    // render the opening screen to this PNG and exit
  QString openingTab;        // with --screenshot: PCP_SCHEDULING_TAB, the tab to picture
  int busyWaitMs = plantdb::OpenOptions::kDefaultBusyWaitMs;  // how long a save waits for another workstation's write lock
};

// Parses the command line. Prints help, or what is wrong, and returns nothing
// when the program should stop.
std::optional<HostOptions> parseHostOptions(const QStringList& arguments);

// ~/.local/share/pcp-programacao/demo-plant.db (the platform's data folder).
QString defaultDatabasePath();

}  // namespace pcp::host
