/*
 * Runs small one-statement lookups. Every name spliced into SQL text is checked first: keyLookup
 * checks tables and columns through CheckedTables, LeConfiguracao checks the column against
 * ZELTA.CONFIG_ZELTA's columns, and ProximoSequencial checks the sequence name's form. Values
 * always travel as binds. BuscaValor and BuscaRegistro share keyLookup and differ only in how much
 * of the first row they return.
 */
#include "services/Lookups.h"

#include "db/DbError.h"
#include "db/FieldType.h"
#include "db/Query.h"
#include "services/ServiceError.h"
#include "services/SqlNames.h"

namespace pcp::services {

namespace {

const QString kConfigTable = QStringLiteral("ZELTA.CONFIG_ZELTA");

// The key lookup's statement with its binds, every name checked first.
db::Query keyLookup(const db::Connection& connection, const QString& tables, const QString& fields,
                    const QString& keyField, const QVariant& keyValue, const std::optional<Condicao>& condition) {
  // The FROM list and every column reference go through CheckedTables before they are joined into
  // the statement text.
  const CheckedTables checked(connection, tables);
  const QStringList columns = checked.requireColumns(fields);
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1")
                    .arg(columns.join(QStringLiteral(", ")), checked.fromClause(), checked.requireColumn(keyField));
  // The condition is wrapped in parentheses, so an OR inside it cannot escape the key test; for
  // example, "a = 1 OR b = 2" stays tied to ":1". Its parameters are bound separately.
  if (condition) sql += QStringLiteral("\nAND (%1)").arg(condition->sql);
  db::Query query(connection, sql);
  if (condition) query.bind(condition->binds);
  // The key goes as text, as the database stores it (dates as ISO text).
  const QVariant key = db::toDatabase(keyValue);
  // A Null key stays Null, so "= :1" matches no row; a QDate is sent as the ISO text from
  // toDatabase.
  query.bind(QStringLiteral("1"), key.isNull() ? QVariant() : QVariant(key.toString()));
  query.exec();
  return query;
}

}  // namespace

qlonglong ProximoSequencial(const db::Connection& connection, const QString& sequenceName) {
  // Trimmed, so " ZELTA_PCP.SQ_X " is accepted.
  const QString name = sequenceName.trimmed();
  const QString missing = QStringLiteral("Sequence %1 não existe!").arg(name);
  // A sequence name cannot be bound, so its form is checked before it is placed in the statement
  // text.
  if (!isQualifiedName(name, 2)) throw ServiceError(missing);
  try {
    db::Query query(connection, QStringLiteral("SELECT %1.NEXTVAL SEQUENCIAL FROM DUAL").arg(name));
    query.exec();
    // No row, or a Null value, gives the same missing-sequence message.
    if (!query.next() || query.isNull(QStringLiteral("SEQUENCIAL"))) throw ServiceError(missing);
    return query.integer(QStringLiteral("SEQUENCIAL"));
  } catch (const db::DbError& error) {
    // Only the server's "sequence does not exist" is worded as a missing
    // sequence; a busy or locked database is reported as it is.
    if (error.databaseText().contains(QLatin1String("ORA-02289"))) throw ServiceError(missing);
    // Rethrows the original DbError unchanged.
    throw;
  }
}

QVariant LeConfiguracao(const db::Connection& connection, const QString& column) {
  const QString name = column.trimmed();
  // The name must be an identifier and, upper-cased, one of the table's columns before it is
  // spliced into the SELECT.
  if (!isIdentifier(name) || !tableColumns(connection, kConfigTable).contains(name.toUpper())) {
    throwInvalidIdentifier(name);
  }
  db::Query query(connection, QStringLiteral("SELECT %1 FROM %2").arg(name, kConfigTable));
  query.exec();
  // Only the first row is read; with no row the result is a Null QVariant.
  return query.next() ? query.value(0) : QVariant();
}

QVariant BuscaValor(const db::Connection& connection, const QString& tables, const QString& field,
                    const QString& keyField, const QVariant& keyValue, const std::optional<Condicao>& condition) {
  // A comma means several columns, and BuscaValor returns one, so the name is rejected before any
  // statement runs.
  if (field.contains(QLatin1Char(','))) throwInvalidIdentifier(field.trimmed());
  db::Query query = keyLookup(connection, tables, field, keyField, keyValue, condition);
  return query.next() ? query.value(0) : QVariant();
}

// A linear scan in which the first match wins when names repeat. Empty text is returned both for a
// missing column and for a Null value.
QString valorDe(const Registro& registro, const QString& nome) {
  for (const ValorNomeado& campo : registro) {
    if (campo.nome.compare(nome, Qt::CaseInsensitive) == 0) return campo.valor;
  }
  return {};
}

std::optional<Registro> BuscaRegistro(const db::Connection& connection, const QString& tables,
                                      const QString& fields, const QString& keyField, const QVariant& keyValue,
                                      const std::optional<Condicao>& condition) {
  db::Query query = keyLookup(connection, tables, fields, keyField, keyValue, condition);
  if (!query.next()) return std::nullopt;
  Registro registro;
  // The column names as the query reports them, in select order.
  const QStringList names = query.columnNames();
  for (int i = 0; i < names.size(); ++i) {
    const QVariant value = query.value(i);
    // Null becomes empty text, so callers cannot tell Null from an empty string.
    registro.append({names.at(i), value.isNull() ? QString() : value.toString()});
  }
  return registro;
}

int LayoutExpAtivo(const db::Connection& connection, const QVariant& idLayoutExp) {
  db::Query query(connection,
                  QStringLiteral("SELECT ATIVO FROM ZELTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP"));
  query.bind(QStringLiteral("ID_LAYOUT_EXP"), idLayoutExp);
  query.exec();
  // No row gives 0, the same as an inactive layout.
  return query.next() ? int(query.integer(QStringLiteral("ATIVO"))) : 0;
}

double SaldoRastreado(const db::Connection& connection, const QVariant& idRecepcaoItemRastreado) {
  // NVL turns the sums over no rows into 0. An unknown or ignored item matches nothing and gives 0
  // - 0 = 0. Lots tied to a production order count against the balance only when they have no
  // return lot.
  return db::Query::scalar(
             connection,
             QStringLiteral(
                 "SELECT NVL(SUM(CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL THEN LE.PESO ELSE 0 END), 0)"
                 " - NVL(SUM(CASE WHEN LE.ID_TABELA_PCP IS NOT NULL AND LE.ID_ITEM_LOTE_DEVOLUCAO IS NULL"
                 " THEN LE.PESO ELSE 0 END), 0) \"Saldo\""
                 " FROM ZELTA_PCP.RECEPCAO_ITEM_RASTREADO RIR, ZELTA_VEN.RECEPCAO_PRODUTO RP,"
                 " ZELTA_VEN.PRODUTO P, ZELTA_PCP.LOTE_ENTRADA LE"
                 " WHERE RIR.ID_RECEPCAO_ITEM_RASTREADO = :ID_RECEPCAO_ITEM_RASTREADO"
                 " AND NVL(RIR.IGNORAR_RECEPCAO, 0) = 0"
                 " AND RP.ID_RECEPCAO_PRODUTO = RIR.ID_RECEPCAO_PRODUTO"
                 " AND P.SEQUENCIAL_PRODUTO = RIR.SEQUENCIAL_PRODUTO"
                 " AND LE.ID_RASTREIO_ORIGEM = RIR.ID_RECEPCAO_ITEM_RASTREADO"),
             {{QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), idRecepcaoItemRastreado}})
      .toDouble();
}

}  // namespace pcp::services
