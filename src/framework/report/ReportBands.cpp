/*
 * Implements the field lookup and the factories for report items. All text items go through
 * computed: label captures a fixed string, field reads one column of the context's row, and memo
 * is a field that grows and aligns to the top-left. Lines and pictures carry no text source, so
 * drawing treats them by kind alone.
 */
#include "framework/report/ReportBands.h"

namespace pcp::framework::report {

QString PrintContext::fieldText(int column) const {
  // A missing model, or a row or column out of range, gives an empty string. A field in a title
  // band (row -1), or in a section without data, therefore prints blank.
  if (!model || row < 0 || row >= model->rowCount() || column < 0 || column >= model->columnCount()) return {};
  return model->index(row, column).data(Qt::DisplayRole).toString();
}

ReportItem ReportItem::computed(const QRectF& rect, TextSource text, const QFont& font, Qt::Alignment alignment) {
  ReportItem item;
  item.kind = Kind::Text;
  item.rect = rect;
  item.text = std::move(text);
  item.font = font;
  item.alignment = alignment;
  return item;
}

ReportItem ReportItem::label(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment alignment) {
  // The string is captured by value, so it prints the same on every page and row.
  return computed(rect, [text](const PrintContext&) { return text; }, font, alignment);
}

ReportItem ReportItem::field(const QRectF& rect, int column, const QFont& font, Qt::Alignment alignment) {
  return computed(rect, [column](const PrintContext& context) { return context.fieldText(column); }, font,
                  alignment);
}

ReportItem ReportItem::memo(const QRectF& rect, int column, const QFont& font) {
  // Wrapped text reads from the top-left, whatever alignment a field would otherwise get.
  ReportItem item = field(rect, column, font, Qt::AlignLeft | Qt::AlignTop);
  item.grows = true;
  return item;
}

ReportItem ReportItem::line(const QRectF& rect) {
  ReportItem item;
  item.kind = Kind::Line;
  item.rect = rect;
  return item;
}

ReportItem ReportItem::picture(const QRectF& rect, const QImage& image) {
  ReportItem item;
  item.kind = Kind::Image;
  item.rect = rect;
  item.image = image;
  return item;
}

}  // namespace pcp::framework::report
