/*
 * Gives each test a fresh plant database holding a four-row product table, created and filled with
 * raw SQL, and a products_ dataset over it whose fields, key and update statements are declared as
 * a form would declare them. SetUp creates the rows before it adopts the connection and builds the
 * dataset, so the dataset is made once the data exists. otherUser and stored reach the table
 * directly, beside the dataset, to stage another writer's changes and to check what was written.
 */
#pragma once
// A small product table of the tests' own on a real plant database, and a
// dataset over it with an update object, as a form would declare one.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <memory>

#include "DbTestSupport.h"
#include "db/Connection.h"
#include "db/Dataset.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {

class DatasetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // OBSERVACAO is created but never declared on the dataset, and row 3 has a Null quantity and
    // date, so tests can see an undeclared column and Nulls.
    runRaw(plant_.database(), QStringLiteral(
        "CREATE TABLE ZELTA_PCP__TESTE_PRODUTO (ID INTEGER PRIMARY KEY, DESCRICAO TEXT, QUANTIDADE REAL, "
        "DATA_PRODUCAO TEXT, ATIVO INTEGER, OBSERVACAO TEXT)"));
    runRaw(plant_.database(), QStringLiteral(
        "INSERT INTO ZELTA_PCP__TESTE_PRODUTO VALUES "
        "(1, 'Linguiça', 1234.56, '2024-03-05 00:00:00', 1, 'defumada'),"
        "(2, 'Bacon', 10, '2024-03-06 00:00:00', 0, NULL),"
        "(3, 'Costela', NULL, NULL, 0, NULL),"
        "(4, 'Picanha', 0.5, '2024-12-31 00:00:00', 1, NULL)"));
    connection_ = db::Connection::adopt(plant_.connectionName());
    products_ = makeProducts();
  }

  static QString productSql() {
    return QStringLiteral(
        "SELECT ID, DESCRICAO, QUANTIDADE, DATA_PRODUCAO, ATIVO, OBSERVACAO FROM ZELTA_PCP.TESTE_PRODUTO ORDER BY ID");
  }

  std::unique_ptr<db::Dataset> makeProducts() {
    auto products = std::make_unique<db::Dataset>(connection_, productSql());
    products->addFields({
        {QStringLiteral("ID"), db::FieldType::Integer, QStringLiteral("Código")},
        {QStringLiteral("DESCRICAO"), db::FieldType::Text, QStringLiteral("Descrição")},
        {QStringLiteral("QUANTIDADE"), db::FieldType::Number, QStringLiteral("Quantidade"), QStringLiteral(",0.00")},
        {QStringLiteral("DATA_PRODUCAO"), db::FieldType::Date, QStringLiteral("Produção")},
        {QStringLiteral("ATIVO"), db::FieldType::Flag, QStringLiteral("Ativo")},
    });
    products->setKeyFields({QStringLiteral("ID")});
    // The update and the delete find the row by :OLD_ID rather than :ID, so a row whose ID was
    // edited is still matched by its old key; OBSERVACAO is never written.
    products->setUpdateObject({
        QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_PRODUTO (ID, DESCRICAO, QUANTIDADE, DATA_PRODUCAO, ATIVO) "
                       "VALUES (:ID, :DESCRICAO, :QUANTIDADE, :DATA_PRODUCAO, :ATIVO)"),
        QStringLiteral("UPDATE ZELTA_PCP.TESTE_PRODUTO SET ID = :ID, DESCRICAO = :DESCRICAO, "
                       "QUANTIDADE = :QUANTIDADE, DATA_PRODUCAO = :DATA_PRODUCAO, ATIVO = :ATIVO "
                       "WHERE ID = :OLD_ID"),
        QStringLiteral("DELETE FROM ZELTA_PCP.TESTE_PRODUTO WHERE ID = :OLD_ID"),
    });
    return products;
  }

  // Another user's write, straight to the table behind the dataset's back.
  void otherUser(const QString& sqliteSql) { runRaw(plant_.database(), sqliteSql); }

  // One column of the stored row, as the database holds it.
  QVariant stored(int id, const QString& column) {
    QSqlQuery query(plant_.database());
    query.exec(QStringLiteral("SELECT %1 FROM ZELTA_PCP__TESTE_PRODUTO WHERE ID = %2").arg(column).arg(id));
    // Column and id are pasted into the SQL text; with no such row the result is an invalid
    // QVariant, which storedExists reads as the row being gone.
    return query.next() ? query.value(0) : QVariant();
  }
  bool storedExists(int id) { return stored(id, QStringLiteral("ID")).isValid(); }

  QList<qlonglong> idsInDataset() {
    QList<qlonglong> ids;
    for (int row = 0; row < products_->recordCount(); ++row) {
      ids << products_->value(row, products_->fieldIndex(QStringLiteral("ID"))).toLongLong();
    }
    return ids;
  }

  // Declared first, so it is destroyed last, after the dataset and the connection that use its
  // database.
  PlantDb plant_;
  db::Connection connection_;
  std::unique_ptr<db::Dataset> products_;
};

}  // namespace pcp::test
