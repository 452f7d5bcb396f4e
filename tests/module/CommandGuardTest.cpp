/*
 * Checks how CommandGuard::run handles what a command throws. Refusals are shown to the scripted
 * person once, or not at all when silent. Other exceptions go to the installed handler with their
 * raw text, or are shown as an error when none is installed. run returns false whenever the
 * command throws and true otherwise. A transaction the command left open is rolled back, while one
 * already open before the command stays open. The fixture counts rows of GUARD_PROBE, a table
 * created in SetUp, to see what was undone.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "db/DbError.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "module/CommandGuard.h"
#include "module/ExceptionHandler.h"
#include "module/Refusal.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::module {
namespace {

// Records each text handed to the handler, so tests can compare order and content.
class RecordingHandler : public ExceptionHandler {
 public:
  void handleException(const QString& text) noexcept override { texts << text; }
  QStringList texts;
};

class CommandGuardTest : public ::testing::Test {
 protected:
  test::PlantDb plant;
  db::Connection connection = db::Connection::adopt(plant.connectionName());
  test::ScriptedInteraction person;
  RecordingHandler errorBox;
  // Declared after connection and person, because members are initialized in declaration order and
  // the guard takes both.
  CommandGuard guard{connection, person};

  void SetUp() override {
    guard.setExceptionHandler(&errorBox);
    runRaw(QStringLiteral("CREATE TABLE GUARD_PROBE (N INTEGER)"));
  }
  // Runs SQL on the raw QSqlDatabase, bypassing db::Query, so a bare BEGIN can open a transaction
  // outside any TransactionScope.
  void runRaw(const QString& sql) { ASSERT_TRUE(QSqlQuery(plant.database()).exec(sql)) << sql.toStdString(); }
  int probeRows() {
    return db::Query::scalar(connection, QStringLiteral("SELECT COUNT(*) FROM GUARD_PROBE")).toInt();
  }
  void insertProbe() { db::Query::execute(connection, QStringLiteral("INSERT INTO GUARD_PROBE (N) VALUES (1)")); }
};

// Warning, error and silent refusals. The body stops at the throw, only the expected text is
// shown, and the error box stays empty.
TEST_F(CommandGuardTest, RefusalsShowTheirTextOnceAndStopQuietly) {
  struct Case {
    const char* name;
    std::function<void()> refuse;
    QList<test::ShownText> shown;
  };
  const QList<Case> cases = {
      {"warning", [] { refuse(QStringLiteral("Informe a linha.")); },
       {{test::ShownText::Warning, QStringLiteral("Informe a linha.")}}},
      {"error", [] { throw Refusal::error(QStringLiteral("Não permitido.")); },
       {{test::ShownText::Error, QStringLiteral("Não permitido.")}}},
      {"silent", [] { throw Refusal(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset so each case sees only its own shown texts.
    person.clear();
    bool ranPastRefusal = false;
    EXPECT_FALSE(guard.run([&] {
      c.refuse();
      ranPastRefusal = true;
    }));
    EXPECT_FALSE(ranPastRefusal);
    EXPECT_EQ(person.shown(), c.shown);
    EXPECT_TRUE(errorBox.texts.isEmpty()) << "a refusal never reaches the error box";
  }
}

TEST_F(CommandGuardTest, OtherErrorsGoToTheErrorBoxWithTheirRawText) {
  // The DbError's first argument is what reaches the box; its "INSERT" argument does not appear.
  EXPECT_FALSE(guard.run([] { throw db::DbError(QStringLiteral("UNIQUE constraint failed: X.Y"), QStringLiteral("INSERT")); }));
  EXPECT_FALSE(guard.run([] { throw std::runtime_error("falhou"); }));
  EXPECT_EQ(errorBox.texts, (QStringList{QStringLiteral("UNIQUE constraint failed: X.Y"), QStringLiteral("falhou")}));
  EXPECT_TRUE(person.shown().isEmpty());
  EXPECT_TRUE(guard.run([] {}));
}

// A second guard whose handler was never set.
TEST_F(CommandGuardTest, WithoutAnErrorBoxAPlainErrorShowsTheRawText) {
  CommandGuard plain(connection, person);
  // Precondition: no global handler, so the guard falls back to showing the error to the person.
  ASSERT_EQ(installedExceptionHandler(), nullptr);
  EXPECT_FALSE(plain.run([] { throw std::runtime_error("sem conexão"); }));
  EXPECT_EQ(person.shown(), (QList<test::ShownText>{{test::ShownText::Error, QStringLiteral("sem conexão")}}));
}

// A raw BEGIN is rolled back after both a refusal and a plain error, leaving no open transaction
// and no probe rows.
TEST_F(CommandGuardTest, RollsBackATransactionTheFailedCommandLeftOpen) {
  for (bool refused : {false, true}) {
    EXPECT_FALSE(guard.run([&] {
      runRaw(QStringLiteral("BEGIN"));  // not through a TransactionScope
      insertProbe();
      if (refused) throw Refusal();
      throw std::runtime_error("falhou");
    }));
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(probeRows(), 0);
  }
}

// The host's scope and its one row survive. Only the insert made inside the command is undone, and
// the transaction is still open afterwards.
TEST_F(CommandGuardTest, LeavesAloneATransactionThatWasOpenBeforeTheCommand) {
  db::TransactionScope hostWork(connection);
  insertProbe();
  EXPECT_FALSE(guard.run([&] {
    db::TransactionScope commandWork(connection);
    insertProbe();
    throw std::runtime_error("falhou");
  }));
  EXPECT_TRUE(connection.inTransaction());
  EXPECT_EQ(probeRows(), 1) << "only the command's own work is undone";
}

}  // namespace
}  // namespace pcp::module
