#pragma once
// The scratch table that carries a list of values into SQL IN-conditions
// (ZELTA.CLAUSULA_IN): callers clear a key, fill it, and read it back with
// "select numero from zelta.clausula_in where chave = <key>".

#include <QVariant>

#include "db/Connection.h"

namespace pcp::services {

void LimpaClausulaIn(const db::Connection& connection, int chave);

// Adds one value under the key, in the column of its kind: integers (64-bit
// included) and floating-point numbers in NUMERO, QDate/QDateTime in DATA as
// ISO text, text in CARACTER. Any other kind (bool, Null, ...) raises
// ServiceError "Tipo de dado inválido!" before anything is written. The value
// is bound as text; the database converts it.
void InsereClausulaIn(const db::Connection& connection, int chave, const QVariant& valor);

}  // namespace pcp::services
