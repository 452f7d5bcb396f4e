#pragma once
// A band report: a page header and footer printed on every page, and
// sections of bands printed one after another, breaking pages where a band no
// longer fits. Prints on A4 with 10 mm margins, to a printer, a preview or a
// PDF file.

#include <QList>
#include <QPageLayout>
#include <QString>

#include "framework/report/ReportBands.h"

class QPrinter;

namespace pcp::framework::report {

inline constexpr double kPageMarginMillimetres = 10.0;

class BandReport {
 public:
  virtual ~BandReport() = default;

  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QList<Section> sections;

  // Width between the margins, in report units, for an orientation.
  static double bodyWidth(QPageLayout::Orientation orientation);
  double bodyWidth() const { return bodyWidth(orientation); }

  // Sets the printer to A4 in the report's orientation with its margins and
  // prints every page. Returns the number of pages printed.
  int print(QPrinter& printer) const;
  // Prints to a PDF file. Throws std::runtime_error when the file cannot be
  // written.
  int printToPdf(const QString& path) const;

  // The bands at the top and bottom of every page, laid out for the body
  // width of the orientation printed.
  virtual Band pageHeader(double bodyWidth) const;
  virtual Band pageFooter(double bodyWidth) const;

  void setPageHeader(const Band& band) { header_ = band; }
  void setPageFooter(const Band& band) { footer_ = band; }

 private:
  Band header_;
  Band footer_;
};

}  // namespace pcp::framework::report
