// pcp_workstation_driver: one planner's workstation on a plant database file,
// for the reliability tests. Its own process and connection, its own user;
// it reads commands (one a line) from standard input, runs each through the
// scheduling screen and the order detail form as the person would, and
// prints what the person was told:
//
//   edit ID TAG QUANTITY        the order's description and quantity, posted from the grid
//   drag ID YYYY-MM-DD          the order moved to that day on the planner
//   delete ID                   "Exclui", answering Yes
//   create TAG YYYY-MM-DD FAMILY  "Novo", the header typed in the detail form, saved
//   refresh                     "Atualiza"
//   hold MILLISECONDS           keeps the write lock that long (another program's long save)
//   stall-after-writes N        the next command stops for good inside its transaction,
//                               after N of its data changes
//
// Each command answers one line "RESULT <outcome> <command> [:: <texts shown>]",
// outcome landed, stale, busy, refused, or gone (the order is no longer listed:
// another planner deleted it), and, for a created order first
// "CREATED <TAG> <ID>". A stalled command prints "STALLED before <statement>"
// and waits to be killed.
//
//   pcp_workstation_driver --database FILE --user NAME --password-file FILE
//                          --line ID --from YYYY-MM-DD --to YYYY-MM-DD [--busy-wait MS]
//                          [--full-disk yes]   (the file may not grow: a page limit stands in)

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>
#include <unistd.h>

#include "db/Connection.h"
#include "db/Query.h"
#include "db/StatementFaults.h"
#include "db/TransactionScope.h"
#include "detail/OrderDetailFactory.h"
#include "detail/OrderDetailForm.h"
#include "module/CommandGuard.h"
#include "module/ErrorBox.h"
#include "plantdb/PlantDatabase.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingScreen.h"

namespace {

using namespace pcp;

const QString kStaleText = QStringLiteral("Registro alterado ou excluído por outro usuário.");
const QString kBusyText = QStringLiteral("O registro está em uso por outro usuário. Aguarde e tente novamente.");

void say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// The person at this workstation: confirms deletes, says No to anything
// else it is asked, and remembers every text it was shown. The error box
// shows its worded message; the detail form runs what the command set up.
class Planner : public ui::Interaction {
 public:
  void warning(const QString& text) override { shown << text; }
  void error(const QString& text) override { shown << text; }
  void information(const QString& text) override { shown << text; }
  void messageBox(ui::MessageIcon, const QString&, const QString& text) override { shown << text; }
  bool askYesNo(const QString& text) override { return text.startsWith(QLatin1String("Deseja excluir")); }
  ui::Answer askYesNoCancel(const QString&) override { return ui::Answer::No; }
  QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
  QString chooseOpenFile(const QString&, const QString&) override { return {}; }
  bool runModal(ui::ModalForm& form) override {
    if (auto* box = dynamic_cast<module::ErrorBox*>(&form)) {
      shown << box->message();
      return true;
    }
    if (!onForm) return false;
    const auto handler = std::move(onForm);
    onForm = nullptr;
    return handler(form);
  }

  QStringList shown;
  std::function<bool(ui::ModalForm&)> onForm;
};

// Stops the process inside a command, so a test can kill it there: before
// the first statement that follows `writes` data changes sent inside an
// open transaction.
struct Stall {
  int writes = 0;  // 0: off
  int seen = 0;
};
Stall gStall;

bool isDataChange(const QString& sql) {
  const QString head = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
  return head == QLatin1String("INSERT") || head == QLatin1String("UPDATE") || head == QLatin1String("DELETE");
}

void stallInside(const db::Connection& connection) {
  db::setStatementCheck(connection, [connection](const QString& sql) {
    if (gStall.writes == 0 || !connection.inTransaction()) return;
    if (gStall.seen == gStall.writes) {
      say(QStringLiteral("STALLED before %1").arg(sql.simplified()));
      while (true) ::pause();
    }
    if (isDataChange(sql)) ++gStall.seen;
  });
}

class Workstation {
 public:
  Workstation(const db::Connection& connection, qlonglong line, const QDate& from, const QDate& to)
      : connection_(connection), errorBox_([this] { return connection_; }, planner_), screen_(connection, planner_) {
    scheduling::SchedulingForms forms;
    forms.orderDetail = [](scheduling::SchedulingScreen& screen) { return detail::createOrderDetail(screen, {}); };
    screen_.setForms(std::move(forms));
    screen_.FormShow();
    screen_.selecionarLinha(line);
    screen_.selecionarAba(scheduling::SchedulingTab::Programadas);
    screen_.setPeriodo(from, to);
  }

  void run(const QStringList& words) {
    const QString command = words.value(0);
    if (command == QLatin1String("stall-after-writes")) {
      gStall = {words.value(1).toInt(), 0};
      return;
    }
    if (command == QLatin1String("hold")) return hold(words.value(1).toInt());
    if (command == QLatin1String("refresh")) return report(words, guarded([&] { screen_.AtualizaGrid(); }));
    if (command == QLatin1String("create")) return report(words, create(words));
    const int row = rowOf(words.value(1).toLongLong());
    if (row < 0) return say(QStringLiteral("RESULT gone ") + words.join(QLatin1Char(' ')));
    db::Dataset& orders = screen_.MainTable();
    if (command == QLatin1String("edit")) {
      report(words, guarded([&] {
               orders.moveTo(row);
               orders.edit();
               orders.setFieldValue(QStringLiteral("DESCRICAO"), words.value(2));
               orders.setFieldValue(QStringLiteral("QUANTIDADE"), words.value(3).toDouble());
               orders.post();
             }));
    } else if (command == QLatin1String("drag")) {
      const QDateTime day(QDate::fromString(words.value(2), Qt::ISODate), QTime(0, 0));
      report(words, guarded([&] { screen_.moverOrdem(row, day); }));
    } else if (command == QLatin1String("delete")) {
      report(words, guarded([&] {
               orders.moveTo(row);
               screen_.B_ExcluiClick();
             }));
    } else {
      report(words, {QStringLiteral("(no such command)")});
    }
  }

