/*
 * Drives a browse screen's commands over its main dataset. Each command checks mayRun, which
 * recomputes button states from the permissions and the current row before running its virtual
 * hook. FormShow must come first: it reads the permissions and opens the table. Dataset hooks keep
 * buttons current after opens, posts, deletes and cancels, and title clicks reorder the table
 * through orderDatasetBy, remembering field and direction.
 */
#include "framework/browse/BrowseForm.h"

#include "framework/filter/FiltroGlobal2.h"
#include "module/Interaction.h"
#include "services/AuditLog.h"

namespace pcp::framework {

BrowseForm::BrowseForm(db::Connection connection, ui::Interaction& interaction, QObject* parent)
    : QObject(parent), connection_(connection), interaction_(interaction), mainTable_(connection) {
  // Once any browse form exists, order commands are audited for the rest of
  // the module's life.
  services::setAuditSwitch(true);
  // Any open, post, delete or cancel on the main table re-evaluates the buttons.
  const auto recompute = [this](db::Dataset&) { Ativa_Desativa_Botoes(); };
  eventIds_ << mainTable_.afterOpen.add(recompute) << mainTable_.afterPost.add(recompute)
            << mainTable_.afterDelete.add(recompute) << mainTable_.afterCancel.add(recompute);
}

BrowseForm::~BrowseForm() { mainTable_.close(); }

// Emits only on a real change.
void BrowseForm::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Q_EMIT captionChanged(caption_);
}

void BrowseForm::setCommandVisible(BrowseCommand command, bool visible) {
  if (state(command).visible == visible) return;
  state(command).visible = visible;
  Q_EMIT commandsChanged();
}

bool BrowseForm::isCommandVisible(BrowseCommand command) const { return state(command).visible; }
bool BrowseForm::isCommandEnabled(BrowseCommand command) const { return state(command).enabled; }

// A hidden command keeps its enabled flag unchanged.
void BrowseForm::setEnabledIfVisible(BrowseCommand command, bool enabled) {
  if (state(command).visible) state(command).enabled = enabled;
}

void BrowseForm::setCommandEnabled(BrowseCommand command, bool enabled) { setEnabledIfVisible(command, enabled); }

bool BrowseForm::hasCurrentRow() const { return mainTable_.isOpen() && !mainTable_.isEmpty(); }

// Novo is set whether visible or not. adjustCommands runs last so a screen can override the
// defaults. Only changes to enabled flags are compared, and commandsChanged fires only when at
// least one differs.
void BrowseForm::Ativa_Desativa_Botoes() {
  const auto before = commands_;
  // NO_Update is not checked here: a user without the change permission
  // still opens the record, and the detail form shows it read-only.
  state(BrowseCommand::Novo).enabled = !permissions_.noInsert;
  const bool hasRow = hasCurrentRow();
  setEnabledIfVisible(BrowseCommand::Altera, hasRow);
  setEnabledIfVisible(BrowseCommand::Exclui, hasRow && !permissions_.noDelete);
  setEnabledIfVisible(BrowseCommand::Print, hasRow);
  adjustCommands();
  bool changed = false;
  for (int i = 0; i < kBrowseCommandCount; ++i) {
    changed = changed || before[size_t(i)].enabled != commands_[size_t(i)].enabled;
  }
  if (changed) Q_EMIT commandsChanged();
}

void BrowseForm::FormShow() {
  // Permissions are read before the open, so the recompute fired by the open already uses them.
  permissions_ = Permissions::read(connection_);
  mainTable_.open();
  Ativa_Desativa_Botoes();
}

void BrowseForm::FormClose() {
  criteria_.clear();
  Q_EMIT filterChanged();
}

// Recomputes first, so the decision uses the current row and permissions rather than stale button
// states. Hidden or disabled commands never run.
bool BrowseForm::mayRun(BrowseCommand command) {
  Ativa_Desativa_Botoes();
  if (!isCommandVisible(command) || !isCommandEnabled(command)) return false;
  // The permissions and the current row decide even when a screen's own
  // enabling rules said otherwise.
  const bool hasRow = hasCurrentRow();
  switch (command) {
    case BrowseCommand::Novo: return !permissions_.noInsert;
    case BrowseCommand::Exclui: return hasRow && !permissions_.noDelete;
    case BrowseCommand::Altera:
    case BrowseCommand::Print: return hasRow;
    default: return true;
  }
}

bool BrowseForm::B_NovoClick() {
  if (!mayRun(BrowseCommand::Novo)) return false;
  onNovo();
  return true;
}

bool BrowseForm::B_AlteraClick() {
  if (!mayRun(BrowseCommand::Altera)) return false;
  onAltera();
  return true;
}

bool BrowseForm::B_ExcluiClick() {
  if (!mayRun(BrowseCommand::Exclui)) return false;
  onExclui();
  return true;
}

bool BrowseForm::B_LocalizaClick() {
  if (!mayRun(BrowseCommand::Localiza)) return false;
  // The pending-edit signal is emitted before the search runs.
  Q_EMIT pendingEditRequested();
  onLocaliza();
  return true;
}

bool BrowseForm::B_FiltroClick() {
  if (!mayRun(BrowseCommand::Filtro)) return false;
  // The dialog works on a copy: criteria it was offered but not confirmed are
  // not remembered.
  QList<Criterio> criteria = criteria_;
  if (runFilter(criteria)) {
    criteria_ = criteria;
    Q_EMIT filterChanged();
  }
  return true;
}

bool BrowseForm::runFilter(QList<Criterio>& criteria) {
  // A set filterRunner_ replaces the dialog.
  if (filterRunner_) return filterRunner_(mainTable_, criteria);
  return runFilterDialog(interaction_, mainTable_, criteria);
}

bool BrowseForm::B_PrintClick() {
  if (!mayRun(BrowseCommand::Print)) return false;
  onPrint();
  return true;
}

void BrowseForm::onPrint() {
  // Without a listing printer, Print does nothing.
  if (listingPrinter_) listingPrinter_(listingTitle(), mainTable_);
}

QString BrowseForm::listingTitle() const { return tr("Listagem %1").arg(caption_); }

void BrowseForm::B_SairClick() {
  if (!mayRun(BrowseCommand::Sair)) return;
  Q_EMIT closeRequested();
}

void BrowseForm::CliqueTitulo(const QString& field) {
  // The field comparison ignores case. Clicking NOME gives ascending, clicking it again gives
  // descending, and a third click gives ascending; another field always starts ascending.
  const bool sameField = orderField_.compare(field, Qt::CaseInsensitive) == 0;
  const bool reverse = sameField && sortOrder_ == SortOrder::Ascending;
  CliqueTitulo(field, reverse ? SortOrder::Descending : SortOrder::Ascending);
}

void BrowseForm::CliqueTitulo(const QString& field, SortOrder order) {
  orderDatasetBy(mainTable_, field, order);
  // The field and direction are recorded only after orderDatasetBy succeeds, so a refused or
  // failed order leaves the next click's toggle unchanged.
  orderField_ = field;
  sortOrder_ = order;
}

}  // namespace pcp::framework
