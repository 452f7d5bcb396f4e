// A workstation that dies in the middle of a save (SIGKILL with its write
// transaction open and some of the save's statements sent): the file shows
// none of that save, all the work committed before it, an ok integrity
// check, and the host starts on it as on any other day.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstdio>

#include "ReliabilityPlant.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

class KilledMidSave : public ::testing::Test {
 protected:
  ReliabilityPlant plant;
};

struct KilledCommand {
  const char* name;
  QString (*command)(const ReliabilityPlant&, qlonglong order);
};

const KilledCommand kKilledCommands[] = {
    {"the detail form's save of a new order",
     [](const ReliabilityPlant& plant, qlonglong) {
       return QStringLiteral("create killed-order %1 %2")
           .arg(ReliabilityPlant::kToday.toString(Qt::ISODate))
           .arg(plant.familyCode());
     }},
    {"a grid edit the screen writes",
     [](const ReliabilityPlant&, qlonglong order) { return QStringLiteral("edit %1 killed-edit 77").arg(order); }},
    {"a move on the planner",
     [](const ReliabilityPlant&, qlonglong order) {
       return QStringLiteral("drag %1 %2").arg(order).arg(ReliabilityPlant::kToday.addDays(2).toString(Qt::ISODate));
     }},
};

TEST_F(KilledMidSave, TheFileKeepsWhatWasCommittedAndNoneOfTheKilledSave) {
  const QList<qlonglong> orders = plant.activeOrders(2);
  ASSERT_EQ(orders.size(), 2);
  for (const KilledCommand& c : kKilledCommands) {
    SCOPED_TRACE(c.name);
    Workstation station(plant, QStringLiteral("PLANEJADOR"));
    // Earlier work of the same workstation, committed.
    station.send(QStringLiteral("edit %1 committed-%2 5").arg(orders[0]).arg(QLatin1String(c.name).size()));
    ASSERT_TRUE(station.waitFor(QStringLiteral("RESULT")).startsWith(QStringLiteral("RESULT landed")));
    const DatabaseSnapshot before = snapshotDatabase(plant.database());

    station.send(QStringLiteral("stall-after-writes 1"));
    station.send(c.command(plant, orders[1]));
    const QString stalled = station.waitFor(QStringLiteral("STALLED"));
    ASSERT_FALSE(stalled.isEmpty()) << station.lines().join('\n').toStdString();
    station.kill();
    std::printf("killed in %s, %s\n", c.name, qPrintable(stalled));

    ReliabilityPlant::Reopened reopened(plant);
    EXPECT_EQ(reopened.integrityCheck(), QStringLiteral("ok"));
    const DatabaseSnapshot after = snapshotDatabase(reopened.database());
    EXPECT_TRUE(after == before) << stalled.toStdString() << "\n" << describeDifference(before, after).toStdString();
  }

  // The host opens the file and shows its screen.
  const QString picture = plant.folder() + QStringLiteral("/after-kill.png");
  const ProgramRun host = runProgram(QStringLiteral("pcp-host"),
                                     {QStringLiteral("--database"), plant.path(), QStringLiteral("--user"),
                                      QStringLiteral("PLANEJADOR"), QStringLiteral("--password-file"),
                                      plant.passwordFile(QStringLiteral("PLANEJADOR")), QStringLiteral("--screenshot"),
                                      picture});
  EXPECT_EQ(host.exitCode, 0) << host.err.toStdString();
  EXPECT_TRUE(QFileInfo(picture).size() > 0);
}

}  // namespace
}  // namespace pcp::test
