/*
 * Lays out and paints a BandReport on a QPrinter in one pass. run() opens the painter, turns the
 * printable area into report units, builds the page header and footer once, then walks the
 * sections. printSection prints a section's title, column header, rows and summary, and printRows
 * opens and closes groups as their keys change. printBand measures each band, starts a new page
 * when the band does not fit, draws it and then prints its sub-reports. startPage and finishPage
 * frame every page and share the cursor state y_, page_ and repeated_; the first page starts only
 * when a band first needs it.
 */
#include "framework/report/PageWriter.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

#include "framework/report/BandReport.h"

namespace pcp::framework::report {

namespace {

// Memos wrap and every other text stays on one line; heightOf and drawItem both use these flags,
// so the measured height and the painted height agree.
int textFlags(const ReportItem& item) {
  return int(item.alignment) | (item.grows ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine));
}

// Keys come outermost first. A group without a key function yields an empty string, so its key
// never differs between rows and it closes only when an outer group changes.
QStringList groupKeys(const QList<Group>& groups, const PrintContext& context) {
  QStringList keys;
  for (const Group& group : groups) keys << (group.key ? group.key(context) : QString());
  return keys;
}

}  // namespace

PageWriter::PageWriter(QPrinter& printer, const BandReport& report) : printer_(printer), report_(report) {}

// Throws std::runtime_error when the painter cannot begin on the printer. Example: at 600 dpi,
// scale_ is 6.25 device pixels per unit, so a page rect 4800 pixels wide gives a body 768 units
// wide.
int PageWriter::run() {
  if (!painter_.begin(&printer_)) throw std::runtime_error("the printer could not be opened");
  scale_ = printer_.resolution() / kUnitsPerInch;
  const QRectF paintArea = printer_.pageRect(QPrinter::DevicePixel);
  bodyWidth_ = paintArea.width() / scale_;
  pageHeight_ = paintArea.height() / scale_;
  header_ = report_.pageHeader(bodyWidth_);
  footer_ = report_.pageFooter(bodyWidth_);
  bodyTop_ = header_.height;
  bodyBottom_ = pageHeight_ - footer_.height;

  // Each top-level section starts from a default context: no model, row -1, page 0.
  for (const Section& section : report_.sections) printSection(section, PrintContext{});
  if (page_ == 0) startPage();  // an empty report still shows its page frame
  // This draws the last page's footer; startPage draws each earlier footer as it leaves that page.
  finishPage();
  painter_.end();
  return page_;
}

// beforePrint runs before any band of the section and before rowCount is read, so a sub-report can
// reload its model for the parent's row.
void PageWriter::printSection(const Section& section, const PrintContext& parent) {
  if (section.beforePrint) section.beforePrint(parent);
  PrintContext context;
  context.model = section.model;
  printBand(section.title, context);

  // The enclosing section's repeated header is saved here and restored after the rows. A nested
  // section with its own column header repeats it only while its rows print; a nested section
  // without one keeps the outer header repeating.
  const std::optional<RepeatedHeader> outer = repeated_;
  // The column header prints before repeated_ points at it, so a page break it forces does not
  // draw it twice.
  printBand(section.columnHeader, context);
  if (!section.columnHeader.isEmpty()) repeated_ = RepeatedHeader{&section.columnHeader, context};
  printRows(section, context);
  repeated_ = outer;

  printBand(section.summary, context);
}

// Example with the groups city and street: going from (A, x) to (B, x) sets changed to 0. The
// street footer and then the city footer print with the previous row, then the city and street
// headers print with the new row, then the detail. With no rows, no group band prints.
void PageWriter::printRows(const Section& section, PrintContext& context) {
  const int rows = section.model ? section.model->rowCount() : 0;
  const auto& groups = section.groups;
  QStringList previousKeys;
  for (int row = 0; row < rows; ++row) {
    context.row = row;
    const QStringList keys = groupKeys(groups, context);
    // The outermost group whose key changed closes every group inside it.
    qsizetype changed = 0;
    if (row > 0) {
      while (changed < keys.size() && keys[changed] == previousKeys[changed]) ++changed;
      // A footer closes the group that just ended, so it sees the last row of that group.
      PrintContext last = context;
      last.row = row - 1;
      for (qsizetype g = keys.size() - 1; g >= changed; --g) printBand(groups[g].footer, last);
    }
    for (qsizetype g = changed; g < keys.size(); ++g) printBand(groups[g].header, context);
    printBand(section.detail, context);
    previousKeys = keys;
  }
  // context still holds the last row here, so the final footers print against it, innermost first.
  if (rows > 0) {
    for (qsizetype g = groups.size() - 1; g >= 0; --g) printBand(groups[g].footer, context);
  }
}

