// How RequestJson reads the service's answers and its transport failures:
// the result or the raised text, the status handed back, the log rows and
// the resource's last message.

#include <QJsonDocument>
#include <QJsonObject>

#include "IntegrationFixture.h"

namespace pcp::test {
namespace {

// Raised text expected whenever a 2xx answer lacks a top-level status with its message.
const QString kForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Korvelin ERP! Campos esperados: status e message, por favor "
    "verifique!";

// Wraps a message with integration::errorDocument. Failures carry this document in results and in
// both log text columns.
QString errorDoc(const QString& message) { return integration::errorDocument(message); }

// One exchange: the scripted answer, the return flag handed to post, the expected result or raised
// text, the status, the log rows and the resource's final last message.
struct AnswerCase {
  const char* name;
  ScriptedAnswer answer;
  // Flag handed to post. With "N" an accepted answer yields only its status ("OK"); with "S" it
  // yields the whole body.
  QString jsonRetorno;
  QString result;  // empty when it raises
  QString raised;
  int status;
  // The log rows, in order: situacao, json_retorno, mensagem_retorno, pending.
  QList<std::tuple<QString, QString, QString, int>> rows;
  // The resource's last message after the exchange, read back through ultimaMensagem().
  QString ultimaMensagem;
};

class RequestJsonAnswers : public IntegrationTest, public ::testing::WithParamInterface<AnswerCase> {};

// Also the log text expected for "mensagem" answers, since "mensagem" is accepted in place of
// "message".
const QByteArray kOk = R"({"status":"OK","message":"Recebido"})";
const QByteArray kRefusedByPeer = R"({"status":"Erro","message":"Produto não cadastrado"})";
const QByteArray kNoStatus = R"({"resultado":"gravado"})";
// Status only inside a nested object. The whole body is the result and nothing is raised.
const QByteArray kNested = R"({"retorno":{"status":"OK","message":"x"}})";
const QByteArray kNotObject = R"(["status","message"])";
// The message sits one level down, so the top-level pair is incomplete.
const QByteArray kStatusWithoutMessage = R"({"status":"Erro","detalhe":{"message":"x"}})";

// Situation logged for any answer that arrived. A 2xx answer that later fails parsing still gets
// this row first, followed by a pending one.
const QString kConcluida = "Integração Concluida";
// Situation logged for the 422 answer, whose body is returned as the result.
const QString kDesconhecido = "ERRO DESCONHECIDO";
// A raised failure is logged with 404, which the log counts as the client's.
const QString kPendenteCliente = "Integração Pendente (Cliente)";

// Non-2xx statuses never raise. 403 and 302 return the error document "code : reason" and log
// client-pending. 500 logs server-pending and ignores its " OK " body. 422 returns its body. 2xx
// answers that fail parsing raise. The status-less object logs one row, while the array and the
// status without message log two. Each parameter's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestJsonAnswers,
    ::testing::Values(
        AnswerCase{"AcceptedIsOk", {200, "OK", kOk}, "N", "OK", {}, 200, {{kConcluida, kOk, kOk, 0}}, "Integração OK"},
        AnswerCase{"WholeAnswerWhenNotN", {200, "OK", kOk}, "S", kOk, {}, 200, {{kConcluida, kOk, kOk, 0}},
                   "Integração OK"},
        AnswerCase{"MensagemReadAsMessage",
                   {200, "OK", R"({"status":"OK","mensagem":"Recebido"})"},
                   "N", "OK", {}, 200, {{kConcluida, kOk, kOk, 0}}, "Integração OK"},
        AnswerCase{"RefusedStatusIsRaisedAndLoggedTwice",
                   {200, "OK", kRefusedByPeer},
                   "N", {}, "Produto não cadastrado", 200,
                   {{kConcluida, kRefusedByPeer, kRefusedByPeer, 0},
                    {kPendenteCliente, errorDoc("Produto não cadastrado"), errorDoc("Produto não cadastrado"), 1}},
                   "Integração com pendências"},
        AnswerCase{"AnswerWithoutStatusIsOutOfPattern",
                   {200, "OK", kNoStatus},
                   "N", {}, kForaDoPadrao, 200, {{kPendenteCliente, kNoStatus, kForaDoPadrao, 1}},
                   "Integração com pendências"},
        AnswerCase{"NestedStatusGivesTheAnswer", {200, "OK", kNested}, "N", kNested, {}, 200,
                   {{kConcluida, kNested, kNested, 0}}, "Integração OK"},
        AnswerCase{"AnswerThatIsNotAnObjectIsOutOfPattern",
                   {200, "OK", kNotObject},
                   "N", {}, kForaDoPadrao, 200,
                   {{kConcluida, kNotObject, kNotObject, 0}, {kPendenteCliente, kNotObject, kForaDoPadrao, 1}},
                   "Integração com pendências"},
        AnswerCase{"StatusWithoutItsMessageIsOutOfPattern",
                   {200, "OK", kStatusWithoutMessage},
                   "N", {}, kForaDoPadrao, 200,
                   {{kConcluida, kStatusWithoutMessage, kStatusWithoutMessage, 0},
                    {kPendenteCliente, kStatusWithoutMessage, kForaDoPadrao, 1}},
                   "Integração com pendências"},
        AnswerCase{"ForbiddenWithoutBody",
                   {403, "Forbidden", ""},
                   "N", errorDoc("403 : Permissão negada"), {}, 403,
                   {{"Integração Pendente (Cliente)", errorDoc("403 : Permissão negada"),
                     errorDoc("403 : Permissão negada"), 1}},
                   "Integração com pendências"},
        AnswerCase{"ServerErrorSayingOkIsNoOk",
                   {500, "Internal Server Error", " OK "},
                   "N", errorDoc("500 : Internal Server Error"), {}, 500,
                   {{"Integração Pendente (Servidor)", errorDoc("500 : Internal Server Error"),
                     errorDoc("500 : Internal Server Error"), 1}},
                   "Integração com pendências"},
        AnswerCase{"ErrorStatusKeepsItsBody",
                   {422, "Unprocessable Entity", kRefusedByPeer},
                   "N", kRefusedByPeer, {}, 422, {{kDesconhecido, kRefusedByPeer, kRefusedByPeer, 1}},
                   "Integração com pendências"},
        AnswerCase{"RedirectIsNotFollowed",
                   {302, "Found", ""},
                   "N", errorDoc("302 : Found"), {}, 302,
                   {{"Integração Pendente (Cliente)", errorDoc("302 : Found"), errorDoc("302 : Found"), 1}},
                   "Integração com pendências"}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// Every row carries the same identifier, key, resource and sent document, because post() runs here
// with its defaults apart from the flag.
TEST_P(RequestJsonAnswers, ResultStatusAndLog) {
  const AnswerCase& c = GetParam();
  peer->script(c.answer);
  const Posted posted = post(c.jsonRetorno);
  EXPECT_EQ(posted.result, c.result);
  EXPECT_EQ(posted.raised, c.raised);
  EXPECT_EQ(posted.status, c.status);
  const QList<LogRow> rows = logRows();
  ASSERT_EQ(rows.size(), c.rows.size());
  // Rows are compared in insertion order; SCOPED_TRACE names the row index when one fails.
  for (qsizetype i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].situacao, std::get<0>(c.rows[i]));
    EXPECT_EQ(rows[i].jsonRetorno, std::get<1>(c.rows[i]));
    EXPECT_EQ(rows[i].mensagemRetorno, std::get<2>(c.rows[i]));
    EXPECT_EQ(rows[i].resolve, std::get<3>(c.rows[i]));
    EXPECT_EQ(rows[i].identificador, "INCLUSÃO");
    EXPECT_EQ(rows[i].chave, "42");
    EXPECT_EQ(rows[i].recurso, 1);
    EXPECT_EQ(rows[i].jsonEnvio, QString::fromUtf8(sampleDocument().toJson()));
  }
  EXPECT_EQ(ultimaMensagem(), c.ultimaMensagem);
  // The redirect's target is never asked for.
  EXPECT_EQ(peer->requests().size(), 1);
}

// Transport failures: nothing answered, so the result is the error document,
// logged, and the message raised.
struct TransportCase {
  // arrange changes the peer or the settings, then returns the message the exchange must raise.
  const char* name;
  std::function<QString(IntegrationTest&, std::unique_ptr<ScriptedHttpServer>&)> arrange;  // -> expected message
  int loggedStatus;
  QString situacao;
  QString ultimaMensagem;
  int requestsSeen;  // by the scripted peer, -1 when it is gone
};

// Makes the fixture's protected pointServiceAt reachable from free functions and lambdas. They
// reach it by casting the IntegrationTest they receive, which is always this class here.
class RequestJsonTransport : public IntegrationTest, public ::testing::WithParamInterface<TransportCase> {
 public:
  using IntegrationTest::pointServiceAt;
};

// Peer URL as text, embedded in the expected messages.
QString hostOf(const ScriptedHttpServer& server) { return server.url().toString(); }

// Replaces the default peer with a TLS server using the given identity. It also trusts the test
// authority, so any rejection comes from the identity itself, such as a wrong name or
// self-signing.
void useTlsPeer(IntegrationTest& test, std::unique_ptr<ScriptedHttpServer>& peer, const ServerIdentity& identity) {
  peer = std::make_unique<ScriptedHttpServer>(identity);
  peer->script({200, "OK", kOk});
  static_cast<RequestJsonTransport&>(test).pointServiceAt(peer->baseUrl() + "/webhooks");
  integration::webhookSettings().additionalCaCertificates = {testCertificates().authority};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequestJsonTransport,
    ::testing::Values(
        TransportCase{"Refused",
                      [](IntegrationTest&, std::unique_ptr<ScriptedHttpServer>& peer) {
                        const QString host = hostOf(*peer);
                        // A closed listener refuses the connection. isListening is then false, so
                        // the request count is skipped.
                        peer->close();
                        return "Conexão recusada pelo serviço de integração: " + host;
                      },
                      10061, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", 0},
        TransportCase{"NoAnswer",
                      [](IntegrationTest&, std::unique_ptr<ScriptedHttpServer>& peer) {
                        // The request arrives (requestsSeen 1) but no byte comes back, so the 300
                        // ms transfer limit ends the exchange.
                        integration::webhookSettings().transferTimeout = std::chrono::milliseconds(300);
                        ScriptedAnswer silent;
                        silent.neverAnswer = true;
                        peer->script(silent);
                        return "Tempo esgotado aguardando o serviço de integração: " + hostOf(*peer);
                      },
                      404, kPendenteCliente, "Integração com pendências", 1},
        TransportCase{"TricklePastTheWholeExchange",
                      [](IntegrationTest&, std::unique_ptr<ScriptedHttpServer>& peer) {
                        // Bytes every 40 ms keep the transfer alive, so only the 500 ms limit on
                        // the whole exchange can stop it.
                        integration::webhookSettings().exchangeTimeout = std::chrono::milliseconds(500);
                        ScriptedAnswer trickle{200, "OK", kOk};
                        trickle.trickleEveryMs = 40;
                        peer->script(trickle);
                        return "Tempo esgotado aguardando o serviço de integração: " + hostOf(*peer);
                      },
                      404, kPendenteCliente, "Integração com pendências", 1},
        TransportCase{"WrongHostName",
                      [](IntegrationTest& test, std::unique_ptr<ScriptedHttpServer>& peer) {
                        useTlsPeer(test, peer, testCertificates().forOtherName);
                        return "Certificado do serviço de integração não aceito (" + hostOf(*peer) +
                               "): The host name did not match any of the valid hosts for this certificate";
                      },
                      404, kPendenteCliente, "Integração com pendências", 0},
        TransportCase{"UntrustedCertificate",
                      [](IntegrationTest& test, std::unique_ptr<ScriptedHttpServer>& peer) {
                        useTlsPeer(test, peer, testCertificates().selfSigned);
                        return "Certificado do serviço de integração não aceito (" + hostOf(*peer) +
                               "): The certificate is self-signed, and untrusted";
                      },
                      404, kPendenteCliente, "Integração com pendências", 0},
        TransportCase{"NotAWebUrl",
                      [](IntegrationTest& test, std::unique_ptr<ScriptedHttpServer>&) {
                        // Rejected before any connection. The message shows only the scheme, and
                        // the peer sees nothing.
                        static_cast<RequestJsonTransport&>(test).pointServiceAt("file:///tmp/webhooks");
                        return QString("URL do serviço de integração inválida: file://");
                      },
                      404, kPendenteCliente, "Integração com pendências", 0}),
    [](const ::testing::TestParamInfo<TransportCase>& info) { return std::string(info.param.name); });

// Every transport failure returns an empty result and status 0. It writes one pending row whose
// two text columns both hold the raised message's error document.
TEST_P(RequestJsonTransport, RaisedLoggedAndNothingKept) {
  const TransportCase& c = GetParam();
  const QString message = c.arrange(*this, peer);
  const Posted posted = post();
  EXPECT_EQ(posted.result, QString());
  EXPECT_EQ(posted.raised, message);
  EXPECT_EQ(posted.status, 0);
  const QList<LogRow> rows = logRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].situacao, c.situacao);
  EXPECT_EQ(rows[0].jsonRetorno, errorDoc(message));
  EXPECT_EQ(rows[0].mensagemRetorno, errorDoc(message));
  EXPECT_EQ(rows[0].resolve, 1);
  EXPECT_EQ(ultimaMensagem(), c.ultimaMensagem);
  if (peer->isListening()) {
    EXPECT_EQ(peer->requests().size(), c.requestsSeen);
  }
}

