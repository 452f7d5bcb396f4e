/*
 * Sends a document to the integration service and turns the answer into the text its callers get.
 * RequestJson reads the service's URL and credentials, sends the body with the HTTP method given
 * by the operation letter and logs each outcome through logExchange. It then either returns a
 * result or throws ServiceError. errorDocument builds the error JSON that serves both as a result
 * and as a logged answer.
 */
#include "integration/TConexao.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <optional>

#include "db/Query.h"
#include "integration/ExchangeLog.h"
#include "integration/WebhookExchange.h"
#include "services/ProtheusIntegration.h"
#include "services/ServiceError.h"

namespace pcp::integration {

namespace {

const QString kNonConformingAnswer = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Korvelin ERP! Campos esperados: status e message, por favor "
    "verifique!");

struct ServiceConfig {
  QString url;  // without a trailing "/"
  QString user;
  QString password;
};

// TDadosAPI: the service by its exact name (any case); nothing without a URL.
std::optional<ServiceConfig> serviceConfig(const db::Connection& connection, const QString& nomeApi) {
  db::Query query(connection, QStringLiteral("SELECT URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA"
                                             " FROM ZELTA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = :NOME_API"));
  query.bind(QStringLiteral("NOME_API"), nomeApi.toUpper());
  query.exec();
  if (!query.next() || query.isNull(QStringLiteral("URL"))) return std::nullopt;
  // Every trailing slash is chopped below, so a URL ending in "api//" becomes "api", and the
  // request URL then has exactly one slash before the path.
  ServiceConfig config{query.text(QStringLiteral("URL")), query.text(QStringLiteral("USUARIO")),
                       query.text(QStringLiteral("SENHA"))};
  while (config.url.endsWith(u'/')) config.url.chop(1);
  return config;
}

// Only the first letter matters, in any case: "insert" gives POST, while an empty operation or an
// unlisted letter gives an empty method.
QByteArray httpMethodOf(const QString& operacao) {
  const QChar letter = operacao.isEmpty() ? QChar() : operacao.at(0).toUpper();
  if (letter == u'I') return QByteArrayLiteral("POST");
  if (letter == u'U') return QByteArrayLiteral("PUT");
  if (letter == u'D') return QByteArrayLiteral("DELETE");
  return {};  // "G" and the rest send nothing
}

// A failure after which the exchange is logged once more with 404 and raised.
struct RaisedFailure {
  QString message;
  QString rememberedAnswer;  // empty when no answer text is kept
};

// The result of an HTTP error status: the answer as it came, or, when it
// says nothing, an error document naming the status.
QString httpErrorResult(const WebhookOutcome& outcome) {
  const QString body = QString::fromUtf8(outcome.body);
  const QString trimmed = body.trimmed();
  // A body that is only whitespace or "OK" counts as saying nothing. For example, 403 with an
  // empty body gives an error document whose message is "403 : Permissão negada", while 500 with
  // the body "OK" uses the reason phrase instead.
  if (!trimmed.isEmpty() && trimmed != QLatin1String("OK")) return body;
  const QString phrase = outcome.status == 403 ? QStringLiteral("Permissão negada") : outcome.reasonPhrase;
  return errorDocument(QStringLiteral("%1 : %2").arg(outcome.status).arg(phrase));
}

}  // namespace

// Members are written in this order, and errorCode is always the text "404", whatever status
// caused the error.
QString errorDocument(const QString& message) {
  return QString::fromUtf8(OrderedJson::object()
                               .add(QStringLiteral("errorCode"), OrderedJson::string(QStringLiteral("404")))
                               .add(QStringLiteral("status"), OrderedJson::string(QStringLiteral("Erro")))
                               .add(QStringLiteral("message"), OrderedJson::string(message))
                               .toJson());
}

