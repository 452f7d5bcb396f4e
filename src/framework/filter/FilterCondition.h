#pragma once
// Criteria typed by the person, turned into a condition for a screen query.
// Field names come only from the query's own field list (as quoted
// identifiers); every value is a bound parameter of its field's declared type.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "db/FieldType.h"

namespace pcp::framework {

// One criterion row: "E"/"OU", a field of the query, an operator and one or
// two values, all as typed.
struct Criterio {
  QString conector;
  QString campo;
  QString operador;
  QString valor1;
  QString valor2;  // only "ENTRE" uses it

  bool operator==(const Criterio&) const = default;
};

namespace operador {
inline const QString kContendo = QStringLiteral("CONTENDO");
inline const QString kDentro = QStringLiteral("DENTRO");
inline const QString kDiferente = QStringLiteral("DIFERENTE");
inline const QString kEntre = QStringLiteral("ENTRE");
inline const QString kFinalizado = QStringLiteral("FINALIZADO");
inline const QString kIgual = QStringLiteral("IGUAL");
inline const QString kIniciado = QStringLiteral("INICIADO");
inline const QString kMaior = QStringLiteral("MAIOR");
inline const QString kMaiorIgual = QStringLiteral("MAIOR IGUAL");
inline const QString kMenor = QStringLiteral("MENOR");
inline const QString kMenorIgual = QStringLiteral("MENOR IGUAL");
inline const QString kNulo = QStringLiteral("NULO");
}  // namespace operador

inline const QString kConectorE = QStringLiteral("E");
inline const QString kConectorOu = QStringLiteral("OU");

// The operators offered, in the order offered.
const QStringList& filterOperators();
const QStringList& filterConnectors();

// A field the criteria may name.
struct FilterField {
  QString name;
  db::FieldType type = db::FieldType::Text;
};

struct FilterCondition {
  enum class Problem {
    None,
    InvalidCriterion,  // unknown field, operator or connector; a value that is not a number
    InvalidDate,       // a value of a date field that is not dd/mm/yyyy
  };
  Problem problem = Problem::None;
  // The WHERE marker line, then (with criteria) "WHERE (", one line per
  // criterion, ")".
  QStringList lines;
  QVariantMap binds;  // names without the colon
};

// Text values are compared as typed. The LIKE operators ("CONTENDO",
// "INICIADO", "FINALIZADO") add the only wildcards: a '%', '_' or '*' the
// person types matches itself. Numbers read as pt-BR ("1,5", "1.234,5"). On
// a date field every comparison takes whole days: "IGUAL 05/03/2024" is any
// moment of that day.
FilterCondition buildFilterCondition(const QList<Criterio>& criteria, const QList<FilterField>& fields);

}  // namespace pcp::framework
