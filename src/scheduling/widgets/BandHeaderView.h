#pragma once
// A horizontal header with bands: a strip of band captions above the column
// captions, each band spanning the columns it holds (a band without a
// caption is an empty cell over its columns). Hidden and moved columns are
// followed: a band covers the visible sections of its columns, one piece per
// run of adjacent sections.

#include <QHeaderView>
#include <QList>
#include <QString>

namespace pcp::scheduling::widgets {

struct Band {
  QString caption;
  QList<int> columns;  // logical indexes
};

class BandHeaderView : public QHeaderView {
  Q_OBJECT

 public:
  explicit BandHeaderView(QWidget* parent = nullptr);

  void setBands(const QList<Band>& bands);
  const QList<Band>& bands() const { return bands_; }
  // The caption of the band over a column; empty when none names it.
  QString bandCaption(int logicalIndex) const;
  // Where the band over a column is drawn, in viewport coordinates (the
  // piece over that column's run); empty when the column is hidden.
  QRect bandRect(int column) const;

  // Widens the last shown column of each band whose caption does not fit
  // over its columns (after the columns were sized to their contents).
  void fitBandCaptions();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  int bandOf(int logicalIndex) const;
  int bandHeight() const;

  QList<Band> bands_;
};

}  // namespace pcp::scheduling::widgets
