// Where the columns of a listing go: the layout rule on its own.

#include <gtest/gtest.h>

#include "framework/report/ListingLayout.h"

namespace pcp::framework::report {
namespace {

// The usable widths of a portrait and a landscape page, in the same units as the column widths;
// the cases are built around them, e.g. columns of 400 and 308 end at 1 + 400 + 10 + 308 = 719,
// one past 718, so the page turns.
constexpr double kPortrait = 718;
constexpr double kLandscape = 1047;

// One table row: the column widths in, the orientation expected, each placed column as its index
// into widths, its left edge and its width, and the indices left out.
struct LayoutCase {
  const char* name;
  QList<double> widths;
  QPageLayout::Orientation orientation;
  QList<PlacedColumn> placed;
  QList<int> dropped;
};

TEST(ListingLayout, PlacesColumnsTurnsThePageOnceAndDropsWhatStillDoesNotFit) {
  const auto P = QPageLayout::Portrait;
  const auto L = QPageLayout::Landscape;
  const LayoutCase cases[] = {
      {"no columns", {}, P, {}, {}},
      {"ten units apart from the first at 1", {100, 50, 80}, P, {{0, 1, 100}, {1, 111, 50}, {2, 171, 80}}, {}},
      {"ending exactly at the edge still fits", {717}, P, {{0, 1, 717}}, {}},
      {"one past the portrait edge turns the page", {400, 308}, L, {{0, 1, 400}, {1, 411, 308}}, {}},
      {"a later column too wide even for landscape is dropped, narrower ones after it still placed",
       {500, 500, 600, 20},
       L,
       {{0, 1, 500}, {1, 511, 500}, {3, 1021, 20}},
       {2}},
      {"a first column wider than landscape turns the page and leaves the next one at 1", {2000, 100}, L, {{1, 1, 100}}, {0}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both page widths go in together, so the layout can try portrait and turn to landscape only
    // once.
    const ListingLayout layout = layoutListing(c.widths, kPortrait, kLandscape);
    EXPECT_EQ(layout.orientation, c.orientation);
    EXPECT_EQ(layout.placed, c.placed);
    EXPECT_EQ(layout.dropped, c.dropped);
  }
}

}  // namespace
}  // namespace pcp::framework::report
