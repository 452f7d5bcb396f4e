/*
 * Draws a strip of band captions above the column captions of an ordinary horizontal header. The
 * strip's space comes from adding bandHeight to the size hint and from shifting each section's own
 * painting below it. paintEvent then draws one header cell per run of adjacent visible sections
 * that share a band, using bandRect to find each run.
 */
#include "scheduling/widgets/BandHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace pcp::scheduling::widgets {

BandHeaderView::BandHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(true);
  setDefaultAlignment(Qt::AlignCenter);
}

void BandHeaderView::setBands(const QList<Band>& bands) {
  bands_ = bands;
  updateGeometry();
  viewport()->update();
}

// Linear search: a column listed in two bands belongs to the first one, and -1 means it is in no
// band.
int BandHeaderView::bandOf(int logicalIndex) const {
  for (int band = 0; band < bands_.size(); ++band) {
    if (bands_.at(band).columns.contains(logicalIndex)) return band;
  }
  return -1;
}

QString BandHeaderView::bandCaption(int logicalIndex) const {
  const int band = bandOf(logicalIndex);
  return band < 0 ? QString() : bands_.at(band).caption;
}

int BandHeaderView::bandHeight() const { return fontMetrics().height() + 8; }

QSize BandHeaderView::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  size.setHeight(size.height() + bandHeight());
  return size;
}

QRect BandHeaderView::bandRect(int column) const {
  if (column < 0 || column >= count() || isSectionHidden(column)) return {};
  const int band = bandOf(column);
  // Widen over the neighbours of the same band, both ways (hidden sections
  // do not break a band), then stop at the outermost visible ones.
  int first = visualIndex(column);
  int last = first;
  const auto sameBand = [&](int visual) {
    const int logical = logicalIndex(visual);
    return isSectionHidden(logical) || bandOf(logical) == band;
  };
  // A column outside every band is not widened, so its piece covers only itself and is drawn as an
  // empty cell.
  if (band >= 0) {
    while (first > 0 && sameBand(first - 1)) --first;
    while (last < count() - 1 && sameBand(last + 1)) ++last;
  }
  while (isSectionHidden(logicalIndex(first))) ++first;
  while (isSectionHidden(logicalIndex(last))) --last;
  // Example: visual order A, B (hidden), C, D, with A and C in band 0 and D in band 1. For C the
  // run widens to A and stops at D, so the rect spans from A's left edge to C's right edge.
  const int left = sectionViewportPosition(logicalIndex(first));
  const int right = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
  return QRect(left, 0, right - left, bandHeight());
}

void BandHeaderView::fitBandCaptions() {
  for (const Band& band : bands_) {
    int last = -1;
    for (int column : band.columns) {
      if (column < 0 || column >= count() || isSectionHidden(column)) continue;
      if (last < 0 || visualIndex(column) > visualIndex(last)) last = column;
    }
    if (last < 0 || band.caption.isEmpty()) continue;
    // Only the piece over the last column's run is measured, and 16 pixels are kept free around
    // the caption. Example: a 120-pixel caption over a 100-pixel run widens the last column by 36.
    const int missing = fontMetrics().horizontalAdvance(band.caption) + 16 - bandRect(last).width();
    if (missing > 0) resizeSection(last, sectionSize(last) + missing);
  }
}

void BandHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // The column caption goes below the band strip, which paintEvent fills afterwards.
  QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
}

void BandHeaderView::paintEvent(QPaintEvent* event) {
  QHeaderView::paintEvent(event);
  QPainter painter(viewport());
  for (int visual = 0; visual < count(); ++visual) {
    const int logical = logicalIndex(visual);
    const QRect band = bandRect(logical);
    // Each band is drawn once, from its first visible section.
    if (band.isNull() || band.left() != sectionViewportPosition(logical)) continue;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = band;
    option.section = logical;
    option.text = bandCaption(logical);
    option.textAlignment = Qt::AlignCenter;
    // Every band cell is styled as a middle section, whatever its place.
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
  }
}

}  // namespace pcp::scheduling::widgets
