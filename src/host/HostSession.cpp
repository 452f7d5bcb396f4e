/*
 * Writes what the module needs on the host's connection. hostSessionParameters() lists name and
 * value pairs built from the options, and writeSessionParameters() inserts them as ZELTA_SESSION
 * rows. setCurrentCompany() calls the database package that sets the company.
 */
#include "host/HostSession.h"

#include "db/Connection.h"
#include "db/Query.h"

namespace pcp::host {

QList<SessionParameter> hostSessionParameters(const HostOptions& options, const QString& userName) {
  QList<SessionParameter> parameters = {
      {QStringLiteral("SERVER NAME"), options.databasePath},
      {QStringLiteral("USER NAME"), userName},
      {QStringLiteral("LANGUAGE"), QString::number(options.language)},
      {QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)},
  };
  // Added last, so it takes position 5, right after DEFAULT COMPANY.
  if (!options.openingTab.isEmpty()) parameters.append({QStringLiteral("OPENING TAB"), options.openingTab});
  return parameters;
}

void writeSessionParameters(const QString& connectionName, const QList<SessionParameter>& parameters) {
  const db::Connection connection = db::Connection::adopt(connectionName);
  int position = 0;
  for (const SessionParameter& parameter : parameters) {
    // Each row is its own statement. The name gets the "*BDE*" prefix and N_VALUE gets the 1-based
    // position, so USER NAME becomes "*BDE*USER NAME" with 2.
    db::Query::execute(connection,
                       QStringLiteral("INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) "
                                      "VALUES (:NAME, :C_VALUE, :N_VALUE)"),
                       {{QStringLiteral("NAME"), QStringLiteral("*BDE*") + parameter.name},
                        {QStringLiteral("C_VALUE"), parameter.value},
                        {QStringLiteral("N_VALUE"), ++position}});
  }
}

void setCurrentCompany(const QString& connectionName, int company) {
  db::Query::execute(db::Connection::adopt(connectionName),
                     QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                     {{QStringLiteral("empresa"), company}});
}

}  // namespace pcp::host
