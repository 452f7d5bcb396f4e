// What one database session keeps to itself and what every connection of a
// plant file shares: sequences and the server clock are shared; CURRVAL, the
// current company, the session rows and the IN-list scratch rows are not.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "plantdb/SessionSql.h"
#include "plantdb/server/ServerSide.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// Sequences are named in flattened OWNER__NAME form; the unknown-sequence test below shows that
// errors report them back as OWNER.NAME.
const QString kNextOrder = QStringLiteral("SELECT ORA_NEXTVAL('ZELTA_PCP__SQ_TABELA_PCP')");
const QString kCurrentOrder = QStringLiteral("SELECT ORA_CURRVAL('ZELTA_PCP__SQ_TABELA_PCP')");

// Members are initialized in declaration order, so plant exists before both connections are taken
// from it. The two connections are to the same temporary file: they share what is stored in the
// file and differ in what each session keeps.
class SessionIsolation : public ::testing::Test {
 protected:
  PlantDb plant{PlantDb::Storage::TempFile};
  QSqlDatabase first = plant.database();
  QSqlDatabase second = plant.openSecondConnection();
};

TEST_F(SessionIsolation, NextvalIsSharedAndCurrvalIsPerConnection) {
  const qint64 a = scalar(first, kNextOrder).toLongLong();
  const qint64 b = scalar(second, kNextOrder).toLongLong();
  // The second connection's NEXTVAL continues from the first's, so the counter is stored in the
  // file, while each CURRVAL returns the value drawn by its own connection.
  EXPECT_EQ(b, a + 1);
  EXPECT_EQ(scalar(first, kCurrentOrder).toLongLong(), a);
  EXPECT_EQ(scalar(second, kCurrentOrder).toLongLong(), b);
}

TEST_F(SessionIsolation, CurrvalBeforeNextvalIsAnError) {
  scalar(first, kNextOrder);
  // A NEXTVAL on the first connection gives the second no CURRVAL, and the second's read is
  // refused with ORA-08002.
  EXPECT_TRUE(sqlError(second, kCurrentOrder).contains(QLatin1String("ORA-08002")));
}