 private:
  int rowOf(qlonglong id) {
    return screen_.MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0LL, id});
  }

  // What the person saw of the command; empty when it went through
  // silently. A guard inside another (the detail dialog's save inside
  // "Novo") answers its own part; the outer one answers all of it.
  QStringList guarded(const std::function<void()>& command) {
    if (depth_ == 0) planner_.shown.clear();
    const qsizetype from = planner_.shown.size();
    module::CommandGuard guard(connection_, planner_);
    guard.setExceptionHandler(&errorBox_);
    ++depth_;
    guard.run(command);
    --depth_;
    if (depth_ == 0) gStall = {};
    return planner_.shown.mid(from);
  }

  QStringList create(const QStringList& words) {
    const QString tag = words.value(1);
    qlonglong created = 0;
    planner_.onForm = [&](ui::ModalForm& modal) {
      auto& form = dynamic_cast<detail::OrderDetailForm&>(modal);
      db::Dataset& header = *form.MainTable();
      // The save runs under the dialog's own guard, as its button does; a
      // refused save leaves the dialog open, and the person then closes it.
      const QStringList shown = guarded([&] {
        header.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), words.value(3).toLongLong());
        form.runFieldExit(QStringLiteral("CODIGO_FAMILIA"));
        header.setFieldValue(QStringLiteral("DESCRICAO"), tag);
        header.setFieldValue(QStringLiteral("DATA_PROGRAMACAO"),
                             QDateTime(QDate::fromString(words.value(2), Qt::ISODate), QTime(0, 0)));
        form.B_GravaClick();
      });
      if (!shown.isEmpty()) return false;
      created = header.integer(QStringLiteral("ID_TABELA_PCP"));
      return true;
    };
    const QStringList shown = guarded([&] { screen_.B_NovoClick(); });
    planner_.onForm = nullptr;
    if (shown.isEmpty() && created > 0) say(QStringLiteral("CREATED %1 %2").arg(tag).arg(created));
    return shown;
  }

  // Another program's long save: takes the write lock, writes, waits, commits.
  void hold(int milliseconds) {
    db::TransactionScope scope(connection_);
    db::Query::execute(connection_, QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET ID_CONFIG_ZELTA = ID_CONFIG_ZELTA"));
    say(QStringLiteral("HOLDING"));
    QThread::msleep(ulong(milliseconds));
    scope.commit();
    report({QStringLiteral("hold"), QString::number(milliseconds)}, {});
  }

  static void report(const QStringList& words, const QStringList& shown) {
    const QString command = words.join(QLatin1Char(' '));
    if (shown.isEmpty()) return say(QStringLiteral("RESULT landed ") + command);
    const QString text = shown.join(QStringLiteral(" | "));
    const QString outcome = shown.contains(kStaleText)  ? QStringLiteral("stale")
                            : shown.contains(kBusyText) ? QStringLiteral("busy")
                                                        : QStringLiteral("refused");
    say(QStringLiteral("RESULT %1 %2 :: %3").arg(outcome, command, text));
  }

  db::Connection connection_;
  int depth_ = 0;
  Planner planner_;
  module::ErrorBox errorBox_;
  scheduling::SchedulingScreen screen_;
};

QString firstLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readLine()).trimmed();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QCommandLineParser parser;
  for (const char* option : {"database", "user", "password-file", "line", "from", "to", "busy-wait", "full-disk"}) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(option), QString(), QStringLiteral("value")));
  }
  parser.process(app);
  try {
    plantdb::OpenOptions options{parser.value(QStringLiteral("database")), QStringLiteral("workstation")};
    if (parser.isSet(QStringLiteral("busy-wait"))) options.busyWaitMs = parser.value(QStringLiteral("busy-wait")).toInt();
    QSqlDatabase db = plantdb::openPlantDatabase(options);
    plantdb::logIn(db, parser.value(QStringLiteral("user")), firstLine(parser.value(QStringLiteral("password-file"))));
    const db::Connection connection = db::Connection::adopt(db.connectionName());
    // A disk that is full: the file may not grow by a page.
    if (parser.isSet(QStringLiteral("full-disk"))) {
      QSqlQuery pragma(db);
      pragma.exec(QStringLiteral("PRAGMA page_count"));
      const qlonglong pages = pragma.next() ? pragma.value(0).toLongLong() : 0;
      pragma.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    }
    stallInside(connection);
    Workstation workstation(connection, parser.value(QStringLiteral("line")).toLongLong(),
                            QDate::fromString(parser.value(QStringLiteral("from")), Qt::ISODate),
                            QDate::fromString(parser.value(QStringLiteral("to")), Qt::ISODate));
    say(QStringLiteral("READY"));
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
      const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (!words.isEmpty()) workstation.run(words);
    }
    say(QStringLiteral("DONE"));
  } catch (const std::exception& error) {
    say(QStringLiteral("FAILED %1").arg(QString::fromUtf8(error.what())));
    return 1;
  }
  return 0;
}
