/*
 * Fills and clears the scratch table ZELTA.CLAUSULA_IN, keyed by CHAVE. columnFor picks the target
 * column and text form from the value's kind, and InsereClausulaIn splices that column name into
 * the INSERT and binds the key and the text. LimpaClausulaIn deletes every row of a key, so
 * callers clear a key before filling it or old values remain.
 */
#include "services/ClausulaIn.h"

#include "db/FieldType.h"
#include "db/Query.h"
#include "services/ServiceError.h"
#include "services/ValueKinds.h"

namespace pcp::services {

namespace {

struct Column {
  QString name;
  QString text;
};

// The column a value goes to and the text it is bound as.
Column columnFor(const QVariant& value) {
  // Numbers are tested before the type switch; for example, a qlonglong 42 goes to NUMERO as "42".
  if (isNumber(value)) return {QStringLiteral("NUMERO"), value.toString()};
  switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
      return {QStringLiteral("DATA"), db::toDatabase(value).toString()};  // the database's ISO text
    case QMetaType::QString:
      return {QStringLiteral("CARACTER"), value.toString()};
    default:
      // Thrown before any statement runs, so nothing is written for this value.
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
  // %1 is only ever one of the three fixed names from columnFor, never caller text.
  db::Query::execute(connection,
                     QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, %1) VALUES (:CHAVE, :DADOS)").arg(column.name),
                     {{QStringLiteral("CHAVE"), chave}, {QStringLiteral("DADOS"), column.text}});
}

}  // namespace pcp::services
