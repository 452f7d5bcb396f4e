#pragma once
// The two documents posted after a cost closing or reopening: the production
// order (TOrdem_Producao) and the reclassification of its products
// (TReclassificacao). Their statements run on the caller's connection, inside
// the closing's transaction, so the document shows the order being closed.
// build() gives the envelope without posting; the posts never throw: every
// failure is their result text.

#include <QString>
#include <optional>

#include "db/Connection.h"
#include "integration/OrderedJson.h"
#include "integration/WebhookWait.h"

namespace pcp::integration {

class TOrdem_Producao {
 public:
  explicit TOrdem_Producao(db::Connection Data_Base, WebhookWaitFactory waitFactory = {});

  // {"documento":"OP","operacao":...,"id_integracao":...,"dados":{...}}.
  // Throws ServiceError "Não foi localizado a Ordem de Produção <key>".
  OrderedJson build(const QString& AId_tabela_pcp, const QString& AOperacao = QStringLiteral("I")) const;

  QString Post_Ordem_Producao(const QString& AId_tabela_pcp, const QString& AOperacao, const QString& AJsonRetorno);

 private:
  db::Connection connection_;
  WebhookWaitFactory waitFactory_;
};

class TReclassificacao {
 public:
  explicit TReclassificacao(db::Connection Data_Base, WebhookWaitFactory waitFactory = {});

  // The envelope, or nothing when the source document does not qualify (no
  // header). Throws ServiceError "Não foi encontrado o item ..." without items.
  std::optional<OrderedJson> build(const QString& AId_Reclassificacao, const QString& ATipoReclassificacao,
                                   const QString& AOperacao = QStringLiteral("I")) const;

  QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                               const QString& ATipoReclassificacao, const QString& AJsonRetorno);

 private:
  db::Connection connection_;
  WebhookWaitFactory waitFactory_;
};

}  // namespace pcp::integration
