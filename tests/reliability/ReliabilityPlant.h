#pragma once
// A plant database file in a temporary folder, seeded with a small demo
// plant and two planners' logins, and the programs that work on it: the
// workstation driver, pcp-host and pcp-plantdb, each its own process.

#include <QDate>
#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <sys/types.h>

#include "db/Connection.h"

namespace pcp::test {

// A program run to its end: exit code (or -1 when it crashed) and output.
struct ProgramRun {
  int exitCode = -1;
  bool crashed = true;
  QString out;
  QString err;
};

QString programPath(const QString& name);
// How a program of the build is started: as which user (when the tests run
// as root, who reads and writes whatever a file's mode says; 0 keeps ours),
// and the largest file it may write (0: no limit), a disk that fills up.
struct ProgramLimits {
  uid_t user = 0;
  long fileSizeLimit = 0;
};

QString programPath(const QString& name);
// Runs a program of the build with arguments; gives up after timeoutMs.
ProgramRun runProgram(const QString& name, const QStringList& arguments, int timeoutMs = 120000,
                      ProgramLimits limits = {});

class ReliabilityPlant {
 public:
  static constexpr qlonglong kLine = 11;  // a deboning line of company 1 both planners may use
  static inline const QDate kToday{2025, 6, 16};

  ReliabilityPlant();
  ~ReliabilityPlant();

  QString path() const { return path_; }
  QString folder() const { return dir_.path(); }
  // A connection of the test's own to the file (a third workstation that
  // only looks).
  db::Connection connection() const;
  QSqlDatabase database() const;
  QVariant scalar(const QString& sql, const QVariantMap& binds = {}) const;

  // The order ids of the line listed on the driver's period, situation 'A'.
  QList<qlonglong> activeOrders(int count) const;
  // A family code a new order of the line can take.
  qlonglong familyCode() const;
  // The password file of a planner ("PLANEJADOR", "SUPERVISOR").
  QString passwordFile(const QString& user) const;
  // Every table's rows, for comparing the file before and after.
  QString integrityCheck() const;

  // The file opened afresh, as a program starting on it would.
  class Reopened {
   public:
    explicit Reopened(const ReliabilityPlant& plant);
    ~Reopened();
    QSqlDatabase database() const;
    QString integrityCheck() const;

   private:
    QString connectionName_;
  };

  // The driver's arguments for a planner on this file.
  QStringList driverArguments(const QString& user, int busyWaitMs = -1) const;

 private:
  static constexpr int kOrdersAroundToday = 12;
  static constexpr qlonglong kFirstAddedOrder = 900001;
  void addOrdersAroundToday(int count);

  QTemporaryDir dir_;
  QString path_;
  QString connectionName_;
};

// One workstation driver process talking through its standard streams.
class Workstation {
 public:
  Workstation(const ReliabilityPlant& plant, const QString& user, int busyWaitMs = -1,
              const QStringList& moreArguments = {});
  ~Workstation();

  // Sends one command line.
  void send(const QString& command);
  // Reads output lines until one starts with prefix (returned), or timeout.
  QString waitFor(const QString& prefix, int timeoutMs = 60000);
  // Ends the input and collects the rest of the output.
  QStringList finish(int timeoutMs = 120000);
  void kill();
  QProcess& process() { return process_; }
  const QStringList& lines() const { return lines_; }

 private:
  bool readLine(QString& line, int timeoutMs);

  QProcess process_;
  QStringList lines_;
  QByteArray pending_;
};

}  // namespace pcp::test
