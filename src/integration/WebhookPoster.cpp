/*
 * Adapts scheduling::WebhookPosting to the two document classes. Each call creates a fresh
 * document object on the stored connection and wait factory, turns the numeric id into text, and
 * passes "N", so an accepted document comes back as "OK".
 */
#include "integration/WebhookPoster.h"

#include "integration/WebhookDocuments.h"

namespace pcp::integration {

namespace {

class WebhookPoster : public scheduling::WebhookPosting {
 public:
  WebhookPoster(db::Connection connection, WebhookWaitFactory waitFactory)
      : connection_(std::move(connection)), waitFactory_(std::move(waitFactory)) {}

  // Id 42 becomes "42", which the build parses back to 42.
  QString postOrdemProducao(qlonglong idTabelaPcp, const QString& operacao) override {
    return TOrdem_Producao(connection_, waitFactory_)
        .Post_Ordem_Producao(QString::number(idTabelaPcp), operacao, QStringLiteral("N"));
  }

  // Operation and type are forwarded in Post_Reclassificacao's order, which differs from this
  // method's.
  QString postReclassificacao(qlonglong idReclassificacao, const QString& operacao, const QString& tipo) override {
    return TReclassificacao(connection_, waitFactory_)
        .Post_Reclassificacao(QString::number(idReclassificacao), operacao, tipo, QStringLiteral("N"));
  }

 private:
  db::Connection connection_;
  WebhookWaitFactory waitFactory_;
};

}  // namespace

std::unique_ptr<scheduling::WebhookPosting> createWebhookPosting(const db::Connection& connection,
                                                                 WebhookWaitFactory waitFactory) {
  return std::make_unique<WebhookPoster>(connection, std::move(waitFactory));
}

}  // namespace pcp::integration
