#pragma once
// Small lookups every screen makes: a sequence number, a configuration value,
// one value or one row of a table by key. Each runs one throw-away statement
// on the connection it is given.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

#include "db/Connection.h"

namespace pcp::services {

// The next value of a sequence ("ZELTA_PCP.SQ_TABELA_PCP"; blanks around it
// are ignored). A malformed name or a sequence the server does not have
// raises ServiceError "Sequence <name> não existe!"; any other failure (a busy
// or locked database) goes on as the database's own DbError.
qlonglong ProximoSequencial(const db::Connection& connection, const QString& sequenceName);

// The value of one column of the single row of ZELTA.CONFIG_ZELTA; Null when
// the table has no row. A column the table does not have is a db::DbError.
QVariant LeConfiguracao(const db::Connection& connection, const QString& column);

// An extra condition of a key lookup: program text with :NAME parameters, the
// values always bound ("ativo = 1", "codigo_empresa = :EMPRESA").
struct Condicao {
  QString sql;
  QVariantMap binds;
};

// The first column of the first row of
//   SELECT <field> FROM <tables> WHERE <key> = :1 [AND (<condition>)]
// with the key bound as text; Null when there is no row. tables: one table or
// a FROM list with aliases; field and key: column references checked against
// the catalog (db::DbError when one is unknown).
QVariant BuscaValor(const db::Connection& connection, const QString& tables, const QString& field,
                    const QString& keyField, const QVariant& keyValue, const std::optional<Condicao>& condition = {});

// One column of a row found by BuscaRegistro, named as the column, its value
// as text (empty for Null).
struct ValorNomeado {
  QString nome;
  QString valor;
};
using Registro = QList<ValorNomeado>;
// The value of a named column of a found row (case-insensitive); empty when
// the row has no such column.
QString valorDe(const Registro& registro, const QString& nome);

// The same lookup with a comma-separated field list: the row's columns in
// order, or none when no row is found.
std::optional<Registro> BuscaRegistro(const db::Connection& connection, const QString& tables, const QString& fields,
                                      const QString& keyField, const QVariant& keyValue,
                                      const std::optional<Condicao>& condition = {});

// ATIVO of a label layout (ZELTA_VEN.LAYOUT_EXP); 0 when there is no such layout.
int LayoutExpAtivo(const db::Connection& connection, const QVariant& idLayoutExp);

// What is left of a traced reception item: the weight of its entry lots that
// came from a reception item, less the weight of those consumed by production
// orders (and not returned). 0 for an item flagged to be ignored or unknown.
double SaldoRastreado(const db::Connection& connection, const QVariant& idRecepcaoItemRastreado);

}  // namespace pcp::services
