#pragma once
// A query's rows held in memory for a form: typed fields with display formats,
// a current row, browse/edit/insert states, cached updates written through an
// UpdateObject, events for the form's rules, and bookmarks by key.
//
// Typical use by a headless form:
//
//   Dataset items(connection, "SELECT ... FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_TABELA_PCP = :ID");
//   items.addFields({{"ID_ITEM", FieldType::Integer},
//                    {"QUANTIDADE", FieldType::Number, "Quantidade", ",0.000"},
//                    FieldDef("PESO", FieldType::Number, "Peso", ",0.000").asCalculated()});
//   items.setKeyFields({"ID_ITEM"});
//   items.setUpdateObject({"INSERT ...", "UPDATE ... WHERE ID_ITEM = :OLD_ID_ITEM",
//                          "DELETE ... WHERE ID_ITEM = :OLD_ID_ITEM"});
//   items.afterInsert.add([](Dataset& d) { d.setFieldValue("QUANTIDADE", 0); });
//   items.beforePost.add([this](Dataset& d) { if (d.isNull("QUANTIDADE")) refuse(...); });
//   items.setParam("ID", orderId);
//   items.open();
//
// Saving a row (the caller owns the transaction):
//   TransactionScope tx(connection); items.post(); items.applyUpdates(); tx.commit(); items.commitUpdates();
//
// Navigating (first/next/moveTo/locate/gotoBookmark/refresh) and applyUpdates
// post a row that is being edited first, so a failing before-post check stops
// them. Nothing here shows anything to the person: refusals are exceptions.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <vector>

#include "db/Connection.h"
#include "db/DatasetTypes.h"
#include "db/FieldType.h"

namespace pcp::db {

class Dataset {
 public:
  explicit Dataset(Connection connection = {}, QString sql = {});
  ~Dataset();
  Dataset(const Dataset&) = delete;
  Dataset& operator=(const Dataset&) = delete;

  // ---- Definition -------------------------------------------------------
  void setConnection(const Connection& connection);  // closes
  const Connection& connection() const { return connection_; }
  // Oracle SQL with :NAME parameters. Changing it closes the dataset.
  void setSql(const QString& sql);
  const QString& sql() const { return sql_; }
  // Parameter names are case-insensitive, with or without the colon. Values
  // are bound as they are (QDate, double, QString...); they take effect at
  // the next open.
  void setParam(const QString& name, const QVariant& value);
  QVariant param(const QString& name) const;

  // Fields are declared while closed, in the order grids show them.
  void addField(const FieldDef& field);
  void addFields(std::initializer_list<FieldDef> fields);
  // The fields that identify a row, for bookmarks and refresh().
  void setKeyFields(const QStringList& names);
  // Makes the dataset editable; its changes are written by these statements.
  void setUpdateObject(const UpdateObject& updates);
  // Editable in memory only (a scratch list): applyUpdates() is refused.
  void setCachedOnly(bool cachedOnly);
  // Whether rows may be changed at all, and each kind of change (an update
  // object without that statement refuses it).
  bool canModify() const;
  bool canEdit() const;
  bool canInsert() const;
  bool canDelete() const;

  // Presentation, any time; views follow.
  void setDisplayFormat(const QString& field, const QString& format);
  void setFieldLabel(const QString& field, const QString& label);
  void setFieldVisible(const QString& field, bool visible);
  void setFieldReadOnly(const QString& field, bool readOnly);

  // ---- Fields -----------------------------------------------------------
  // Declared fields first (in declaration order), then undeclared columns of
  // the last open.
  int fieldCount() const { return int(fields_.size()); }
  const FieldDef& field(int index) const { return fields_.at(size_t(index)).def; }
  bool isDeclared(int index) const { return fields_.at(size_t(index)).declared; }
  int fieldIndex(const QString& name) const;  // -1 when there is none
  bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

  // ---- Open and close ---------------------------------------------------
  // Runs the query and reads every row. Does nothing when already open.
  void open();
  // Discards rows and pending changes (ask updatesPending() first when that matters).
  void close();
  void reopen();  // close + open, back at the first row
  // Posts an edit, reopens and returns to the same row by key (or the same
  // position when the row is gone). Pending changes are discarded.
  void refresh();
  bool isOpen() const { return state_ != DatasetState::Inactive; }
  DatasetState state() const { return state_; }
  bool isEditing() const { return state_ == DatasetState::Edit || state_ == DatasetState::Insert; }

