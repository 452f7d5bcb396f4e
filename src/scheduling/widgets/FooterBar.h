#pragma once
// The footer of a grid: under chosen columns, the sum or the count of the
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

enum class Summary { Sum, Count };

class FooterBar : public QWidget {
  Q_OBJECT

 public:
  using Format = std::function<QString(double)>;

  FooterBar(QAbstractItemView& view, QHeaderView& header, QWidget* parent = nullptr);

  // Summarises a column read with `role` (Qt::CheckStateRole: ticked rows).
  void setSummary(int column, Summary summary, int role = Qt::EditRole, Format format = {});
  void clearSummaries();

  double value(int column) const;
  QString text(int column) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Column {
    Summary summary = Summary::Sum;
    int role = Qt::EditRole;
    Format format;
  };
  void watchModel();
  double summarise(const QModelIndex& parent, int column, const Column& how) const;

  QAbstractItemView& view_;
  QHeaderView& header_;
  QPointer<QAbstractItemModel> model_;
  std::map<int, Column> columns_;
};

}  // namespace pcp::scheduling::widgets
