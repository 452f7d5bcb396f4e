/*
 * Performs one synchronous HTTP exchange with the integration service and classifies what came
 * back. Non-web URLs and empty methods are answered before any network object exists. Otherwise
 * the request is sent and a local QEventLoop spins until the reply finishes. Two single-shot
 * timers run meanwhile: a deadline that aborts the reply, and a delayed one that creates the wait
 * and may let user input through. Signal handlers record events in ExchangeFlags, which
 * outcomeOfReply reads once the reply has finished.
 */
#include "integration/WebhookExchange.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <memory>

#include "integration/WebhookSettings.h"

namespace pcp::integration {

namespace {

// Accept and User-Agent as the service has always received them.
const QByteArray kWebhookAccept = QByteArrayLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
const QByteArray kWebhookUserAgent = QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)");

bool isWebUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QNetworkRequest webhookNetworkRequest(const WebhookRequest& request) {
  const WebhookSettings& settings = webhookSettings();
  QNetworkRequest networkRequest(request.url);
  networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // A redirect is an answer like any other (status 3xx), never followed.
  networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // Taken from the process-wide settings, 10000 ms by default.
  networkRequest.setTransferTimeout(int(settings.transferTimeout.count()));
  networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  networkRequest.setRawHeader(QByteArrayLiteral("Content-Encoding"), QByteArrayLiteral("UTF-8"));
  networkRequest.setRawHeader(QByteArrayLiteral("Accept"), kWebhookAccept);
  networkRequest.setRawHeader(QByteArrayLiteral("User-Agent"), kWebhookUserAgent);
  if (!request.user.isEmpty()) {
    // On the first request: Qt's own authentication would wait for a 401.
    const QByteArray credentials = (request.user + u':' + request.password).toUtf8().toBase64();
    networkRequest.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Basic ") + credentials);
  }
  // Peer verification is always requested. The settings' extra authorities are added to the
  // default ones, not in place of them.
  if (request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!settings.additionalCaCertificates.isEmpty()) tls.addCaCertificates(settings.additionalCaCertificates);
    networkRequest.setSslConfiguration(tls);
  }
  return networkRequest;
}

QNetworkReply* sendWebhook(QNetworkAccessManager& manager, const WebhookRequest& request) {
  const QNetworkRequest networkRequest = webhookNetworkRequest(request);
  // POST and PUT use their dedicated calls. DELETE or any other method goes through
  // sendCustomRequest with the same body.
  if (request.method == "POST") return manager.post(networkRequest, request.body);
  if (request.method == "PUT") return manager.put(networkRequest, request.body);
  return manager.sendCustomRequest(networkRequest, request.method, request.body);
}

// Written by signal and timer handlers while the loop runs, and read only after the reply has
// finished.
struct ExchangeFlags {
  bool timedOut = false;
  bool cancelled = false;
  bool bodySent = false;
  QStringList certificateErrors;
};

// The order of checks matters. A cancel also aborts the reply, which Qt reports as
// OperationCanceledError, so cancelled must be tested before the timeout branch.
WebhookOutcome outcomeOfReply(QNetworkReply& reply, const ExchangeFlags& flags, const QString& host) {
  WebhookOutcome outcome;
  const QNetworkReply::NetworkError error = reply.error();
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (flags.cancelled) {
    outcome.kind = WebhookOutcome::Kind::Cancelled;
    outcome.message = QStringLiteral("Envio cancelado pelo usuário.");
  } else if (flags.timedOut || error == QNetworkReply::OperationCanceledError ||
             error == QNetworkReply::TimeoutError) {
    // Qt words its own transfer timeout as "Operation canceled": nothing
    // else here aborts a reply.
    outcome.kind = WebhookOutcome::Kind::TimedOut;
    outcome.message = QStringLiteral("Tempo esgotado aguardando o serviço de integração: %1").arg(host);
  } else if (!flags.certificateErrors.isEmpty() || error == QNetworkReply::SslHandshakeFailedError) {
    outcome.kind = WebhookOutcome::Kind::Certificate;
    outcome.message = QStringLiteral("Certificado do serviço de integração não aceito (%1): ").arg(host) +
                      flags.certificateErrors.join(QStringLiteral("; "));
  } else if (status > 0 && (error == QNetworkReply::NoError || status >= 300)) {
    outcome.kind = WebhookOutcome::Kind::Answered;
    outcome.status = status;
    outcome.reasonPhrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    outcome.body = reply.readAll();
  } else if (error == QNetworkReply::ConnectionRefusedError) {
    outcome.kind = WebhookOutcome::Kind::Refused;
    outcome.message = QStringLiteral("Conexão recusada pelo serviço de integração: %1").arg(host);
  } else {
    // Qt's own text may carry the whole URL: only the host is named.
    outcome.kind = WebhookOutcome::Kind::Failed;
    outcome.message = QStringLiteral("Falha ao comunicar com o serviço de integração (%1)").arg(host);
  }
  return outcome;
}

