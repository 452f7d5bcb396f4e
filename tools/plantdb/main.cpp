// pcp-plantdb create FILE [--size demo|bench] [--orders N] [--seed N] [--today YYYY-MM-DD]
// pcp-plantdb counts FILE
//
// Creates a plant database file with demo data (refusing an existing file),
// or prints the row count of every table of one.

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>
#include <QTextStream>
#include <exception>

#include "plantdb/PlantDatabase.h"
#include "plantdb/demo/DemoData.h"

namespace {

// One static stream serves every stdout write, so the buffered report lines come out in the order
// they were written.
QTextStream& out() {
  static QTextStream stream(stdout);
  return stream;
}

// Exit code 2 marks a malformed command line, apart from the 1 that main returns when the work
// itself fails.
int usage() {
  QTextStream(stderr) << "usage: pcp-plantdb create FILE [--size demo|bench] [--orders N] [--seed N] "
                         "[--today YYYY-MM-DD]\n"
                         "       pcp-plantdb counts FILE\n";
  return 2;
}

bool parseCreateOptions(const QStringList& args, pcp::plantdb::DemoOptions& options) {
  // Options come as name and value pairs, and an unpaired trailing name fails: for "--seed 7
  // --today", i reaches 2 and 3 >= 3 returns false.
  for (qsizetype i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return false;
    const QString& name = args[i];
    const QString& value = args[i + 1];
    bool ok = true;
    // Options apply in order and the last wins, so "--size bench --orders 5" seeds 5 orders.
    if (name == QLatin1String("--size")) {
      if (value == QLatin1String("demo")) {
        options.orders = pcp::plantdb::DemoOptions::kDemoOrders;
      } else if (value == QLatin1String("bench")) {
        options.orders = pcp::plantdb::DemoOptions::kBenchOrders;
      } else {
        return false;
      }
    } else if (name == QLatin1String("--orders")) {
      options.orders = value.toInt(&ok);
      // A non-numeric value or a negative count of orders is rejected.
      ok = ok && options.orders >= 0;
    } else if (name == QLatin1String("--seed")) {
      options.seed = value.toULongLong(&ok);
    } else if (name == QLatin1String("--today")) {
      options.today = QDate::fromString(value, Qt::ISODate);
      // Only an ISO date such as 2024-03-01 parses; anything else gives an invalid date and fails.
      ok = options.today.isValid();
    } else {
      return false;
    }
    if (!ok) return false;
  }
  return true;
}

void printCounts(QSqlDatabase& db) {
  qint64 total = 0;
  for (const auto& [table, rows] : pcp::plantdb::plantTableCounts(db)) {
    // A negative field width left-aligns the table name in 45 columns, and the row count is
    // right-aligned in 10.
    out() << QStringLiteral("%1 %2\n").arg(table, -45).arg(rows, 10);
    total += rows;
  }
  out() << QStringLiteral("%1 %2\n").arg(QStringLiteral("total"), -45).arg(total, 10);
}

void removeDatabaseFiles(const QString& file) {
  // Removes the file and any -wal or -shm file beside it; removing a file that is not there simply
  // fails and is ignored.
  for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(file + suffix);
}

// A file that could not be filled (a full disk, say) is not left behind for
// a program to take for a plant database.
bool createPlant(const QString& file, const pcp::plantdb::DemoOptions& options) {
  const QString connection = QStringLiteral("pcp-plantdb-create");
  QString failure;
  try {
    QSqlDatabase db = pcp::plantdb::openPlantDatabase({file, connection});
    pcp::plantdb::seedDemoPlant(db, options);
    db.close();
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  }
  // The try block has ended, so no QSqlDatabase object still holds this connection when it is
  // removed, whether seeding succeeded or threw.
  QSqlDatabase::removeDatabase(connection);
  if (failure.isEmpty()) return true;
  removeDatabaseFiles(file);
  QTextStream(stderr) << "pcp-plantdb: cannot create " << file << ": " << failure << "; nothing was kept\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 2) return usage();
  const QString& command = args[0];
  const QString& file = args[1];
  try {
    if (command == QLatin1String("create")) {
      pcp::plantdb::DemoOptions options;
      if (!parseCreateOptions(args.mid(2), options)) return usage();
      // Checked after parsing, so bad options report usage before any test of the file.
      if (QFileInfo::exists(file)) {
        QTextStream(stderr) << "pcp-plantdb: " << file << " already exists\n";
        return 1;
      }
      QElapsedTimer timer;
      timer.start();
      if (!createPlant(file, options)) return 1;
      // The elapsed milliseconds cover only createPlant; 2500 ms prints as 2.5 s.
      out() << "seeded " << options.orders << " orders in " << timer.elapsed() / 1000.0 << " s\n";
      // Reopens the finished file under another connection name, because createPlant has already
      // removed its own.
      QSqlDatabase db = pcp::plantdb::openPlantDatabase({file, QStringLiteral("pcp-plantdb")});
      printCounts(db);
    } else if (command == QLatin1String("counts")) {
      // counts takes no options; any word after FILE is a usage error.
      if (args.size() != 2) return usage();
      if (!QFileInfo::exists(file)) {
        QTextStream(stderr) << "pcp-plantdb: " << file << " does not exist\n";
        return 1;
      }
      QSqlDatabase db = pcp::plantdb::openPlantDatabase({file, QStringLiteral("pcp-plantdb")});
      printCounts(db);
    } else {
      return usage();
    }
  } catch (const std::exception& error) {
    QTextStream(stderr) << "pcp-plantdb: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
