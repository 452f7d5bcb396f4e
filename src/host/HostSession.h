#pragma once
// What the host leaves on its connection before it hands it to the module:
// the current company, and its connection parameters as rows of
// ZELTA.ZELTA_SESSION ("*BDE*" + name, value, position), which the module
// takes over at DBSync. No password goes into those rows: nothing secret is
// written to a table.

#include <QList>
#include <QString>

#include "host/HostOptions.h"

namespace pcp::host {

struct SessionParameter {
  QString name;
  QString value;
};

// The parameters of this session, in the order the host writes them:
// SERVER NAME, USER NAME, LANGUAGE, DEFAULT COMPANY, and OPENING TAB (the
// scheduling screen's tab, for screenshots) when one is asked for.
QList<SessionParameter> hostSessionParameters(const HostOptions& options, const QString& userName);

// Writes the rows on the named open connection, positions counted from 1.
// Throws std::runtime_error (the database's text) on failure.
void writeSessionParameters(const QString& connectionName, const QList<SessionParameter>& parameters);

// Makes company the connection's current company.
void setCurrentCompany(const QString& connectionName, int company);

}  // namespace pcp::host
