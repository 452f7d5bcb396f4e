/*
 * Reads session facts from the server: the user's name and id, the current company, its name and
 * its logo. Each reader runs one statement, and only the logo reader swallows failures.
 */
#include "services/Session.h"

#include "db/Query.h"
#include "services/packages/DatabasePackages.h"

namespace pcp::services {

QString UsuarioBanco(const db::Connection& connection) {
  return db::Query::scalar(connection, QStringLiteral("SELECT USER USUARIO FROM DUAL")).toString();
}

qlonglong CodigoUsuarioBanco(const db::Connection& connection) {
  return db::Query::scalar(connection, QStringLiteral("SELECT UID CODIGO_USER FROM DUAL")).toLongLong();
}

qlonglong EmpresaAtual(const db::Connection& connection) { return pacotes::getEmpresa(connection).toLongLong(); }

QString NomeEmpresa(const db::Connection& connection, double codigoEmpresa) {
  // Zero or a negative code means every company, and no query runs.
  if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
  return db::Query::scalar(connection,
                           QStringLiteral("SELECT RAZAO_SOCIAL NOME FROM ZELTA_FIS.EMPRESA"
                                          " WHERE CODIGO_EMPRESA = :EMPRESA"),
                           {{QStringLiteral("EMPRESA"), codigoEmpresa}})
      .toString()
      .toUpper();
}

std::optional<QImage> LogotipoEmpresa(const db::Connection& connection) {
  // A logo is decoration: whatever goes wrong reading it, the report goes
  // out without one.
  try {
    const QVariant logo = db::Query::scalar(
        connection, QStringLiteral("SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA"
                                   " WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA"));
    const QByteArray bytes = logo.toByteArray();
    // A Null or empty column means no logo.
    if (bytes.isEmpty()) return std::nullopt;
    QImage image = QImage::fromData(bytes);
    // Bytes that QImage cannot decode also give no logo.
    if (image.isNull()) return std::nullopt;
    return image;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace pcp::services