TConexao::TConexao(db::Connection Data_Base, WebhookWaitFactory waitFactory)
    : connection_(std::move(Data_Base)), waitFactory_(std::move(waitFactory)) {}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) const {
  return services::IntegracaoRecursoAtivo(connection_, ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) const {
  return services::CaminhoRecursoAtivo(connection_, ANomeApi, ANomeRecurso).value_or(ANomeRecurso);
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
  const QChar letter = AOperacao.isEmpty() ? QChar() : AOperacao.at(0).toUpper();
  if (letter == u'D') return QStringLiteral("delete");
  if (letter == u'I') return QStringLiteral("insert");
  return QStringLiteral("update");
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const OrderedJson& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
  const QByteArray body = AJson.toJson();
  const std::optional<ServiceConfig> service = serviceConfig(connection_, ANomeApi);
  // Without a configured URL, nothing is sent or logged, and the error is returned as the result
  // instead of thrown.
  if (!service) return errorDocument(QStringLiteral("URL API não informado."));

  ExchangeRecord record{ANomeApi, AServico, AMetodoLog, Aid_integracao, 0, body, {}, {}};
  // Every log call reuses the same record with only status, answer and message changed, so the
  // body, path and key are logged the same way each time.
  const auto logAs = [&](int status, const QString& jsonRetorno, const QString& mensagem) {
    record.status = status;
    record.jsonRetorno = jsonRetorno;
    record.mensagem = mensagem;
    logExchange(connection_, record);
  };

  WebhookRequest request{httpMethodOf(AOperacao), QUrl(service->url + u'/' + AServico), service->user,
                         service->password, body};
  const WebhookOutcome outcome = exchangeWebhook(request, waitFactory_);
  AStatusCode = outcome.status;

  // NotSent counts as answered here, so it goes through the status checks below like a real reply.
  const bool answered =
      outcome.kind == WebhookOutcome::Kind::Answered || outcome.kind == WebhookOutcome::Kind::NotSent;
  RaisedFailure failure;
  if (!answered) {
    failure.message = outcome.message;
    // A refused connection is logged as 10061, which classifyStatus reports as refused; any other
    // transport failure is logged as 404.
    const int status = outcome.kind == WebhookOutcome::Kind::Refused ? 10061 : 404;
    const QString result = errorDocument(failure.message);
    logAs(status, result, {});
    throw services::ServiceError(failure.message);
  }
  // HTTP error statuses are logged with their own status and returned to the caller, not thrown.
  if (outcome.status >= 300) {
    const QString result = httpErrorResult(outcome);
    logAs(outcome.status, result, {});
    return result;
  }

  QString answer = QString::fromUtf8(outcome.body);
  const qsizetype mensagem = answer.indexOf(QLatin1String("\"mensagem\""));
  // Only the first "mensagem" key is renamed. Its text, quotes included, is exactly 10 characters
  // long, so the replacement covers just that key.
  if (mensagem >= 0) answer.replace(mensagem, 10, QStringLiteral("\"message\""));

  // A plain text search: "status" and "message" appearing anywhere in the answer pass this test,
  // even inside values.
  if (!answer.contains(QLatin1String("status")) || !answer.contains(QLatin1String("message"))) {
    failure = {kNonConformingAnswer, answer};
  } else {
    logAs(outcome.status, answer, {});
    // With any AJsonRetorno other than "N", the answer is returned as it is. With "N", the answer
    // is parsed and reduced to "OK" or raised as an error.
    if (AJsonRetorno != QLatin1String("N")) return answer;
    const QJsonDocument parsed = QJsonDocument::fromJson(answer.toUtf8());
    if (!parsed.isObject()) {
      failure = {kNonConformingAnswer, answer};
    } else {
      const QJsonObject object = parsed.object();
      if (!object.contains(QLatin1String("status"))) return answer;
      if (object.value(QLatin1String("status")).toString() == QLatin1String("OK")) return QStringLiteral("OK");
      const QString message = object.value(QLatin1String("message")).toString();
      failure = message.isEmpty() ? RaisedFailure{kNonConformingAnswer, answer} : RaisedFailure{message, {}};
    }
  }
  // A failure that kept the answer logs that answer, with the fixed non-conforming text as its
  // message. A failure built from the service's message logs an error document, whose text
  // logExchange then also uses as the message. This row is always logged with 404, even after an
  // earlier row logged the real status.
  const bool remembered = !failure.rememberedAnswer.isEmpty();
  logAs(404, remembered ? failure.rememberedAnswer : errorDocument(failure.message),
        remembered ? failure.message : QString());
  throw services::ServiceError(failure.message);
}

}  // namespace pcp::integration