// context is a copy, so the page number is stamped into this band's context only.
void PageWriter::printBand(const Band& band, PrintContext context) {
  if (band.isEmpty()) return;
  // The first page starts here, so nothing is painted before some band has content.
  if (page_ == 0) startPage();
  context.page = page_;
  // A false printWhen skips the band and its sub-reports without measuring them.
  if (band.printWhen && !band.printWhen(context)) return;
  const double height = heightOf(band, context);
  // A band taller than a whole page prints on a page of its own, cut at the
  // footer, rather than pushing pages out forever.
  if (y_ + height > bodyBottom_ && y_ > firstFreeY_) {
    // Example: with bodyBottom_ 1000, y_ 950 and height 80, the band moves to a new page at
    // firstFreeY_. A band that already starts at firstFreeY_ is drawn in place however tall it is,
    // and draw clips it at the footer.
    startPage();
    context.page = page_;
  }
  draw(band, context, y_, height);
  y_ += height;
  // Sub-reports get this band's context, with its row and page, as their parent.
  for (const auto& subreport : band.subreports) printSection(*subreport, context);
}

// Closes the current page (its footer and newPage) unless no page exists yet, then draws the next
// page's header. A repeating column header is drawn below it with its section's context and the
// new page number. That header goes through draw directly, so it never triggers a break and its
// printWhen is not consulted.
void PageWriter::startPage() {
  if (page_ > 0) {
    finishPage();
    printer_.newPage();
  }
  ++page_;
  PrintContext pageContext;
  pageContext.page = page_;
  draw(header_, pageContext, 0, header_.height);
  y_ = bodyTop_;
  if (repeated_) {
    PrintContext context = repeated_->context;
    context.page = page_;
    const double height = heightOf(*repeated_->band, context);
    draw(*repeated_->band, context, y_, height);
    y_ += height;
  }
  // printBand never breaks a band that starts at this point, which keeps an oversized band from
  // forcing pages endlessly.
  firstFreeY_ = y_;
}

void PageWriter::finishPage() {
  PrintContext pageContext;
  pageContext.page = page_;
  draw(footer_, pageContext, bodyBottom_, footer_.height);
}

// Starts from the declared height and stretches it only for growing items that have text. Each
// memo is measured in device pixels within its width and an unbounded height, then converted back
// to units. Example: a band of 20 with a memo at top 4 and height 12, whose text measures 40,
// becomes 44.
double PageWriter::heightOf(const Band& band, const PrintContext& context) const {
  double height = band.height;
  for (const ReportItem& item : band.items) {
    if (!item.grows || !item.text) continue;
    // Metrics are taken on the printer, so measurements match the painting resolution.
    const QFontMetricsF metrics(item.font, &printer_);
    const QRectF room(0, 0, toDevice(item.rect.width()), 1e7);
    const double textHeight = metrics.boundingRect(room, textFlags(item), item.text(context)).height() / scale_;
    height = std::max(height, item.rect.top() + std::max(item.rect.height(), textHeight));
  }
  return height;
}

// Clips to the band's visible part across the body width, in device pixels. save and restore keep
// the clip, font and pen from leaking into the next band.
void PageWriter::draw(const Band& band, const PrintContext& context, double top, double height) {
  painter_.save();
  // Nothing of a band spills into the page footer.
  const double limit = top >= bodyBottom_ ? pageHeight_ : bodyBottom_;
  // Example: top 980, height 50 and bodyBottom_ 1000 give visible 20. A band starting below the
  // limit gets 0 and shows nothing.
  const double visible = std::min(height, std::max(0.0, limit - top));
  painter_.setClipRect(QRectF(0, toDevice(top), toDevice(bodyWidth_), toDevice(visible)));
  for (const ReportItem& item : band.items) drawItem(item, context, top, height);
  painter_.restore();
}

// Item rectangles are band-relative units converted to device pixels. A growing item's area runs
// to the band's bottom, so wrapped text gets the height heightOf found.
void PageWriter::drawItem(const ReportItem& item, const PrintContext& context, double top, double bandHeight) {
  const QRectF area(toDevice(item.rect.left()), toDevice(top + item.rect.top()), toDevice(item.rect.width()),
                    toDevice(item.grows ? bandHeight - item.rect.top() : item.rect.height()));
  switch (item.kind) {
    case ReportItem::Kind::Text:
      if (!item.text) return;
      painter_.setFont(item.font);
      painter_.setPen(Qt::black);
      painter_.drawText(area, textFlags(item), item.text(context));
      return;
    case ReportItem::Kind::Line:
      // The rule is 1 unit thick along the top edge; the rect's height is ignored.
      painter_.setPen(QPen(Qt::black, toDevice(1)));
      painter_.drawLine(area.topLeft(), area.topRight());
      return;
    case ReportItem::Kind::Image: {
      if (item.image.isNull()) return;
      // The image is fitted into the area keeping its aspect ratio and anchored at the top-left
      // corner.
      const QSizeF size = QSizeF(item.image.size()).scaled(area.size(), Qt::KeepAspectRatio);
      painter_.drawImage(QRectF(area.topLeft(), size), item.image);
      return;
    }
  }
}

}  // namespace pcp::framework::report
