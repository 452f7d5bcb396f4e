// Every template dialog opens at a size that shows its whole layout; the
// fixed-size ones are fixed there, and the preview opens maximised.

#include <gtest/gtest.h>

#include <QDialog>

#include "ReportFixture.h"
#include "framework/dialogs/DialogTemplates.h"
#include "framework/dialogs/Login.h"
#include "framework/report/Preview.h"
#include "support/WindowFits.h"

namespace pcp::framework {
namespace {

TEST(WindowSize, DialogTemplatesShowTheirWholeLayout) {
  TF_Global_Form5 global;
  global.show();
  test::expectFixedAtItsLayoutsSize(global);

  TF_Single_Form5 single;
  single.show();
  test::expectShowsItsWholeLayout(single);

  TFilter5 filter;
  filter.show();
  test::expectShowsItsWholeLayout(filter);

  TCF_Login login;
  const auto dialog = login.createDialog(nullptr);
  dialog->show();
  test::expectShowsItsWholeLayout(*dialog);
}

using PreviewSize = report::ReportFixture;

TEST_F(PreviewSize, ThePreviewOpensMaximised) {
  const auto report = twoPageReport();
  report::TF_Preview preview(*report);
  const auto dialog = preview.createDialog(nullptr);
  // A window manager maximises only a window that offers it.
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
  dialog->show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
  test::expectShowsItsWholeLayout(*dialog);
}

}  // namespace
}  // namespace pcp::framework
