#include <gtest/gtest.h>

#include <QApplication>
#include <QLibrary>
#include <QWidget>

#include "module/pcp_module_api.h"
#include "support/PlantDbFixture.h"

namespace {

struct LoadedModule {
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
};

int visibleTopLevelWindows() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) count += w->isVisible() ? 1 : 0;
  return count;
}

TEST(ModuleLifetime, LoadSyncShowModelessExitUnloadTwice) {
  pcp::test::PlantDb plant;
  for (int round = 0; round < 2; ++round) {
    LoadedModule module;
    ASSERT_TRUE(module.library.isLoaded()) << module.library.errorString().toStdString();
    ASSERT_TRUE(module.dbSync && module.show && module.libExit);

    PcpHostError error{};
    const QByteArray name = plant.connectionName().toUtf8();
    ASSERT_EQ(module.dbSync(nullptr, name.constData(), &error), PCP_OK) << error.message;
    ASSERT_EQ(module.show(&error, 0), PCP_OK) << error.message;
    EXPECT_EQ(visibleTopLevelWindows(), 1);
    ASSERT_EQ(module.libExit(), PCP_OK);
    QApplication::processEvents();
    EXPECT_EQ(visibleTopLevelWindows(), 0) << "LibExit must close a modeless screen still open";
  }
}

}  // namespace
