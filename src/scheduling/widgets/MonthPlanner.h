#pragma once
// A month planner: weeks as rows, the seven days as columns (the week starts
// on a configurable day), and in each day the items scheduled on it, each in
// its own numbered position, so several items of one day stack up in order.
//
// Items come from any QAbstractItemModel: one model row per item, and a
// mapping says which column and role hold the item's key, day, position and
// text, and where its colours and font are. The planner follows the model
// (resets, inserted and removed rows, changed values: it reads the items
// again before it next paints or answers) and never changes it:
// dragging an item to another day only reports itemDropped(key, day), and the
// owner decides whether the item moves and refreshes the model.
//
// An item can be dragged unless its `movable` value says false. Click selects one item, Ctrl+click adds or removes
// one, Shift+click selects from the last clicked item to this one (in day and
// position order); selectionChanged carries the keys of the selected items
// in the order they were selected. Items that leave the model leave the
// selection; a model reset (the rows read again) clears it.

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QDate>
#include <QPointer>
#include <QVariant>
#include <vector>

class QMimeData;

namespace pcp::scheduling::widgets {

// Where one piece of an item is in the model: a column of the item's row and
// the role to read it with. A negative column means the piece is not given.
struct ModelField {
  int column = -1;
  int role = Qt::DisplayRole;
};

struct MonthPlannerMapping {
  ModelField key{0, Qt::EditRole};
  ModelField day{1, Qt::EditRole};  // a QDate or QDateTime; items without one are not shown
  ModelField position{-1, Qt::EditRole};  // 0-based; not given: in model order within the day
  ModelField text{2, Qt::DisplayRole};
  ModelField foreground{2, Qt::ForegroundRole};
  ModelField background{2, Qt::BackgroundRole};
  ModelField font{2, Qt::FontRole};
  ModelField movable{-1, Qt::EditRole};  // not given: every item can be dragged
  ModelField toolTip{-1, Qt::ToolTipRole};  // not given: no tooltip
};

class MonthPlanner : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit MonthPlanner(QWidget* parent = nullptr);
  ~MonthPlanner() override;

  // The planner does not own the model.
  void setModel(QAbstractItemModel* model, const MonthPlannerMapping& mapping = {});
  QAbstractItemModel* model() const { return model_; }

  // The days shown: `weeks` whole weeks from the week that holds `from`.
  void setPeriod(const QDate& from, int weeks);
  void setWeekStart(Qt::DayOfWeek day);
  Qt::DayOfWeek weekStart() const { return weekStart_; }
  QDate firstDate() const { return first_; }
  QDate lastDate() const { return first_.addDays(qint64(weeks_) * 7 - 1); }

  // Scrolls so that the week of `date` is the top one shown.
  void scrollToDate(const QDate& date);

  // The size of the items' text, in percent of what the model gives (100);
  // Ctrl+wheel changes it by 10 each step. The days widen with it.
  static constexpr int kMinZoom = 50;
  static constexpr int kMaxZoom = 300;
  void setZoom(int percent);
  int zoom() const { return zoom_; }

  // The keys of the items shown, in day and position order.
  QVariantList itemKeys() const;
  // The tooltip of the item under a viewport point (empty: none).
  QString toolTipAt(const QPoint& point) const;

  QVariantList selectedKeys() const;
  void setSelectedKeys(const QVariantList& keys);

  // Geometry in viewport coordinates, for the owner and for tests: the cell of
  // a day, the rectangle of an item (empty when it is not shown), and what
  // lies under a point.
  QRect dayRect(const QDate& date) const;
  QRect itemRect(const QVariant& key) const;
  QVariant keyAt(const QPoint& point) const;
  QDate dateAt(const QPoint& point) const;

  // What a drag of the item with `key` carries.
  QMimeData* mimeDataFor(const QVariant& key) const;
  // What a drop at a viewport point does: an item of this planner let go on
  // another day reports itemDropped. False when the drop is not taken.
  bool handleDrop(const QMimeData* mime, const QPoint& point);

 Q_SIGNALS:
  void selectionChanged(const QVariantList& keys);
  void itemActivated(const QVariant& key);  // double-click
  void itemDropped(const QVariant& key, const QDate& day);
  void zoomChanged(int percent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  struct Item {
    QVariant key;
    QDate day;
    int position = 0;
    QString text;
    QVariant foreground;
    QVariant background;
    QVariant font;
    QString toolTip;
    bool draggable = false;
    bool selected = false;
    qint64 selectedAt = 0;  // orders the selection: the later, the higher
  };

  void reload();
  void reloadLater();
  void ensureLoaded() const;
  void relayout();
  int dayWidth() const;
  int weekHeight() const;
  int headerHeight() const;
  int dayLineHeight() const;
  QPoint contentOffset() const;
  int indexOfKey(const QVariant& key) const;
  int itemAt(const QPoint& point) const;
  QRect itemRectAt(int index) const;
  void clickItem(int index, Qt::KeyboardModifiers modifiers);
  void setSelection(const std::vector<bool>& selected);
  QVariantList keysInSelectionOrder() const;
  int droppedItem(const QMimeData* mime) const;
  QString dayName(Qt::DayOfWeek day) const;
  QFont itemFont(const Item& item) const;  // the item's font at the zoom

  QPointer<QAbstractItemModel> model_;
  MonthPlannerMapping mapping_;
  std::vector<Item> items_;  // in day and position order
  Qt::DayOfWeek weekStart_ = Qt::Sunday;
  QDate from_;
  QDate first_;
  int weeks_ = 12;
  int positions_ = 1;
  int slotHeight_ = 0;
  int anchor_ = -1;
  QPoint pressPoint_;
  int pressed_ = -1;
  QDate dropTarget_;
  bool stale_ = false;
  bool forgetSelection_ = false;
  int topWeek_ = 0;
  qint64 selectionCounter_ = 0;
  bool relayingOut_ = false;
  int zoom_ = 100;
};

}  // namespace pcp::scheduling::widgets
