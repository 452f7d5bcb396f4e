/*
 * Builds the shared page header and footer bands in report units, fitted to the body width the
 * page writer passes in. The header puts the logo at the left and the title right-aligned beside
 * it, with an optional rule below. The footer places the caption, the emission time and the page
 * number on one line, the last two measured from the right edge. Only the page number is computed
 * while printing; the other texts are fixed when the bands are built.
 */
#include "framework/report/Relatorio_Default5.h"

#include <QCoreApplication>

#include "db/DisplayFormat.h"

namespace pcp::framework::report {

namespace {
// Report units are 1/96 inch, so the 62-unit header is about 16.4 mm tall.
constexpr double kHeaderHeight = 62;
constexpr double kLogoWidth = 150;
constexpr double kLogoHeight = 52;
constexpr double kFooterHeight = 24;
constexpr double kFooterTextTop = 5;
constexpr double kFooterTextHeight = 16;
// The footer texts keep their distance from the right margin, so they move
// with it when a report turns to landscape.
constexpr double kEmissionFromRight = 330;
constexpr double kPageFromRight = 110;
}  // namespace

// Sizes are in points, so fonts do not depend on report units or page resolution.
QFont TF_Relatorio_Default5::titleFont() {
  QFont font;
  font.setPointSizeF(14);
  font.setBold(true);
  return font;
}

QFont TF_Relatorio_Default5::textFont() {
  QFont font;
  font.setPointSizeF(8);
  return font;
}

Band TF_Relatorio_Default5::pageHeader(double bodyWidth) const {
  Band band;
  band.height = kHeaderHeight;
  band.items << ReportItem::picture(QRectF(0, 0, kLogoWidth, kLogoHeight), logo);
  // The title fills what the logo and a 10-unit gap leave: on a 718-unit body it is 558 units
  // wide.
  band.items << ReportItem::label(QRectF(kLogoWidth + 10, 0, bodyWidth - kLogoWidth - 10, kLogoHeight), title,
                                  titleFont(), Qt::AlignRight | Qt::AlignVCenter);
  // The rule sits 4 units below the logo, inside the 62-unit band.
  if (headerLine) band.items << ReportItem::line(QRectF(0, kLogoHeight + 4, bodyWidth, 1));
  return band;
}

Band TF_Relatorio_Default5::pageFooter(double bodyWidth) const {
  Band band;
  band.height = kFooterHeight;
  const QFont font = textFont();
  if (footerLine) band.items << ReportItem::line(QRectF(0, 1, bodyWidth, 1));
  const auto at = [](double left, double width) { return QRectF(left, kFooterTextTop, width, kFooterTextHeight); };
  // The caption ends 10 units before the emission label. Example with a body of 718: emission at
  // 388, caption 378 wide, page label at 608, page number from 650 to 718.
  band.items << ReportItem::label(at(0, bodyWidth - kEmissionFromRight - 10), footerCaption, font);

  const double emission = bodyWidth - kEmissionFromRight;
  band.items << ReportItem::label(at(emission, 44), QCoreApplication::translate("TF_Relatorio_Default5", "Emissão:"), font);
  band.items << ReportItem::label(at(emission + 50, 150), db::display::formatDateTime(printedAt), font);

  const double page = bodyWidth - kPageFromRight;
  const QString pageText =
      pageCaption.isEmpty() ? QCoreApplication::translate("TF_Relatorio_Default5", "Página:") : pageCaption;
  band.items << ReportItem::label(at(page, 40), pageText, font);
  // Reads context.page at draw time, so each page shows its own number.
  band.items << ReportItem::computed(
      at(page + 42, kPageFromRight - 42), [](const PrintContext& context) { return QString::number(context.page); },
      font);
  return band;
}

}  // namespace pcp::framework::report
