#pragma once
// Where the columns of a listing go on the page: each column as wide as on
// screen, the first at 1, each next one 10 units right of the rightmost
// column already placed. A column that would end past a portrait page turns
// the page to landscape (once); one that still ends past the page is left out
// and the next ones are tried. A pure function, so the rule is tested on its
// own.

#include <QList>
#include <QPageLayout>

namespace pcp::framework::report {

inline constexpr double kListingFirstLeft = 1;
inline constexpr double kListingColumnGap = 10;

struct PlacedColumn {
  int column = 0;  // index in the widths given
  double left = 0;
  double width = 0;
  bool operator==(const PlacedColumn&) const = default;
};

struct ListingLayout {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QList<PlacedColumn> placed;
  QList<int> dropped;  // indexes of the columns that did not fit
};

ListingLayout layoutListing(const QList<double>& widths, double portraitWidth, double landscapeWidth);

}  // namespace pcp::framework::report
