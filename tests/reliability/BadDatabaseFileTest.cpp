// Damaged and unusable plant database files given to pcp-host and to
// pcp-plantdb: each gets a message naming the file and the problem, the
// program stops with a failure, and the file is left byte for byte as it was.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <sys/stat.h>
#include <unistd.h>

#include "ReliabilityPlant.h"
#include "plantdb/PlantDatabase.h"
#include "plantdb/PlantFile.h"
#include "plantdb/schema/Migrations.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

namespace plant_file = plantdb::plant_file;

// The unprivileged account the permission cases run the programs as: root
// reads and writes whatever the file's mode says.
constexpr uid_t kNobody = 65534;

QByteArray contentOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

struct BadFile {
  const char* name;
  // Makes the bad file at `path` from a good plant file; returns the
  // message both programs must give.
  QString (*make)(const QString& good, const QString& path);
  mode_t mode = 0644;
};

const BadFile kBadFiles[] = {
    {"not a database",
     [](const QString&, const QString& path) {
       write(path, QByteArray("Pedidos da semana; nada de banco de dados aqui.\n").repeated(200));
       return plant_file::notADatabase(path);
     }},
    {"empty",
     [](const QString&, const QString& path) {
       write(path, {});
       return plant_file::empty(path);
     }},
    {"truncated",
     [](const QString& good, const QString& path) {
       QFile file(good);
       EXPECT_TRUE(file.open(QIODevice::ReadOnly));
       write(path, file.read(file.size() / 2));
       return plant_file::truncated(path);
     }},
    {"cut inside its header",
     [](const QString& good, const QString& path) {
       QFile file(good);
       EXPECT_TRUE(file.open(QIODevice::ReadOnly));
       write(path, file.read(40));
       return plant_file::truncated(path);
     }},
    {"damaged pages",
     [](const QString& good, const QString& path) {
       QFile::copy(good, path);
       QFile file(path);
       EXPECT_TRUE(file.open(QIODevice::ReadWrite));
       constexpr qint64 kPage = 4096;
       for (qint64 page = 2; (page + 1) * kPage <= file.size(); page += 2) {
         file.seek(page * kPage + 8);
         file.write(QByteArray(512, '\xde'));
       }
       // SQLite's own words follow; where it met the damage varies.
       return plant_file::damaged(path, QString());
     }},
    {"a directory",
     [](const QString&, const QString& path) {
       QDir().mkpath(path);
       return plant_file::directory(path);
     }},
    {"unreadable",
     [](const QString& good, const QString& path) {
       QFile::copy(good, path);
       return plant_file::unreadable(path);
     },
     0000},
    {"read-only",
     [](const QString& good, const QString& path) {
       QFile::copy(good, path);
       return plant_file::readOnly(path);
     },
     0444},
    {"a newer program's schema",
     [](const QString& good, const QString& path) {
       QFile::copy(good, path);
       {
         QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
         db.setDatabaseName(path);
         EXPECT_TRUE(db.open());
         QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(plantdb::currentSchemaVersion() + 1));
         db.close();
       }
       QSqlDatabase::removeDatabase(QStringLiteral("newer"));
       return plant_file::newerSchema(path, plantdb::currentSchemaVersion() + 1, plantdb::currentSchemaVersion());
     }},
};

// The file (or folder) as the programs' user owns it, with that mode.
void setMode(const QString& path, mode_t fileMode) {
  const QByteArray native = QFile::encodeName(path);
  if (::geteuid() == 0 && ::chown(native.constData(), kNobody, kNobody) != 0) ADD_FAILURE() << "chown " << path.toStdString();
  ::chmod(native.constData(), QFileInfo(path).isDir() ? 0755 : fileMode);
}

