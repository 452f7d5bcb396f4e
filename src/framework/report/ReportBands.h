#pragma once
// The pieces a printed report is made of: bands of items, sections that walk
// a table model row by row, groups and sub-reports. Plain data: a screen
// builds them once and hands them to BandReport, which lays them out on pages.
//
// Positions and sizes are report units of 1/96 inch, the unit screen grids
// measure their columns in, so a listing can take a grid's widths as they are.

#include <QAbstractItemModel>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

namespace pcp::framework::report {

inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;
constexpr double unitsFromMillimetres(double mm) { return mm * kUnitsPerInch / kMillimetresPerInch; }

// What an item's text is computed from at the moment it prints.
struct PrintContext {
  int page = 0;                                // 1-based page being printed
  const QAbstractItemModel* model = nullptr;   // the data of the section printing
  int row = -1;                                // its current row; -1 before the first
  // The display text of a column of the current row ("" when there is none).
  QString fieldText(int column) const;
};

using TextSource = std::function<QString(const PrintContext&)>;

struct ReportItem {
  enum class Kind { Text, Line, Image };
  Kind kind = Kind::Text;
  QRectF rect;  // relative to the band's top-left corner
  TextSource text;
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  bool grows = false;  // a memo: its text wraps and the band stretches to hold it
  QImage image;

  static ReportItem label(const QRectF& rect, const QString& text, const QFont& font = {},
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  static ReportItem computed(const QRectF& rect, TextSource text, const QFont& font = {},
                             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // The display text of one column of the section's current row.
  static ReportItem field(const QRectF& rect, int column, const QFont& font = {},
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  static ReportItem memo(const QRectF& rect, int column, const QFont& font = {});
  // A horizontal rule along the top edge of rect, as wide as rect.
  static ReportItem line(const QRectF& rect);
  // Scaled into rect keeping its proportions; a null image prints nothing.
  static ReportItem picture(const QRectF& rect, const QImage& image);
};

struct Section;

struct Band {
  double height = 0;
  QList<ReportItem> items;
  // Empty: the band always prints.
  std::function<bool(const PrintContext&)> printWhen;
  // Printed right below the band, in the same flow, with the band's context
  // as their parent.
  QList<std::shared_ptr<const Section>> subreports;

  bool isEmpty() const { return height <= 0 && items.isEmpty() && subreports.isEmpty(); }
};

// Consecutive rows with the same key form a group; the data must come ordered
// by it.
struct Group {
  std::function<QString(const PrintContext&)> key;
  Band header;
  Band footer;
};

struct Section {
  // Null: title and summary print once, there is no detail.
  const QAbstractItemModel* model = nullptr;
  // Runs before the section prints, with the context of the band that owns
  // it: a sub-report reopens its data for the parent's row here.
  std::function<void(const PrintContext& parent)> beforePrint;
  Band title;         // once, before the rows
  Band columnHeader;  // before the rows and again at the top of every page they run onto
  QList<Group> groups;  // outermost first
  Band detail;        // once per row
  Band summary;       // once, after the rows
};

}  // namespace pcp::framework::report
