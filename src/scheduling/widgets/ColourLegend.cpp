/*
 * Lays out a caption label, then one framed, filled label per legend entry, all in one row. A
 * trailing stretch keeps them packed to the left. setEntries deletes and recreates every sample
 * each time it is called.
 */
#include "scheduling/widgets/ColourLegend.h"

#include <QHBoxLayout>
#include <QLabel>

namespace pcp::scheduling::widgets {

ColourLegend::ColourLegend(QWidget* parent) : QWidget(parent) {
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(0, 0, 0, 0);
  caption_ = new QLabel(this);
  row_->addWidget(caption_);
  row_->addStretch();
}

void ColourLegend::setCaption(const QString& caption) { caption_->setText(caption); }

void ColourLegend::setEntries(const QList<LegendEntry>& entries) {
  entries_ = entries;
  qDeleteAll(samples_);
  samples_.clear();
  for (const LegendEntry& entry : entries_) {
    auto* sample = new QLabel(entry.text, this);
    QPalette colours = sample->palette();
    // Unset colours fall back to the legend's own button colours, so a default sample looks like a
    // button.
    colours.setColor(QPalette::WindowText,
                     entry.foreground.isValid() ? entry.foreground : palette().color(QPalette::ButtonText));
    colours.setColor(QPalette::Window, entry.background.isValid() ? entry.background : palette().color(QPalette::Button));
    sample->setPalette(colours);
    sample->setAutoFillBackground(true);
    sample->setFrameShape(QFrame::Box);
    sample->setMargin(2);
    QFont weight = sample->font();
    weight.setBold(entry.bold);
    sample->setFont(weight);
    // Before the stretch, in order.
    row_->insertWidget(row_->count() - 1, sample);
    samples_.append(sample);
  }
}

}  // namespace pcp::scheduling::widgets
