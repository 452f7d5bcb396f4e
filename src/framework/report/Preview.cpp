/*
 * Holds the preview window's logic apart from its widgets: the zoom entries and what each means,
 * which key does what in the page-number edit, and TF_Preview's page state. The view reports the
 * page count and the current page through setPageCount and setCurrentPage. Every page command goes
 * through show, which clamps to 1..pageCount, so the view is always handed a page it can show.
 */
#include "framework/report/Preview.h"

#include <QCoreApplication>
#include <algorithm>

namespace pcp::framework::report {

namespace {
// Entries below this index are the two fit modes and normal size; the rest are percentages.
constexpr int kFixedZoomItems = 3;  // page width, whole page, normal size
}

// Built once, on first use; only the first three entries are marked for translation.
const QStringList& zoomItems() {
  // The view shows the first three in the session's language (PreviewView's texts).
  static const QStringList items{QString::fromUtf8(QT_TRANSLATE_NOOP("pcp::framework::report::PreviewView", "Largura da Página")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("pcp::framework::report::PreviewView", "Página Inteira")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("pcp::framework::report::PreviewView", "Tamanho Normal")),
                                 QStringLiteral("10%"),
                                 QStringLiteral("25%"),               QStringLiteral("50%"),
                                 QStringLiteral("75%"),               QStringLiteral("100%"),
                                 QStringLiteral("150%")};
  return items;
}

// Index 2 (normal size) and any out-of-range index give factor 1. Otherwise the trailing % is
// dropped from the entry: index 5, "50%", gives 0.5.
Zoom zoomAt(int index) {
  if (index == 0) return {Zoom::Mode::PageWidth, 1};
  if (index == 1) return {Zoom::Mode::WholePage, 1};
  if (index < kFixedZoomItems || index >= zoomItems().size()) return {Zoom::Mode::Factor, 1};
  QString percent = zoomItems().at(index);
  percent.chop(1);
  return {Zoom::Mode::Factor, percent.toDouble() / 100.0};
}

// Ctrl changes only Home and End; every unlisted key gives None and is left to the edit.
PageKeyAction pageKeyAction(int key, Qt::KeyboardModifiers modifiers) {
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return PageKeyAction::GoToTyped;
    case Qt::Key_PageUp: return PageKeyAction::ScrollPageUp;
    case Qt::Key_PageDown: return PageKeyAction::ScrollPageDown;
    case Qt::Key_Home: return control ? PageKeyAction::FirstPage : PageKeyAction::TopOfPage;
    case Qt::Key_End: return control ? PageKeyAction::LastPage : PageKeyAction::BottomOfPage;
    case Qt::Key_Up: return PageKeyAction::ScrollUp;
    case Qt::Key_Down: return PageKeyAction::ScrollDown;
    case Qt::Key_Left: return PageKeyAction::ScrollLeft;
    case Qt::Key_Right: return PageKeyAction::ScrollRight;
    default: return PageKeyAction::None;
  }
}

// Negative counts become 0. The current page is clamped to the new count, for example 7 of a new 5
// becomes 5; with no pages it stays 1.
void TF_Preview::setPageCount(int pages) {
  pageCount_ = std::max(0, pages);
  currentPage_ = std::clamp(currentPage_, 1, std::max(1, pageCount_));
}

void TF_Preview::setCurrentPage(int page) { show(page); }

// Example: show(0) gives 1, and show(12) with 10 pages gives 10.
int TF_Preview::show(int page) {
  currentPage_ = std::clamp(page, 1, std::max(1, pageCount_));
  return currentPage_;
}

// Surrounding spaces are ignored. Text that toInt rejects, empty text included, keeps the current
// page, and numbers out of range are clamped by show.
int TF_Preview::goToTyped(const QString& typed) {
  bool ok = false;
  const int page = typed.trimmed().toInt(&ok);
  return ok ? show(page) : currentPage_;
}

QString TF_Preview::statusText() const {
  return QCoreApplication::translate("TF_Preview", "Página %1 de %2").arg(currentPage_).arg(pageCount_);
}

}  // namespace pcp::framework::report
