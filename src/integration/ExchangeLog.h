#pragma once
// The log of one exchange with the integration service (ZELTA_MAT.INTEGRACAO_LOG
// and the resource's last outcome). The key is drawn at once; the writes go
// through AutonomousWriter as one unit, in this order: the pending earlier
// rows of the same resource, word and key are superseded, the new row is
// inserted, and the resource's pointer and last message are updated unless
// the new row superseded one. The unit reads at write time, so rows queued
// before it in the same transaction count.

#include <QByteArray>
#include <QString>

#include "db/Connection.h"

namespace pcp::integration {

struct ExchangeRecord {
  QString nomeApi;
  QString servico;     // the resource's path
  QString metodoLog;   // operation letter of the change: its first letter gives the word
  QString chave;       // the document key
  int status = 0;
  QByteArray jsonEnvio;  // the request body, nothing else
  QString jsonRetorno;
  QString mensagem;    // empty: the log's message is jsonRetorno
};

// "INCLUSÃO", "ALTERAÇÃO", "EXCLUSÃO", "CONSULTA" or "PATCH".
QString logWord(const QString& metodoLog);

struct StatusClass {
  QString situacao;
  QString ultimaMensagem;
  bool pending = true;
};
StatusClass classifyStatus(int status);

// Throws ServiceError "Sequence … não existe!" when the key cannot be drawn.
// Does nothing when the service has no such resource.
void logExchange(const db::Connection& connection, const ExchangeRecord& record);

}  // namespace pcp::integration
