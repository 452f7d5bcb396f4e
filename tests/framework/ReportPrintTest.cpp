// Reports printed to PDF and read back as text: the page frame, the bands,
// and the column listing of a grid.

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

#include "ReportFixture.h"
#include "framework/report/Listagem5.h"

namespace pcp::framework::report {
namespace {

using ReportPrint = ReportFixture;

bool containsWords(const QString& text, const QString& pattern) {
  // Patterns are regular expressions, so \s+ matches the varying spaces that -layout leaves
  // between columns.
  return text.contains(QRegularExpression(pattern));
}

TEST_F(ReportPrint, ATwoPageReportCarriesFrameGroupsSubreportMemoAndSummary) {
  const auto report = twoPageReport();
  const QString path = pdfPath("relatorio.pdf");
  // printToPdf returns the number of pages printed.
  EXPECT_EQ(report->printToPdf(path), 2);

  // Each page ends in a form feed; SkipEmptyParts drops the empty piece after the last one.
  const QStringList pages = pdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  // The timestamp is escaped so its slashes and colons match literally.
  const QString emission = QStringLiteral("Emissão:\\s*") +
                           QRegularExpression::escape(report->printedAt.toString("dd/MM/yyyy hh:mm:ss"));
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const QString& text = pages[page - 1];
    EXPECT_TRUE(text.contains("Programação Produção"));
    EXPECT_TRUE(containsWords(text, emission)) << text.toStdString();
    // \b keeps "Página: 1" from matching the start of "Página: 12".
    EXPECT_TRUE(containsWords(text, QStringLiteral("Página:\\s+%1\\b").arg(page)));
    EXPECT_TRUE(text.contains("Produto")) << "the column header repeats on every page";
  }
  const QString all = pages.join(QString());
  EXPECT_TRUE(all.contains("Grupo: Desossa"));
  EXPECT_TRUE(all.contains("Grupo: Miúdos"));
  // Two groups, so the note section prints twice.
  EXPECT_EQ(all.count("Nota de conferência"), 2) << "the sub-report prints once per group";
  EXPECT_TRUE(containsWords(all, "Produto 001\\s+1\\.000,50"));
  EXPECT_TRUE(all.contains("Produto 080"));
  EXPECT_TRUE(pages[1].contains("Total de itens: 80"));
  // The memo wraps instead of being cut at its first line.
  EXPECT_TRUE(all.contains("expedição"));
}

TEST_F(ReportPrint, AGridListingPrintsItsVisibleColumnsWithTheirTitles) {
  // The hidden column must not appear in the listing; the widened one only changes its width.
  QTableView grid;
  grid.setModel(itemModel.get());
  grid.horizontalHeader()->resizeSection(itemModel->columnOf("PRODUTO"), 160);
  grid.setColumnHidden(itemModel->columnOf("OBSERVACAO"), true);

  TF_Listagem5 listing;
  listing.CriaRelatorio(grid);
  frame(listing, QStringLiteral("Listagem Itens"));
  const QString path = pdfPath("listagem.pdf");
  EXPECT_EQ(listing.printToPdf(path), 2);

  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains("Listagem Itens"));
  EXPECT_TRUE(containsWords(text, "Código\\s+Grupo\\s+Produto\\s+Quantidade"));
  EXPECT_FALSE(text.contains("Observação"));
  EXPECT_TRUE(containsWords(text, "1\\s+Desossa\\s+Produto 001\\s+1\\.000,50"));
  // 80 × 1000.5 = 80040, printed as 80.040,00.
  EXPECT_TRUE(containsWords(text, "80\\s+Miúdos\\s+Produto 080\\s+80\\.040,00"));
  EXPECT_TRUE(text.contains("Emissão:"));
  EXPECT_TRUE(containsWords(text, "Página:\\s+2"));
}

TEST_F(ReportPrint, ColumnsTooWideForLandscapeAreLeftOutAndTheListingSaysSo) {
  TF_Listagem5 listing;
  // Produto followed by Observação is too wide even for landscape, so the page turns, Observação
  // is left out and the narrower Quantidade after it is still placed.
  const QList<ListingColumn> columns{{itemModel->columnOf("PRODUTO"), "Produto", 600, false},
                                     {itemModel->columnOf("OBSERVACAO"), "Observação", 900, false},
                                     {itemModel->columnOf("QUANTIDADE"), "Quantidade", 120, true}};
  listing.CriaRelatorio(itemModel.get(), columns);
  EXPECT_EQ(listing.orientation, QPageLayout::Landscape);
  EXPECT_EQ(listing.droppedTitles(), QStringList{"Observação"});

  frame(listing, QStringLiteral("Listagem Larga"));
  const QString path = pdfPath("larga.pdf");
  listing.printToPdf(path);
  const QString text = pdfText(path);
  // The titles of dropped columns are printed on the listing.
  EXPECT_TRUE(text.contains("Colunas que não couberam na página: Observação"));
  EXPECT_TRUE(containsWords(text, "Produto 001\\s+1\\.000,50"));
}

TEST_F(ReportPrint, AListingWithoutDataPrintsOnlyItsPageFrame) {
  TF_Listagem5 listing;
  // A null model with no columns still prints one page with its frame.
  listing.CriaRelatorio(static_cast<const QAbstractItemModel*>(nullptr), {});
  frame(listing, QStringLiteral("Listagem Vazia"));
  const QString path = pdfPath("vazia.pdf");
  EXPECT_EQ(listing.printToPdf(path), 1);
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains("Listagem Vazia"));
  EXPECT_TRUE(containsWords(text, "Página:\\s+1"));
}

}  // namespace
}  // namespace pcp::framework::report
