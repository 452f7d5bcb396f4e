// The preview window on screen: the report on a QPrintPreviewWidget, page
// buttons, the page-number edit, the zoom list, the status line and the
// menu shortcuts. Page decisions are TF_Preview's; this only renders them.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/report/BandReport.h"
#include "framework/report/Preview.h"

namespace pcp::framework::report {

namespace {

// Number of single scroll steps that Page Up and Page Down move.
constexpr int kPageScrollSteps = 10;

// Holds a reference to the form that creates it, so the form must outlive the dialog.
class PreviewView : public QDialog {
  // Without moc: the texts' context is the one lupdate files them under.
  Q_DECLARE_TR_FUNCTIONS(pcp::framework::report::PreviewView)

 public:
  PreviewView(TF_Preview& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName(QStringLiteral("TF_Preview"));
    setWindowTitle(tr("Visualização"));
    // A plain dialog has no maximise button, and window managers keep such
    // a window at its own size: the preview is a window that can be maximised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);

    button(bar, QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"), [this] { reject(); });
    button(bar, QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"), [this] { printReport(); });
    button(bar, QStringLiteral("SpeedButton3"), QStringLiteral("|<"), tr("Primeira página"), [this] { go(form_.firstPage()); });
    button(bar, QStringLiteral("SpeedButton4"), QStringLiteral("<"), tr("Página anterior"), [this] { go(form_.priorPage()); });
    button(bar, QStringLiteral("SpeedButton5"), QStringLiteral(">"), tr("Próxima página"), [this] { go(form_.nextPage()); });
    button(bar, QStringLiteral("SpeedButton6"), QStringLiteral(">|"), tr("Última página"), [this] { go(form_.lastPage()); });

    bar->addWidget(new QLabel(tr("Paginação"), this));
    pageEdit_ = new QLineEdit(QStringLiteral("1"), this);
    pageEdit_->setObjectName(QStringLiteral("NumEdit1"));
    pageEdit_->setToolTip(tr("Ir para a página ..."));
    // The validator allows only 1 to 99999; goToTyped still clamps to the real page count.
    pageEdit_->setValidator(new QIntValidator(1, 99999, pageEdit_));
    pageEdit_->setMaximumWidth(60);
    // The filter lets pageKey act on Enter and the arrow and paging keys before the edit handles
    // them.
    pageEdit_->installEventFilter(this);
    // Leaving the edit also jumps to the typed page, not only pressing Enter.
    connect(pageEdit_, &QLineEdit::editingFinished, this, [this] { go(form_.goToTyped(pageEdit_->text())); });
    bar->addWidget(pageEdit_);

    bar->addWidget(new QLabel(tr("Zoom"), this));
    zoomList_ = new QComboBox(this);
    zoomList_->setObjectName(QStringLiteral("AdrockComboBox1"));
    // Entries are translated in PreviewView's context, the one zoomItems marks its texts with.
    for (const QString& item : zoomItems()) zoomList_->addItem(tr(item.toUtf8().constData()));
    connect(zoomList_, &QComboBox::activated, this, [this](int index) {
      applyZoom(index);
      // Focus goes back to the page edit, so its keys keep driving the preview.
      pageEdit_->setFocus();
    });
    bar->addWidget(zoomList_);
    bar->addStretch();

    // The preview widget paints on printer_. On each paintRequested it asks the report for a full
    // print run onto that printer.
    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName(QStringLiteral("ppViewer1"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { form_.report().print(*printer); });
    // Whenever the widget reports a change, follow copies its page count and current page into the
    // form and the edit.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this] { follow(); });
    layout->addWidget(preview_, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("L_Status"));
    layout->addWidget(status_);

    // Actions added to the dialog fire their shortcuts while focus is anywhere in the window.
    shortcut(tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printReport(); });
    shortcut(tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { pageEdit_->setFocus(); });
    shortcut(tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { zoomList_->setFocus(); });
    shortcut(tr("Sair"), QKeySequence(Qt::Key_Escape), [this] { reject(); });

    // Opens at page width, the first zoom entry.
    zoomList_->setCurrentIndex(0);
    applyZoom(0);
  }

  // The page edit reports losing the focus while the window's children are
  // torn down; by then there is no view left to follow it.
  ~PreviewView() override {
    pageEdit_->disconnect(this);
    preview_->disconnect(this);
  }

 protected:
  // exec() shows the dialog at its own size: the window opens maximised
  // whatever happened to its state before.
  void showEvent(QShowEvent* event) override {
    if (!(windowState() & Qt::WindowMaximized)) setWindowState(windowState() | Qt::WindowMaximized);
    QDialog::showEvent(event);
  }

  // Only key presses in the page edit are intercepted. A key with an action is consumed; every
  // other key, digits included, reaches the edit.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == pageEdit_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const PageKeyAction action = pageKeyAction(key->key(), key->modifiers());
      if (action != PageKeyAction::None) {
        pageKey(action);
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  // Creates a tool button owned by the dialog, whose click runs slot with the dialog as context.
  template <typename Slot>
  void button(QHBoxLayout* bar, const QString& name, const QString& text, const QString& hint, Slot slot) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    connect(b, &QToolButton::clicked, this, slot);
    bar->addWidget(b);
  }

  template <typename Slot>
  void shortcut(const QString& text, const QKeySequence& keys, Slot slot) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
  }

  // The page count and the page the viewer shows, into the form and the edit.
  void follow() {
    // The count is set before the current page, so setCurrentPage clamps against the new count.
    form_.setPageCount(preview_->pageCount());
    form_.setCurrentPage(preview_->currentPage());
    showPage();
  }

  // The form has already clamped the page; the edit and the status line are refreshed from the
  // form.
  void go(int page) {
    preview_->setCurrentPage(page);
    showPage();
  }

  void showPage() {
    pageEdit_->setText(QString::number(form_.currentPage()));
    status_->setText(form_.statusText());
  }

  void applyZoom(int index) {
    const Zoom zoom = zoomAt(index);
    switch (zoom.mode) {
      case Zoom::Mode::PageWidth: preview_->fitToWidth(); break;
      case Zoom::Mode::WholePage: preview_->fitInView(); break;
      case Zoom::Mode::Factor:
        // Custom zoom must be selected before the factor applies.
        preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview_->setZoomFactor(zoom.factor);
        break;
    }
  }

  // The scroll bars belong to the QGraphicsView inside the preview widget. If none is found, this
  // returns null and callers skip the scroll.
  QScrollBar* scrollBar(Qt::Orientation orientation) const {
    auto* view = preview_->findChild<QGraphicsView*>();
    if (!view) return nullptr;
    return orientation == Qt::Vertical ? view->verticalScrollBar() : view->horizontalScrollBar();
  }

  void scroll(Qt::Orientation orientation, int steps) {
    // Steps are in the bar's single step, and setValue clamps to the bar's range. Scrolling may
    // change the page shown, so follow reads it back.
    if (QScrollBar* bar = scrollBar(orientation)) bar->setValue(bar->value() + steps * bar->singleStep());
    follow();
  }

  // Scrolled so the bottom of the current page meets the bottom of the view.
  void showBottomOfPage() {
    // On the last page, the view goes to the very end. On any other page, it moves to the top of
    // the next page and backs up one page step, which brings the current page's bottom up to the
    // view's bottom.
    QScrollBar* bar = scrollBar(Qt::Vertical);
    if (!bar) return;
    const int page = form_.currentPage();
    if (page >= form_.pageCount()) {
      bar->setValue(bar->maximum());
    } else {
      preview_->setCurrentPage(page + 1);
      bar->setValue(bar->value() - bar->pageStep());
    }
    follow();
  }

  void pageKey(PageKeyAction action) {
    switch (action) {
      case PageKeyAction::GoToTyped: go(form_.goToTyped(pageEdit_->text())); return;
      case PageKeyAction::ScrollPageUp: scroll(Qt::Vertical, -kPageScrollSteps); return;
      case PageKeyAction::ScrollPageDown: scroll(Qt::Vertical, kPageScrollSteps); return;
      case PageKeyAction::FirstPage: go(form_.firstPage()); return;
      case PageKeyAction::LastPage: go(form_.lastPage()); return;
      // Going to the current page again brings its top into view.
      case PageKeyAction::TopOfPage: go(form_.currentPage()); return;
      case PageKeyAction::BottomOfPage: showBottomOfPage(); return;
      case PageKeyAction::ScrollUp: scroll(Qt::Vertical, -1); return;
      case PageKeyAction::ScrollDown: scroll(Qt::Vertical, 1); return;
      case PageKeyAction::ScrollLeft: scroll(Qt::Horizontal, -1); return;
      case PageKeyAction::ScrollRight: scroll(Qt::Horizontal, 1); return;
      case PageKeyAction::None: return;
    }
  }

  // Prints on its own high-resolution printer chosen in the print dialog, separate from printer_;
  // cancelling prints nothing.
  void printReport() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) form_.report().print(printer);
  }

  TF_Preview& form_;
  // The printer the preview lays pages out on; its page size and resolution shape what the preview
  // shows.
  QPrinter printer_;
  QPrintPreviewWidget* preview_ = nullptr;
  QLineEdit* pageEdit_ = nullptr;
  QComboBox* zoomList_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace

// The caller owns the dialog, which refers to this form for as long as it lives.
std::unique_ptr<QDialog> TF_Preview::createDialog(QWidget* parent) {
  return std::make_unique<PreviewView>(*this, parent);
}

}  // namespace pcp::framework::report
