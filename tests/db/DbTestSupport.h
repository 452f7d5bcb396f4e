#pragma once
// What the database-layer tests need beyond the plant database: a few tables
// of their own and stand-ins for the server functions the dialect calls, so
// these tests do not hang on the plant database's own schema and packages.

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace pcp::test {

// Runs SQLite text as is (no dialect), failing the test on error.
void runRaw(const QSqlDatabase& db, const QString& sql);
// The first column of the first row, as is.
QVariant scalarRaw(const QSqlDatabase& db, const QString& sql);

// ZELTA_PCP__TESTE_DIALETO (ID, NOME, USER_ID, VALOR, DATA) and
// ZELTA__TESTE_LOG (ID autoincrement, TEXTO).
void createTestTables(const QSqlDatabase& db);

// Registers on the connection, over anything of the same name: ORA_SYSDATE,
// ORA_USER, ORA_UID, ORA_NEXTVAL, ORA_CURRVAL, NVL, and the test routines
// ZELTA_PCP__PKG_TESTE_DIALETO__DOBRO(x), ZELTA__PKG_TESTE_DIALETO__EMPRESA(),
// ZELTA__TESTE_FUNCAO(x), ZELTA__TESTE_PROCEDIMENTO() and
// ZELTA__PKG_TESTE_DIALETO__REGISTRA(x), which records its argument in calls.
// Must outlive the connection's use.
class StandInFunctions {
 public:
  void install(const QSqlDatabase& db);

  QStringList calls;
  QHash<QString, qlonglong> sequences;
};

}  // namespace pcp::test
