// The request as the integration service sees it, and the credentials that
// must reach it and nothing else.

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlRecord>

#include "IntegrationFixture.h"

namespace pcp::test {
namespace {

// Well-formed acceptance: status "OK" with a message.
const QByteArray kAccepted = R"({"status":"OK","message":"Recebido"})";

// Letters I, U and D map to POST, PUT and DELETE, in posting order.
TEST_F(IntegrationTest, MethodPerLetterHeadersAndBodyAsThePeerSeesThem) {
  peer->script({200, "OK", kAccepted});
  // A base URL ending in "/" still gives one slash before the path.
  pointServiceAt(peer->baseUrl() + "/webhooks/");
  // Spaces around user and password are stripped before encoding, as the expected Basic value
  // shows.
  run("UPDATE ZELTA_MAT.INTEGRACAO_API SET USUARIO = ' integrador ', SENHA = ' s3nh@ '");
  for (const char* letter : {"I", "U", "D"}) post("N", letter, letter);

  // Taken after all three posts; holds every request in arrival order.
  const QList<RecordedRequest>& seen = peer->requests();
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[1].method, "PUT");
  EXPECT_EQ(seen[2].method, "DELETE");
  for (const RecordedRequest& request : seen) {
    EXPECT_EQ(request.path, "/webhooks/ordem-producao");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("content-encoding"), "UTF-8");
    EXPECT_EQ(request.headers.value("accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    // Trimmed, and on the first request.
    EXPECT_EQ(request.headers.value("authorization"), "Basic " + QByteArray("integrador:s3nh@").toBase64());
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value("documento").toString(), "OP");
    EXPECT_EQ(body.value("id_integracao").toInt(), 42);
  }
}

// The fixture's service has no user, so no Authorization header is sent at all.
TEST_F(IntegrationTest, NoAuthorizationWithoutUser) {
  peer->script({200, "OK", kAccepted});
  post();
  ASSERT_EQ(peer->requests().size(), 1);
  EXPECT_FALSE(peer->requests()[0].headers.contains("authorization"));
}

// Every Qt message of the process while a test runs.
QStringList* capturedQtMessages = nullptr;
// Appends only while capturedQtMessages points at a list. The test sets it just around the
// exchanges and clears it afterwards.
void captureQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (capturedQtMessages) capturedQtMessages->append(text);
}

// The password, its Basic encoding and even the bare user name must be absent from results, raised
// texts, every log column, the resource's last message and Qt messages.
TEST_F(IntegrationTest, CredentialsReachOnlyThePeer) {
  const QString password = "Pw-9f3k-segredo";
  const QString basic = QString::fromLatin1(("integrador:" + password).toUtf8().toBase64());
  // The stored URL also carries user and password as user info, so any URL echoed in a message is
  // covered too.
  run("UPDATE ZELTA_MAT.INTEGRACAO_API SET USUARIO = 'integrador', SENHA = :S, URL = :U",
      {{"S", password}, {"U", peer->baseUrl().replace("http://", "http://integrador:" + password + "@") + "/webhooks"}});
  // Three failure paths: server error, refused status and a non-JSON body. A fourth post then hits
  // the closed listener for a refused connection.
  peer->script({500, "Internal Server Error", ""});
  peer->script({200, "OK", R"({"status":"Erro","message":"Recusado"})"});
  peer->script({200, "OK", "sem json"});

  QStringList messages;
  capturedQtMessages = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(captureQtMessage);
  QStringList texts;
  for (int i = 0; i < 3; ++i) {
    const Posted posted = post();
    texts << posted.result << posted.raised;
  }
  // Taken before close. The expected refusal names this plain base URL, without the user info the
  // stored URL has.
  const QString refusedHost = peer->baseUrl();
  peer->close();
  const Posted refused = post();
  texts << refused.result << refused.raised;
  // Restored before any assertion, so gtest output is not captured.
  qInstallMessageHandler(previous);
  capturedQtMessages = nullptr;

  EXPECT_EQ(peer->requests().size(), 3);
  EXPECT_EQ(refused.raised, "Conexão recusada pelo serviço de integração: " + refusedHost);
  db::Query log(connection, "SELECT * FROM ZELTA_MAT.INTEGRACAO_LOG");
  log.exec();
  while (log.next()) {
    for (const QString& column : log.columnNames()) texts << log.text(column);
  }
  texts << value("SELECT ULTIMA_MENSAGEM || PONTEIRO_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 1").toString();
  texts << messages;
  // Four posts give eight texts, the log adds its columns, so at least 20 confirms the loop below
  // really checks something.
  EXPECT_GE(texts.size(), 20);
  for (const QString& text : texts) {
    EXPECT_FALSE(text.contains(password)) << text.toStdString();
    EXPECT_FALSE(text.contains(basic)) << text.toStdString();
    EXPECT_FALSE(text.contains("integrador")) << text.toStdString();
  }
}

}  // namespace
}  // namespace pcp::test
