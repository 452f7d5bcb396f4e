// The scheduling window lists at its first show what a refresh ("Localiza",
// F9) lists, for every demo user and every line the user works with, on the
// planner and in the grids alike.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTreeView>

#include "db/Connection.h"
#include "module/LanguageDispatcher.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingView.h"
#include "scheduling/widgets/MonthPlanner.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::test {
namespace {

const QDate kDemoToday(2025, 6, 16);
const QString kDemoPassword = QStringLiteral("senha-demo");

// What the window shows of the orders: the rows read, the planner's items and
// the processed-products grid's rows.
struct Listing {
  QVariantList rows;
  QVariantList plannerItems;
  int processedRows = 0;
  bool operator==(const Listing&) const = default;
};

int treeRows(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
  int rows = model.rowCount(parent);
  for (int row = 0; row < model.rowCount(parent); ++row) rows += treeRows(model, model.index(row, 0, parent));
  return rows;
}

Listing listingOf(const scheduling::SchedulingView& view) {
  QApplication::processEvents();
  Listing listing;
  const db::Dataset& orders = view.screen().MainTable();
  const int mae = orders.fieldIndex(QStringLiteral("TABELA_MAE"));
  const int id = orders.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
  for (int row = 0; row < orders.recordCount(); ++row) {
    listing.rows.append(QVariantList{orders.value(row, mae), orders.value(row, id)});
  }
  listing.plannerItems = view.planner()->itemKeys();
  listing.processedRows = treeRows(*view.processedGrid()->model());
  return listing;
}

std::string describe(const Listing& listing) {
  return std::to_string(listing.rows.size()) + " rows, " + std::to_string(listing.plannerItems.size()) +
         " planner items, " + std::to_string(listing.processedRows) + " grid rows";
}

class FirstShow : public ::testing::Test {
 protected:
  FirstShow() {
    QSqlDatabase db = plant.database();
    plantdb::DemoOptions options;
    options.orders = 400;
    options.today = kDemoToday;
    plantdb::seedDemoPlant(db, options);
    qint64 id = 900;
    for (const QString& user : plantdb::demoUserNames()) {
      plantdb::createUser(db, user, kDemoPassword, ++id, {1, 1});
    }
    plantdb::setServerClock(db, QDateTime(kDemoToday, QTime(9, 0)));
  }

  PlantDb plant;
  db::Connection connection = db::Connection::adopt(plant.connectionName());
  ScriptedInteraction person;
};

TEST_F(FirstShow, ListsWhatARefreshListsForEveryDemoUserAndLine) {
  // A company that uses generic orders opens on them: the planner is met on
  // the lines of the other.
  int linesWithPlannedOrders = 0;
  for (const QString& user : plantdb::demoUserNames()) {
    SCOPED_TRACE(user.toStdString());
    QSqlDatabase db = plant.database();
    plantdb::logIn(db, user, kDemoPassword);
    scheduling::SchedulingView view(std::make_unique<scheduling::SchedulingScreen>(connection, person));
    view.resize(1280, 680);
    view.show();
    QComboBox& lines = *view.lineSelector();
    ASSERT_GT(lines.count(), 0);
    for (int line = 0; line < lines.count(); ++line) {
      SCOPED_TRACE(lines.itemText(line).toStdString());
      if (line > 0) {
        lines.setCurrentIndex(line);
        Q_EMIT lines.activated(line);
      }
      const Listing shown = listingOf(view);
      for (QAction* action : view.actions()) {
        if (action->objectName() == QLatin1String("Localiza1")) action->trigger();
      }
      const Listing refreshed = listingOf(view);
      if (!refreshed.plannerItems.isEmpty()) ++linesWithPlannedOrders;
      EXPECT_EQ(shown, refreshed) << "shown: " << describe(shown) << "; refreshed: " << describe(refreshed);
    }
    EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
  }
  EXPECT_GT(linesWithPlannedOrders, 0);
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

// Not a check: with PCP_SCREENSHOT_DIR set, writes the planner with its
// legend and the window in Spanish and in English (the fullest tool bar, on
// the processed-products tab) as PNG files there, for the docs.
TEST_F(FirstShow, WritesScreenshotsWhenAsked) {
  const QString folder = qEnvironmentVariable("PCP_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "PCP_SCREENSHOT_DIR not set";
  QSqlDatabase db = plant.database();
  plantdb::logIn(db, QStringLiteral("PLANEJADOR"), kDemoPassword);
  const struct {
    module::Language language;
    scheduling::SchedulingTab tab;
    const char* file;
  } shots[] = {
      {module::Language::Portuguese, scheduling::SchedulingTab::Programadas, "planejador-legenda.png"},
      {module::Language::Spanish, scheduling::SchedulingTab::Industrializados, "programacao-es.png"},
      {module::Language::English, scheduling::SchedulingTab::Programadas, "programacao-en.png"},
  };
  for (const auto& shot : shots) {
    module::LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(shot.language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    scheduling::SchedulingView view(std::make_unique<scheduling::SchedulingScreen>(connection, person));
    view.resize(1280, 720);
    view.show();
    view.showTabOfFirstLine(shot.tab);
    if (shot.tab == scheduling::SchedulingTab::Industrializados) {
      scheduling::SchedulingScreen& screen = view.screen();
      screen.setPeriodo(screen.dataInicio().addDays(-45), screen.dataFinal().addDays(45));
    }
    QApplication::processEvents();
    EXPECT_TRUE(view.grab().save(folder + QLatin1Char('/') + QLatin1String(shot.file), "PNG")) << shot.file;
  }
}

}  // namespace
}  // namespace pcp::test
