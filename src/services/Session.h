#pragma once
// Who and where the connection is: the database user, the current company and
// its name and logo.

#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>

#include "db/Connection.h"
#include "module/ServerClock.h"

namespace pcp::services {

// The server's date and time; the one implementation is the data module's.
inline QDateTime DataHoraServidor(const db::Connection& connection) { return module::dataHoraServidor(connection); }

QString UsuarioBanco(const db::Connection& connection);
qlonglong CodigoUsuarioBanco(const db::Connection& connection);

// The connection's current company (ZELTA.PKG_ZELTA.GET_EMPRESA) as an integer.
qlonglong EmpresaAtual(const db::Connection& connection);

// The company's legal name in upper case; "<Todas>" for a code of 0 or less;
// empty when there is no such company.
QString NomeEmpresa(const db::Connection& connection, double codigoEmpresa);

// The current company's logo; none when it has no logo or it cannot be read.
std::optional<QImage> LogotipoEmpresa(const db::Connection& connection);

}  // namespace pcp::services
