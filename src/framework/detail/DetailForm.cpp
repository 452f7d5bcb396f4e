/*
 * Runs the detail form's displays over a dataset the caller owns. Each entry operation reads the
 * permissions anew, stores the dataset as mainTable_ and puts it into insert or edit; runDisplay
 * then shows the form modally and, however it ends, gives up any row still being edited and
 * returns the form to Closed. Grava and ExcluiRegistro write inside a TransactionScope with
 * writing_ pointing at the table, run OnCommit before the commit, and call commitUpdates only once
 * the commit went through. The commands check their own enabling, and the close question decides
 * between saving, discarding or staying open.
 */
#include "framework/detail/DetailForm.h"

#include <QScopedValueRollback>
#include <QtDebug>

#include "db/TransactionScope.h"
#include "module/Refusal.h"
#include "services/DatasetChanges.h"

namespace pcp::framework {

DetailForm::DetailForm(ui::Interaction& interaction, QObject* parent) : QObject(parent), interaction_(interaction) {}

DetailForm::~DetailForm() = default;

// Novo, Altera, Grava and Cancela all reach the dataset through here, so each of them throws until
// an entry operation has handed a table over.
db::Dataset& DetailForm::requireTable() const {
  if (!mainTable_) throw db::DatasetError(QStringLiteral("O formulário não tem registro aberto."));
  return *mainTable_;
}

// Emits only on a real change, so views redraw once per transition.
void DetailForm::setMode(DetailMode mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  Q_EMIT modeChanged();
}

bool DetailForm::isCommandEnabled(DetailCommand command) const {
  switch (command) {
    // Insert or Edit only, so a read-only display or a closed form can never save.
    case DetailCommand::Grava: return mode_ == DetailMode::Insert || mode_ == DetailMode::Edit;
    // Saving and starting another row needs both permissions.
    case DetailCommand::Novo: return (mode_ == DetailMode::Insert || mode_ == DetailMode::Edit) && !permissions_.noInsert;
    case DetailCommand::Sair: return true;
  }
  return false;
}

// ---- Entry operations --------------------------------------------------------

bool DetailForm::NovoRegistro(db::Dataset& table) {
  // Under NO_Insert the answer is false before the table or mainTable_ is touched.
  permissions_ = Permissions::read(table.connection());
  if (permissions_.noInsert) return false;
  mainTable_ = &table;
  table.insert();
  return runDisplay(table, DetailMode::Insert);
}

bool DetailForm::AlteraRegistro(db::Dataset& table) {
  permissions_ = Permissions::read(table.connection());
  mainTable_ = &table;
  // Without the change permission the row is shown as it is and never put
  // into edit, so nothing typed can reach the database.
  if (permissions_.noUpdate) return runDisplay(table, DetailMode::ReadOnly);
  table.edit();
  return runDisplay(table, DetailMode::Edit);
}

void DetailForm::ConsultaRegistro(db::Dataset& table) {
  mainTable_ = &table;
  runDisplay(table, DetailMode::ReadOnly);
}

// The flags are reset for each display; the result is only ever set by a Grava that committed.
bool DetailForm::runDisplay(db::Dataset& table, DetailMode mode) {
  closeRequested_ = false;
  savedDuringDisplay_ = false;
  setMode(mode);
  // Whatever way the display ends, a row still being inserted or edited was
  // not saved: it is given up. So is a change a failed save left pending, or
  // the next save of the dataset would write it unasked.
  struct EndOfDisplay {
    DetailForm& form;
    db::Dataset& table;
    bool pendingBefore;
    ~EndOfDisplay() {
      try {
        if (table.isEditing()) table.cancel();
        // Example: if the caller already had updates pending before the display, cancelUpdates is
        // skipped, so the caller's cache survives, together with anything this display added to
        // it.
        if (!pendingBefore && table.isOpen() && table.updatesPending()) table.cancelUpdates();
      } catch (...) {
        qWarning("Giving up the row at the end of a detail form failed");
      }
      // Runs even when runModal throws, since the guard is a local destroyed during unwinding.
      form.setMode(DetailMode::Closed);
    }
  } endOfDisplay{*this, table, table.isOpen() && table.updatesPending()};
  FormShow();
  interaction_.runModal(*this);
  return savedDuringDisplay_;
}

bool DetailForm::ExcluiRegistro(db::Dataset& table, bool pergunta, ui::Answer retorno) {
  permissions_ = Permissions::read(table.connection());
  if (permissions_.noDelete) return false;
  // Without the question only an explicit Yes deletes; the default retorno of No makes such a call
  // delete nothing.
  const bool yes = pergunta ? interaction_.askYesNo(tr("Deseja excluir registro?")) : retorno == ui::Answer::Yes;
  if (!yes) return false;
  mainTable_ = &table;
  db::TransactionScope transaction(table.connection());
  // writesRow reports this table only while the remove and apply run; the rollback object restores
  // the previous value on every exit.
  const QScopedValueRollback<const db::Dataset*> writer(writing_, &table);
  try {
    table.remove();
    table.applyUpdates();
    if (OnCommit) OnCommit(true);
    transaction.commit();
  } catch (...) {
    transaction.rollback();
    // Discards the cached delete, so the dataset does not try the same delete again on its next
    // save.
    Cancela();
    throw;
  }
  table.commitUpdates();
  return true;
}

// ---- Operations ---------------------------------------------------------------

void DetailForm::Novo() { requireTable().insert(); }

void DetailForm::Altera() { requireTable().edit(); }

void DetailForm::Grava() {
  if (isReadOnly()) throw module::Refusal();
  db::Dataset& table = requireTable();
  db::TransactionScope transaction(table.connection());
  const QScopedValueRollback<const db::Dataset*> writer(writing_, &table);
  try {
    table.post();
    table.applyUpdates();
    if (OnCommit) OnCommit(false);
    transaction.commit();
  } catch (...) {
    transaction.rollback();
    // Back to edit, change still pending, so the person can correct the row
    // and save again.
    if (!table.isEditing() && table.currentRow() >= 0) {
      try {
        table.edit();
      } catch (const db::DatasetError&) {
        // A dataset that cannot edit keeps its pending change; Grava retries it.
      }
    }
    throw;
  }
  table.commitUpdates();
  savedDuringDisplay_ = true;
}

void DetailForm::Cancela() {
  db::Dataset& table = requireTable();
  if (table.isOpen()) table.cancelUpdates();
}

void DetailForm::ExecutaOnExit() {
  // No writer, or no data editor focused, gives an empty name and no exit check; a check that
  // throws stops B_GravaClick before Grava.
  const QString field = pendingEditWriter_ ? pendingEditWriter_() : QString();
  if (!field.isEmpty()) FieldExit(field);
}

void DetailForm::CliqueTitulo(db::Dataset& gridDataset, const QString& field) {
  // Always ascending: unlike the browse form, a second click does not reverse.
  orderDatasetBy(gridDataset, field, SortOrder::Ascending);
}

// ---- Commands ---------------------------------------------------------------------

bool DetailForm::B_GravaClick() {
  if (!isCommandEnabled(DetailCommand::Grava)) return false;
  ExecutaOnExit();
  Grava();
  // Reached only when Grava did not throw, so a failed save keeps the display open.
  requestClose(true);
  return true;
}

bool DetailForm::B_NovoClick() {
  if (!isCommandEnabled(DetailCommand::Novo)) return false;
  ExecutaOnExit();
  // The current row is saved before the new one starts; a failed save throws before Novo, leaving
  // that row in edit.
  Grava();
  Novo();
  setMode(DetailMode::Insert);
  FormShow();
  return true;
}

void DetailForm::B_SairClick() { requestClose(false); }

void DetailForm::requestClose(bool accepted) {
  closeRequested_ = true;
  Q_EMIT closeRequest(accepted);
}

bool DetailForm::FormCloseQuery() {
  // A refused question skips FormClose entirely.
  if (!closeQuestion()) return false;
  FormClose();
  return true;
}

bool DetailForm::closeQuestion() {
  if (!mainTable_ || isReadOnly() || permissions_.noUpdate) return true;
  db::Dataset& table = *mainTable_;
  if (!table.isOpen()) return true;
  // Writes the focused editor first, so a typed but unwritten value counts as a change.
  if (table.isEditing()) ExecutaOnExit();
  if (!table.updatesPending() && !services::RegistroAlterado(&table)) return true;
  if (!maySave()) {
    Cancela();
    return true;
  }
  switch (interaction_.askYesNoCancel(tr("Dados alterados. Deseja gravar o registro?"))) {
    case ui::Answer::Cancel: return false;
    // A failing Grava throws out of here instead of answering true.
    case ui::Answer::Yes: Grava(); return true;
    case ui::Answer::No: Cancela(); return true;
  }
  return true;
}

}  // namespace pcp::framework
