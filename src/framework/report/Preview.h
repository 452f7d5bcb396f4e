#pragma once
// The preview window of a screen's report (TF_Preview), headless: which page
// is shown, what the zoom list offers and what each key of the page-number
// edit does. Its view renders the report on a QPrintPreviewWidget.
//
//   TF_Preview preview(report);
//   preview.Execute(interaction);   // modal; prints from its "Imprime" button

#include <QString>
#include <QStringList>
#include <memory>

#include "module/Interaction.h"

namespace pcp::framework::report {

class BandReport;

struct Zoom {
  enum class Mode { PageWidth, WholePage, Factor };
  Mode mode = Mode::PageWidth;
  double factor = 1;  // for Mode::Factor: 1 is 100 %
};

// "Largura da Página", "Página Inteira", "Tamanho Normal", "10%" ... "150%".
const QStringList& zoomItems();
Zoom zoomAt(int index);

// What a key does in the page-number edit.
enum class PageKeyAction {
  None,
  GoToTyped,     // Enter
  ScrollPageUp,  // Page Up: 10 steps up, into the previous page at the top
  ScrollPageDown,
  FirstPage,     // Ctrl+Home
  LastPage,      // Ctrl+End
  TopOfPage,     // Home
  BottomOfPage,  // End
  ScrollUp,      // arrow keys: one step
  ScrollDown,
  ScrollLeft,
  ScrollRight,
};
PageKeyAction pageKeyAction(int key, Qt::KeyboardModifiers modifiers);

class TF_Preview : public ui::ModalForm {
 public:
  explicit TF_Preview(const BandReport& report) : report_(report) {}

  QString formName() const override { return QStringLiteral("TF_Preview"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // PreviewView.cpp

  // Shows the report modally.
  void Execute(ui::Interaction& interaction) { interaction.runModal(*this); }
  const BandReport& report() const { return report_; }

  // ---- Pages ----------------------------------------------------------------
  // The view tells the form how many pages the report has and which one it
  // scrolled to; the page commands answer the page to show.
  void setPageCount(int pages);
  void setCurrentPage(int page);
  int pageCount() const { return pageCount_; }
  int currentPage() const { return currentPage_; }
  int firstPage() { return show(1); }
  int priorPage() { return show(currentPage_ - 1); }
  int nextPage() { return show(currentPage_ + 1); }
  int lastPage() { return show(pageCount_); }
  // The page typed in the page-number edit; text that is not a number stays
  // on the current page.
  int goToTyped(const QString& typed);
  QString statusText() const;  // L_Status

 private:
  int show(int page);

  const BandReport& report_;
  int pageCount_ = 0;
  int currentPage_ = 1;
};

}  // namespace pcp::framework::report
