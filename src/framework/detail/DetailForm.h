#pragma once
// The detail template (TF_DetailGrid5), headless: a modal editor of one row
// of somebody else's dataset. The caller keeps one instance and hands it the
// dataset, positioned on the row, through an entry operation; the form edits
// that very row and saves it itself:
//
//   detail.NovoRegistro(MainTable());     // insert, show, save on "Grava"
//   detail.AlteraRegistro(MainTable());   // edit (read-only under NO_Update)
//   detail.ExcluiRegistro(MainTable());   // asks, deletes and saves; no form
//   detail.ConsultaRegistro(MainTable()); // view only
//
// A descendant (the order detail form, the item editor...) implements
// formName() and createDialog() and puts its rules in FormShow (prepare the
// record at each show and after "Novo"), in the dataset's events and in
// FieldExit (the exit check of one field).
//
// Saving (Grava) posts the row and applies its cached update inside a
// TransactionScope: its own transaction when none is open, a savepoint inside
// the caller's otherwise, so it never commits or rolls back work it did not
// start. Any failure rolls back what the save did and leaves the row in edit
// with its change still pending, so a second Grava tries again.

#include <QObject>
#include <QString>
#include <functional>

#include "db/Dataset.h"
#include "framework/Permissions.h"
#include "framework/TitleOrdering.h"
#include "module/Interaction.h"

namespace pcp::framework {

// How the form shows the row of the current display.
enum class DetailMode {
  Closed,    // no display running
  Insert,    // NovoRegistro: a new row
  Edit,      // AlteraRegistro with the change permission
  ReadOnly,  // AlteraRegistro under NO_Update, or ConsultaRegistro
};

enum class DetailCommand { Novo, Grava, Sair };

class DetailForm : public QObject, public ui::ModalForm {
  Q_OBJECT

 public:
  explicit DetailForm(ui::Interaction& interaction, QObject* parent = nullptr);
  ~DetailForm() override;

  // ---- Entry operations (the caller's side) -------------------------------
  // Each returns true when the form saved the row at least once.
  bool NovoRegistro(db::Dataset& table);
  bool AlteraRegistro(db::Dataset& table);
  // Deletes the current row without showing the form: asks "Deseja excluir
  // registro?" when pergunta is set, otherwise takes retorno as the answer.
  // Nothing happens under NO_Delete. True when the row was deleted.
  bool ExcluiRegistro(db::Dataset& table, bool pergunta = true, ui::Answer retorno = ui::Answer::No);
  void ConsultaRegistro(db::Dataset& table);

  // ---- Operations a descendant calls ---------------------------------------
  void Novo();    // a new row in MainTable
  void Altera();  // MainTable into edit
  void Grava();   // save (see above); refused silently while read-only
  void Cancela(); // discards every cached change of MainTable
  // Writes a pending field edit (through the view's writer) and runs that
  // field's exit check; a failing check stops whatever follows.
  void ExecutaOnExit();
  // Title click on one of the form's own grids.
  void CliqueTitulo(db::Dataset& gridDataset, const QString& field);

  // ---- Commands of the view -------------------------------------------------
  // Each checks its own enabling first and returns whether it ran.
  bool B_GravaClick();  // ExecutaOnExit, Grava, close
  bool B_NovoClick();   // ExecutaOnExit, Grava, Novo, FormShow again
  void B_SairClick();   // close (the view asks FormCloseQuery)
  // The close question, then FormClose. True when the form may close.
  bool FormCloseQuery();

  // The exit check of a field whose editor the person left (the view calls
  // it on focus-out).
  void runFieldExit(const QString& field) { FieldExit(field); }

  // ---- State ---------------------------------------------------------------
  ui::Interaction& interaction() const { return interaction_; }
  db::Dataset* MainTable() const { return mainTable_; }
  DetailMode mode() const { return mode_; }
  bool isReadOnly() const { return mode_ == DetailMode::ReadOnly; }
  const Permissions& permissions() const { return permissions_; }
  bool isCommandEnabled(DetailCommand command) const;
  // True once the display has ended with a close request (scripted runs).
  bool closeRequested() const { return closeRequested_; }
  // Whether this form's save is writing `table` now. Grava and ExcluiRegistro
  // hold the row for their post and apply, inside the scope they opened; the
  // dataset's owner leaves exactly those posts to them and writes any other
  // post of the row itself.
  bool writesRow(const db::Dataset& table) const { return writing_ == &table; }

  // Runs inside the saving transaction, after the cached update is applied
  // and before the commit; deleting tells a delete from a save. Writes that
  // must share the save's transaction go here.
  std::function<void(bool deleting)> OnCommit;

  // The view's writer of a pending edit: writes the focused editor's text
  // into its field and returns that field's name (empty when no data editor
  // has the focus).
  void setPendingEditWriter(std::function<QString()> writer) { pendingEditWriter_ = std::move(writer); }

 Q_SIGNALS:
  void modeChanged();
  // The display must end; accepted tells a save from a plain close.
  void closeRequest(bool accepted);

 protected:
  // Prepares the form for the row: at every show and after "Novo".
  virtual void FormShow() {}
  // The exit check of one field (the check its editor runs when left).
  virtual void FieldExit(const QString& /*field*/) {}
  // Whether the row may be saved now beyond the template's own mode: a
  // descendant whose record is locked (released, closed) says no, and the
  // close question then gives up what the show itself left pending instead
  // of offering to save it.
  virtual bool maySave() const { return true; }
  // The form closes: the close question allowed it. A descendant writes
  // what its own parts left pending; a refusal keeps the form open.
  virtual void FormClose() {}
  // The caller's row; an error when no entry operation handed one over.
  db::Dataset& requireTable() const;

 private:
  bool runDisplay(db::Dataset& table, DetailMode mode);
  void setMode(DetailMode mode);
  void requestClose(bool accepted);
  bool closeQuestion();

  ui::Interaction& interaction_;
  db::Dataset* mainTable_ = nullptr;
  Permissions permissions_;
  DetailMode mode_ = DetailMode::Closed;
  bool closeRequested_ = false;
  bool savedDuringDisplay_ = false;
  const db::Dataset* writing_ = nullptr;  // the row a save of this form writes now
  std::function<QString()> pendingEditWriter_;
};

using TF_DetailGrid5 = DetailForm;

}  // namespace pcp::framework
