/*
 * An in-memory result set for one SQL statement. open() reads every row once, through
 * SqliteRowReader where it starts or else a forward-only Qt query, into one flat cell block where
 * each Row holds the offset of its cells. Declared fields come first; undeclared result columns
 * follow as hidden read-only fields for that open only. After reading, afterRead may fill values
 * or reorder rows, calcFields fill each row, and the cursor enters the first row. Observers are
 * told before and after every reset and on each cursor move.
 */
#include "db/Dataset.h"

#include <QScopedValueRollback>
#include <QSqlQuery>
#include <algorithm>

#include "db/DatasetValues.h"
#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "db/SqliteRowReader.h"
#include "db/TransactionScope.h"

namespace pcp::db {

namespace {

// Names match case-insensitively and with or without a leading colon: ":id_ordem" and "ID_ORDEM"
// share one key.
QString parameterKey(const QString& name) {
  QString key = name.trimmed().toUpper();
  if (key.startsWith(u':')) key.remove(0, 1);
  return key;
}

}  // namespace

Dataset::Dataset(Connection connection, QString sql) : connection_(std::move(connection)), sql_(std::move(sql)) {}

Dataset::~Dataset() {
  // Iterates a copy, so an observer may remove itself or others while being told.
  const auto observers = observers_;
  for (DatasetObserver* observer : observers) observer->datasetDestroyed();
}

void Dataset::notify(const std::function<void(DatasetObserver&)>& notification) {
  // Same copy rule: a notification may add or remove observers without disturbing the loop.
  const auto observers = observers_;
  for (DatasetObserver* observer : observers) notification(*observer);
}

void Dataset::addObserver(DatasetObserver* observer) {
  // Adding the same observer twice keeps one entry, so it is notified once.
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void Dataset::removeObserver(DatasetObserver* observer) { std::erase(observers_, observer); }

// ---- Definition -------------------------------------------------------------

void Dataset::setConnection(const Connection& connection) {
  // Changing the connection or the SQL closes first, so no rows outlive the statement that read
  // them.
  close();
  connection_ = connection;
}

void Dataset::setSql(const QString& sql) {
  close();
  sql_ = sql;
}

void Dataset::setParam(const QString& name, const QVariant& value) { params_.insert(parameterKey(name), value); }

QVariant Dataset::param(const QString& name) const { return params_.value(parameterKey(name)); }

void Dataset::requireClosed(const char* what) const {
  if (isOpen()) throw DatasetError(QStringLiteral("%1: o conjunto de dados está aberto.").arg(QLatin1String(what)));
}

void Dataset::requireOpen() const {
  if (!isOpen()) throw DatasetError(QStringLiteral("Operação não permitida em um conjunto de dados fechado."));
}

void Dataset::addField(const FieldDef& field) {
  requireClosed("addField");
  const QString key = field.name.toUpper();
  if (fieldByName_.contains(key)) throw DatasetError(QStringLiteral("Campo '%1' declarado duas vezes.").arg(field.name));
  // Drops columns a previous open added, so declared fields stay the first declaredCount_ entries
  // and a new one gets the next index.
  dropUndeclaredFields();
  fields_.push_back({field, -1, true});
  fieldByName_.insert(key, declaredCount_++);
}

// Undeclared columns belong to one open; the next open lays them out anew.
void Dataset::dropUndeclaredFields() {
  // Keeps only the declared fields and rebuilds the name index from them.
  fields_.resize(size_t(declaredCount_));
  fieldByName_.clear();
  for (int i = 0; i < declaredCount_; ++i) fieldByName_.insert(fields_[size_t(i)].def.name.toUpper(), i);
}

void Dataset::addFields(std::initializer_list<FieldDef> fields) {
  for (const FieldDef& field : fields) addField(field);
}

void Dataset::setKeyFields(const QStringList& names) {
  requireClosed("setKeyFields");
  keyFieldNames_ = names;
}

void Dataset::setUpdateObject(const UpdateObject& updates) {
  updates_ = updates;
  hasUpdateObject_ = true;
}

void Dataset::setCachedOnly(bool cachedOnly) { cachedOnly_ = cachedOnly; }

Dataset::Field& Dataset::declaredField(const QString& name) {
  Field& field = fields_[size_t(requireField(name))];
  return field;
}

void Dataset::setDisplayFormat(const QString& field, const QString& format) {
  declaredField(field).def.displayFormat = format;
  notify([](DatasetObserver& o) { o.fieldsChanged(); });
}

void Dataset::setFieldLabel(const QString& field, const QString& label) {
  declaredField(field).def.label = label;
  notify([](DatasetObserver& o) { o.fieldsChanged(); });
}

void Dataset::setFieldVisible(const QString& field, bool visible) {
  declaredField(field).def.visible = visible;
  notify([](DatasetObserver& o) { o.fieldsChanged(); });
}

void Dataset::setFieldReadOnly(const QString& field, bool readOnly) {
  declaredField(field).def.readOnly = readOnly;
  notify([](DatasetObserver& o) { o.fieldsChanged(); });
}

int Dataset::fieldIndex(const QString& name) const {
  // Forms name fields in upper case: found as given, no upper-case copy per
  // lookup (calcFields look up several fields per row).
  const auto found = fieldByName_.constFind(name);
  if (found != fieldByName_.cend()) return *found;
  return fieldByName_.value(name.toUpper(), -1);
}

int Dataset::requireField(const QString& name) const {
  const int index = fieldIndex(name);
  if (index < 0) throw DatasetError(QStringLiteral("Campo '%1' não encontrado.").arg(name));
  return index;
}

// ---- Open and close ------------------------------------------------------------

void Dataset::layOutFields(const QStringList& columns) {
  dropUndeclaredFields();
  // Every column link is reset, so a field missing from this result is caught below instead of
  // keeping an old index.
  for (Field& field : fields_) field.column = -1;
  for (int column = 0; column < columns.size(); ++column) {
    const QString key = columns[column].toUpper();
    const int index = fieldByName_.value(key, -1);
    if (index >= 0 && index < declaredCount_) {
      // A calculated field never takes a result column, even one with its name; its cells come
      // from calcFields.
      if (!fields_[size_t(index)].def.calculated) fields_[size_t(index)].column = column;
      continue;
    }
    // A column with no declared field becomes a hidden read-only field. For example, columns A and
    // X with only A declared give fields A then X. A repeated undeclared name adds another field
    // and takes over the name.
    fields_.push_back({FieldDef(columns[column]).asHidden().asReadOnly(), column, false});
    fieldByName_.insert(key, int(fields_.size()) - 1);
  }
  for (const Field& field : fields_) {
    // A stored field without a column fails the open unless it is marked filledAfterRead, which
    // afterRead is meant to fill.
    if (!field.def.calculated && !field.def.filledAfterRead && field.column < 0) {
      throw DatasetError(QStringLiteral("Campo '%1' não encontrado no resultado da consulta.").arg(field.def.name));
    }
  }
  // Key field names must name some field, declared or added from the result.
  for (const QString& key : keyFieldNames_) requireField(key);
}

namespace {

// The rows of a dataset's query through Qt's driver, for databases without a
// reader of their own (the plant's Oracle server).
class QueryRows {
 public:
  QueryRows(const Connection& connection, const QString& sql, const QVariantMap& params) : query_(connection, sql) {
    query_.bind(params);
    query_.exec();
  }
  QStringList columnNames() const { return query_.columnNames(); }
  bool next() { return query_.next(); }
  QVariant cell(int column, FieldType type) const { return typedFromDatabase(query_.value(column), type); }
  QVariant dateTimeTextCell(int column) const { return dateTimeTextFromDatabase(query_.value(column)); }

 private:
  Query query_;  // forward-only
};

}  // namespace

void Dataset::readRows() {
  // A SQLite reader is used only when start() returns one; otherwise rows come through Qt's
  // driver.
  if (const auto reader = SqliteRowReader::start(connection_, sql_, params_)) return readRowsFrom(*reader);
  QueryRows rows(connection_, sql_, params_);
  readRowsFrom(rows);
}

// Cells are read by column index in the declared type: no name lookups and no
// conversion decided per cell.
template <typename Rows>
void Dataset::readRowsFrom(Rows& rows) {
  layOutFields(rows.columnNames());
  struct Source {
    int column;
    FieldType type;
    bool dateTimeText;
    QVariant null;
  };
  std::vector<Source> sources;
  sources.reserve(fields_.size());
  for (const Field& field : fields_) {
    // The typed null is made once per field and copied into the cells of fields without a column.
    sources.push_back({field.column, field.def.type, field.def.dateTimeText, typedNull(field.def.type)});
  }

  // Reserves the previous open's row count (0 the first time), so a reopen of a similar result
  // does not regrow the blocks.
  rows_.reserve(rowsLastRead_);
  cells_.reserve(rowsLastRead_ * sources.size());
  while (rows.next()) {
    Row row;
    // A row's cells are cells_[cells, cells + fieldCount): with three fields, the third row starts
    // at offset 6. baseOrder records the read order.
    row.cells = qsizetype(cells_.size());
    row.baseOrder = int(rows_.size());
    for (const Source& source : sources) {
      if (source.column < 0) {
        cells_.push_back(source.null);
      } else if (source.dateTimeText) {
        cells_.push_back(rows.dateTimeTextCell(source.column));
      } else {
        cells_.push_back(rows.cell(source.column, source.type));
      }
    }
    rows_.push_back(std::move(row));
  }
  rowsLastRead_ = rows_.size();
}

void Dataset::open() {
  if (isOpen()) return;
  if (!connection_.isValid()) throw DatasetError(QStringLiteral("Conjunto de dados sem conexão."));
  notify([](DatasetObserver& o) { o.aboutToReset(); });
  try {
    readRows();
    if (!afterRead.isEmpty()) {
      // reading_ is true only during afterRead, which is what lets setReadValue and
      // reorderReadRows run; the rollback clears it even when a handler throws.
      const QScopedValueRollback<bool> reading(reading_, true);
      afterRead.fire(*this);
    }
    if (!calcFields.isEmpty()) {
      // calcFields run after afterRead, so they see the values it filled or the order it set.
      for (int row = 0; row < recordCount(); ++row) runCalcFields(row);
    }
  } catch (...) {
    // A failure leaves the dataset closed and empty, and observers get the reset that matches the
    // aboutToReset already sent before the error propagates.
    rows_.clear();
    cells_.clear();
    notify([](DatasetObserver& o) { o.reset(); });
    throw;
  }
  state_ = DatasetState::Browse;
  bof_ = true;
  eof_ = rows_.empty();
  notify([](DatasetObserver& o) { o.reset(); });
  // afterOpen fires with the cursor on the first row, or on -1 for an empty result, followed by
  // afterScroll.
  enterRow(rows_.empty() ? -1 : 0, &afterOpen);
}

void Dataset::close() {
  if (!isOpen()) return;
  notify([](DatasetObserver& o) { o.aboutToReset(); });
  // Capacity stays for the next open (a locate reopens): growing the block
  // anew each time costs page faults on large results.
  rows_.clear();
  cells_.clear();
  deleted_.clear();
  editSnapshot_.clear();
  state_ = DatasetState::Inactive;
  current_ = -1;
  bof_ = eof_ = true;
  modified_ = false;
  notify([](DatasetObserver& o) { o.reset(); });
  notify([](DatasetObserver& o) { o.cursorMoved(-1); });
}

void Dataset::reopen() {
  close();
  open();
}

void Dataset::refresh() {
  requireOpen();
  checkBrowseMode();
  const Bookmark position = bookmark();
  const int row = current_;
  close();
  open();
  // Both the bookmark and the old index go to rowAfterReset, which chooses the row to enter after
  // the reread.
  setCurrent(rowAfterReset(position, row));
}

// ---- Navigation ------------------------------------------------------------------

void Dataset::checkBrowseMode() {
  // Any move while editing posts the edit first.
  if (isEditing()) post();
}

void Dataset::setCurrent(int row) {
  // No cursor events fire when the row does not change.
  if (row != current_) enterRow(row);
}

void Dataset::enterRow(int row, const DatasetEvent<Dataset&>* event) {
  current_ = row;
  notify([row](DatasetObserver& o) { o.cursorMoved(row); });
  if (event) event->fire(*this);
  afterScroll.fire(*this);
}

void Dataset::first() {
  requireOpen();
  checkBrowseMode();
  bof_ = true;
  eof_ = rows_.empty();
  setCurrent(rows_.empty() ? -1 : 0);
}

void Dataset::last() {
  requireOpen();
  checkBrowseMode();
  eof_ = true;
  bof_ = rows_.empty();
  setCurrent(recordCount() - 1);
}

void Dataset::next() {
  requireOpen();
  checkBrowseMode();
  bof_ = false;
  // At the last row the cursor stays and only eof_ is set: with three rows at row 2, next() sets
  // eof_ and remains on 2.
  if (current_ + 1 >= recordCount()) {
    eof_ = true;
    return;
  }
  eof_ = false;
  setCurrent(current_ + 1);
}

void Dataset::prior() {
  requireOpen();
  checkBrowseMode();
  eof_ = false;
  if (current_ <= 0) {
    bof_ = true;
    return;
  }
  bof_ = false;
  setCurrent(current_ - 1);
}

void Dataset::moveTo(int row) {
  requireOpen();
  // Out-of-range rows throw, unlike next() and prior(); moving to the current row returns without
  // posting an edit.
  if (row < 0 || row >= recordCount()) throw DatasetError(QStringLiteral("Registro %1 fora do conjunto de dados.").arg(row));
  if (row == current_) return;
  checkBrowseMode();
  bof_ = eof_ = false;
  setCurrent(row);
}

// ---- Values ------------------------------------------------------------------------

QVariant Dataset::originalValue(const Row& row, int field) const {
  // A row with no saved originals has its current cells as its original values.
  return row.original.isEmpty() ? cellsOf(row)[field] : row.original.at(field);
}

QList<QVariant> Dataset::valuesOf(const Row& row) const {
  const QVariant* cells = cellsOf(row);
  return QList<QVariant>(cells, cells + fieldCount());
}

void Dataset::setValues(const Row& row, const QList<QVariant>& values) {
  // Copies over the row's cells from the first field on; values must not hold more entries than
  // there are fields.
  std::copy(values.begin(), values.end(), cellsOf(row));
}

QVariant Dataset::fieldValue(const QString& field) const {
  const int index = requireField(field);
  // The field name must exist even with no current row, in which case the result is null.
  return current_ < 0 ? QVariant() : cellsOf(rows_[size_t(current_)])[index];
}

QVariant Dataset::oldValue(const QString& field) const {
  const int index = requireField(field);
  if (current_ < 0) return QVariant();
  return originalValue(rows_[size_t(current_)], index);
}

QString Dataset::displayText(const QString& field) const {
  return current_ < 0 ? QString() : displayText(current_, requireField(field));
}

void Dataset::requireFieldIndex(int field) const {
  if (field < 0 || field >= fieldCount()) throw DatasetError(QStringLiteral("Campo %1 fora do conjunto de dados.").arg(field));
}

const QVariant& Dataset::value(int row, int field) const {
  requireFieldIndex(field);
  return cellsOf(rows_.at(size_t(row)))[field];
}

QString Dataset::displayText(int row, int field) const {
  const FieldDef& def = fields_.at(size_t(field)).def;
  const QString text = display::formatValue(value(row, field), def.type, def.displayFormat);
  return def.displayWords ? def.displayWords(text) : text;
}

UpdateStatus Dataset::updateStatus(int row) const { return rows_.at(size_t(row)).status; }

void Dataset::setReadValue(int row, int field, const QVariant& value) {
  if (!reading_) throw DatasetError(QStringLiteral("Valores lidos só são preenchidos depois da leitura."));
  requireFieldIndex(field);
  // The value is normalised to the field's declared type, as read cells are.
  cellsOf(rows_.at(size_t(row)))[field] = normalizedValue(value, fields_[size_t(field)].def.type);
}

void Dataset::reorderReadRows(const std::vector<int>& order) {
  if (!reading_) throw DatasetError(QStringLiteral("Linhas lidas só são reordenadas depois da leitura."));
  std::vector<bool> taken(rows_.size(), false);
  for (const int index : order) {
    // Stops at the first out-of-range or repeated index, so the check below fails. For example,
    // {0, 0, 2} over three rows leaves row 1 untaken.
    if (index < 0 || size_t(index) >= rows_.size() || taken[size_t(index)]) break;
    taken[size_t(index)] = true;
  }
  if (order.size() != rows_.size() || std::find(taken.begin(), taken.end(), false) != taken.end()) {
    throw DatasetError(QStringLiteral("A nova ordem não tem cada linha lida uma vez."));
  }
  std::vector<Row> ordered;
  ordered.reserve(rows_.size());
  for (const int index : order) {
    ordered.push_back(std::move(rows_[size_t(index)]));
    // baseOrder is renumbered so it follows the new order.
    ordered.back().baseOrder = int(ordered.size()) - 1;
  }
  rows_ = std::move(ordered);
}

// ---- Calculated fields -------------------------------------------------------------

void Dataset::runCalcFields(int row) {
  if (calcFields.isEmpty()) return;
  // calculating_ is what lets CalcRow::setValue write; it is cleared again even when a handler
  // throws.
  calculating_ = true;
  try {
    CalcRow calcRow(*this, row);
    calcFields.fire(calcRow);
  } catch (...) {
    calculating_ = false;
    throw;
  }
  calculating_ = false;
}

const QVariant& CalcRow::value(const QString& field) const { return value(dataset_.requireField(field)); }

const QVariant& CalcRow::value(int field) const { return dataset_.value(row_, field); }

void CalcRow::setValue(const QString& field, const QVariant& value) { setValue(dataset_.requireField(field), value); }

void CalcRow::setValue(int index, const QVariant& value) {
  dataset_.requireFieldIndex(index);
  const FieldDef& def = dataset_.field(index);
  // Only calculated fields may be set, and only while runCalcFields is running.
  if (!def.calculated || !dataset_.calculating_) {
    throw DatasetError(QStringLiteral("Campo '%1' não é calculado.").arg(def.name));
  }
  dataset_.cellsOf(dataset_.rows_[size_t(row_)])[index] = normalizedValue(value, def.type);
}

// Applies the dataset's updates and any extra writes in one transaction. On any failure it cancels
// the updates and rethrows; commitUpdates runs only after the commit succeeded.
void savePostedAlone(Dataset& dataset, const std::function<void()>& alsoWritten) {
  try {
    TransactionScope transaction(dataset.connection());
    dataset.applyUpdates();
    if (alsoWritten) alsoWritten();
    transaction.commit();
  } catch (...) {
    dataset.cancelUpdates();
    throw;
  }
  dataset.commitUpdates();
}

}  // namespace pcp::db
