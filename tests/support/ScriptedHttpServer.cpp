/*
 * Runs a small HTTP or HTTPS server on the loopback address inside the test process, driven only
 * by Qt's event loop. Each accepted socket goes through incomingConnection, which for HTTPS holds
 * back serve until the TLS handshake completes. serve buffers each connection's bytes through
 * requestComplete until a head and its Content-Length body are in, then records the request. It
 * picks the scripted answer by the request's index across all connections, so answers follow the
 * order in which requests arrive. answer writes the response at once, or one body byte per timer
 * tick, and then closes.
 */
#include "support/ScriptedHttpServer.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace pcp::test {

namespace {

// What one connection has received so far.
struct PartialRequest {
  // Bytes read but not yet consumed; once the head is parsed, it holds only body bytes.
  QByteArray buffer;
  std::optional<RecordedRequest> head;
  qsizetype bodyLength = 0;
};

// True once a whole request is in `partial` (its head parsed into it).
bool requestComplete(PartialRequest& partial) {
  // The head is parsed once per request, and later calls only wait for the body to fill the
  // buffer.
  if (!partial.head) {
    const qsizetype end = partial.buffer.indexOf("\r\n\r\n");
    if (end < 0) return false;
    const QList<QByteArray> lines = partial.buffer.left(end).split('\n');
    RecordedRequest head;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    head.method = requestLine.value(0);
    head.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines.at(i).indexOf(':');
      if (colon > 0) head.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    // A missing or unreadable Content-Length gives 0, so a request without a body is complete as
    // soon as its head is.
    partial.bodyLength = head.headers.value("content-length").toLongLong();
    // Drops the head and its blank line (the 4 bytes of CRLF CRLF), so the buffer starts at the
    // body.
    partial.buffer.remove(0, end + 4);
    partial.head = head;
  }
  return partial.buffer.size() >= partial.bodyLength;
}

}  // namespace

ScriptedHttpServer::ScriptedHttpServer(std::optional<ServerIdentity> identity, int handshakeDelayMs)
    : identity_(std::move(identity)), handshakeDelayMs_(handshakeDelayMs) {
  // Port 0 lets the system pick a free port, and url reads it back through serverPort.
  if (!listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("the scripted HTTP peer cannot listen");
}

QUrl ScriptedHttpServer::url(const QString& path) const {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                  .arg(identity_ ? QStringLiteral("https") : QStringLiteral("http"))
                  .arg(serverPort())
                  .arg(path));
}

void ScriptedHttpServer::incomingConnection(qintptr descriptor) {
  ++connections_;
  if (!identity_) {
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    serve(socket);
    return;
  }
  auto* socket = new QSslSocket(this);
  socket->setSocketDescriptor(descriptor);
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(identity_->certificate);
  tls.setPrivateKey(identity_->key);
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  socket->setSslConfiguration(tls);
  // The client's hello waits in the socket until the handshake starts; the
  // request is read only once it is decrypted.
  connect(socket, &QSslSocket::encrypted, this, [this, socket] { serve(socket); });
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  QPointer<QSslSocket> guarded(socket);
  // The handshake starts only after the delay, and only if the client is still connected; the
  // QPointer covers a socket already deleted on disconnect.
  QTimer::singleShot(handshakeDelayMs_, this, [guarded] {
    if (guarded && guarded->state() == QAbstractSocket::ConnectedState) guarded->startServerEncryption();
  });
}

void ScriptedHttpServer::serve(QTcpSocket* socket) {
  // Held by the readyRead handler, one per connection, so a request split over several reads keeps
  // its partial data.
  auto partial = std::make_shared<PartialRequest>();
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QTcpSocket::readyRead, this, [this, socket, partial] {
    partial->buffer += socket->readAll();
    if (!requestComplete(*partial)) return;
    RecordedRequest request = *partial->head;
    request.body = partial->buffer.left(partial->bodyLength);
    *partial = {};
    requests_.append(request);
    // Example: with two answers scripted, the first request gets the first answer and the second
    // and every later request get the second. With none scripted, each request gets a default 200
    // with an empty body.
    const ScriptedAnswer scripted = answers_.isEmpty() ? ScriptedAnswer{} : answers_.value(requests_.size() - 1, answers_.last());
    if (scripted.neverAnswer) return;
    QPointer<QTcpSocket> guarded(socket);
    // The socket may disconnect and be deleted during the delay, so the answer is written only if
    // it still exists.
    QTimer::singleShot(scripted.delayMs, this, [this, guarded, scripted] {
      if (guarded) answer(guarded, scripted);
    });
  });
}

void ScriptedHttpServer::answer(QTcpSocket* socket, const ScriptedAnswer& scripted) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(scripted.status) + ' ' + scripted.reason + "\r\n";
  head += "Content-Type: application/json\r\nConnection: close\r\n";
  head += "Content-Length: " + QByteArray::number(scripted.body.size()) + "\r\n\r\n";
  if (scripted.trickleEveryMs <= 0) {
    socket->write(head + scripted.body);
    socket->disconnectFromHost();
    return;
  }
  socket->write(head);
  // One byte per tick: the client always sees traffic, never the whole body.
  auto* ticker = new QTimer(socket);
  // The count of body bytes sent lives outside the handler because the timer calls that handler
  // once per tick.
  auto sent = std::make_shared<qsizetype>(0);
  connect(ticker, &QTimer::timeout, socket, [socket, ticker, sent, body = scripted.body] {
    if (*sent >= body.size()) {
      ticker->stop();
      socket->disconnectFromHost();
      return;
    }
    socket->write(body.mid((*sent)++, 1));
  });
  ticker->start(scripted.trickleEveryMs);
}

}  // namespace pcp::test