class NoWindowWait : public WebhookWait {
 public:
  // Returning false keeps the exchange loop excluding user input for its whole run.
  bool appear(std::function<void()>) override { return false; }
  void bodySent() override {}
};

}  // namespace

std::unique_ptr<WebhookWait> noWindowWait() { return std::make_unique<NoWindowWait>(); }

// A function-local static: one instance shared by every exchange, created on first use.
WebhookSettings& webhookSettings() {
  static WebhookSettings settings;
  return settings;
}

QString shownHost(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
  QString text = scheme + QStringLiteral("://") + url.host();
  const int port = url.port(defaultPort);
  if (port >= 0) text += u':' + QString::number(port);
  return text;
}

WebhookOutcome exchangeWebhook(const WebhookRequest& request, const WebhookWaitFactory& waitFactory) {
  const QString host = shownHost(request.url);
  if (!isWebUrl(request.url)) {
    // Never handed to Qt: its file and other backends would read or write locally.
    WebhookOutcome outcome;
    outcome.kind = WebhookOutcome::Kind::InvalidUrl;
    outcome.message = QStringLiteral("URL do serviço de integração inválida: %1").arg(host);
    return outcome;
  }
  if (request.method.isEmpty()) {
    WebhookOutcome outcome;
    outcome.kind = WebhookOutcome::Kind::NotSent;
    return outcome;
  }

  QNetworkAccessManager manager;
  // Declared after the manager, so the reply is destroyed before it.
  std::unique_ptr<QNetworkReply> reply(sendWebhook(manager, request));
  ExchangeFlags flags;
  std::unique_ptr<WebhookWait> wait;
  QEventLoop loop;
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&loop] { loop.exit(0); });
  QObject::connect(reply.get(), &QNetworkReply::sslErrors, &loop, [&flags](const QList<QSslError>& errors) {
    for (const QSslError& error : errors) flags.certificateErrors << error.errorString();
  });
  // Both requestSent and uploadProgress may report the same send; the flag makes the second call a
  // no-op. If no wait exists yet, the appearing timer replays the event when it creates one.
  const auto markBodySent = [&flags, &wait] {
    if (flags.bodySent) return;
    flags.bodySent = true;
    if (wait) wait->bodySent();
  };
  QObject::connect(reply.get(), &QNetworkReply::requestSent, &loop, markBodySent);
  QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &loop, [markBodySent](qint64 sent, qint64 total) {
    // A zero or unknown total never counts here; requestSent covers those bodies.
    if (total > 0 && sent >= total) markBodySent();
  });

  QTimer deadline;
  deadline.setSingleShot(true);
  // The flag is set before abort() so that classification reports a timeout rather than a generic
  // cancel.
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&flags, &reply] {
    flags.timedOut = true;
    reply->abort();
  });
  deadline.start(webhookSettings().exchangeTimeout);

  bool letInputThrough = false;
  QTimer appearing;
  appearing.setSingleShot(true);
  // This runs only after waitWindowDelay, 500 ms by default. A faster exchange finishes first, the
  // timer is stopped below, and no wait is ever created.
  QObject::connect(&appearing, &QTimer::timeout, &loop, [&] {
    wait = waitFactory ? waitFactory() : noWindowWait();
    if (flags.bodySent) wait->bodySent();
    // Ignored once the body is sent or the reply has ended, so a late click cannot abort a
    // delivered document.
    const auto cancel = [&flags, &reply] {
      if (flags.bodySent || reply->isFinished()) return;
      flags.cancelled = true;
      reply->abort();
    };
    if (wait->appear(cancel)) {
      letInputThrough = true;
      loop.exit(1);  // on again, now letting input reach the modal window
    }
  });
  appearing.start(webhookSettings().waitWindowDelay);

  // exec returns early when exit(1) switches modes. The loop is re-entered with the new filter
  // until the reply really finishes.
  while (!reply->isFinished()) {
    loop.exec(letInputThrough ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  deadline.stop();
  appearing.stop();
  // Classified while the reply is still alive; only then is the wait, and any window with it,
  // destroyed.
  WebhookOutcome outcome = outcomeOfReply(*reply, flags, host);
  wait.reset();
  return outcome;
}

}  // namespace pcp::integration
