/*
 * Builds a top-level window named F_ProgramacaoOrdemProducao, with a centred label saying the
 * scheduling screen is not available. Its title and text are translated under the context
 * TF_ProgramacaoOrdemProducao. They are set again on every LanguageChange event, so a translator
 * installed while the window is open relabels it. Ownership passes to the caller through the
 * `unique_ptr`.
 */
#include "module/runtime/PlaceholderSchedulingScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace pcp::module {

namespace {

class PlaceholderSchedulingScreen : public QWidget {
 public:
  PlaceholderSchedulingScreen() : QWidget(nullptr, Qt::Window), notice_(new QLabel(this)) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));
    notice_->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(this))->addWidget(notice_);
    resize(800, 500);
    // Sets the first texts; later changes arrive through `changeEvent`.
    retranslate();
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) retranslate();
    // The base handler still runs for every event, this one included.
    QWidget::changeEvent(event);
  }

 private:
  void retranslate() {
    setWindowTitle(QCoreApplication::translate("TF_ProgramacaoOrdemProducao", "Programação de Produção"));
    notice_->setText(QCoreApplication::translate("TF_ProgramacaoOrdemProducao",
                                                 "A tela de programação ainda não está disponível."));
  }

  // A child of the window, so the window deletes it.
  QLabel* notice_;
};

}  // namespace

std::unique_ptr<QWidget> createPlaceholderSchedulingScreen() { return std::make_unique<PlaceholderSchedulingScreen>(); }

}  // namespace pcp::module