// Base "/webhooks" plus the document's "/ordem-producao" forms the request path. The loopback
// certificate passes once the authority is trusted.
TEST_F(IntegrationTest, TrustedPeerOverTlsAcceptsTheDocument) {
  peer = std::make_unique<ScriptedHttpServer>(testCertificates().forLoopback);
  peer->script({200, "OK", kOk});
  pointServiceAt(peer->baseUrl() + "/webhooks");
  integration::webhookSettings().additionalCaCertificates = {testCertificates().authority};
  EXPECT_EQ(post().result, "OK");
  ASSERT_EQ(peer->requests().size(), 1);
  EXPECT_EQ(peer->requests()[0].path, "/webhooks/ordem-producao");
}

// Word "G" is logged as CONSULTA and sends no request. Its outcome is the out-of-pattern raise,
// logged as an error document.
TEST_F(IntegrationTest, ConsultationSendsNothingAndFailsAsOutOfPattern) {
  const Posted posted = post("N", "G", "G");
  EXPECT_EQ(posted.raised, kForaDoPadrao);
  EXPECT_TRUE(peer->requests().isEmpty());
  const QList<LogRow> rows = logRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].identificador, "CONSULTA");
  EXPECT_EQ(rows[0].jsonRetorno, errorDoc(kForaDoPadrao));
}