class BadDatabaseFiles : public ::testing::Test {
 protected:
  BadDatabaseFiles() {
    // The programs may run as the unprivileged user: the folder is theirs.
    setMode(plant.folder(), 0755);
    QSqlQuery(plant.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  }

  QList<QPair<QString, ProgramRun>> runBoth(const QString& path) {
    const QString picture = plant.folder() + QStringLiteral("/never.png");
    return {{QStringLiteral("pcp-plantdb"),
             runProgram(QStringLiteral("pcp-plantdb"), {QStringLiteral("counts"), path}, 60000, {kNobody})},
            {QStringLiteral("pcp-host"),
             runProgram(QStringLiteral("pcp-host"),
                        {QStringLiteral("--database"), path, QStringLiteral("--user"), QStringLiteral("PLANEJADOR"),
                         QStringLiteral("--password-file"), plant.passwordFile(QStringLiteral("PLANEJADOR")),
                         QStringLiteral("--screenshot"), picture},
                        60000, {kNobody})}};
  }

  ReliabilityPlant plant;
};

TEST_F(BadDatabaseFiles, EachGetsAClearMessageAFailureAndIsLeftAsItWas) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    const QString path = plant.folder() + QStringLiteral("/bad-") + QString::fromLatin1(bad.name).replace(' ', '-') +
                         QStringLiteral(".db");
    const QString message = bad.make(plant.path(), path);
    const QByteArray content = contentOf(path);
    setMode(path, bad.mode);
    const auto runs = runBoth(path);
    setMode(path, 0644);
    for (const auto& [program, run] : runs) {
      SCOPED_TRACE(program.toStdString());
      EXPECT_FALSE(run.crashed) << run.err.toStdString();
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_TRUE(run.err.contains(program + QStringLiteral(": ") + message))
          << "wanted: " << message.toStdString() << "\ngot: " << run.err.toStdString();
    }
    EXPECT_EQ(contentOf(path), content) << "the file was changed";
  }
}

// A page limit stands in for the disk: the file may not grow while a new
// order is saved. The save is rolled back whole and the planner is told.
TEST_F(BadDatabaseFiles, ASaveOnAFullDiskIsRolledBackWholeAndSaysSo) {
  const DatabaseSnapshot before = snapshotDatabase(plant.database());
  // A description long enough to need pages of its own.
  const QString tag = QStringLiteral("full-") + QString(3 * 4096, QLatin1Char('x'));
  const QString create = QStringLiteral("create %1 %2 %3")
                             .arg(tag, ReliabilityPlant::kToday.toString(Qt::ISODate))
                             .arg(plant.familyCode());
  {
    Workstation full(plant, QStringLiteral("PLANEJADOR"), -1, {QStringLiteral("--full-disk"), QStringLiteral("yes")});
    full.send(create);
    const QString result = full.waitFor(QStringLiteral("RESULT"));
    EXPECT_TRUE(result.endsWith(QStringLiteral(
        " :: Não há espaço para gravar no banco de dados: nada foi gravado. Libere espaço em disco e tente novamente.")))
        << result.left(80).toStdString() << " ... " << result.right(200).toStdString();
    EXPECT_TRUE(result.startsWith(QStringLiteral("RESULT refused create")));
    full.finish();
  }
  const DatabaseSnapshot after = snapshotDatabase(plant.database());
  EXPECT_TRUE(after == before) << describeDifference(before, after).toStdString();
  EXPECT_EQ(plant.integrityCheck(), QStringLiteral("ok"));

  // With room again the same save lands.
  Workstation roomy(plant, QStringLiteral("PLANEJADOR"));
  roomy.send(create);
  EXPECT_TRUE(roomy.waitFor(QStringLiteral("RESULT")).startsWith(QStringLiteral("RESULT landed create")));
}

// pcp-plantdb creating a plant on a disk that fills up: a clear message and
// no half-made file left for a program to open as a plant.
TEST_F(BadDatabaseFiles, ACreateOnAFullDiskKeepsNothing) {
  const QString path = plant.folder() + QStringLiteral("/full-disk.db");
  const ProgramRun run = runProgram(QStringLiteral("pcp-plantdb"),
                                    {QStringLiteral("create"), path, QStringLiteral("--orders"), QStringLiteral("3000")},
                                    120000, {0, 2 * 1024 * 1024});
  EXPECT_FALSE(run.crashed) << run.err.toStdString();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("pcp-plantdb: cannot create %1: ").arg(path))) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QStringLiteral("; nothing was kept\n"))) << run.err.toStdString();
  for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
    EXPECT_FALSE(QFile::exists(path + suffix)) << (path + suffix).toStdString();
  }
}

}  // namespace
}  // namespace pcp::test
