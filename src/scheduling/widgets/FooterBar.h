#pragma once
// The footer of a grid: under chosen columns, the sum, the count or the
// greatest value of the
// rows the grid shows (the rows of every group, never the group captions),
// kept in line with the header's sections as they are resized, moved or
// scrolled. A tick box column sums its ticked rows.

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

class QAbstractItemView;
class QHeaderView;

namespace pcp::scheduling::widgets {

enum class Summary { Sum, Count, Max };

class FooterBar : public QWidget {
  Q_OBJECT

 public:
  using Format = std::function<QString(double)>;

  FooterBar(QAbstractItemView& view, QHeaderView& header, QWidget* parent = nullptr);

  // Summarises a column read with `role` (Qt::CheckStateRole: ticked rows).
  // The caption says what the number is; it is shown before it.
  void setSummary(int column, Summary summary, int role = Qt::EditRole, Format format = {}, QString caption = {});
  void clearSummaries();

  double value(int column) const;
  QString text(int column) const;  // the number as formatted
  QString caption(int column) const;
  // What the footer shows under the column: the caption and the number.
  QString shownText(int column) const;
  // The width the column needs for its footer to show whole.
  int widthNeeded(int column) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Column {
    Summary summary = Summary::Sum;
    int role = Qt::EditRole;
    Format format;
    QString caption;
  };
  int columnAt(int x) const;
  void watchModel();
  double summarise(const QModelIndex& parent, int column, const Column& how) const;

  QAbstractItemView& view_;
  QHeaderView& header_;
  QPointer<QAbstractItemModel> model_;
  std::map<int, Column> columns_;
};

}  // namespace pcp::scheduling::widgets
