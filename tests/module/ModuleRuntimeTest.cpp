/*
 * Exercises the module runtime with test factories in place of the real screen and search dialogs.
 * SetUp builds a ModuleRuntime over a scripted person and a plant database and runs dbSync;
 * TearDown always runs libExit. The tests check four things. The modal scheduling screen opens
 * only when the database's clock, which a test can shift, is within three hours of the
 * workstation's. The modeless screen opens regardless. libExit frees the module-wide objects in
 * slot order, clearing their globals first. A second dbSync keeps those objects while taking new
 * session rows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <QPointer>

#include "db/Query.h"
#include "module/ExceptionHandler.h"
#include "module/ModuleObjects.h"
#include "module/ServerClock.h"
#include "runtime/ModuleRuntime.h"
#include "plantdb/server/ServerClock.h"
#include "plantdb/server/Sqlite.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::module {
namespace {

constexpr qint64 kHour = 3600;

// The limit is inclusive: exactly three hours either way agrees, and one second more does not.
TEST(ClockCheck, ServerAndWorkstationMayDifferByThreeHoursEitherWay) {
  const QDateTime local(QDate(2024, 3, 5), QTime(10, 0, 0));
  const struct {
    qint64 serverAheadSeconds;
    bool agree;
  } cases[] = {
      {0, true},
      {2 * kHour, true},
      {3 * kHour, true},
      {3 * kHour + 1, false},
      {-3 * kHour, true},
      {-3 * kHour - 1, false},
      {-4 * kHour, false},
      {4 * kHour, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clocksAgree(local.addSecs(c.serverAheadSeconds), local), c.agree) << c.serverAheadSeconds;
  }
}

// A scheduling screen that records being shown and closes itself as soon as
// the event loop runs, as a person closing the modal screen would.
class ScreenProbe : public QWidget {
 public:
  explicit ScreenProbe(int& shownCount) : shownCount_(shownCount) {}

 protected:
  void showEvent(QShowEvent* event) override {
    ++shownCount_;
    // The close is queued, so a modal screen stays open until its own event loop runs.
    if (isModal()) QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    QWidget::showEvent(event);
  }

 private:
  int& shownCount_;
};

// A search dialog that checks, as it goes, that its global is already empty.
class SearchDialogProbe : public ModuleWideObject {
 public:
  SearchDialogProbe(SearchDialogSlot slot, QList<int>& releaseOrder) : slot_(slot), releaseOrder_(releaseOrder) {}
  ~SearchDialogProbe() override {
    // Slot numbers are appended as each dialog is destroyed, recording the order in which LibExit
    // frees them.
    releaseOrder_ << int(slot_);
    EXPECT_EQ(moduleObjects().searchDialog(slot_), nullptr) << "the global is cleared before the object goes";
  }

 private:
  SearchDialogSlot slot_;
  QList<int>& releaseOrder_;
};

class ModuleRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleRuntime::Setup setup;
    setup.interaction = &person;
    // The workstation clock is the real one; only the server's is shifted.
    setup.localClock = [] { return QDateTime::currentDateTime(); };
    // The QPointer to each screen lets the tests see when the runtime deletes it.
    setup.factories.schedulingScreen = [this](const db::Connection&, ui::Interaction&) {
      auto screen = std::make_unique<ScreenProbe>(screensShown);
      lastScreen = screen.get();
      return screen;
    };
    for (std::size_t slot = 0; slot < kSearchDialogCount; ++slot) {
      setup.factories.searchDialogs[slot] = [this, slot](ui::Interaction&) {
        return std::make_unique<SearchDialogProbe>(SearchDialogSlot(slot), releaseOrder);
      };
    }
    runtime = std::make_unique<ModuleRuntime>(std::move(setup));
    // Because dbSync runs in SetUp, each test starts with the module objects already created.
    runtime->dbSync(plant.connectionName());
  }
  // Some tests call libExit themselves, so this second call must be accepted.
  void TearDown() override { runtime->libExit(); }

  // The server's clock is the database's; moving it moves SYSDATE.
  void shiftServerClock(qint64 seconds) {
    // The offset is set on the SQLite handle under the plant database, which moves what the server
    // reports as its clock.
    plantdb::server::setServerClockOffset(plantdb::server::sqliteHandle(plant.database()), seconds);
  }

  pcp::test::PlantDb plant;
  pcp::test::ScriptedInteraction person;
  int screensShown = 0;
  QPointer<QWidget> lastScreen;
  QList<int> releaseOrder;
  std::unique_ptr<ModuleRuntime> runtime;
};

TEST_F(ModuleRuntimeTest, TheModalScreenOpensOnlyWhenTheClocksAgree) {
  const struct {
    qint64 serverAheadSeconds;
    bool opens;
  } cases[] = {{2 * kHour, true}, {-2 * kHour, true}, {4 * kHour, false}, {-4 * kHour, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serverAheadSeconds);
    person.clear();
    screensShown = 0;
    shiftServerClock(c.serverAheadSeconds);
    runtime->showScheduling(true);
    EXPECT_EQ(screensShown, c.opens ? 1 : 0);
    EXPECT_TRUE(lastScreen.isNull()) << "the modal call frees its screen either way";
    const QList<pcp::test::ShownText> warning = {
        {pcp::test::ShownText::Warning, QStringLiteral("Data/hora do servidor é muito diferente do computador local.")}};
    EXPECT_EQ(person.shown(), c.opens ? QList<pcp::test::ShownText>{} : warning);
  }
}

TEST_F(ModuleRuntimeTest, TheModelessScreenOpensWhateverTheClocksSay) {
  // Ten hours behind would fail the clock check, yet the modeless screen still opens with no
  // warning.
  shiftServerClock(-10 * kHour);
  runtime->showScheduling(false);
  EXPECT_EQ(screensShown, 1);
  ASSERT_FALSE(lastScreen.isNull());
  EXPECT_TRUE(lastScreen->isVisible());
  // The open modeless screen is held in the programacaoOrdemProducao global.
  EXPECT_EQ(moduleObjects().programacaoOrdemProducao.data(), lastScreen.data());
  EXPECT_TRUE(person.shown().isEmpty());
  runtime->libExit();
  EXPECT_TRUE(lastScreen.isNull()) << "LibExit frees a screen still open";
}

TEST_F(ModuleRuntimeTest, LibExitFreesTheModuleWideObjectsInOrderAndEmptiesTheGlobals) {
  ModuleObjects& globals = moduleObjects();
  for (std::size_t slot = 0; slot < kSearchDialogCount; ++slot) ASSERT_NE(globals.searchDialogs[slot], nullptr);
  ASSERT_NE(globals.erro, nullptr);
  ASSERT_NE(globals.dataModuleLibrary, nullptr);
  EXPECT_EQ(installedExceptionHandler(), globals.erro.get()) << "DBSync installs the error box";

  runtime->showScheduling(false);
  lastScreen->close();
  runtime->libExit();
  // The search dialogs are freed in slot order, 0 to 3.
  EXPECT_EQ(releaseOrder, (QList<int>{0, 1, 2, 3}));
  for (std::size_t slot = 0; slot < kSearchDialogCount; ++slot) EXPECT_EQ(globals.searchDialogs[slot], nullptr);
  EXPECT_EQ(globals.erro, nullptr);
  EXPECT_EQ(globals.dataModuleLibrary, nullptr);
  EXPECT_EQ(installedExceptionHandler(), nullptr);
  EXPECT_TRUE(lastScreen.isNull());
  EXPECT_THROW(runtime->showScheduling(false), std::exception) << "after LibExit the screen needs DBSync again";
}

TEST_F(ModuleRuntimeTest, ASecondDBSyncKeepsTheObjectsAndTakesNewSessionRows) {
  const ErrorBox* errorBox = moduleObjects().erro.get();
  db::Query::execute(dataBase(), QStringLiteral("INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '3', 1)"));
  // The second dbSync must reuse the same error box and take the new row, which switches the
  // language to English.
  runtime->dbSync(plant.connectionName());
  EXPECT_EQ(moduleObjects().erro.get(), errorBox);
  EXPECT_EQ(moduleObjects().dataModuleLibrary->parameters().value(QStringLiteral("LANGUAGE")), QStringLiteral("3"));
  EXPECT_EQ(moduleObjects().dataModuleLibrary->languageDispatcher().activeLanguage(), Language::English);
}

}  // namespace
}  // namespace pcp::module
