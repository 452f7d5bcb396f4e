/*
 * Builds a plant database for the browse, detail and search tests. It adds two small tables,
 * creates a user and logs it in, then adopts the plant's named connection. Permissions and rows
 * are changed per test through that connection, and declareFormDataset sets up a dataset over
 * TESTE_FORM as a screen would. The tables are created under the bare name ZELTA_PCP__TESTE_FORM
 * on the raw database, while every other statement uses ZELTA_PCP.TESTE_FORM through the
 * connection.
 */
#include "BrowseFixture.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "db/Query.h"
#include "db/SqliteHandle.h"
#include "plantdb/server/DatabaseUsers.h"

namespace pcp::test {

namespace {

const QString kUser = QStringLiteral("PLANEJADOR");
const QString kPassword = QStringLiteral("senha-de-teste");

// A failing statement is recorded as a non-fatal test failure, with the SQL attached, so the
// constructor carries on.
void runRaw(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql)) ADD_FAILURE() << query.lastError().text().toStdString() << "\n" << sql.toStdString();
}

}  // namespace

// The connection is adopted only after the tables exist and the user has logged in.
FormsDb::FormsDb() {
  QSqlDatabase db = plant_.database();
  runRaw(db, QStringLiteral("CREATE TABLE ZELTA_PCP__TESTE_FORM (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, "
                            "VALOR REAL, DATA TEXT)"));
  runRaw(db, QStringLiteral("CREATE TABLE ZELTA_PCP__TESTE_MARCA (TEXTO TEXT)"));
  sqlite3* handle = db::sqliteHandle(db);
  plantdb::server::UserOptions options;
  options.iterations = 1;  // a test needs no slow hash
  plantdb::server::createUser(handle, kUser, kPassword, 901, options);
  plantdb::server::logIn(handle, kUser, kPassword);
  connection_ = db::Connection::adopt(plant_.connectionName());
}

// Each nullopt is passed to the permission setter as a null answer, not as 0.
void FormsDb::setPermissions(std::optional<int> noInsert, std::optional<int> noUpdate, std::optional<int> noDelete) {
  plantdb::server::setUserPermissions(db::sqliteHandle(plant_.database()), kUser, {noInsert, noUpdate, noDelete});
}

void FormsDb::addRow(int id, const QString& nome, const QVariant& valor, const QString& data) {
  db::Query::execute(connection_,
                     QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_FORM (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)"),
                     {{"ID", id}, {"NOME", nome}, {"VALOR", valor}, {"DATA", data}});
}

// `where` is appended verbatim after WHERE; the default "1 = 1" counts every row.
int FormsDb::rowCount(const QString& where) const {
  return db::Query::scalar(connection_, QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TESTE_FORM WHERE ") + where)
      .toInt();
}

QVariant FormsDb::nomeOf(int id) const {
  return db::Query::scalar(connection_, QStringLiteral("SELECT NOME FROM ZELTA_PCP.TESTE_FORM WHERE ID = :ID"),
                           {{"ID", id}});
}

// The insert writes ID, NOME and VALOR but not DATA, and the modify statement leaves ID and DATA
// alone. Rows are found by :OLD_ID, the key as it was read.
void FormsDb::declareFormDataset(db::Dataset& dataset) const {
  dataset.setConnection(connection_);
  dataset.setSql(QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM ZELTA_PCP.TESTE_FORM"));
  dataset.addFields({{QStringLiteral("ID"), db::FieldType::Integer},
                     {QStringLiteral("NOME"), db::FieldType::Text},
                     {QStringLiteral("VALOR"), db::FieldType::Number},
                     {QStringLiteral("DATA"), db::FieldType::Date}});
  dataset.setKeyFields({QStringLiteral("ID")});
  dataset.setUpdateObject(
      {.insertSql = QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_FORM (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)"),
       .modifySql = QStringLiteral("UPDATE ZELTA_PCP.TESTE_FORM SET NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID"),
       .deleteSql = QStringLiteral("DELETE FROM ZELTA_PCP.TESTE_FORM WHERE ID = :OLD_ID")});
}

std::unique_ptr<db::Dataset> FormsDb::formDataset() const {
  auto dataset = std::make_unique<db::Dataset>(connection_);
  declareFormDataset(*dataset);
  return dataset;
}

}  // namespace pcp::test
