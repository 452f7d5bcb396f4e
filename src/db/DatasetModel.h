#pragma once
// The one Qt table model over a Dataset, for every grid of the module.
//
// Columns are the dataset's visible declared fields in declaration order,
// headed by their labels. DisplayRole is the formatted text (display format
// applied), EditRole the typed value, CheckStateRole the tick box of a Flag
// field, TextAlignmentRole right-aligns numbers. Editing in the grid goes
// through the dataset (edit + setFieldValue, so its events and checks run);
// it is allowed on fields not declared read-only or calculated, when the
// dataset can edit.
//
// The model follows the dataset: reset on open/close/refresh, rows inserted
// and removed, dataChanged when values change, and currentRowChanged when the
// dataset moves. A view reports the row the person picked with
// setCurrentRow(). Errors from edits and moves made through the grid cannot
// be thrown through Qt's event handling: they come out as errorRaised, for the
// view to hand to the command guard (std::rethrow_exception).

#include <QAbstractTableModel>
#include <exception>
#include <optional>
#include <vector>

#include "db/Dataset.h"

namespace pcp::db {

class DatasetModel : public QAbstractTableModel, private DatasetObserver {
  Q_OBJECT

 public:
  // headerData(section, Horizontal, FieldNameRole): the field's name.
  static constexpr int FieldNameRole = Qt::UserRole + 1;

  explicit DatasetModel(Dataset& dataset, QObject* parent = nullptr);
  ~DatasetModel() override;

  Dataset* dataset() const { return dataset_; }  // null once the dataset is gone
  int fieldIndex(int column) const;              // the dataset field shown in a column
  QString fieldName(int column) const;
  int columnOf(const QString& fieldName) const;  // -1 when not shown

  // Post the row after every edit made in the grid (grids whose tick boxes
  // save at once).
  void setPostImmediately(bool postImmediately) { postImmediately_ = postImmediately; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 public Q_SLOTS:
  // The person picked a row in the view: moves the dataset there (posting a
  // row being edited). On failure the dataset stays and currentRowChanged
  // tells the view where it is.
  void setCurrentRow(int row);

 Q_SIGNALS:
  void currentRowChanged(int row);
  void errorRaised(std::exception_ptr error);

 private:
  void aboutToReset() override;
  void reset() override;
  void aboutToInsertRow(int row) override;
  void rowInserted(int row) override;
  void aboutToRemoveRow(int row) override;
  void rowRemoved(int row) override;
  void rowValuesChanged(int row) override;
  void cursorMoved(int row) override;
  void fieldsChanged() override;
  void datasetDestroyed() override;

  void rebuildColumns();
  bool isEditable(const FieldDef& field) const;
  // A tick or a typed value given to setData() (text goes to Dataset::setFieldText);
  // nullopt for a tick on a field that is no Flag.
  std::optional<QVariant> typedInput(const FieldDef& field, const QVariant& value, int role) const;

  Dataset* dataset_;
  std::vector<int> columns_;  // dataset field index of each column
  bool postImmediately_ = false;
};

}  // namespace pcp::db
