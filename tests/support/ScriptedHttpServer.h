#pragma once
// A real HTTP(S) peer for the tests, in this process: listens on 127.0.0.1,
// port 0, and answers each request as scripted (status, body, a delay, a
// trickle, never), recording what it received. It serves from the event loop
// the client waits in, so a client that blocks without spinning its loop
// fails against it.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <optional>

#include "support/TestCertificates.h"

namespace pcp::test {

struct ScriptedAnswer {
  int status = 200;
  QByteArray reason = "OK";
  QByteArray body;
  int delayMs = 0;          // before the answer starts
  int trickleEveryMs = 0;   // the body one byte at a time, this far apart
  bool neverAnswer = false; // read the request and keep silent
};

struct RecordedRequest {
  QByteArray method;
  QByteArray path;
  QMap<QByteArray, QByteArray> headers;  // names in lower case
  QByteArray body;
};

class ScriptedHttpServer : public QTcpServer {
 public:
  // Without an identity: plain HTTP; with one: HTTPS presenting it, the
  // handshake started after handshakeDelayMs.
  explicit ScriptedHttpServer(std::optional<ServerIdentity> identity = std::nullopt, int handshakeDelayMs = 0);

  // Answers in order; the last one answers every request after it.
  void script(ScriptedAnswer answer) { answers_.append(std::move(answer)); }
  // http(s)://127.0.0.1:<port> plus the path.
  QUrl url(const QString& path = {}) const;
  QString baseUrl() const { return url().toString(); }

  const QList<RecordedRequest>& requests() const { return requests_; }
  int connectionsSeen() const { return connections_; }

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  void serve(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const ScriptedAnswer& scripted);

  std::optional<ServerIdentity> identity_;
  int handshakeDelayMs_ = 0;
  QList<ScriptedAnswer> answers_;
  QList<RecordedRequest> requests_;
  int connections_ = 0;
};

}  // namespace pcp::test
