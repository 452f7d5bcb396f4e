#pragma once
// Names that SQL text must carry (a sequence, a configuration column, the
// table and columns of a key lookup) come from the program, but they are still
// checked before they reach the text: a strict identifier pattern first, then,
// where the database can say which names exist, its catalog. A name that fails
// is an error; it is never spliced.

#include <QString>
#include <QStringList>

#include "db/Connection.h"

namespace pcp::services {

// One identifier: [A-Za-z_][A-Za-z0-9_$#]*.
bool isIdentifier(const QString& name);
// Up to maxParts identifiers joined by dots, no blanks ("ZELTA_PCP.TABELA_PCP").
bool isQualifiedName(const QString& name, int maxParts);

// The database's answer to a name it does not know, worded as the server
// words it, so the error box treats it like any other database error.
[[noreturn]] void throwInvalidIdentifier(const QString& name);

// The columns (upper case, in table order) of a table or view; empty when the
// catalog has no such object. qualifiedTable: "SCHEMA.TABLE" or "TABLE",
// checked with isQualifiedName first. Each backend keeps its catalog
// elsewhere; this is the one place that knows where.
QStringList tableColumns(const db::Connection& connection, const QString& qualifiedTable);

// The tables of a FROM list of a key lookup ("ZELTA_VEN.PRODUTO" or
// "ZELTA_VEN.OV_CONTRA_MARCA CM, ZELTA_VEN.OV_CONTRA_MARCA_ITEM CMI"), checked
// against the catalog, and the column references that may be used with them.
class CheckedTables {
 public:
  // Throws db::DbError (invalid identifier) for a malformed reference or a
  // table the catalog does not know.
  CheckedTables(const db::Connection& connection, const QString& fromList);

  // The FROM list as checked, normalised to single blanks.
  QString fromClause() const { return fromClause_; }

  // A column reference "COLUMN" or "QUALIFIER.COLUMN" (qualifier: an alias or
  // a table name of the list). Returns it trimmed; throws when the column is
  // not a column of the table it names (or of any table, unqualified).
  QString requireColumn(const QString& reference) const;
  // A comma-separated list of column references, each checked.
  QStringList requireColumns(const QString& references) const;

 private:
  struct Table {
    QString name;     // as written, upper case
    QString alias;    // upper case, may be empty
    QStringList columns;
  };
  QList<Table> tables_;
  QString fromClause_;
};

}  // namespace pcp::services
