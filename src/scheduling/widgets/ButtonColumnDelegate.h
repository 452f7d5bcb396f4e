#pragma once
// A grid column whose cells are push buttons showing the cell's text (the
// production order of a row, as "OP" columns show it). A click on an
// enabled button reports the cell; group caption rows keep their plain look.

#include <QStyledItemDelegate>

namespace pcp::scheduling::widgets {

class ButtonColumnDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit ButtonColumnDelegate(QObject* parent = nullptr);

  // Disabled buttons are drawn greyed and report nothing.
  void setButtonsEnabled(bool enabled);
  bool buttonsEnabled() const { return enabled_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 Q_SIGNALS:
  void clicked(const QModelIndex& index);

 private:
  bool isButton(const QModelIndex& index) const;

  bool enabled_ = true;
};

}  // namespace pcp::scheduling::widgets
