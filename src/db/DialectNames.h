#pragma once
// The naming contract between the SQL dialect (which rewrites the module's
// Oracle SQL for SQLite) and the plant database, which registers tables,
// functions and sequences under these very names. Both sides include this one
// header; neither spells a flattened name by hand.

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

namespace pcp::db::names {

// The plant schemas. A name qualified by one of these is flattened into the
// single SQLite namespace; any other qualifier (a table alias) is left alone.
inline constexpr std::array<std::string_view, 11> kPlantSchemas = {
    "ZELTA",     "ZELTA_PCP", "ZELTA_VEN", "ZELTA_MAT", "ZELTA_PEC", "ZELTA_FIS",
    "ZELTA_NFE", "ZELTA_FIN", "ZELTA_CST", "ZELTA_GER", "ZELTA_RH"};

// Joins the parts of a qualified name: ZELTA_PCP.TABELA_PCP -> ZELTA_PCP__TABELA_PCP,
// ZELTA.PKG_ZELTA.GET_EMPRESA -> ZELTA__PKG_ZELTA__GET_EMPRESA.
inline constexpr std::string_view kQualifierSeparator = "__";

// Oracle pseudo-columns and sequence operations, as SQLite functions.
inline constexpr std::string_view kSysdate = "ORA_SYSDATE";  // () -> 'YYYY-MM-DD HH:MM:SS'
inline constexpr std::string_view kUser = "ORA_USER";        // () -> database user name
inline constexpr std::string_view kUid = "ORA_UID";          // () -> database user id
inline constexpr std::string_view kNextval = "ORA_NEXTVAL";  // ('<flat sequence name>') -> integer
inline constexpr std::string_view kCurrval = "ORA_CURRVAL";  // ('<flat sequence name>') -> integer

// Package names carry this prefix. It is how a three-part name without
// parentheses tells a package function (ZELTA.PKG_ZELTA.GET_EMPRESA, called
// without arguments) from a schema-qualified column (ZELTA_PCP.TABELA_PCP.ID).
inline constexpr std::string_view kPackagePrefix = "PKG_";

// A procedure call of an anonymous block becomes "SELECT <flat name>(args)";
// procedures are registered as SQLite functions that return NULL.

inline bool isPlantSchema(const QString& name) {
  const QString upper = name.toUpper();
  for (auto schema : kPlantSchemas) {
    if (upper == QLatin1String(schema.data(), qsizetype(schema.size()))) return true;
  }
  return false;
}

inline bool isPackageName(const QString& name) {
  return name.startsWith(QLatin1String(kPackagePrefix.data(), qsizetype(kPackagePrefix.size())),
                         Qt::CaseInsensitive);
}

inline QString flatten(const QStringList& parts) {
  return parts.join(QLatin1String(kQualifierSeparator.data(), qsizetype(kQualifierSeparator.size())))
      .toUpper();
}

inline QString flatten(const QString& schema, const QString& object) {
  return flatten(QStringList{schema, object});
}

inline QString flatten(const QString& schema, const QString& package, const QString& member) {
  return flatten(QStringList{schema, package, member});
}

inline QString functionName(std::string_view name) {
  return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

}  // namespace pcp::db::names
