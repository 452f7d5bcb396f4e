#pragma once
// One HTTP exchange with the integration service: the request exactly as the
// service expects it, sent synchronously from a local event loop, and what
// came back, or why nothing did. Decides nothing about the answer's meaning
// (TConexao does).

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "integration/WebhookWait.h"

namespace pcp::integration {

struct WebhookRequest {
  QByteArray method;  // "POST", "PUT", "DELETE"; empty: nothing is sent
  QUrl url;
  QString user;       // Basic authentication when not empty
  QString password;
  QByteArray body;
};

struct WebhookOutcome {
  enum class Kind {
    Answered,    // an HTTP answer arrived whole (any status)
    NotSent,     // the method sends nothing: an empty answer
    Refused,     // the peer refused the connection
    TimedOut,    // no traffic for the transfer timeout, or the whole exchange ran out
    Certificate, // the peer's certificate was not accepted
    Cancelled,   // the person cancelled before the body was sent
    InvalidUrl,  // not an http(s) URL: nothing was sent
    Failed,      // any other transport failure
  };
  Kind kind = Kind::Failed;
  int status = 0;          // HTTP status of an answer
  QString reasonPhrase;    // of an answer
  QByteArray body;         // of an answer
  QString message;         // of a failure: Portuguese, naming only scheme://host:port
};

// scheme://host:port of a URL: never its user, password, path or query.
QString shownHost(const QUrl& url);

WebhookOutcome exchangeWebhook(const WebhookRequest& request, const WebhookWaitFactory& waitFactory);

}  // namespace pcp::integration
