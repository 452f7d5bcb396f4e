#include "services/ClausulaIn.h"

#include "db/Query.h"
#include "services/ServiceError.h"

namespace pcp::services {

namespace {

struct Column {
  QString name;
  QString text;
};

// The column a value goes to and the text it is bound as.
Column columnFor(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
      return {QStringLiteral("NUMERO"), value.toString()};
    case QMetaType::QDate:
      return {QStringLiteral("DATA"), value.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"))};
    case QMetaType::QDateTime:
      return {QStringLiteral("DATA"), value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    case QMetaType::QString:
      return {QStringLiteral("CARACTER"), value.toString()};
    default:
      throw ServiceError(QStringLiteral("Tipo de dado inválido!"));
  }
}

}  // namespace

void LimpaClausulaIn(const db::Connection& connection, int chave) {
  db::Query::execute(connection, QStringLiteral("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :CHAVE"),
                     {{QStringLiteral("CHAVE"), chave}});
}

void InsereClausulaIn(const db::Connection& connection, int chave, const QVariant& valor) {
  const Column column = columnFor(valor);
  db::Query::execute(connection,
                     QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, %1) VALUES (:CHAVE, :DADOS)").arg(column.name),
                     {{QStringLiteral("CHAVE"), chave}, {QStringLiteral("DADOS"), column.text}});
}

}  // namespace pcp::services
