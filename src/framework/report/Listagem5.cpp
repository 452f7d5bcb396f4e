/*
 * Turns a model, or a grid's visible columns, into a one-section listing. The section has a bold
 * header label and a detail field per placed column, and a note when columns were left out.
 * layoutListing picks the orientation and the columns' positions. Alignment comes from whether a
 * column holds numbers.
 */
#include "framework/report/Listagem5.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include "db/DatasetModel.h"

namespace pcp::framework::report {

namespace {

// Heights of the header labels, the detail lines and the dropped-columns note, in report units.
constexpr double kHeaderLabelHeight = 18;
constexpr double kDetailHeight = 15;
constexpr double kNoteHeight = 20;

bool isNumericColumn(const QAbstractItemModel& model, int column) {
  // A dataset-backed model is judged by its field's declared type, and that answer is final even
  // for an empty dataset.
  if (const auto* datasetModel = qobject_cast<const db::DatasetModel*>(&model); datasetModel && datasetModel->dataset()) {
    switch (datasetModel->dataset()->field(datasetModel->fieldIndex(column)).type) {
      case db::FieldType::Number:
      case db::FieldType::Integer:
      case db::FieldType::Flag:
        return true;
      default:
        return false;
    }
  }
  // Any other model is judged by its first row's alignment. An empty model therefore gives left
  // alignment.
  if (model.rowCount() == 0) return false;
  const QVariant alignment = model.index(0, column).data(Qt::TextAlignmentRole);
  return alignment.isValid() && (Qt::Alignment(alignment.toInt()) & Qt::AlignRight);
}

QFont headerFont() {
  QFont font = TF_Relatorio_Default5::textFont();
  font.setBold(true);
  return font;
}

}  // namespace

QList<ListingColumn> listingColumns(const QAbstractItemModel& model, const QList<int>& columns,
                                    const QList<double>& widths) {
  QList<ListingColumn> listed;
  // Pairs columns with widths up to the shorter of the two lists; extra entries of the longer one
  // are ignored.
  for (qsizetype i = 0; i < columns.size() && i < widths.size(); ++i) {
    const int column = columns[i];
    listed << ListingColumn{column, model.headerData(column, Qt::Horizontal).toString(), widths[i],
                            isNumericColumn(model, column)};
  }
  return listed;
}

TF_Listagem5::TF_Listagem5() {
  // The listing draws the shared page frame without its header and footer lines.
  headerLine = false;
  footerLine = false;
}

void TF_Listagem5::CriaRelatorio(const QAbstractItemModel* model, const QList<ListingColumn>& columns) {
  // All earlier output is cleared first, so calling this again rebuilds the listing instead of
  // adding to it.
  sections.clear();
  droppedTitles_.clear();
  layout_ = {};
  if (!model) return;

  QList<double> widths;
  for (const ListingColumn& column : columns) widths << column.width;
  // Both page widths are passed so that layoutListing can switch to landscape. The report's
  // orientation then follows its choice.
  layout_ = layoutListing(widths, bodyWidth(QPageLayout::Portrait), bodyWidth(QPageLayout::Landscape));
  orientation = layout_.orientation;

  Section section;
  section.model = model;
  section.columnHeader.height = kHeaderLabelHeight;
  section.detail.height = kDetailHeight;
  const QFont bold = headerFont();
  const QFont plain = textFont();
  for (const PlacedColumn& placed : layout_.placed) {
    // placed.column indexes the widths list, which was built from columns in the same order, so it
    // indexes columns too.
    const ListingColumn& column = columns[placed.column];
    const Qt::Alignment alignment = (column.numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    section.columnHeader.items << ReportItem::label(QRectF(placed.left, 0, placed.width, kHeaderLabelHeight),
                                                    column.title, bold, alignment);
    section.detail.items << ReportItem::field(QRectF(placed.left, 0, placed.width, kDetailHeight),
                                              column.modelColumn, plain, alignment);
  }
  for (int dropped : layout_.dropped) droppedTitles_ << columns[dropped].title;
  if (!droppedTitles_.isEmpty()) {
    // A listing never loses columns without saying so on the page.
    section.title.height = kNoteHeight;
    // The note goes in the section's title band, across the full body width of the orientation
    // chosen.
    section.title.items << ReportItem::label(
        QRectF(0, 0, bodyWidth(), kNoteHeight),
        QCoreApplication::translate("TF_Listagem5", "Colunas que não couberam na página: %1").arg(droppedTitles_.join(QStringLiteral(", "))),
        plain);
  }
  sections << section;
}

void TF_Listagem5::CriaRelatorio(const QTableView& grid) {
  const QAbstractItemModel* model = grid.model();
  if (!model) {
    CriaRelatorio(nullptr, {});
    return;
  }
  const QHeaderView* header = grid.horizontalHeader();
  QList<int> columns;
  QList<double> widths;
  // Walks the header in visual order, so columns the person moved keep their on-screen order.
  // Hidden sections are skipped, and their widths are never counted.
  for (int visual = 0; visual < header->count(); ++visual) {
    const int column = header->logicalIndex(visual);
    if (header->isSectionHidden(column)) continue;
    columns << column;
    widths << header->sectionSize(column);
  }
  CriaRelatorio(model, listingColumns(*model, columns, widths));
}

}  // namespace pcp::framework::report
