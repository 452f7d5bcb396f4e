// Planners' workstations saving on one plant file at once, each its own
// process and connection: every save lands whole or is refused with a
// clear message, and at the end the file holds what each was told it saved
// and nothing else.

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <optional>

#include "ReliabilityPlant.h"
#include "db/Query.h"

namespace pcp::test {
namespace {

const QString kStale = QStringLiteral("Registro alterado ou excluído por outro usuário.");
const QString kBusy = QStringLiteral("O registro está em uso por outro usuário. Aguarde e tente novamente.");

// One "RESULT <outcome> <command words> [:: <texts shown>]" line.
struct Result {
  QString outcome;
  QStringList words;
  QString text;
};

QList<Result> resultsOf(const QStringList& lines) {
  static const QRegularExpression pattern(QStringLiteral(R"(^RESULT (\S+) (.*?)(?: :: (.*))?$)"));
  QList<Result> results;
  for (const QString& line : lines) {
    const auto match = pattern.match(line);
    if (match.hasMatch()) {
      results << Result{match.captured(1), match.captured(2).split(QLatin1Char(' ')), match.captured(3)};
    }
  }
  return results;
}

QMap<QString, qlonglong> createdOrders(const QStringList& lines) {
  static const QRegularExpression pattern(QStringLiteral(R"(^CREATED (\S+) (\d+)$)"));
  QMap<QString, qlonglong> created;
  for (const QString& line : lines) {
    if (const auto match = pattern.match(line); match.hasMatch()) created[match.captured(1)] = match.captured(2).toLongLong();
  }
  return created;
}

struct Figures {
  int attempted = 0, landed = 0, stale = 0, busy = 0;
  void count(const Result& result) {
    ++attempted;
    landed += result.outcome == QLatin1String("landed");
    stale += result.outcome == QLatin1String("stale");
    busy += result.outcome == QLatin1String("busy");
  }
  void print(const char* what) const {
    std::printf("%s: %d saves attempted, %d landed, %d refused as stale, %d refused as busy\n", what, attempted, landed,
                stale, busy);
    std::fflush(stdout);
  }
};

// Landed, or refused with the one clear message of its kind.
bool clearOutcome(const Result& result) {
  return result.outcome == QLatin1String("landed") ||
         (result.outcome == QLatin1String("stale") && result.text == kStale) ||
         (result.outcome == QLatin1String("busy") && result.text == kBusy);
}

using Pair = QPair<QString, double>;  // description, quantity: written by one save together

class TwoWorkstations : public ::testing::Test {
 protected:
  QVariantMap orderRow(qlonglong id) {
    db::Query query(plant.connection(), QStringLiteral("SELECT DESCRICAO, QUANTIDADE, DATA_PROGRAMACAO FROM "
                                                       "ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID"));
    query.bind(QStringLiteral("ID"), id);
    query.exec();
    QVariantMap row;
    if (query.next()) {
      for (const QString& column : query.columnNames()) row.insert(column, query.value(column));
    }
    return row;
  }

