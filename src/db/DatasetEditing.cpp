// Edit, insert, post, cancel and delete of the current row. Nothing here
// writes to the database: changes wait in the cache for applyUpdates().

#include <QCoreApplication>
#include <algorithm>

#include "db/Dataset.h"
#include "db/DatasetValues.h"
#include "db/DbError.h"
#include "db/DisplayFormat.h"

namespace pcp::db {

namespace {

// The refusal of typed text, naming the field as the person sees it.
FieldInputError unreadableInput(const FieldDef& def, const QString& text, const QString& caption) {
  // A caption passed in takes the place of the field's own label, so a refusal can name the field
  // as the person sees it.
  const QString name = caption.isEmpty() ? def.caption() : caption;
  QString message;
  switch (def.type) {
    case FieldType::Number:
    case FieldType::Integer:
      message = QCoreApplication::translate("Dataset", "%1: '%2' não é um número válido.");
      break;
    case FieldType::Date:
    case FieldType::DateTime:
      message = QCoreApplication::translate("Dataset", "%1: '%2' não é uma data válida.");
      break;
    case FieldType::Text:
    case FieldType::Flag:
      message = QCoreApplication::translate("Dataset", "%1: '%2' não é um valor válido.");
      break;
  }
  return FieldInputError(def.name, text, message.arg(name, text));
}

}  // namespace

// A cached-only dataset is modifiable even without an update object; it keeps every change in
// memory.
bool Dataset::canModify() const { return hasUpdateObject_ || cachedOnly_; }

// With an update object, a statement that is blank or only whitespace refuses that kind of change.
// cachedOnly_ allows every kind regardless of the statements.
bool Dataset::allows(const QString& statement) const {
  return cachedOnly_ || (hasUpdateObject_ && !statement.trimmed().isEmpty());
}

bool Dataset::canEdit() const { return allows(updates_.modifySql); }
bool Dataset::canInsert() const { return allows(updates_.insertSql); }
bool Dataset::canDelete() const { return allows(updates_.deleteSql); }

// The open check runs before the permission check, so a closed dataset fails on that check and is
// not reported as read-only.
void Dataset::requireModifiable(bool allowed) const {
  requireOpen();
  if (!allowed) throw DatasetError(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura."));
}

// Compares the cells by position, skipping calculated fields, so a change to a calculated value
// alone never makes a row pending.
bool Dataset::rowDiffers(const QVariant* a, const QList<QVariant>& b) const {
  for (int i = 0; i < fieldCount(); ++i) {
    if (!fields_[size_t(i)].def.calculated && !sameValue(a[i], b.at(i))) return true;
  }
  return false;
}

// changeOrder comes from one counter for the whole dataset, so applyUpdates can write changes in
// the order they were posted.
void Dataset::markPending(Row& row, UpdateStatus status) {
  row.status = status;
  row.changeOrder = ++changeCounter_;
}

void Dataset::edit() {
  // The permission check comes before the no-op, so edit() on a dataset that cannot edit throws
  // even while a row is being inserted.
  requireModifiable(canEdit());
  if (isEditing()) return;
  if (rows_.empty()) throw DatasetError(QStringLiteral("Não há registro para alterar."));
  beforeEdit.fire(*this);
  Row& row = rows_[size_t(current_)];
  // This snapshot holds the row as it was when this edit began. cancel restores it, and post
  // compares against it to tell whether anything changed.
  editSnapshot_ = valuesOf(row);
  // original is filled only when empty, so a row that is already pending keeps the values it had
  // as read.
  if (row.original.isEmpty()) row.original = editSnapshot_;
  modified_ = false;
  state_ = DatasetState::Edit;
}

// With no current row (current_ is -1), the new row goes to position 0.
void Dataset::insert() { insertAt(current_ < 0 ? 0 : current_); }

void Dataset::append() { insertAt(recordCount()); }

void Dataset::insertAt(int position) {
  requireModifiable(canInsert());
  checkBrowseMode();
  beforeInsert.fire(*this);

  Row row;
  // The new row's cells are appended at the end of cells_ whatever its position. Rows refer to
  // cells by offset, so position only orders rows_.
  row.cells = qsizetype(cells_.size());
  for (const Field& field : fields_) cells_.push_back(typedNull(field.def.type));
  // Each cell starts as a Null of its field's type. original copies these, so oldValue on an
  // inserted row gives Nulls.
  row.original = valuesOf(row);
  notify([position](DatasetObserver& o) { o.aboutToInsertRow(position); });
  rows_.insert(rows_.begin() + position, std::move(row));
  notify([position](DatasetObserver& o) { o.rowInserted(position); });

  // For example, with row 3 current, inserting at 3 pushes it to 4, so rowBeforeInsert_ is 4.
  // Inserting at 5 leaves it at 3. cancel returns to this row.
  rowBeforeInsert_ = (current_ >= position) ? current_ + 1 : current_;
  state_ = DatasetState::Insert;
  modified_ = false;
  bof_ = eof_ = false;
  // Calculated fields are filled before afterInsert and afterScroll fire, so those handlers see
  // them.
  runCalcFields(position);
  enterRow(position, &afterInsert);
}

void Dataset::post() {
  if (!isEditing()) return;
  // beforePost fires before anything changes, so a throwing check leaves the row in Edit or Insert
  // with its values intact.
  beforePost.fire(*this);
  Row& row = rows_[size_t(current_)];
  // An inserted row always becomes pending, even when every field is Null. An edit is compared
  // only while the row is Unmodified. A Modified or Inserted row keeps its status and its first
  // changeOrder.
  if (state_ == DatasetState::Insert) {
    markPending(row, UpdateStatus::Inserted);
  } else if (row.status == UpdateStatus::Unmodified) {
    if (rowDiffers(cellsOf(row), editSnapshot_)) {
      markPending(row, UpdateStatus::Modified);
    } else {
      // The edit changed nothing: dropping original makes the row clean again.
      row.original.clear();
    }
  }
  state_ = DatasetState::Browse;
  editSnapshot_.clear();
  modified_ = false;
  afterPost.fire(*this);
}

void Dataset::cancel() {
  if (!isEditing()) return;
  const DatasetState was = state_;
  // The state becomes Browse before observers, enterRow and afterCancel run, so they all see a
  // browsing dataset.
  state_ = DatasetState::Browse;
  modified_ = false;
  if (was == DatasetState::Insert) {
    const int position = current_;
    notify([position](DatasetObserver& o) { o.aboutToRemoveRow(position); });
    rows_.erase(rows_.begin() + position);
    notify([position](DatasetObserver& o) { o.rowRemoved(position); });
    // For example, inserting at 2 while row 2 was current makes rowBeforeInsert_ 3, and after the
    // erase `back` is 2, the same row. Inserting at 5 while row 2 was current gives back 2.
    const int back = rowBeforeInsert_ > position ? rowBeforeInsert_ - 1 : rowBeforeInsert_;
    bof_ = eof_ = rows_.empty();
    enterRow(rows_.empty() ? -1 : std::clamp(back, 0, recordCount() - 1), &afterCancel);
    return;
  }
  Row& row = rows_[size_t(current_)];
  // This restores the values from when the edit began, not the values as read, so a change made by
  // an earlier post survives the cancel.
  setValues(row, editSnapshot_);
  // Only a clean row drops original; a pending row keeps its read values for applyUpdates.
  if (row.status == UpdateStatus::Unmodified) row.original.clear();
  editSnapshot_.clear();
  const int position = current_;
  notify([position](DatasetObserver& o) { o.rowValuesChanged(position); });
  afterCancel.fire(*this);
}

void Dataset::remove() {
  requireModifiable(canDelete());
  // Removing a row that is being inserted only cancels it: the row never reaches the cache and
  // beforeDelete does not fire.
  if (state_ == DatasetState::Insert) {
    cancel();
    return;
  }
  // An edit in progress is cancelled, not posted, before the delete.
  cancel();
  if (rows_.empty()) throw DatasetError(QStringLiteral("Não há registro para excluir."));
  beforeDelete.fire(*this);

  const int position = current_;
  Row row = std::move(rows_[size_t(position)]);
  notify([position](DatasetObserver& o) { o.aboutToRemoveRow(position); });
  rows_.erase(rows_.begin() + position);
  notify([position](DatasetObserver& o) { o.rowRemoved(position); });
  // A row inserted here and never applied simply goes.
  if (row.status != UpdateStatus::Inserted) {
    // A clean row has no original, so its current values stand for the values read. A row already
    // Modified keeps the values it was read with, and the delete uses those.
    if (row.original.isEmpty()) row.original = valuesOf(row);
    markPending(row, UpdateStatus::Deleted);
    deleted_.push_back(std::move(row));
  }
  bof_ = eof_ = rows_.empty();
  // The row that slid into the deleted row's place becomes current; when the last row was deleted,
  // the new last row does.
  enterRow(rows_.empty() ? -1 : std::min(position, recordCount() - 1), &afterDelete);
}

void Dataset::setFieldValue(const QString& name, const QVariant& value) {
  const int index = requireField(name);
  if (!isEditing()) {
    throw DatasetError(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção."));
  }
  const FieldDef& def = fields_[size_t(index)].def;
  if (def.calculated) throw DatasetError(QStringLiteral("Campo '%1' é calculado.").arg(def.name));
  QVariant typed;
  try {
    // A value that normalizedValue refuses with a DbError becomes a FieldInputError without a
    // caption, so its message names the field's label.
    typed = normalizedValue(value, def.type);
  } catch (const DbError&) {
    throw unreadableInput(def, value.toString(), QString());
  }
  QVariant& cell = cellsOf(rows_[size_t(current_)])[index];
  // An equal value does nothing: modified_ stays as it was, no recalculation runs and fieldChanged
  // does not fire.
  if (sameValue(cell, typed)) return;
  cell = std::move(typed);
  modified_ = true;
  const int row = current_;
  // Calculated fields are refilled before views are told and before fieldChanged fires, so
  // handlers read fresh values.
  runCalcFields(row);
  notify([row](DatasetObserver& o) { o.rowValuesChanged(row); });
  fieldChanged.fire(*this, def.name);
}

void Dataset::setFieldText(const QString& name, const QString& text, const QString& caption) {
  const FieldDef& def = fields_[size_t(requireField(name))].def;
  // Text fields take the typed text as it is; only other types are parsed.
  if (def.type == FieldType::Text) return setFieldValue(name, text);
  const std::optional<QVariant> typed = display::parseValue(text, def.type);
  // Text that does not parse throws before setFieldValue runs, so this error comes first even when
  // the dataset is not editing.
  if (!typed) throw unreadableInput(def, text, caption);
  setFieldValue(name, *typed);
}

bool Dataset::recordChanged() const {
  if (!isEditing()) return false;
  const Row& row = rows_[size_t(current_)];
  for (int i = 0; i < fieldCount(); ++i) {
    if (fields_[size_t(i)].def.calculated) continue;
    const QVariant& current = cellsOf(row)[i];
    // In Insert any non-Null stored field counts as a change. In Edit the comparison is by text
    // against originalValue, not the snapshot through sameValue as post does, so the two answers
    // can differ.
    if (state_ == DatasetState::Insert ? !current.isNull()
                                       : current.toString() != originalValue(row, i).toString()) {
      return true;
    }
  }
  return false;
}

}  // namespace pcp::db
