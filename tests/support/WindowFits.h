#pragma once
// Whether a window opened at a size that shows everything its layout holds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QWidget>

namespace pcp::test {

// At least the layout's minimum size: nothing is cut off.
inline void expectShowsItsWholeLayout(QWidget& window) {
  QApplication::processEvents();
  ASSERT_NE(window.layout(), nullptr) << window.objectName().toStdString();
  const QSize least = window.layout()->totalMinimumSize().expandedTo(window.minimumSizeHint());
  EXPECT_GE(window.width(), least.width()) << window.objectName().toStdString();
  EXPECT_GE(window.height(), least.height()) << window.objectName().toStdString();
}

// A fixed-size form: fixed, at no less than the size its layout asks for.
inline void expectFixedAtItsLayoutsSize(QWidget& window) {
  expectShowsItsWholeLayout(window);
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << window.objectName().toStdString() << " is not fixed";
  const QSize wanted = window.sizeHint();
  EXPECT_GE(window.width(), wanted.width()) << window.objectName().toStdString();
  EXPECT_GE(window.height(), wanted.height()) << window.objectName().toStdString();
}

}  // namespace pcp::test
