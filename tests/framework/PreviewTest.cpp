// The preview window, offscreen, on a two-page report.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QKeyEvent>
#include <QToolButton>

#include "ReportFixture.h"
#include "framework/report/Preview.h"

namespace pcp::framework::report {
namespace {

using PreviewWindow = ReportFixture;

// sendEvent delivers the key at once, so the test can read the page number straight after the
// call.
void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
}

TEST_F(PreviewWindow, OpensOnTheFirstPageAndPagesForward) {
  const auto report = twoPageReport();
  TF_Preview preview(*report);
  const auto dialog = preview.createDialog(nullptr);
  dialog->show();
  // Lets the work queued by show() run before the viewer's page count and the page field are read.
  QApplication::processEvents();

  // The widgets are found by object name; renaming one in the dialog makes the ASSERT stop the
  // test.
  auto* viewer = dialog->findChild<QPrintPreviewWidget*>("ppViewer1");
  auto* pageEdit = dialog->findChild<QLineEdit*>("NumEdit1");
  auto* status = dialog->findChild<QLabel*>("L_Status");
  ASSERT_TRUE(viewer && pageEdit && status);
  EXPECT_EQ(dialog->windowTitle(), "Visualização");
  EXPECT_EQ(viewer->pageCount(), 2);
  EXPECT_EQ(pageEdit->text(), "1");

  // SpeedButton5 pages forward, and the page field and status label follow the viewer's page.
  dialog->findChild<QToolButton*>("SpeedButton5")->click();
  EXPECT_EQ(viewer->currentPage(), 2);
  EXPECT_EQ(pageEdit->text(), "2");
  EXPECT_EQ(status->text(), "Página 2 de 2");

  dialog->findChild<QToolButton*>("SpeedButton5")->click();
  EXPECT_EQ(viewer->currentPage(), 2) << "there is no page after the last";

  pageEdit->setFocus();
  // The page field needs focus; Ctrl+Home and Ctrl+End jump to the first and the last page.
  pressKey(pageEdit, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(viewer->currentPage(), 1);
  pressKey(pageEdit, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(viewer->currentPage(), 2);
}

TEST(PreviewRules, ZoomListAndPageKeys) {
  // Nine zoom entries: fit to width, whole page, then fixed factors starting at 1.0 and running
  // from 0.10 to 1.50.
  EXPECT_EQ(zoomItems().size(), 9);
  EXPECT_EQ(zoomAt(0).mode, Zoom::Mode::PageWidth);
  EXPECT_EQ(zoomAt(1).mode, Zoom::Mode::WholePage);
  EXPECT_DOUBLE_EQ(zoomAt(2).factor, 1.0);
  EXPECT_DOUBLE_EQ(zoomAt(3).factor, 0.10);
  EXPECT_DOUBLE_EQ(zoomAt(8).factor, 1.50);
  EXPECT_EQ(pageKeyAction(Qt::Key_End, Qt::ControlModifier), PageKeyAction::LastPage);
  // The modifier changes the action: End alone goes to the bottom of the page, Ctrl+End to the
  // last page.
  EXPECT_EQ(pageKeyAction(Qt::Key_End, Qt::NoModifier), PageKeyAction::BottomOfPage);
  EXPECT_EQ(pageKeyAction(Qt::Key_Return, Qt::NoModifier), PageKeyAction::GoToTyped);
}

}  // namespace
}  // namespace pcp::framework::report
