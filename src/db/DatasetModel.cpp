/*
 * Shows a Dataset as a Qt table model: its columns are the dataset's declared, visible fields and
 * its rows are the dataset's records. The model registers as an observer and turns the dataset's
 * notifications into the matching model signals: row inserts and removes, value changes, resets
 * and cursor moves. Edits from a view call moveTo, edit, then setFieldText or setFieldValue, and
 * post when postImmediately_ is set. Any exception goes out through errorRaised and does not
 * escape into Qt. After datasetDestroyed the pointer is null and the model shows nothing.
 */
#include "db/DatasetModel.h"

#include "db/DisplayFormat.h"

namespace pcp::db {

namespace {

bool isNumeric(FieldType type) { return type == FieldType::Number || type == FieldType::Integer; }

}  // namespace

DatasetModel::DatasetModel(Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(&dataset) {
  dataset_->addObserver(this);
  rebuildColumns();
}

DatasetModel::~DatasetModel() {
  if (dataset_) dataset_->removeObserver(this);
}

void DatasetModel::rebuildColumns() {
  columns_.clear();
  if (!dataset_) return;
  // Hidden fields and undeclared columns never become columns. columns_ maps a view column to a
  // dataset field index.
  for (int i = 0; i < dataset_->fieldCount(); ++i) {
    if (dataset_->isDeclared(i) && dataset_->field(i).visible) columns_.push_back(i);
  }
}

int DatasetModel::fieldIndex(int column) const { return columns_.at(size_t(column)); }

QString DatasetModel::fieldName(int column) const { return dataset_->field(fieldIndex(column)).name; }

int DatasetModel::columnOf(const QString& fieldName) const {
  if (!dataset_) return -1;
  // A name the dataset lacks gives -1, which matches no column, so the result is -1.
  const int field = dataset_->fieldIndex(fieldName);
  for (size_t column = 0; column < columns_.size(); ++column) {
    if (columns_[column] == field) return int(column);
  }
  return -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !dataset_ ? 0 : dataset_->recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
  if (!dataset_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const int field = fieldIndex(index.column());
  const FieldDef& def = dataset_->field(field);
  switch (role) {
    case Qt::DisplayRole:
      // Flag fields show no text; their value reaches the view only as a check state.
      return def.type == FieldType::Flag ? QVariant() : QVariant(dataset_->displayText(index.row(), field));
    case Qt::EditRole:
      return dataset_->value(index.row(), field);
    case Qt::CheckStateRole:
      if (def.type != FieldType::Flag) return {};
      // Only the value 1 is checked; Null or any other value shows as unchecked.
      return dataset_->value(index.row(), field).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      if (isNumeric(def.type)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && dataset_ && section >= 0 && section < columnCount()) {
    const FieldDef& def = dataset_->field(fieldIndex(section));
    if (role == Qt::DisplayRole) return def.caption();
    if (role == FieldNameRole) return def.name;
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

bool DatasetModel::isEditable(const FieldDef& field) const {
  // Editing needs the dataset to allow edits, and the field to be neither read-only nor
  // calculated. An insert-only dataset therefore shows no editable cells.
  return dataset_->canEdit() && !field.readOnly && !field.calculated;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
  if (!dataset_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  const FieldDef& def = dataset_->field(fieldIndex(index.column()));
  // A Flag field becomes checkable rather than editable, so the view toggles it through
  // CheckStateRole.
  if (isEditable(def)) result |= def.type == FieldType::Flag ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  return result;
}

std::optional<QVariant> DatasetModel::typedInput(const FieldDef& field, const QVariant& value, int role) const {
  if (role == Qt::CheckStateRole) {
    if (field.type != FieldType::Flag) return std::nullopt;
    // Qt::Checked maps to 1 and anything else to 0, the form that flag() reads.
    return QVariant(value.toInt() == Qt::Checked ? 1 : 0);
  }
  if (role != Qt::EditRole) return std::nullopt;
  return value;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!dataset_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
  const FieldDef& def = dataset_->field(fieldIndex(index.column()));
  if (!isEditable(def) || (role != Qt::EditRole && role != Qt::CheckStateRole)) return false;
  try {
    // A plain line edit hands back text: read it the way it is shown, and a
    // refusal names the column as its header does.
    const bool typedText = role == Qt::EditRole && value.metaType().id() == QMetaType::QString;
    const std::optional<QVariant> typed = typedText ? std::optional<QVariant>(value) : typedInput(def, value, role);
    if (!typed) throw DatasetError(QStringLiteral("'%1' não é um valor válido.").arg(value.toString()));
    // Moving to another row posts the edit in progress first, so a failing before-post check can
    // land in the catch below, and this cell stays unchanged.
    dataset_->moveTo(index.row());
    dataset_->edit();
    if (typedText) {
      dataset_->setFieldText(def.name, value.toString());
    } else {
      dataset_->setFieldValue(def.name, *typed);
    }
    // Without postImmediately_ the row stays in Edit, so several cells can change before a single
    // post.
    if (postImmediately_) dataset_->post();
    return true;
  } catch (...) {
    // Exceptions of every type are caught, so a refused check or unreadable text never unwinds
    // through Qt's view code.
    Q_EMIT errorRaised(std::current_exception());
    return false;
  }
}

void DatasetModel::setCurrentRow(int row) {
  if (!dataset_ || row == dataset_->currentRow()) return;
  try {
    dataset_->moveTo(row);
  } catch (...) {
    Q_EMIT errorRaised(std::current_exception());
    // After a refused move, the current row is announced again so the view's selection returns to
    // the row the dataset kept.
    Q_EMIT currentRowChanged(dataset_->currentRow());
  }
}

// ---- Following the dataset ---------------------------------------------------

void DatasetModel::aboutToReset() { beginResetModel(); }

void DatasetModel::reset() {
  // The columns are rebuilt inside the reset, because a reopen can change the fields.
  rebuildColumns();
  endResetModel();
}

void DatasetModel::aboutToInsertRow(int row) { beginInsertRows({}, row, row); }

void DatasetModel::rowInserted(int) { endInsertRows(); }

void DatasetModel::aboutToRemoveRow(int row) { beginRemoveRows({}, row, row); }

void DatasetModel::rowRemoved(int) { endRemoveRows(); }

void DatasetModel::rowValuesChanged(int row) {
  // With no columns there is no valid index to report, so nothing is emitted.
  if (columns_.empty()) return;
  Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DatasetModel::cursorMoved(int row) { Q_EMIT currentRowChanged(row); }

void DatasetModel::fieldsChanged() {
  beginResetModel();
  rebuildColumns();
  endResetModel();
}

void DatasetModel::datasetDestroyed() {
  beginResetModel();
  // With the pointer null, every method returns empty results, and the destructor skips
  // removeObserver.
  dataset_ = nullptr;
  columns_.clear();
  endResetModel();
}

}  // namespace pcp::db
