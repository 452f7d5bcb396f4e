/*
 * Provides a modal wait dialog with a single Cancel button, and the WebhookWait that shows it.
 * DialogWait creates the dialog only when asked to appear, parents it to the active window, and
 * routes rejected to the exchange's cancel. It disables the button once the body is sent, whether
 * that happens before or after the dialog appears. dialogWebhookWait returns the factory that
 * builds one wait per exchange.
 */
#include "integration/WebhookWaitView.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace pcp::integration {

WebhookWaitDialog::WebhookWaitDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WebhookWaitDialog"));
  // Application-wide modality confines the input the exchange loop lets through to this window.
  setWindowModality(Qt::ApplicationModal);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("lbEnviando"));
  cancel_ = new QPushButton(this);
  cancel_->setObjectName(QStringLiteral("btnCancelar"));
  layout->addWidget(text_);
  layout->addWidget(cancel_, 0, Qt::AlignHCenter);
  connect(cancel_, &QPushButton::clicked, this, &WebhookWaitDialog::reject);
  retranslate();
}

void WebhookWaitDialog::retranslate() {
  setWindowTitle(tr("Integração"));
  text_->setText(tr("Enviando documento ao serviço de integração..."));
  cancel_->setText(tr("Cancelar"));
}

void WebhookWaitDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}

// Both the button and the Escape key arrive here. The dialog never closes itself, and with the
// button disabled nothing is emitted.
void WebhookWaitDialog::reject() {
  // The exchange decides when the wait ends; the window only passes the cancel on.
  if (cancel_->isEnabled()) Q_EMIT rejected();
}

namespace {

class DialogWait : public WebhookWait {
 public:
  // The QPointer becomes null if the parent already deleted the dialog, and deleting null does
  // nothing.
  ~DialogWait() override { delete dialog_; }

  bool appear(std::function<void()> cancel) override {
    dialog_ = new WebhookWaitDialog(QApplication::activeWindow());
    QObject::connect(dialog_, &QDialog::rejected, dialog_, [cancel] { cancel(); });
    // The body may already be gone when the window appears; the button then starts disabled.
    if (sent_) dialog_->cancelButton()->setEnabled(false);
    dialog_->show();
    return true;
  }

  void bodySent() override {
    sent_ = true;
    if (dialog_) dialog_->cancelButton()->setEnabled(false);
  }

 private:
  QPointer<WebhookWaitDialog> dialog_;
  bool sent_ = false;
};

}  // namespace

WebhookWaitFactory dialogWebhookWait() {
  return [] { return std::make_unique<DialogWait>(); };
}

}  // namespace pcp::integration