// With no URL the result is the error document, and neither a request nor a log row is made.
TEST_F(IntegrationTest, ServiceWithoutUrlSendsAndLogsNothing) {
  run("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = NULL");
  const Posted posted = post();
  EXPECT_EQ(posted.result, errorDoc("URL API não informado."));
  EXPECT_TRUE(peer->requests().isEmpty());
  EXPECT_TRUE(logRows().isEmpty());
}

// A later exchange for the same document and word supersedes the pending one,
// whatever its own outcome; the resource's last message stays as it was then.
TEST_F(IntegrationTest, NextExchangeSupersedesThePendingOne) {
  // Queued answers are served in order: the first exchange gets 500 and stays pending. The second
  // exchange uses word "D", so it gets its own row. The third, with the first's word, resolves row
  // 0 by pointing idResolve at its own id.
  peer->script({500, "Internal Server Error", ""});
  peer->script({200, "OK", kOk});
  post();
  post("N", "I", "D");  // another word: not superseded
  EXPECT_EQ(post().result, "OK");
  const QList<LogRow> rows = logRows();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].resolve, 0);
  EXPECT_EQ(rows[0].idResolve.toLongLong(), rows[2].id);
  EXPECT_EQ(rows[1].identificador, "EXCLUSÃO");
  EXPECT_EQ(rows[1].resolve, 0);  // its own 200 OK
  EXPECT_TRUE(rows[1].idResolve.isNull());
  EXPECT_EQ(rows[2].resolve, 0);
  EXPECT_EQ(ultimaMensagem(), "Integração OK");  // written by the second exchange only
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_RECURSO WHERE PONTEIRO_INTEGRACAO IS NULL").toInt(), 1);
}

}  // namespace
}  // namespace pcp::test
