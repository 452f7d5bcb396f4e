/*
 * Builds the plant database the reliability tests use and starts the build's programs against it.
 * The constructor creates the file in a temporary folder, seeds a demo plant, two users with
 * password files, a fixed server clock and extra orders around today; the fixture's queries go
 * through one named Qt SQL connection that the destructor closes and removes. Reopened opens a
 * second, separate connection to the same file. runProgram runs a program to its end under
 * optional limits, while Workstation keeps a driver process alive and trades lines with it over
 * its standard streams, waiting for READY before any command.
 */
#include "ReliabilityPlant.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "db/Query.h"
#include "plantdb/PlantDatabase.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/ServerSide.h"

namespace pcp::test {

namespace {

// Every seeded user gets this password, and it is also written into each user's password file.
const QString kPassword = QStringLiteral("senha-da-estacao");
constexpr int kDemoOrders = 300;

// activeOrders and driverArguments share this period: today-3 inclusive to today+3 exclusive,
// since activeOrders filters with DATA_PROGRAMACAO < :ATE.
QDate periodFrom() { return ReliabilityPlant::kToday.addDays(-3); }
QDate periodTo() { return ReliabilityPlant::kToday.addDays(3); }

}  // namespace

QString programPath(const QString& name) { return QDir(QStringLiteral(PCP_BIN_DIR)).filePath(name); }

ProgramRun runProgram(const QString& name, const QStringList& arguments, int timeoutMs, ProgramLimits limits) {
  QProcess process;
  // The user is switched only when one is asked for and the tests run as root; otherwise the child
  // keeps the test's identity.
  const bool asUser = limits.user != 0 && ::geteuid() == 0;
  // The modifier runs in the child before exec, so the limits bind the program and never the test
  // process itself.
  process.setChildProcessModifier([limits, asUser] {
    if (limits.fileSizeLimit > 0) {
      // Past the limit a write fails as on a full disk, instead of the signal.
      ::signal(SIGXFSZ, SIG_IGN);
      // Soft and hard limits are both set, so the program cannot raise its own limit back.
      const rlimit size{rlim_t(limits.fileSizeLimit), rlim_t(limits.fileSizeLimit)};
      if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(127);
    }
    // The group goes first because, once the uid is no longer root, setgid is no longer permitted;
    // the same number serves as group and user id.
    if (asUser && (::setgid(limits.user) != 0 || ::setuid(limits.user) != 0)) ::_exit(127);
  });
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.start(programPath(name), arguments);
  ProgramRun run;
  // A program that fails to start or outlasts timeoutMs is killed and reaped; the run keeps its
  // defaults, exitCode -1 and crashed true.
  if (!process.waitForStarted() || !process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
    run.err = QStringLiteral("%1 did not run to its end").arg(name);
    return run;
  }
  run.crashed = process.exitStatus() != QProcess::NormalExit;
  run.exitCode = run.crashed ? -1 : process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// path_ is built from dir_, which works because dir_ is declared before path_; the UUID keeps each
// fixture's connection name distinct within one test process.
ReliabilityPlant::ReliabilityPlant()
    : path_(dir_.filePath(QStringLiteral("plant.db"))),
      connectionName_(QStringLiteral("reliability_") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  QSqlDatabase db = plantdb::openPlantDatabase({path_, connectionName_});
  plantdb::DemoOptions demo;
  demo.orders = kDemoOrders;
  demo.today = kToday;
  plantdb::seedDemoPlant(db, demo);
  // Pre-incremented, so PLANEJADOR gets id 901 and SUPERVISOR 902.
  qint64 id = 900;
  for (const QString& user : {QStringLiteral("PLANEJADOR"), QStringLiteral("SUPERVISOR")}) {
    plantdb::createUser(db, user, kPassword, ++id, {1, 1});
    QFile file(passwordFile(user));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPassword.toUtf8() + '\n');
  }
  plantdb::fixServerClock(db, QDateTime(kToday, QTime(9, 0)));
  // Added after the clock is fixed, on the last step of seeding.
  addOrdersAroundToday(kOrdersAroundToday);
}

// Active orders of the line on the days around today, ids past the demo's.
void ReliabilityPlant::addOrdersAroundToday(int count) {
  // The added orders store the family's id, looked up from the code familyCode picks.
  const qlonglong family =
      scalar(QStringLiteral("SELECT ID_FAMILIA FROM ZELTA_PCP.FAMILIA WHERE CODIGO_FAMILIA = :C"),
             {{QStringLiteral("C"), familyCode()}})
          .toLongLong();
  // i % 3 - 1 cycles -1, 0, 1: order 900001 is yesterday, 900002 today, 900003 tomorrow, and the
  // 12 orders fall four per day, priorities 100 to 111.
  for (int i = 0; i < count; ++i) {
    db::Query::execute(
        connection(),
        QStringLiteral("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, SITUACAO, "
                       "ORIGEM, DESCRICAO, PRIORIDADE, DATA_PROGRAMACAO, ID_FAMILIA, QUANTIDADE) "
                       "VALUES (:ID, 1, :LINHA, 'A', 'P', :DESCRICAO, :PRIORIDADE, :DIA, :FAMILIA, 10)"),
        {{QStringLiteral("ID"), kFirstAddedOrder + i},
         {QStringLiteral("LINHA"), kLine},
         {QStringLiteral("DESCRICAO"), QStringLiteral("Ordem %1").arg(i)},
         {QStringLiteral("PRIORIDADE"), 100 + i},
         {QStringLiteral("DIA"), QDateTime(kToday.addDays(i % 3 - 1), QTime(0, 0))},
         {QStringLiteral("FAMILIA"), family}});
  }
}

// The handle lives in its own scope so it is gone before removeDatabase, which otherwise finds the
// connection still in use; false keeps a closed connection from being reopened.
ReliabilityPlant::~ReliabilityPlant() {
  {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase ReliabilityPlant::database() const { return QSqlDatabase::database(connectionName_); }
db::Connection ReliabilityPlant::connection() const { return db::Connection::adopt(connectionName_); }

QVariant ReliabilityPlant::scalar(const QString& sql, const QVariantMap& binds) const {
  return db::Query::scalar(connection(), sql, binds);
}

// Ids come in ascending order, at most count of them, and fewer when the period lists fewer;
// ID_TABELA_PCP_MAE IS NULL keeps only orders without a parent.
QList<qlonglong> ReliabilityPlant::activeOrders(int count) const {
  db::Query query(connection(),
                  QStringLiteral("SELECT ID_TABELA_PCP FROM ZELTA_PCP.TABELA_PCP WHERE ID_LINHA_PRODUCAO = :LINHA "
                                 "AND SITUACAO = 'A' AND ID_TABELA_PCP_MAE IS NULL AND DATA_PROGRAMACAO >= :DE "
                                 "AND DATA_PROGRAMACAO < :ATE ORDER BY ID_TABELA_PCP"));
  query.bind(QStringLiteral("LINHA"), kLine);
  query.bind(QStringLiteral("DE"), QDateTime(periodFrom(), QTime(0, 0)));
  query.bind(QStringLiteral("ATE"), QDateTime(periodTo(), QTime(0, 0)));
  query.exec();
  QList<qlonglong> ids;
  while (ids.size() < count && query.next()) ids << query.integer(QStringLiteral("ID_TABELA_PCP"));
  return ids;
}

// The lowest active code whose process type matches the line or is unset; with no such family the
// NULL result becomes 0.
qlonglong ReliabilityPlant::familyCode() const {
  return scalar(QStringLiteral("SELECT MIN(F.CODIGO_FAMILIA) FROM ZELTA_PCP.FAMILIA F, ZELTA_PCP.LINHA_PRODUCAO L "
                               "WHERE L.ID_LINHA_PRODUCAO = :LINHA AND F.ATIVO = 1 "
                               "AND (F.TIPO_PROCESSO = L.TIPO_PROCESSO OR F.TIPO_PROCESSO IS NULL)"),
                {{QStringLiteral("LINHA"), kLine}})
      .toLongLong();
}

// For example "PLANEJADOR" gives planejador.password in the temporary folder.
QString ReliabilityPlant::passwordFile(const QString& user) const {
  return dir_.filePath(user.toLower() + QStringLiteral(".password"));
}

QString ReliabilityPlant::integrityCheck() const {
  return scalar(QStringLiteral("PRAGMA integrity_check")).toString();
}

ReliabilityPlant::Reopened::Reopened(const ReliabilityPlant& plant)
    : connectionName_(QStringLiteral("reopened_") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  // The returned handle is dropped; database() finds the connection again by its name.
  plantdb::openPlantDatabase({plant.path(), connectionName_});
}

ReliabilityPlant::Reopened::~Reopened() {
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase ReliabilityPlant::Reopened::database() const { return QSqlDatabase::database(connectionName_); }

QString ReliabilityPlant::Reopened::integrityCheck() const {
  QSqlQuery query(database());
  query.exec(QStringLiteral("PRAGMA integrity_check"));
  return query.next() ? query.value(0).toString() : query.lastError().text();
}

QStringList ReliabilityPlant::driverArguments(const QString& user, int busyWaitMs) const {
  QStringList arguments{QStringLiteral("--database"), path_,
                        QStringLiteral("--user"), user,
                        QStringLiteral("--password-file"), passwordFile(user),
                        QStringLiteral("--line"), QString::number(kLine),
                        QStringLiteral("--from"), periodFrom().toString(Qt::ISODate),
                        QStringLiteral("--to"), periodTo().toString(Qt::ISODate)};
  // A negative busyWaitMs leaves the option out and the driver keeps its own default.
  if (busyWaitMs >= 0) arguments << QStringLiteral("--busy-wait") << QString::number(busyWaitMs);
  return arguments;
}

Workstation::Workstation(const ReliabilityPlant& plant, const QString& user, int busyWaitMs,
                         const QStringList& moreArguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process_.setProcessEnvironment(environment);
  // Standard error stays apart from the lines parsed on standard output, and the tests print it
  // when something fails.
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.start(programPath(QStringLiteral("pcp_workstation_driver")), plant.driverArguments(user, busyWaitMs) + moreArguments);
  EXPECT_TRUE(process_.waitForStarted()) << process_.errorString().toStdString();
  // An empty result here means the driver ended or fell silent before announcing READY.
  const QString ready = waitFor(QStringLiteral("READY"));
  EXPECT_EQ(ready, QStringLiteral("READY")) << process_.readAllStandardError().toStdString();
}

Workstation::~Workstation() {
  // A driver still running is killed, so no process outlives its Workstation.
  if (process_.state() != QProcess::NotRunning) kill();
}

void Workstation::send(const QString& command) {
  process_.write(command.toUtf8() + '\n');
  // Blocks until the command has reached the pipe, before the caller waits for the answer.
  process_.waitForBytesWritten();
}

// pending_ holds bytes read but not yet split; a complete line is taken first and recorded in
// lines_. Once the deadline passes or the process has ended, one last read drains the pipe, and a
// trailing piece without a newline is never returned.
bool Workstation::readLine(QString& line, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (true) {
    const qsizetype newline = pending_.indexOf('\n');
    if (newline >= 0) {
      line = QString::fromUtf8(pending_.left(newline));
      pending_.remove(0, newline + 1);
      lines_ << line;
      return true;
    }
    if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
      pending_ += process_.readAllStandardOutput();
      if (pending_.indexOf('\n') >= 0) continue;
      return false;
    }
    // Waits in slices of at most a second, so the end of the process is noticed soon.
    process_.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
    pending_ += process_.readAllStandardOutput();
  }
}

QString Workstation::waitFor(const QString& prefix, int timeoutMs) {
  QString line;
  // Each readLine gets a fresh deadline, so timeoutMs bounds the wait for every line, not the
  // whole search; skipped lines stay in lines_.
  while (readLine(line, timeoutMs)) {
    if (line.startsWith(prefix)) return line;
  }
  return {};
}

QStringList Workstation::finish(int timeoutMs) {
  // Closing the driver's input ends its command loop, so it prints DONE and exits; the loop below
  // drains what is left.
  process_.closeWriteChannel();
  QString line;
  while (readLine(line, timeoutMs)) {
  }
  process_.waitForFinished(timeoutMs);
  return lines_;
}

void Workstation::kill() {
  process_.kill();
  // Waits for the killed process, so its state is NotRunning when kill returns.
  process_.waitForFinished();
}

}  // namespace pcp::test
