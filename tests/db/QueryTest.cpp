// Binding and reading values through Query on a real plant database.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "DbTestSupport.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "support/PlantDbFixture.h"

namespace {

using pcp::db::Connection;
using pcp::db::DbError;
using pcp::db::FieldType;
using pcp::db::Query;

// plant_ is declared first, so it is built before connection_. SetUp creates the test tables
// through the raw handle, then adopts the same open connection by name, so queries see those
// tables.
class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pcp::test::createTestTables(plant_.database());
    connection_ = Connection::adopt(plant_.connectionName());
  }

  // raw() skips the dialect, so its SQL must use the SQLite table names with a double underscore.
  QVariant raw(const QString& sql) { return pcp::test::scalarRaw(plant_.database(), sql); }

  pcp::test::PlantDb plant_;
  Connection connection_;
};

// Holds one round-trip case; an invalid QVariant in stored or read means the expected result is
// Null.
struct RoundTrip {
  const char* name;
  QVariant bound;
  FieldType type;
  QVariant stored;  // what the database holds (Null when invalid)
  QVariant read;    // what a typed read gives back (Null when invalid)
};

TEST_F(QueryTest, EachTypeRoundTripsAndIsStoredInTheAgreedForm) {
  // Empty text is bound as Null. A date is stored as text with a midnight time, and a true flag is
  // stored and read back as the integer 1. The integer 9007199254740993 has no exact double, so it
  // round-trips only if it is kept as a 64-bit integer throughout.
  const RoundTrip cases[] = {
      {"text", QStringLiteral("Linha é 1"), FieldType::Text, QStringLiteral("Linha é 1"), QStringLiteral("Linha é 1")},
      {"empty text is Null", QString(""), FieldType::Text, {}, {}},
      {"Null", QVariant(), FieldType::Number, {}, {}},
      {"number", 1234.56, FieldType::Number, 1234.56, 1234.56},
      {"integer", qlonglong(9007199254740993LL), FieldType::Integer, qlonglong(9007199254740993LL),
       qlonglong(9007199254740993LL)},
      {"date", QDate(2024, 2, 29), FieldType::Date, QStringLiteral("2024-02-29 00:00:00"), QDate(2024, 2, 29)},
      {"date and time", QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7)), FieldType::DateTime,
       QStringLiteral("2024-02-29 13:45:07"), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7))},
      {"flag", true, FieldType::Flag, 1, 1},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    // The Oracle form DELETE without FROM goes through the dialect, which adds FROM.
    Query::execute(connection_, QStringLiteral("DELETE ZELTA_PCP.TESTE_DIALETO"));
    Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID, VALOR) VALUES (1, :V)"),
                   {{QStringLiteral("V"), c.bound}});

    // The stored value is compared as text, so a double and its text form match.
    const QVariant stored = raw(QStringLiteral("SELECT VALOR FROM ZELTA_PCP__TESTE_DIALETO"));
    EXPECT_EQ(stored.isNull(), !c.stored.isValid());
    if (c.stored.isValid()) {
      EXPECT_EQ(stored.toString(), c.stored.toString());
    }

    Query query(connection_, QStringLiteral("SELECT VALOR FROM ZELTA_PCP.TESTE_DIALETO"));
    query.exec();
    ASSERT_TRUE(query.next());
    // Columns are looked up by name in any case, so "valor" finds VALOR.
    const QVariant read = query.value(QStringLiteral("valor"), c.type);
    EXPECT_EQ(read.isNull(), !c.read.isValid());
    if (c.read.isValid()) {
      EXPECT_EQ(read, c.read);
    }
  }
}

// A Null column reads as 0.0 through number(), a null QString through text(), and an invalid QDate
// through date().
TEST_F(QueryTest, NullReadsAsNullOrZero) {
  Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID) VALUES (1)"));
  Query query(connection_, QStringLiteral("SELECT NOME, VALOR, DATA FROM ZELTA_PCP.TESTE_DIALETO"));
  query.exec();
  ASSERT_TRUE(query.next());
  EXPECT_TRUE(query.isNull(QStringLiteral("Nome")));
  EXPECT_EQ(query.number(QStringLiteral("VALOR")), 0.0);
  EXPECT_TRUE(query.text(QStringLiteral("NOME")).isNull());
  EXPECT_FALSE(query.date(QStringLiteral("DATA")).isValid());
}

TEST_F(QueryTest, ParametersBindByNameInAnyCaseAndUnboundIsNull) {
  Query insert(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID, NOME, VALOR) VALUES (:Id, :NOME, :VALOR)"));
  // bind() accepts a leading colon and any case. Binding a name the statement lacks, NAO_HA, is
  // not an error, and the unbound :VALOR is stored as Null.
  insert.bind(QStringLiteral(":ID"), 7).bind(QStringLiteral("nome"), QStringLiteral("x")).bind(QStringLiteral("NAO_HA"), 1);
  insert.exec();
  EXPECT_EQ(insert.rowsAffected(), 1);
  EXPECT_EQ(raw(QStringLiteral("SELECT NOME || '/' || COALESCE(VALOR, 'null') FROM ZELTA_PCP__TESTE_DIALETO WHERE ID = 7"))
                .toString(),
            QStringLiteral("x/null"));
}

TEST_F(QueryTest, RowsAffectedCountsTheChangedRows) {
  for (int id = 1; id <= 3; ++id) {
    // The same parameter is used twice and bound once, giving rows with VALOR 1, 2 and 3.
    Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID, VALOR) VALUES (:ID, :ID)"),
                   {{QStringLiteral("ID"), id}});
  }
  // VALOR >= 2 matches 2 of the 3 rows, and execute returns that count.
  EXPECT_EQ(Query::execute(connection_, QStringLiteral("UPDATE ZELTA_PCP.TESTE_DIALETO SET NOME = 'a' WHERE VALOR >= :MIN"),
                           {{QStringLiteral("MIN"), 2}}),
            2);
}

TEST_F(QueryTest, ErrorCarriesTheDatabaseTextAndTheStatement) {
  const QString sql = QStringLiteral("SELECT NAO_EXISTE FROM ZELTA_PCP.TESTE_DIALETO");
  try {
    Query::scalar(connection_, sql);
    FAIL() << "no error";
  } catch (const DbError& error) {
    // databaseText carries SQLite's own message, while sql() returns the text exactly as passed
    // in, before translation.
    EXPECT_TRUE(error.databaseText().contains(QStringLiteral("no such column"))) << error.what();
    EXPECT_EQ(error.sql(), sql);
  }
}

TEST_F(QueryTest, UnknownColumnIsAnError) {
  Query query(connection_, QStringLiteral("SELECT ID FROM ZELTA_PCP.TESTE_DIALETO"));
  query.exec();
  EXPECT_EQ(query.columnNames(), QStringList{QStringLiteral("ID")});
  // Reading a column the result lacks throws instead of returning an invalid value.
  EXPECT_THROW(query.value(QStringLiteral("NOME")), DbError);
}

TEST(ConnectionTest, AdoptingAConnectionThatIsNotOpenIsAnError) {
  EXPECT_THROW(Connection::adopt(QStringLiteral("nao_existe")), DbError);
}

TEST(ConnectionTest, CopiesForOneNameShareTheirState) {
  pcp::test::PlantDb plant;
  const Connection first = Connection::adopt(plant.connectionName());
  const Connection second = Connection::adopt(plant.connectionName());
  // Two connections adopted under one name return the same state object.
  EXPECT_EQ(&first.state(), &second.state());
}

}  // namespace