TEST_F(SessionIsolation, UnknownSequenceIsNamedInTheError) {
  const QString error = sqlError(first, QStringLiteral("SELECT ORA_NEXTVAL('ZELTA_PCP__SQ_NAO_EXISTE')"));
  EXPECT_TRUE(error.contains(QLatin1String("ORA-02289"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QLatin1String("ZELTA_PCP.SQ_NAO_EXISTE"))) << error.toStdString();
}

TEST_F(SessionIsolation, SequencesAreListedInTheCatalog) {
  EXPECT_EQ(scalar(first, QStringLiteral("SELECT COUNT(*) FROM ALL_SEQUENCES "
                                         "WHERE SEQUENCE_OWNER = 'ZELTA_PCP' AND SEQUENCE_NAME = 'SQ_TABELA_PCP'"))
                .toInt(),
            1);
}

TEST_F(SessionIsolation, SequenceValueCanBeSetAndMovedPastData) {
  plantdb::setSequenceValue(first, QStringLiteral("ZELTA_PCP__SQ_TABELA_PCP"), 500);
  // The value set through the first connection is seen by the second, whose next value is 501.
  EXPECT_EQ(scalar(second, kNextOrder).toLongLong(), 501);

  insertPlantOrder(first, 900);
  // With an order row at key 900, advancing the sequences makes the next value 901, one past the
  // largest key; an unknown sequence name makes setSequenceValue throw.
  plantdb::advanceSequencesPastData(first);
  EXPECT_EQ(scalar(second, kNextOrder).toLongLong(), 901);

  EXPECT_THROW(plantdb::setSequenceValue(first, QStringLiteral("ZELTA_PCP__SQ_NAO_EXISTE"), 1),
               plantdb::ServerError);
}

// A value handed out inside a transaction that rolled back comes back from
// SQLite's sequence row, while a row written after the rollback may hold it.
TEST_F(SessionIsolation, NextvalNeverStepsBackBelowTheKeysOfItsTable) {
  // Trace: NEXTVAL draws some value n inside the transaction, and the rollback restores the
  // counter below n. The second connection then writes an order with key n, and the next NEXTVAL
  // must give n + 1 rather than repeat n.
  runSql(first, QStringLiteral("BEGIN IMMEDIATE"));
  const qint64 drawn = scalar(first, kNextOrder).toLongLong();
  runSql(first, QStringLiteral("ROLLBACK"));
  insertPlantOrder(second, drawn);
  EXPECT_EQ(scalar(first, kNextOrder).toLongLong(), drawn + 1);
  // A sequence outside the schema's list keeps counting as it did.
  runSql(first, QStringLiteral("INSERT INTO PLANTDB_SEQUENCE (SEQUENCE_OWNER, SEQUENCE_NAME) VALUES ('ZELTA', 'SQ_AVULSA')"));
  EXPECT_EQ(scalar(second, QStringLiteral("SELECT ORA_NEXTVAL('ZELTA__SQ_AVULSA')")).toLongLong(), 1);
}

TEST_F(SessionIsolation, CurrentCompanyIsPerConnection) {
  const QString get = QStringLiteral("SELECT ZELTA__PKG_ZELTA__GET_EMPRESA()");
  EXPECT_TRUE(scalar(first, get).isNull());
  scalar(first, QStringLiteral("SELECT ZELTA__PKG_ZELTA__SET_EMPRESA(3)"));
  // Here 5 is bound as a string, so SET_EMPRESA must accept text; each connection then reads back
  // only the company it set itself.
  scalar(second, QStringLiteral("SELECT ZELTA__PKG_ZELTA__SET_EMPRESA(?)"), {QStringLiteral("5")});
  EXPECT_EQ(scalar(first, get).toInt(), 3);
  EXPECT_EQ(scalar(second, get).toInt(), 5);
}

TEST_F(SessionIsolation, ScratchAndSessionRowsStayInTheirConnection) {
  // Rows written to CLAUSULA_IN and ZELTA_SESSION on the first connection are not visible to the
  // second, so both tables belong to the connection even though the file is shared.
  runSql(first, QStringLiteral("INSERT INTO ZELTA__CLAUSULA_IN (CHAVE, NUMERO) VALUES (11, ?)"), {QStringLiteral("42")});
  runSql(first, QStringLiteral("INSERT INTO ZELTA__ZELTA_SESSION (NAME, C_VALUE, N_VALUE) "
                               "VALUES ('*BDE*LANGUAGE', '3', 1)"));
  EXPECT_EQ(scalar(first, QStringLiteral("SELECT NUMERO FROM ZELTA__CLAUSULA_IN WHERE CHAVE = 11")).toInt(), 42);
  EXPECT_EQ(scalar(second, QStringLiteral("SELECT COUNT(*) FROM ZELTA__CLAUSULA_IN")).toInt(), 0);
  EXPECT_EQ(scalar(second, QStringLiteral("SELECT COUNT(*) FROM ZELTA__ZELTA_SESSION")).toInt(), 0);
}

TEST_F(SessionIsolation, ServerClockIsSharedByTheFile) {
  // A clock set through the first connection shows on the second through both ORA_SYSDATE and
  // serverClock, so the setting is held in the file.
  plantdb::setServerClock(first, QDateTime(QDate(2030, 1, 2), QTime(12, 0)));
  EXPECT_TRUE(scalar(second, QStringLiteral("SELECT ORA_SYSDATE()")).toString().startsWith(QLatin1String("2030-01-02 ")));
  EXPECT_EQ(plantdb::serverClock(second).date(), QDate(2030, 1, 2));
}

// A boundary test stops the clock instead of racing it; the offset set
// before is kept and runs again after the release.
TEST_F(SessionIsolation, AFixedServerClockStandsStillOnEveryConnectionUntilReleased) {
  plantdb::setServerClock(first, QDateTime(QDate(2030, 1, 2), QTime(12, 0)));
  // The fixed time carries 900 ms, yet every read, on either connection and when repeated, gives
  // 23:59:59 with no fraction.
  plantdb::fixServerClock(second, QDateTime(QDate(2027, 3, 31), QTime(23, 59, 59, 900)));
  const QString sysdate = QStringLiteral("SELECT ORA_SYSDATE()");
  const struct {
    const char* read;
    QSqlDatabase* connection;
  } reads[] = {{"first", &first}, {"second", &second}, {"first again", &first}, {"second again", &second}};
  for (const auto& read : reads) {
    SCOPED_TRACE(read.read);
    EXPECT_EQ(scalar(*read.connection, sysdate).toString(), QStringLiteral("2027-03-31 23:59:59"));
    EXPECT_EQ(plantdb::serverClock(*read.connection), QDateTime(QDate(2027, 3, 31), QTime(23, 59, 59)));
  }

  // The release is made on the first connection although the second fixed the clock, and it ends
  // the fix for both; the earlier 2030-01-02 setting then applies again.
  plantdb::releaseServerClock(first);
  for (const auto& read : reads) {
    SCOPED_TRACE(read.read);
    EXPECT_TRUE(scalar(*read.connection, sysdate).toString().startsWith(QLatin1String("2030-01-02 ")));
  }
}

TEST(SessionOnNewConnections, AConnectionTheModuleOpensItselfIsAServerSession) {
  PlantDb plant{PlantDb::Storage::TempFile};
  QSqlDatabase db = plant.database();
  plantdb::createUser(db, QStringLiteral("aprovador"), QStringLiteral("senha-aprovador"), 4,
                      {1, std::nullopt});
  // Only connections opened after this call are set up, so the plain QSqlDatabase opened below
  // must already have the session tables, ORA_LOGON and the user created above.
  plantdb::installServerSideOnNewConnections();
  const QString name = QStringLiteral("module_own_connection");
  {
    QSqlDatabase own = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    own.setDatabaseName(plant.path());
    ASSERT_TRUE(own.open());
    EXPECT_EQ(scalar(own, QStringLiteral("SELECT COUNT(*) FROM ZELTA__CLAUSULA_IN")).toInt(), 0);
    EXPECT_EQ(scalar(own, QStringLiteral("SELECT ORA_LOGON(?, ?)"),
                     {QStringLiteral("aprovador"), QStringLiteral("senha-aprovador")})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(own, QStringLiteral("SELECT ORA_USER()")).toString(), QStringLiteral("APROVADOR"));
    own.close();
  }
  QSqlDatabase::removeDatabase(name);
  // Clears SQLite's auto-extensions so that connections opened by later tests in the same process
  // are not set up by this one.
  sqlite3_reset_auto_extension();
}

}  // namespace
}  // namespace pcp::test
