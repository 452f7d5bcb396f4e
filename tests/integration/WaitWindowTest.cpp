// The wait window, offscreen: it appears while the exchange runs, "Cancelar"
// stops an exchange that has not sent its document yet and no other, and the
// application's timers go on firing during the wait.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "IntegrationFixture.h"
#include "integration/WebhookWaitView.h"

namespace pcp::test {
namespace {

const QByteArray kAccepted = R"({"status":"OK","message":"Recebido"})";

integration::WebhookWaitDialog* shownWaitDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<integration::WebhookWaitDialog*>(widget);
    if (dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

class WaitWindowTest : public IntegrationTest {
 protected:
  // A TLS peer the client trusts, slow to start its handshake.
  void useSlowHandshakePeer(int handshakeDelayMs) {
    peer = std::make_unique<ScriptedHttpServer>(testCertificates().forLoopback, handshakeDelayMs);
    peer->script({200, "OK", kAccepted});
    pointServiceAt(peer->baseUrl() + "/webhooks");
    integration::webhookSettings().additionalCaCertificates = {testCertificates().authority};
  }

  // Runs `act` on the shown window once the exchange has waited `afterMs`.
  void whileWaiting(int afterMs, std::function<void(integration::WebhookWaitDialog&)> act) {
    QTimer::singleShot(afterMs, [act = std::move(act)] {
      integration::WebhookWaitDialog* dialog = shownWaitDialog();
      if (!dialog) {
        ADD_FAILURE() << "no wait window";
        return;
      }
      act(*dialog);
    });
  }
};

TEST_F(WaitWindowTest, CancelBeforeTheDocumentIsSentStopsAndLogs) {
  useSlowHandshakePeer(2000);
  bool enabledWhenShown = false;
  whileWaiting(300, [&](integration::WebhookWaitDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLabel*>("lbEnviando")->text(), "Enviando documento ao serviço de integração...");
    enabledWhenShown = dialog.cancelButton()->isEnabled();
    const QByteArray screenshot = qgetenv("PCP_WEBHOOK_WAIT_SCREENSHOT");
    if (!screenshot.isEmpty()) dialog.grab().save(QString::fromLocal8Bit(screenshot));
    dialog.cancelButton()->click();
  });
  const Posted posted = post("N", "I", "I", "42", integration::dialogWebhookWait());
  EXPECT_TRUE(enabledWhenShown);
  EXPECT_EQ(posted.raised, "Envio cancelado pelo usuário.");
  EXPECT_EQ(shownWaitDialog(), nullptr);
  const QList<LogRow> rows = logRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].jsonRetorno, integration::errorDocument("Envio cancelado pelo usuário."));
  EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)");
  EXPECT_TRUE(peer->requests().isEmpty());
}

TEST_F(WaitWindowTest, OnceSentTheAnswerDecides) {
  ScriptedAnswer slow{200, "OK", kAccepted};
  slow.delayMs = 700;
  peer->script(slow);
  whileWaiting(300, [](integration::WebhookWaitDialog& dialog) {
    EXPECT_FALSE(dialog.cancelButton()->isEnabled());
    dialog.reject();  // closing the window asks for the same cancel
  });
  const Posted posted = post("N", "I", "I", "42", integration::dialogWebhookWait());
  EXPECT_EQ(posted.result, "OK");
  EXPECT_EQ(peer->requests().size(), 1);
}

TEST_F(WaitWindowTest, TimersFireDuringTheWait) {
  ScriptedAnswer slow{200, "OK", kAccepted};
  slow.delayMs = 400;
  peer->script(slow);
  int ticksWhileWaiting = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (peer->requests().size() == 1) ++ticksWhileWaiting;
  });
  ticker.start(50);
  EXPECT_EQ(post().result, "OK");  // the headless wait: no window at all
  EXPECT_GT(ticksWhileWaiting, 2);
  EXPECT_EQ(shownWaitDialog(), nullptr);
}

}  // namespace
}  // namespace pcp::test
