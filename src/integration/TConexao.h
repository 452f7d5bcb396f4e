#pragma once
// The integration data module: one per document. Reads the service's
// configuration, posts the document, reads the answer, and logs every
// exchange. Everything runs on the module's connection (Data_Base): the log
// goes through AutonomousWriter, so it is written even when the caller's
// transaction (a cost closing) rolls back.

#include <QString>

#include "db/Connection.h"
#include "integration/OrderedJson.h"
#include "integration/WebhookWait.h"

namespace pcp::integration {

// The service and resources the senders use.
inline const QString kKorvelinWebhooks = QStringLiteral("KorvelinWebhooks");
inline const QString kRecursoOrdemProducao = QStringLiteral("OrdemProducao");
inline const QString kRecursoReclassificacao = QStringLiteral("Reclassificacao");

class TConexao {
 public:
  explicit TConexao(db::Connection Data_Base, WebhookWaitFactory waitFactory = {});

  // A service whose name contains ANomeApi (any case) and that has a URL has
  // a resource named ANomeRecurso (any case).
  bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) const;
  // The path (stored_procedure) of the first such resource; ANomeRecurso when
  // there is none.
  QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) const;
  // "delete" for D, "insert" for I, "update" for anything else.
  static QString RetornaOperacao(const QString& AOperacao);

  // Posts AJson to the service's URL + "/" + AServico with the method of
  // AOperacao's first letter, logs the exchange under Aid_integracao and
  // AMetodoLog's word, and returns the result: "OK" (AJsonRetorno "N" and an
  // accepted document), the answer, or an error document. A non-conforming
  // answer, a refused status and any transport failure throw ServiceError
  // with the message after logging. AStatusCode: the answer's HTTP status
  // (0 when none arrived).
  QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                      const QString& Aid_integracao, const OrderedJson& AJson, int& AStatusCode,
                      const QString& AMetodoLog, const QString& AJsonRetorno);

  const db::Connection& Data_Base() const { return connection_; }

 private:
  db::Connection connection_;
  WebhookWaitFactory waitFactory_;
};

// {"errorCode": "404", "status": "Erro", "message": text}, as text.
QString errorDocument(const QString& message);

}  // namespace pcp::integration
