// A look asked by a name nobody recorded is a typo or a rename: in tests it
// fails instead of answering "shown and enabled".

#include <gtest/gtest.h>

#include "detail/ControlLooks.h"

namespace pcp::detail {
namespace {

TEST(ControlLooksTest, RecordedNamesAnswerTheirLookAndUnknownNamesFail) {
  ControlLooks looks;
  looks.setEnabled(QStringLiteral("B_Grava"), false);
  looks.setVisible(QStringLiteral("lblPrioridade"), false);
  EXPECT_FALSE(looks.isEnabled(QStringLiteral("B_Grava")));
  EXPECT_TRUE(looks.isVisible(QStringLiteral("B_Grava")));
  EXPECT_FALSE(looks.isVisible(QStringLiteral("lblPrioridade")));
  EXPECT_THROW(looks.isEnabled(QStringLiteral("B_Gravar")), ControlLooks::UnknownControl);
  EXPECT_THROW(looks.isVisible(QStringLiteral("b_grava")), ControlLooks::UnknownControl);  // names keep their case
}

}  // namespace
}  // namespace pcp::detail
