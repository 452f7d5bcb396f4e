/*
 * Places listing columns left to right at their given widths and decides whether the page must
 * turn to landscape.
 */
#include "framework/report/ListingLayout.h"

namespace pcp::framework::report {

ListingLayout layoutListing(const QList<double>& widths, double portraitWidth, double landscapeWidth) {
  ListingLayout layout;
  double pageWidth = portraitWidth;
  for (int column = 0; column < widths.size(); ++column) {
    const double width = widths[column];
    const double left =
        layout.placed.isEmpty() ? kListingFirstLeft : layout.placed.last().left + layout.placed.last().width + kListingColumnGap;
    // Example with portrait 500, landscape 700 and widths 300, 300, 300. Column 0 spans 1 to 301.
    // Column 1 starts at 311 and would end at 611, past 500, so the page turns to landscape.
    // Column 2 starts at 621, ends at 921, and is dropped.
    if (left + width > pageWidth && layout.orientation == QPageLayout::Portrait) {
      layout.orientation = QPageLayout::Landscape;
      pageWidth = landscapeWidth;
    }
    if (left + width > pageWidth) {
      layout.dropped << column;
      continue;
    }
    layout.placed << PlacedColumn{column, left, width};
  }
  return layout;
}

}  // namespace pcp::framework::report
