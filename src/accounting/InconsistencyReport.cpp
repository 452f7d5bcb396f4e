// Relatorio: the inconsistency list's printed report. The company and the
// period head every page with the column titles between lines; each
// inconsistency prints its description whole, as a memo that grows.

#include "accounting/InconsistencyList.h"
#include "services/Session.h"

namespace pcp::accounting {

using framework::report::Band;
using framework::report::ReportItem;
using framework::report::Section;
using framework::report::TF_Relatorio_Default5;

namespace {

// A report column: its left edge and width in report units, with width 0 meaning it runs to the
// body's right edge.
struct ReportColumn {
  const char* field;
  double left;
  double width;
};

// The report's own column order, which is not the grid's.
constexpr ReportColumn kColumns[] = {
    {"CODIGO_EMPRESA", 0, 52}, {"ESPECIE", 58, 60},    {"DATA", 124, 66},
    {"CHAVE", 196, 96},        {"DOCUMENTO", 298, 84}, {"DESCRICAO_ERRO", 388, 0},
};
// One line's height; it spaces both the header rows and the detail row.
constexpr double kLineHeight = 15;

}  // namespace

std::unique_ptr<TF_Relatorio_Default5> InconsistencyList::Relatorio() const {
  auto report = std::make_unique<TF_Relatorio_Default5>();
  report->title = tr("Relação Inconsistências Contabilização");
  // The print time comes from the server, like the period.
  report->printedAt = services::DataHoraServidor(connection_);
  report->pageCaption = tr("Pag.:");
  const double width = report->bodyWidth();
  const QFont font = TF_Relatorio_Default5::textFont();
  QFont bold = font;
  bold.setBold(true);

  Section section;
  section.model = &model_;
  Band& header = section.columnHeader;
  // The company and the period take two rows: bold labels 60 units wide, then values from 62 to
  // the body's right edge.
  header.items << ReportItem::label(QRectF(0, 0, 60, kLineHeight), tr("Empresa:"), bold)
               << ReportItem::label(QRectF(62, 0, width - 62, kLineHeight), sEmpresaContabil_, font)
               << ReportItem::label(QRectF(0, kLineHeight, 60, kLineHeight), tr("Período:"), bold)
               << ReportItem::label(QRectF(62, kLineHeight, width - 62, kLineHeight), sPeriodoContabil_, font);
  // Titles start 4 below the two rows: 2×15+4 = 34. They sit at 36, the second rule at 34+15+4 =
  // 53, and the band ends at 34+15+6 = 55.
  const double titlesTop = 2 * kLineHeight + 4;
  header.items << ReportItem::line(QRectF(0, titlesTop, width, 1));
  const QStringList titles{tr("Empresa"), tr("Espécie"), tr("Data"), tr("Chave"), tr("Documento"), tr("Descrição")};
  // Titles pair with kColumns by index. Both hold six entries, so the titles' order must follow
  // kColumns.
  for (int i = 0; i < titles.size(); ++i) {
    const ReportColumn& column = kColumns[i];
    // The last column's width is the body width minus 388.
    const double columnWidth = column.width > 0 ? column.width : width - column.left;
    header.items << ReportItem::label(QRectF(column.left, titlesTop + 2, columnWidth, kLineHeight), titles.at(i), bold);
  }
  header.items << ReportItem::line(QRectF(0, titlesTop + kLineHeight + 4, width, 1));
  header.height = titlesTop + kLineHeight + 6;

  section.detail.height = kLineHeight;
  // Fixed-width columns print as single-line fields. The open-ended last column prints as a memo,
  // so long descriptions grow the row beyond one line.
  for (const ReportColumn& column : kColumns) {
    // Columns are found by field name in the model, so the report's order is independent of the
    // grid's.
    const int modelColumn = model_.columnOf(QLatin1String(column.field));
    if (column.width > 0) {
      section.detail.items << ReportItem::field(QRectF(column.left, 0, column.width, kLineHeight), modelColumn, font);
    } else {
      section.detail.items << ReportItem::memo(QRectF(column.left, 0, width - column.left, kLineHeight), modelColumn,
                                               font);
    }
  }
  report->sections << section;
  return report;
}

}  // namespace pcp::accounting