  // ---- Navigation -------------------------------------------------------
  int recordCount() const { return int(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  int currentRow() const { return current_; }  // -1 when empty or closed
  bool bof() const { return bof_; }
  bool eof() const { return eof_; }
  void first();
  void last();
  void next();   // at the last row sets eof() and stays
  void prior();  // at the first row sets bof() and stays
  void moveTo(int row);

  // ---- Values of the current row -----------------------------------------
  // Null when there is no current row. Throws DatasetError for an unknown field.
  QVariant fieldValue(const QString& field) const;
  // The value as read from the database (Null on an inserted row).
  QVariant oldValue(const QString& field) const;
  bool isNull(const QString& field) const { return fieldValue(field).isNull(); }
  QString text(const QString& field) const { return fieldValue(field).toString(); }
  double number(const QString& field) const { return fieldValue(field).toDouble(); }  // Null -> 0
  qlonglong integer(const QString& field) const { return fieldValue(field).toLongLong(); }
  QDate date(const QString& field) const { return fieldValue(field).toDate(); }
  QDateTime dateTime(const QString& field) const { return fieldValue(field).toDateTime(); }
  bool flag(const QString& field) const { return fieldValue(field).toInt() == 1; }
  // The value as grids show it (display format applied).
  QString displayText(const QString& field) const;

  // Only in Edit or Insert state; converts to the declared type (an empty
  // text is Null). When the value changes: fieldChanged, then calcFields.
  // A value that does not convert throws FieldInputError.
  void setFieldValue(const QString& field, const QVariant& value);
  // Text a person typed, read as screens show values (pt-BR numbers,
  // dd/MM/yyyy dates; blank is Null). Text that does not read throws
  // FieldInputError naming `caption` (the field's label when empty) and
  // changes nothing.
  void setFieldText(const QString& field, const QString& text, const QString& caption = {});

  // Any row, by index (for views). The reference holds until the rows change.
  const QVariant& value(int row, int field) const;
  // Any row, by field name (a name the dataset does not have is an error).
  const QVariant& value(int row, const QString& field) const { return value(row, requireField(field)); }
  QString displayText(int row, int field) const;
  UpdateStatus updateStatus(int row) const;
  // Only inside afterRead: a value as read (the row stays unchanged),
  // converted to the declared type.
  void setReadValue(int row, int field, const QVariant& value);
  // Only inside afterRead: puts the rows read in another order, as if the
  // query had sorted them; `order` lists every row's present index once,
  // in the new order. (A sort in C++ after the read costs far less than the
  // database sorting wide rows.)
  void reorderReadRows(const std::vector<int>& order);

  // ---- Editing ----------------------------------------------------------
  void edit();    // no-op while editing; refused on an empty or read-only dataset
  void insert();  // a new row before the current one
  void append();  // a new row at the end
  // Records the row's change in the cache (nothing is written yet). No-op in
  // Browse. An edit that changed nothing leaves the row clean.
  void post();
  void cancel();  // undoes the current edit or drops the row being inserted
  void remove();  // deletes the current row into the cache
  // A field was set since the current edit or insert began.
  bool isModified() const { return modified_; }
  // The current row differs from what was read: in Edit a field whose text
  // differs from its old value's, in Insert a field that is not Null.
  bool recordChanged() const;

  // ---- Cached updates ---------------------------------------------------
  bool updatesPending() const;
  // Writes every pending change, in the order they were posted, through the
  // UpdateObject on this dataset's connection. The caller owns the
  // transaction. A modify or delete that affects no row throws StaleRowError.
  // Rows stay pending until commitUpdates(), so after a rollback the same
  // changes can be applied again.
  void applyUpdates();
  void commitUpdates();  // after the commit: applied rows become clean
  void cancelUpdates();  // every pending change back to what was read

  // ---- Bookmarks and locate -----------------------------------------------
  Bookmark bookmark() const;
  bool gotoBookmark(const Bookmark& bookmark);  // false (and no move) when gone
  // Exact match of every field; text compared case-insensitively on request.
  int findRow(const QStringList& fields, const QVariantList& values, bool caseInsensitive = false) const;
  bool locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive = false);
  bool locate(const QString& field, const QVariant& value, bool caseInsensitive = false);

  // ---- Events -------------------------------------------------------------
  // Every row is read, nothing is shown yet: the handlers fill with
  // setReadValue() stored fields that the query leaves to code (a value
  // decoded from another column, a position among the rows read), as if the
  // query had returned them, and may put the rows in order with
  // reorderReadRows(). Runs before calcFields and afterOpen.
  DatasetEvent<Dataset&> afterRead;
  DatasetEvent<Dataset&> afterOpen;
  DatasetEvent<Dataset&> beforeInsert;
  DatasetEvent<Dataset&> afterInsert;  // defaults of a new row
  DatasetEvent<Dataset&> beforeEdit;
  DatasetEvent<Dataset&> beforePost;  // checks; throwing keeps the row in Edit/Insert
  DatasetEvent<Dataset&> afterPost;
  DatasetEvent<Dataset&> afterCancel;
  DatasetEvent<Dataset&> beforeDelete;
  DatasetEvent<Dataset&> afterDelete;
  DatasetEvent<Dataset&> afterScroll;  // the current row changed (and after every open)
  DatasetEvent<Dataset&, const QString&> fieldChanged;  // declared field name
  DatasetEvent<CalcRow&> calcFields;  // fill the calculated fields of one row

  void addObserver(DatasetObserver* observer);
  void removeObserver(DatasetObserver* observer);

 private:
  friend class CalcRow;

  struct Field {
    FieldDef def;
    int column = -1;  // in the query result; -1 for calculated fields
    bool declared = true;
  };
  // A row's current values are fieldCount() cells of cells_, from `cells`
  // on: one block for every row instead of a list per row, so reading a large
  // result allocates per block growth, not per row.
  struct Row {
    qsizetype cells = 0;
    // As read (Nulls for a new row); empty while the row is clean and not
    // being edited.
    QList<QVariant> original;
    UpdateStatus status = UpdateStatus::Unmodified;
    qint64 changeOrder = 0;  // pending changes apply in this order
    int baseOrder = -1;      // position at the last open or commit
  };

  // Dataset.cpp
  int requireField(const QString& name) const;
  void requireFieldIndex(int field) const;
  Field& declaredField(const QString& name);
  void requireClosed(const char* what) const;
  void requireOpen() const;
  void readRows();
  template <typename Rows>
  void readRowsFrom(Rows& rows);
  void dropUndeclaredFields();
  void layOutFields(const QStringList& columns);
  void runCalcFields(int row);
  void setCurrent(int row);  // enterRow() when the row differs
  // Makes `row` current and tells views; `event` runs just before afterScroll.
  void enterRow(int row, const DatasetEvent<Dataset&>* event = nullptr);
  void checkBrowseMode();
  QVariant originalValue(const Row& row, int field) const;
  // Pointers into cells_ hold only until the next row is added.
  QVariant* cellsOf(const Row& row) { return cells_.data() + row.cells; }
  const QVariant* cellsOf(const Row& row) const { return cells_.data() + row.cells; }
  QList<QVariant> valuesOf(const Row& row) const;
  void setValues(const Row& row, const QList<QVariant>& values);
  void notify(const std::function<void(DatasetObserver&)>& notification);

  // DatasetEditing.cpp
  bool allows(const QString& statement) const;
  void requireModifiable(bool allowed) const;
  void insertAt(int row);
  bool rowDiffers(const QVariant* a, const QList<QVariant>& b) const;
  void markPending(Row& row, UpdateStatus status);

  // DatasetUpdates.cpp
  void applyRow(const Row& row);
  QVariantMap bindsFor(const Row& row) const;

  // DatasetLocate.cpp
  int rowAfterReset(const Bookmark& before, int rowBefore) const;

  Connection connection_;
  QString sql_;
  QVariantMap params_;  // upper-case names without the colon
  std::vector<Field> fields_;
  QHash<QString, int> fieldByName_;  // upper-case name -> index
  int declaredCount_ = 0;
  QStringList keyFieldNames_;
  UpdateObject updates_;
  bool hasUpdateObject_ = false;
  bool cachedOnly_ = false;

  DatasetState state_ = DatasetState::Inactive;
  std::vector<Row> rows_;
  std::vector<QVariant> cells_;  // see Row; cells of deleted rows stay until close
  size_t rowsLastRead_ = 0;      // a reopen reserves as much as the last open read
  std::vector<Row> deleted_;  // pending deletes, kept for applyUpdates()
  int current_ = -1;
  bool bof_ = true;
  bool eof_ = true;
  QList<QVariant> editSnapshot_;  // the row as it was when the edit began
  int rowBeforeInsert_ = -1;
  bool modified_ = false;
  bool calculating_ = false;
  bool reading_ = false;  // inside afterRead
  qint64 changeCounter_ = 0;
  std::vector<DatasetObserver*> observers_;
};

// Saves the dataset's posted changes on their own: applied in a transaction
// scope of their own, with whatever alsoWritten writes beside them, and
// given up when that fails, so the rows show what the database kept.
void savePostedAlone(Dataset& dataset, const std::function<void()>& alsoWritten = {});

}  // namespace pcp::db
