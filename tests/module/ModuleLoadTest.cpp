/*
 * Loads the built module as a shared library and drives its exported C entry points the way a host
 * would. The order is DBSync with a connection name, then the scheduling screen, then LibExit,
 * after which no top-level widget may remain. Failures return PCP_FAILED with a message in the
 * PcpHostError, and the host may pass that error as null.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLibrary>
#include <QWidget>

#include "module/pcp_module_api.h"
#include "support/PlantDbFixture.h"

namespace {

struct LoadedModule {
  // PCP_MODULE_PATH comes from the build. A failed load leaves every function pointer null, so
  // resolved() returns false.
  QLibrary library{QStringLiteral(PCP_MODULE_PATH)};
  PcpDBSyncFn dbSync = nullptr;
  PcpShowSchedulingFn show = nullptr;
  PcpLibExitFn libExit = nullptr;

  LoadedModule() {
    if (!library.load()) return;
    dbSync = reinterpret_cast<PcpDBSyncFn>(library.resolve("DBSync"));
    show = reinterpret_cast<PcpShowSchedulingFn>(library.resolve("Ex_F_ProgramacaoOrdemProducao"));
    libExit = reinterpret_cast<PcpLibExitFn>(library.resolve("LibExit"));
  }
  ~LoadedModule() { library.unload(); }
  bool resolved() const { return library.isLoaded() && dbSync && show && libExit; }
};

QList<QWidget*> visibleTopLevelWindows() {
  QList<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) windows << w;
  }
  return windows;
}

class ModuleLifetime : public ::testing::Test {
 protected:
  pcp::test::PlantDb plant;
  // Kept as UTF-8 bytes so the C entry points get a char pointer that lives as long as the test.
  QByteArray connectionName = plant.connectionName().toUtf8();
  PcpHostError error{};
};

TEST_F(ModuleLifetime, LoadSyncShowModelessExitUnloadTwice) {
  // Each round loads and unloads the library afresh, so the second round checks that a reload
  // starts over without leftovers.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    LoadedModule module;
    ASSERT_TRUE(module.resolved()) << module.library.errorString().toStdString();
    ASSERT_EQ(module.dbSync(nullptr, connectionName.constData(), &error), PCP_OK) << error.message;
    // A second DBSync while connected adopts the connection again.
    ASSERT_EQ(module.dbSync(nullptr, connectionName.constData(), &error), PCP_OK) << error.message;
    ASSERT_EQ(module.show(&error, 0), PCP_OK) << error.message;
    ASSERT_EQ(module.show(&error, 0), PCP_OK) << error.message;
    // Each of the two show calls opens its own window.
    EXPECT_EQ(visibleTopLevelWindows().size(), 2);
    ASSERT_EQ(module.libExit(), PCP_OK);
    // Events are processed so that deferred deletes run before the top-level list is read.
    QApplication::processEvents();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "LibExit frees every screen still open";
  }
}

TEST_F(ModuleLifetime, AScreenClosedByThePersonIsGoneBeforeUnload) {
  LoadedModule module;
  ASSERT_TRUE(module.resolved());
  ASSERT_EQ(module.dbSync(nullptr, connectionName.constData(), &error), PCP_OK) << error.message;
  ASSERT_EQ(module.show(&error, 0), PCP_OK) << error.message;
  ASSERT_EQ(visibleTopLevelWindows().size(), 1);
  // close() only schedules a deferred delete, and no events run before the check, so LibExit must
  // free the window itself.
  visibleTopLevelWindows().first()->close();  // its deferred delete has not run yet
  ASSERT_EQ(module.libExit(), PCP_OK);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(ModuleLifetime, FailuresComeBackAsResultAndMessage) {
  LoadedModule module;
  ASSERT_TRUE(module.resolved());
  EXPECT_EQ(module.show(&error, 0), PCP_FAILED) << "the screen needs DBSync first";
  EXPECT_STRNE(error.message, "");

  error = PcpHostError{};
  EXPECT_EQ(module.dbSync(nullptr, "no_such_connection", &error), PCP_FAILED);
  EXPECT_NE(std::string(error.message).find("no_such_connection"), std::string::npos) << error.message;
  EXPECT_EQ(module.dbSync(nullptr, nullptr, nullptr), PCP_FAILED) << "a null error is allowed";
  EXPECT_EQ(module.libExit(), PCP_OK);
}

}  // namespace
