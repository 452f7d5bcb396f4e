#pragma once
// What a statement-fault sweep of a screen's write commands needs beside
// tests/support/StatementFaults.h: the plant put back as it was before each
// run, and a person who confirms what a command asks and counts the errors
// shown (a run may fail before a question is asked, so nothing is scripted).

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

#include "module/Interaction.h"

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

}  // namespace pcp::test
