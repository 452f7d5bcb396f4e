/*
 * Sets a printer to A4 at the report's orientation and margins and hands the page work to
 * PageWriter. It also prints to PDF and reports a failed write as an exception. The page header
 * and footer are the fixed bands set on the report unless a subclass lays them out for the width.
 */
#include "framework/report/BandReport.h"

#include <QPageSize>
#include <QPrinter>
#include <stdexcept>

#include "framework/report/PageWriter.h"

namespace pcp::framework::report {

namespace {
constexpr double kA4ShortSideMillimetres = 210.0;
constexpr double kA4LongSideMillimetres = 297.0;
}  // namespace

double BandReport::bodyWidth(QPageLayout::Orientation orientation) {
  const double side = orientation == QPageLayout::Portrait ? kA4ShortSideMillimetres : kA4LongSideMillimetres;
  // Portrait gives 210 - 2 × 10 = 190 mm and landscape 277 mm, before conversion to report units.
  return unitsFromMillimetres(side - 2 * kPageMarginMillimetres);
}

int BandReport::print(QPrinter& printer) const {
  const QMarginsF margins(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres,
                          kPageMarginMillimetres);
  // With full page off, the layout's margins apply and drawing starts inside them.
  printer.setFullPage(false);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter));
  PageWriter writer(printer, *this);
  return writer.run();
}

int BandReport::printToPdf(const QString& path) const {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  const int pages = print(printer);
  // The error state is checked after printing, because QPrinter reports a file it could not write
  // only through this state.
  if (printer.printerState() == QPrinter::Error) throw std::runtime_error("the PDF file could not be written");
  return pages;
}

// The width is ignored: the same band set with setPageHeader or setPageFooter is returned for both
// orientations.
Band BandReport::pageHeader(double) const { return header_; }
Band BandReport::pageFooter(double) const { return footer_; }

}  // namespace pcp::framework::report
