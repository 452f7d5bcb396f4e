#include "DbTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSqlError>
#include <QSqlQuery>

#include "db/SqliteHandle.h"

namespace pcp::test {

namespace {

// This recovers the pointer that install passed to SQLite as the function's user data.
StandInFunctions& self(sqlite3_context* context) {
  return *static_cast<StandInFunctions*>(sqlite3_user_data(context));
}

QString argumentText(sqlite3_value* value) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)));
}

// A length of -1 makes SQLite read up to the terminating zero. SQLITE_TRANSIENT makes it copy the
// text before this returns.
void resultText(sqlite3_context* context, const char* text) { sqlite3_result_text(context, text, -1, SQLITE_TRANSIENT); }

void sysdate(sqlite3_context* c, int, sqlite3_value**) { resultText(c, "2024-03-15 10:20:30"); }
void user(sqlite3_context* c, int, sqlite3_value**) { resultText(c, "PLANEJADOR"); }
void uid(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int(c, 42); }

void nextval(sqlite3_context* c, int, sqlite3_value** argv) {
  // operator[] starts an unknown sequence at 0, so its first NEXTVAL gives 1 and the next gives 2.
  sqlite3_result_int64(c, ++self(c).sequences[argumentText(argv[0])]);
}

void currval(sqlite3_context* c, int, sqlite3_value** argv) {
  // value() returns 0 for a sequence that has never been advanced, and it adds no entry.
  sqlite3_result_int64(c, self(c).sequences.value(argumentText(argv[0])));
}

void nvl(sqlite3_context* c, int, sqlite3_value** argv) {
  // The first argument is returned unless it is SQL NULL, in which case the second is returned.
  sqlite3_result_value(c, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

void twice(sqlite3_context* c, int, sqlite3_value** argv) { sqlite3_result_double(c, 2 * sqlite3_value_double(argv[0])); }
void company(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int(c, 1); }
void identity(sqlite3_context* c, int, sqlite3_value** argv) { sqlite3_result_value(c, argv[0]); }
void procedure(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_null(c); }

void record(sqlite3_context* c, int, sqlite3_value** argv) {
  // Arguments are appended in call order, so a test can check which calls ran and in what
  // sequence.
  self(c).calls << argumentText(argv[0]);
  sqlite3_result_null(c);
}

}  // namespace

void runRaw(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  // ASSERT_TRUE leaves only runRaw on failure; the calling test carries on.
  ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
}

QVariant scalarRaw(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  // A failed statement or an empty result is reported as a non-fatal failure, and the function
  // returns an invalid QVariant.
  if (!query.exec(sql) || !query.next()) {
    ADD_FAILURE() << query.lastError().text().toStdString() << "\n" << sql.toStdString();
    return {};
  }
  return query.value(0);
}

void createTestTables(const QSqlDatabase& db) {
  // The column VALOR is declared without a type, so SQLite keeps each value in the type it was
  // bound with.
  runRaw(db, QStringLiteral("CREATE TABLE ZELTA_PCP__TESTE_DIALETO (ID INTEGER PRIMARY KEY, NOME TEXT, "
                            "USER_ID INTEGER, VALOR, DATA TEXT)"));
  runRaw(db, QStringLiteral("CREATE TABLE ZELTA__TESTE_LOG (ID INTEGER PRIMARY KEY AUTOINCREMENT, TEXTO TEXT NOT NULL)"));
}

void StandInFunctions::install(const QSqlDatabase& db) {
  sqlite3* handle = db::sqliteHandle(db);
  ASSERT_NE(handle, nullptr);
  using Function = void (*)(sqlite3_context*, int, sqlite3_value**);
  const struct {
    const char* name;
    int arguments;
    Function function;
  } functions[] = {
      {"ORA_SYSDATE", 0, sysdate},
      {"ORA_USER", 0, user},
      {"ORA_UID", 0, uid},
      {"ORA_NEXTVAL", 1, nextval},
      {"ORA_CURRVAL", 1, currval},
      {"NVL", 2, nvl},
      {"ZELTA_PCP__PKG_TESTE_DIALETO__DOBRO", 1, twice},
      {"ZELTA__PKG_TESTE_DIALETO__EMPRESA", 0, company},
      {"ZELTA__TESTE_FUNCAO", 1, identity},
      {"ZELTA__TESTE_PROCEDIMENTO", 0, procedure},
      {"ZELTA__PKG_TESTE_DIALETO__REGISTRA", 1, record},
  };
  for (const auto& f : functions) {
    // The nullptr step, final and destroy arguments make these scalar functions, and SQLite takes
    // no ownership of this.
    ASSERT_EQ(sqlite3_create_function_v2(handle, f.name, f.arguments, SQLITE_UTF8, this, f.function, nullptr,
                                         nullptr, nullptr),
              SQLITE_OK)
        << f.name;
  }
}

}  // namespace pcp::test
