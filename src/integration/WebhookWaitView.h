#pragma once
// The wait window of an exchange with the integration service: a modal
// "Enviando documento ao serviço de integração..." with "Cancelar", which
// works until the document has been sent.

#include <QDialog>

#include "integration/WebhookWait.h"

class QLabel;
class QPushButton;

namespace pcp::integration {

class WebhookWaitDialog : public QDialog {
  Q_OBJECT

 public:
  explicit WebhookWaitDialog(QWidget* parent = nullptr);

  QPushButton* cancelButton() const { return cancel_; }
  // Closing the window is the same as "Cancelar" (or nothing once sent).
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QLabel* text_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The Qt build's wait: the window above, over the active window.
WebhookWaitFactory dialogWebhookWait();

}  // namespace pcp::integration
