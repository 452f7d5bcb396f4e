// The closing page's pure rules: how its lists are laid out and what the
// yield groups are credited with.

#include <gtest/gtest.h>

#include "detail/ClosingLayout.h"
#include "detail/YieldRows.h"

namespace pcp::test {
namespace {

using detail::ClosingLayout;
using detail::ClosingLayoutInputs;

TEST(ClosingLayout, TheListsShowByWhatTheyHold) {
  struct Case {
    const char* name;
    ClosingLayoutInputs in;
    ClosingLayout expected;
  } const cases[] = {
      // automatico, manual, turno -> automatico, manual, splitter, manual fills, turno column
      {"both lists", {true, true, false}, {true, true, true, false, false}},
      {"automatic only", {true, false, false}, {true, false, false, false, false}},
      {"manual only (or origin B: no automatic list)", {false, true, false}, {false, true, false, true, false}},
      {"nothing produced yet", {false, false, false}, {false, true, false, true, false}},
      {"a line with shifts", {true, true, true}, {true, true, true, false, true}},
      {"manual only with shifts", {false, true, true}, {false, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(detail::layOutClosing(c.in), c.expected);
  }
}

TEST(YieldRows, StandardAndDifferenceGroupsAsWritten) {
  struct Case {
    const char* name;
    double w;
    double pesoSaida;
    QList<detail::YieldGroup> grupos;
    QList<detail::YieldRow> expected;
  } const cases[] = {
      {"no yield group", 1000, 600, {}, {}},
      // 'R' 10 % of 1000 = 100; S = 100; 'D' = 1000 - 600 - 100.
      {"one R and one D", 1000, 600, {{"R", 10}, {"D", 0}}, {{100, 100}, {300, 0}}},
      // Two 'D' share what is left.
      {"two D", 1000, 600, {{"D", 0}, {"D", 0}}, {{200, 0}, {200, 0}}},
      // Every 'R' row carries the sum of all the standard yields, and S adds
      // each row's: 2 × 150 = 300.
      {"two R and one D", 1000, 500, {{"R", 10}, {"R", 5}, {"D", 0}}, {{100, 150}, {50, 150}, {200, 0}}},
      // An empty standard yield counts 0; rounding to 4 decimals, half up.
      {"rounded to 4 decimals", 333.33335, 0, {{"R", 10}, {"D", 0}}, {{33.3333, 33.3333}, {300.00005, 0}}},
      {"R only", 80, 90, {{"R", 25}}, {{20, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<detail::YieldRow> rows = detail::yieldRows(c.w, c.pesoSaida, c.grupos);
    ASSERT_EQ(rows.size(), c.expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
      EXPECT_NEAR(rows[i].quantidadeProduzida, c.expected[i].quantidadeProduzida, 1e-9) << i;
      EXPECT_NEAR(rows[i].quantidadeProduzidaPadrao, c.expected[i].quantidadeProduzidaPadrao, 1e-9) << i;
    }
  }
}

TEST(YieldRows, TheInputWeightCountsEachRawMaterialProductOnce) {
  struct Case {
    const char* name;
    QList<detail::ConsumedWeight> consumido;
    QList<detail::GroupMember> membros;
    double w;
  } const cases[] = {
      {"no weighing", {}, {{1, 10}}, 0},
      {"a product of the family's groups", {{1, 400}, {2, 100}}, {{1, 10}}, 400},
      {"a product in two groups counted once", {{1, 400}, {2, 100}}, {{1, 10}, {1, 11}, {2, 11}}, 500},
      {"raw material outside every group", {{3, 250}}, {{1, 10}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(detail::inputWeight(c.consumido, c.membros), c.w);
  }
}

}  // namespace
}  // namespace pcp::test
