#pragma once
// A legend of colours: one sample per meaning, each drawn in the text and
// background colours (and weight) it explains, after a caption.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace pcp::scheduling::widgets {

struct LegendEntry {
  QString text;
  QColor foreground;  // invalid: the palette's text
  QColor background;  // invalid: the palette's button
  bool bold = false;
};

class ColourLegend : public QWidget {
 public:
  explicit ColourLegend(QWidget* parent = nullptr);

  void setCaption(const QString& caption);
  void setEntries(const QList<LegendEntry>& entries);
  const QList<LegendEntry>& entries() const { return entries_; }
  // The sample of an entry, for tests and screenshots.
  QLabel* sample(int index) const { return samples_.value(index); }

 private:
  QHBoxLayout* row_ = nullptr;
  QLabel* caption_ = nullptr;
  QList<QLabel*> samples_;
  QList<LegendEntry> entries_;
};

}  // namespace pcp::scheduling::widgets
