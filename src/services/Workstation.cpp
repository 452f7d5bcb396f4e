/*
 * Chooses the workstation name: the remote-desktop client name when it passes the usability
 * checks, otherwise the host name cut to 15 characters, upper-cased either way.
 */
#include "services/Workstation.h"

#include <QSysInfo>
#include <QtGlobal>

namespace pcp::services {

namespace {

// A computer name fits a buffer of 16 characters with its terminator.
constexpr qsizetype kComputerNameLength = 15;

bool isUsableClientName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String("Console") && name != QLatin1String("MS Sans Serif") &&
         name.size() >= 4 && !name.contains(QLatin1Char('?')) && !name.contains(QChar(0x00FF));
}

}  // namespace

QString NomeEstacao(const QString& clientName, const QString& computerName) {
  const QString client = clientName.trimmed();
  // Example: ClientName " pc7 " trims to "pc7", under 4 characters, so host
  // "workstation-finance-01" gives "WORKSTATION-FIN".
  return (isUsableClientName(client) ? client : computerName.left(kComputerNameLength)).toUpper();
}

QString NomeEstacao() {
  return NomeEstacao(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

}  // namespace pcp::services
