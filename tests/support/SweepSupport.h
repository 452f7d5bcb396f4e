#pragma once
// What a statement-fault sweep of a screen's write commands needs beside
// tests/support/StatementFaults.h: the plant put back as it was before each
// run, and a person who confirms what a command asks and counts the errors
// shown (a run may fail before a question is asked, so nothing is scripted).

#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <memory>

#include "db/Connection.h"
#include "module/Interaction.h"
#include "scheduling/SchedulingScreen.h"
#include "support/StatementFaults.h"

struct sqlite3;

namespace pcp::test {

// A page copy of the plant's main schema, taken once and written back
// before every run (sequence counters included: each run starts alike).
class SavedPlant {
 public:
  explicit SavedPlant(const QSqlDatabase& db);
  ~SavedPlant();
  SavedPlant(const SavedPlant&) = delete;
  SavedPlant& operator=(const SavedPlant&) = delete;
  // Nothing of the connection may be reading while it is put back.
  void restore();

 private:
  QSqlDatabase db_;
  sqlite3* copy_ = nullptr;
};

class SweepPerson : public ui::Interaction {
 public:
  void warning(const QString& text) override { warnings << text; }
  void error(const QString& text) override { errors << text; }
  void information(const QString&) override {}
  void messageBox(ui::MessageIcon icon, const QString&, const QString& text) override {
    (icon == ui::MessageIcon::Error ? errors : warnings) << text;
  }
  bool askYesNo(const QString&) override { return true; }
  ui::Answer askYesNoCancel(const QString&) override { return ui::Answer::No; }
  QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
  QString chooseOpenFile(const QString&, const QString&) override { return {}; }
  bool runModal(ui::ModalForm& form) override { return onModal ? onModal(form) : false; }

  QStringList errors;
  QStringList warnings;
  std::function<bool(ui::ModalForm&)> onModal;
};

// The sweep of a scheduling screen's write commands: before each run the
// plant is put back as the first sweep found it and a fresh screen shown on
// the line; after each failed
// run the plant must equal its snapshot from before, no transaction may be
// left open, and the person must have heard of the error exactly once.
class ScreenSweep {
 public:
  using Forms = std::function<scheduling::SchedulingForms(SweepPerson&)>;
  ScreenSweep(const QSqlDatabase& db, qlonglong line, const QDateTime& serverTime, Forms forms);
  ~ScreenSweep();

  // Runs the command once per statement it sends with that statement
  // failing, checks every run, then screenAfterFailure; prints and returns
  // the number of statements.
  int sweep(const char* name, const std::function<void()>& command,
            const std::function<void()>& screenAfterFailure = [] {});

  scheduling::SchedulingScreen& screen() { return *screen_; }
  SweepPerson& person() { return person_; }
  // The command as a button or a dialog's button runs it.
  void guarded(const std::function<void()>& command);
  // The screen's row of an order (or mother order); -1 when not listed.
  int rowOf(qlonglong id, bool mother = false);

 private:
  void arrange();

  QSqlDatabase db_;
  db::Connection connection_;
  qlonglong line_;
  QDateTime serverTime_;
  Forms forms_;
  std::unique_ptr<SavedPlant> saved_;  // the plant as the first sweep found it
  SweepPerson person_;
  std::unique_ptr<scheduling::SchedulingScreen> screen_;
  DatabaseSnapshot before_;
};

}  // namespace pcp::test
