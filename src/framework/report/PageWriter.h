#pragma once
// Lays a report's bands out on pages and paints them. Used by BandReport
// only; a page writer lives for one print run.

#include <QPainter>
#include <optional>

#include "framework/report/ReportBands.h"

class QPrinter;

namespace pcp::framework::report {

class BandReport;

class PageWriter {
 public:
  PageWriter(QPrinter& printer, const BandReport& report);
  // Prints every section and returns the number of pages.
  int run();

 private:
  struct RepeatedHeader {
    const Band* band;
    PrintContext context;
  };

  void printSection(const Section& section, const PrintContext& parent);
  void printRows(const Section& section, PrintContext& context);
  void printBand(const Band& band, PrintContext context);
  void startPage();
  void finishPage();
  void draw(const Band& band, const PrintContext& context, double top, double height);
  void drawItem(const ReportItem& item, const PrintContext& context, double top, double bandHeight);
  double heightOf(const Band& band, const PrintContext& context) const;
  double toDevice(double units) const { return units * scale_; }

  QPrinter& printer_;
  const BandReport& report_;
  QPainter painter_;
  double scale_ = 1;  // device pixels per report unit
  double bodyWidth_ = 0;
  double pageHeight_ = 0;
  Band header_;
  Band footer_;
  double bodyTop_ = 0;
  double bodyBottom_ = 0;
  double y_ = 0;
  double firstFreeY_ = 0;  // where the page's own bands start, below any repeated header
  int page_ = 0;
  std::optional<RepeatedHeader> repeated_;
};

}  // namespace pcp::framework::report
