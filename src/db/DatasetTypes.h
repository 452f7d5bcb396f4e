#pragma once
// The small types a Dataset is declared and observed with.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "db/FieldType.h"

namespace pcp::db {

class Dataset;

enum class DatasetState {
  Inactive,  // closed
  Browse,
  Edit,      // the current row is being changed
  Insert,    // the current row is new and not posted yet
};

// A field as the owner declares it. Columns the query returns without a
// declaration are kept as Text, hidden, read-only in grids.
//
//   {"QUANTIDADE", FieldType::Number, "Quantidade", ",0.000"}
//   FieldDef("TOTAL", FieldType::Number, "Total", ",0.00").asCalculated()
struct FieldDef {
  FieldDef() = default;
  FieldDef(QString fieldName, FieldType fieldType = FieldType::Text, QString fieldLabel = {}, QString format = {})
      : name(std::move(fieldName)), type(fieldType), label(std::move(fieldLabel)), displayFormat(std::move(format)) {}

  FieldDef& asHidden() { visible = false; return *this; }
  FieldDef& asReadOnly() { readOnly = true; return *this; }
  FieldDef& asCalculated() { calculated = true; return *this; }
  FieldDef& withWidth(int characters) { width = characters; return *this; }
  // The person reads the value through `words` (a data value kept in
  // Portuguese, shown in the session's language); rules keep reading the
  // value itself, never what is shown.
  FieldDef& shownAs(std::function<QString(const QString&)> words) { displayWords = std::move(words); return *this; }
  // A Text field that reads a stored date as "dd/MM/yyyy hh:mm:ss" (what the
  // server's TO_CHAR(d, 'DD/MM/YYYY HH24:MI:SS') answers): the query selects
  // the date itself and the text is made while reading, not by a function
  // call per row in SQL.
  FieldDef& asDateTimeText() { dateTimeText = true; return *this; }
  // A stored field the query does not return: Dataset::afterRead fills it.
  FieldDef& asFilledAfterRead() { filledAfterRead = true; return *this; }

  QString caption() const { return label.isEmpty() ? name : label; }

  QString name;  // the column name (case-insensitive)
  FieldType type = FieldType::Text;
  QString label;          // grid header; the name when empty
  QString displayFormat;  // number mask or date format, see DisplayFormat.h
  bool visible = true;    // shown as a grid column
  bool readOnly = false;  // grids do not edit it (code may still set it)
  bool calculated = false;  // not read from the query: filled by Dataset::calcFields
  int width = 0;            // preferred width in characters; 0 lets the view decide
  std::function<QString(const QString&)> displayWords;  // shownAs; none shows the text as it is
  bool dateTimeText = false;  // see asDateTimeText()
  bool filledAfterRead = false;  // see asFilledAfterRead()
};

// The statements that write a dataset's cached changes, in the module's Oracle
// SQL. Each sees :FIELD (the current value) and :OLD_FIELD (the value as read)
// for every field of the row. An empty statement means the dataset refuses
// that kind of change.
struct UpdateObject {
  QString insertSql;
  QString modifySql;
  QString deleteSql;
};

// Where a row's change stands in the cache.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// A row's position by its key values, valid across a reopen. Without key
// fields it holds the row number, valid only while the dataset stays open.
struct Bookmark {
  QVariantList key;
  int row = -1;
  bool isValid() const { return !key.isEmpty() || row >= 0; }
};

// Misuse of a dataset by the code driving it (setting a field in browse
// state, editing a read-only dataset, naming a field it does not have).
class DatasetError : public std::logic_error {
 public:
  explicit DatasetError(const QString& message) : std::logic_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// What was typed into a field does not read as the field's type. message()
// names the field as the person knows it ("Prioridade: 'abc' não é um número
// válido."); the field keeps its value and the row stays in edit, so the
// person corrects the text. The command guard shows it as a warning.
class FieldInputError : public DatasetError {
 public:
  FieldInputError(QString field, QString text, const QString& message)
      : DatasetError(message), field_(std::move(field)), text_(std::move(text)) {}
  const QString& field() const { return field_; }
  const QString& text() const { return text_; }

 private:
  QString field_;
  QString text_;
};

// A list of handlers run in the order they were added. An exception from a
// handler stops the ones after it and goes on to whoever triggered the event;
// for before-* events that aborts the operation with the dataset unchanged.
template <typename... Args>
class DatasetEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for remove().
  int add(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  bool isEmpty() const { return handlers_.empty(); }

 private:
  friend class Dataset;
  // Runs over a copy, so a handler may add or remove handlers.
  void fire(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& entry : handlers) entry.second(args...);
  }

  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

// One row while its calculated fields are being filled.
class CalcRow {
 public:
  Dataset& dataset() const { return dataset_; }
  int row() const { return row_; }
  // The reference holds while this row is being calculated.
  const QVariant& value(const QString& field) const;
  // Only calculated fields may be set here.
  void setValue(const QString& field, const QVariant& value);
  // By field index (Dataset::fieldIndex), for calculations run on every row
  // of a large result.
  const QVariant& value(int field) const;
  void setValue(int field, const QVariant& value);

 private:
  friend class Dataset;
  CalcRow(Dataset& dataset, int row) : dataset_(dataset), row_(row) {}
  Dataset& dataset_;
  int row_;
};

// Structural notifications for views (the table model). Called around every
// change of the row set, so a Qt model can bracket it with begin/end calls.
class DatasetObserver {
 public:
  virtual ~DatasetObserver() = default;
  virtual void aboutToReset() {}
  virtual void reset() {}  // opened, closed, reopened, every pending change undone
  virtual void aboutToInsertRow(int /*row*/) {}
  virtual void rowInserted(int /*row*/) {}
  virtual void aboutToRemoveRow(int /*row*/) {}
  virtual void rowRemoved(int /*row*/) {}
  virtual void rowValuesChanged(int /*row*/) {}
  virtual void cursorMoved(int /*row*/) {}
  virtual void fieldsChanged() {}  // labels, formats, visibility
  virtual void datasetDestroyed() {}
};

}  // namespace pcp::db