  ReliabilityPlant plant;
};

// Three workstations, two planners: each edits the order they share, edits
// and moves an order of its own, creates orders and deletes one, all at
// once, refreshing now and then as a planner does.
TEST_F(TwoWorkstations, SavesAtOnceLandWholeOrAreRefusedAndNothingElseIsWritten) {
  const QList<qlonglong> orders = plant.activeOrders(8);
  ASSERT_EQ(orders.size(), 8) << "the plant lists too few orders on the line";
  const qlonglong shared = orders[0];
  const qlonglong contested = orders[7];  // edited by all, deleted by the first
  const qlonglong family = plant.familyCode();
  const QStringList users{QStringLiteral("PLANEJADOR"), QStringLiteral("SUPERVISOR"), QStringLiteral("PLANEJADOR")};
  constexpr int kRounds = 6;

  std::vector<std::unique_ptr<Workstation>> stations;
  for (const QString& user : users) stations.push_back(std::make_unique<Workstation>(plant, user));
  for (size_t w = 0; w < stations.size(); ++w) {
    const qlonglong own = orders[1 + 2 * w];
    const qlonglong doomed = orders[2 + 2 * w];
    QStringList script;
    for (int round = 0; round < kRounds; ++round) {
      const QString tag = QStringLiteral("w%1-r%2").arg(w).arg(round);
      if (round % 2 == 0) script << QStringLiteral("refresh");
      script << QStringLiteral("edit %1 %2 %3").arg(shared).arg(tag).arg(100 * w + round)
             << QStringLiteral("edit %1 own-%2 %3").arg(own).arg(tag).arg(1000 + round)
             << QStringLiteral("drag %1 %2").arg(own).arg(ReliabilityPlant::kToday.addDays(round % 3 - 1).toString(Qt::ISODate))
             << QStringLiteral("create new-%1 %2 %3").arg(tag, ReliabilityPlant::kToday.toString(Qt::ISODate)).arg(family);
      if (round == 2) script << QStringLiteral("delete %1").arg(doomed);
      if (w == 0 && round == 3) {
        script << QStringLiteral("refresh") << QStringLiteral("delete %1").arg(contested);
      } else if (w != 0 || round < 3) {
        script << QStringLiteral("edit %1 c-%2 %3").arg(contested).arg(tag).arg(round);
      }
    }
    for (const QString& command : script) stations[w]->send(command);
  }

  Figures figures;
  QList<Pair> sharedLanded;
  QList<Pair> contestedLanded;
  QMap<QString, qlonglong> created;
  QList<qlonglong> deleted;
  QList<qlonglong> gone;  // no longer listed when the planner came to it
  for (size_t w = 0; w < stations.size(); ++w) {
    const QStringList lines = stations[w]->finish();
    ASSERT_TRUE(lines.contains(QStringLiteral("DONE")))
        << "workstation " << w << " did not finish:\n"
        << lines.join('\n').toStdString() << stations[w]->process().readAllStandardError().toStdString();
    created.insert(createdOrders(lines));
    const qlonglong own = orders[1 + 2 * w];
    std::optional<Pair> ownEdit;
    QString ownDay;
    for (const Result& result : resultsOf(lines)) {
      const QString& command = result.words.value(0);
      if (command == QLatin1String("refresh")) continue;
      if (result.outcome == QLatin1String("gone")) {
        gone << result.words.value(1).toLongLong();
        continue;
      }
      figures.count(result);
      EXPECT_TRUE(clearOutcome(result)) << "workstation " << w << ": " << result.outcome.toStdString() << " "
                                        << result.words.join(' ').toStdString() << " :: " << result.text.toStdString();
      if (result.outcome != QLatin1String("landed")) continue;
      const qlonglong id = result.words.value(1).toLongLong();
      if (command == QLatin1String("edit")) {
        const Pair pair{result.words.value(2), result.words.value(3).toDouble()};
        if (id == shared) sharedLanded << pair;
        if (id == contested) contestedLanded << pair;
        if (id == own) ownEdit = pair;
      }
      if (command == QLatin1String("drag")) ownDay = result.words.value(2);
      if (command == QLatin1String("delete")) deleted << id;
    }
    // What this workstation alone writes is its last landed save.
    const QVariantMap row = orderRow(own);
    if (ownEdit) {
      EXPECT_EQ(Pair(row["DESCRICAO"].toString(), row["QUANTIDADE"].toDouble()), *ownEdit) << "order " << own;
    }
    if (!ownDay.isEmpty()) {
      EXPECT_EQ(row["DATA_PROGRAMACAO"].toString().left(10), ownDay) << "order " << own;
    }
  }
  figures.print("workstations at once");

  // The shared order holds one landed save whole: description and quantity
  // of the same save, never a mix.
  ASSERT_FALSE(sharedLanded.isEmpty());
  const QVariantMap sharedRow = orderRow(shared);
  EXPECT_TRUE(sharedLanded.contains(Pair(sharedRow["DESCRICAO"].toString(), sharedRow["QUANTIDADE"].toDouble())))
      << sharedRow["DESCRICAO"].toString().toStdString();
  // Every order a workstation was told it created is there, and no other.
  for (auto it = created.constBegin(); it != created.constEnd(); ++it) {
    EXPECT_EQ(orderRow(it.value())["DESCRICAO"].toString(), it.key());
  }
  EXPECT_EQ(plant.scalar(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE DESCRICAO LIKE 'new-%'")).toInt(),
            created.size());
  for (const qlonglong id : deleted) EXPECT_TRUE(orderRow(id).isEmpty()) << "order " << id << " came back";
  for (const qlonglong id : gone) EXPECT_TRUE(deleted.contains(id)) << "order " << id << " went missing";
  // The order one deleted while the others edited it: gone, or one whole edit.
  if (!deleted.contains(contested)) {
    const QVariantMap row = orderRow(contested);
    EXPECT_TRUE(contestedLanded.contains(Pair(row["DESCRICAO"].toString(), row["QUANTIDADE"].toDouble())) ||
                (contestedLanded.isEmpty() && row["DESCRICAO"].toString().startsWith(QStringLiteral("Ordem"))));
  }
  EXPECT_EQ(plant.integrityCheck(), QStringLiteral("ok"));
}

// Another program holds the write lock past the busy wait: the save is
// refused with the busy message and writes nothing; once the lock is free
// the same save lands.
TEST_F(TwoWorkstations, ASaveThatWaitsPastTheBusyWaitIsRefusedAsBusy) {
  const QList<qlonglong> orders = plant.activeOrders(1);
  ASSERT_EQ(orders.size(), 1);
  const QVariantMap unchanged = orderRow(orders[0]);
  Workstation holder(plant, QStringLiteral("SUPERVISOR"));
  Workstation waiting(plant, QStringLiteral("PLANEJADOR"), 200);
  Figures figures;

  holder.send(QStringLiteral("hold 4000"));
  ASSERT_EQ(holder.waitFor(QStringLiteral("HOLDING")), QStringLiteral("HOLDING"));
  for (const QString& command : {QStringLiteral("edit %1 em-espera 3").arg(orders[0]),
                                 QStringLiteral("drag %1 %2").arg(orders[0]).arg(ReliabilityPlant::kToday.toString(Qt::ISODate))}) {
    waiting.send(command);
    const QList<Result> results = resultsOf({waiting.waitFor(QStringLiteral("RESULT"))});
    ASSERT_EQ(results.size(), 1);
    figures.count(results[0]);
    EXPECT_EQ(results[0].outcome, QStringLiteral("busy")) << results[0].text.toStdString();
    EXPECT_EQ(results[0].text, kBusy);
  }
  EXPECT_EQ(orderRow(orders[0]), unchanged);

  EXPECT_TRUE(holder.waitFor(QStringLiteral("RESULT")).startsWith(QStringLiteral("RESULT landed hold")));
  waiting.send(QStringLiteral("refresh"));
  waiting.send(QStringLiteral("edit %1 depois-da-espera 3").arg(orders[0]));
  waiting.waitFor(QStringLiteral("RESULT"));
  const QList<Result> retried = resultsOf({waiting.waitFor(QStringLiteral("RESULT"))});
  ASSERT_EQ(retried.size(), 1);
  figures.count(retried[0]);
  EXPECT_EQ(retried[0].outcome, QStringLiteral("landed")) << retried[0].text.toStdString();
  EXPECT_EQ(orderRow(orders[0])["DESCRICAO"].toString(), QStringLiteral("depois-da-espera"));
  figures.print("a workstation past the busy wait");
  EXPECT_EQ(plant.integrityCheck(), QStringLiteral("ok"));
}

}  // namespace
}  // namespace pcp::test
