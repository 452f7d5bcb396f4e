/*
 * Records one exchange with the integration service in the log table. It finds the service's
 * resource row, draws a log key from the sequence, classifies the status and hands three
 * statements to AutonomousWriter as one unit. logWord and classifyStatus are pure mappings that
 * give the IDENTIFICADOR and SITUACAO columns and the pending flag. Nothing is written when no
 * resource matches.
 */
#include "integration/ExchangeLog.h"

#include "db/Query.h"
#include "db/TransactionScope.h"
#include "services/Lookups.h"
#include "services/Session.h"

namespace pcp::integration {

namespace {

const QString kLogSequence = QStringLiteral("ZELTA_MAT.SQ_INTEGRACAO_LOG");

// The resource's name by its path among the service's resources; the path
// itself when there is none.
QString resourceNameForLog(const db::Connection& connection, const ExchangeRecord& record) {
  // Both the API name and the path are compared in upper case. When several rows match, the one
  // with the lowest ID_INTEGRACAO_RECURSO wins.
  db::Query query(connection, QStringLiteral(
                                  "SELECT R.NOME_RECURSO FROM ZELTA_MAT.INTEGRACAO_API A, ZELTA_MAT.INTEGRACAO_RECURSO R"
                                  " WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API AND UPPER(A.NOME) = :NOME_API"
                                  " AND UPPER(R.STORED_PROCEDURE) = :SERVICO ORDER BY R.ID_INTEGRACAO_RECURSO"));
  query.bind(QStringLiteral("NOME_API"), record.nomeApi.toUpper());
  query.bind(QStringLiteral("SERVICO"), record.servico.toUpper());
  query.exec();
  return query.next() ? query.text(QStringLiteral("NOME_RECURSO")) : record.servico;
}

// The name found by resourceNameForLog must match exactly, in any case, but the path only has to
// appear somewhere inside STORED_PROCEDURE. A null QVariant means no resource matched.
QVariant resourceKeyForLog(const db::Connection& connection, const ExchangeRecord& record) {
  db::Query query(connection, QStringLiteral(
                                  "SELECT ID_INTEGRACAO_RECURSO FROM ZELTA_MAT.INTEGRACAO_RECURSO"
                                  " WHERE UPPER(NOME_RECURSO) = :NOME_RECURSO"
                                  " AND INSTR(UPPER(STORED_PROCEDURE), :STORED_PROCEDURE) > 0"
                                  " ORDER BY ID_INTEGRACAO_RECURSO"));
  query.bind(QStringLiteral("NOME_RECURSO"), resourceNameForLog(connection, record).toUpper());
  query.bind(QStringLiteral("STORED_PROCEDURE"), record.servico.toUpper());
  query.exec();
  return query.next() ? query.value(QStringLiteral("ID_INTEGRACAO_RECURSO")) : QVariant();
}

// Earlier rows of the same resource, word and document key that are still pending
// (RESOLVE_INTEGRACAO = 1) are marked resolved and pointed at the new key. Only rows with a lower
// key are touched.
const QString kSupersedePending = QStringLiteral(
    "UPDATE ZELTA_MAT.INTEGRACAO_LOG SET ID_RESOLVE_INTEGRACAO = :ID_INTEGRACAO_LOG, RESOLVE_INTEGRACAO = 0"
    " WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO AND ID_INTEGRACAO_LOG < :ID_INTEGRACAO_LOG"
    " AND IDENTIFICADOR = :IDENTIFICADOR AND CHAVE = :CHAVE AND RESOLVE_INTEGRACAO = 1");

const QString kInsertLogRow = QStringLiteral(
    "INSERT INTO ZELTA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG,"
    " IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)"
    " VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,"
    " :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)");

// The NOT EXISTS sees the rows kSupersedePending has just pointed at the new key, which is why
// that statement runs first. Run in a different order, the resource's pointer would advance even
// when the new row superseded a pending one.
const QString kUpdateResource = QStringLiteral(
    "UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :TIMESTAMP_LOG, ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM"
    " WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.INTEGRACAO_LOG"
    " WHERE ID_RESOLVE_INTEGRACAO = :ID_INTEGRACAO_LOG)");

// True when a row already uses the key; the unit then draws a fresh key instead of inserting a
// second row with the same one.
bool logKeyTaken(const db::Connection& connection, qlonglong key) {
  return db::Query::scalar(connection,
                           QStringLiteral("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = :K"),
                           {{QStringLiteral("K"), key}})
             .toInt() > 0;
}

}  // namespace

// Only the first letter counts, in any case: "insert" and "I" both give INCLUSÃO, while an empty
// text or any other letter gives PATCH.
QString logWord(const QString& metodoLog) {
  const QChar letter = metodoLog.isEmpty() ? QChar() : metodoLog.at(0).toUpper();
  switch (letter.unicode()) {
    case 'I': return QStringLiteral("INCLUSÃO");
    case 'U': return QStringLiteral("ALTERAÇÃO");
    case 'D': return QStringLiteral("EXCLUSÃO");
    case 'G': return QStringLiteral("CONSULTA");
    default: return QStringLiteral("PATCH");
  }
}

// Ranges are inclusive and checked in order. 204 is done and not pending, 404 is a client
// pendency, 503 a server one, and 10061 is the status TConexao gives a refused connection.
// Anything else, such as 450 or 0, is ERRO DESCONHECIDO. Only 2xx clears the pending flag.
StatusClass classifyStatus(int status) {
  if (status >= 200 && status <= 299) return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), false};
  if (status >= 300 && status <= 414) {
    return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), true};
  }
  if (status >= 500 && status <= 511) {
    return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), true};
  }
  if (status == 10061) {
    return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), true};
  }
  return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), true};
}

void logExchange(const db::Connection& connection, const ExchangeRecord& record) {
  const QVariant resource = resourceKeyForLog(connection, record);
  // An exchange whose resource is unknown leaves no log row and draws no key.
  if (resource.isNull()) return;
  const qlonglong drawnKey = services::ProximoSequencial(connection, kLogSequence);
  const StatusClass outcome = classifyStatus(record.status);
  // One map serves all three statements. ULTIMA_MENSAGEM is used only by kUpdateResource, and
  // MENSAGEM_RETORNO falls back to the answer text when no separate message was given.
  QVariantMap binds = {
      {QStringLiteral("ID_INTEGRACAO_RECURSO"), resource},
      {QStringLiteral("TIMESTAMP_LOG"), services::DataHoraServidor(connection)},
      {QStringLiteral("IDENTIFICADOR"), logWord(record.metodoLog)},
      {QStringLiteral("CHAVE"), record.chave},
      {QStringLiteral("SITUACAO"), outcome.situacao},
      {QStringLiteral("JSON_ENVIO"), QString::fromUtf8(record.jsonEnvio)},
      {QStringLiteral("JSON_RETORNO"), record.jsonRetorno},
      {QStringLiteral("MENSAGEM_RETORNO"), record.mensagem.isEmpty() ? record.jsonRetorno : record.mensagem},
      {QStringLiteral("RESOLVE_INTEGRACAO"), outcome.pending ? 1 : 0},
      {QStringLiteral("ULTIMA_MENSAGEM"), outcome.ultimaMensagem},
  };
  db::AutonomousWriter::writeUnit(
      connection, QStringLiteral("registro da troca com o serviço de integração"),
      [drawnKey, binds](const db::Connection& writing) mutable {
        // The key came from a sequence that a rollback takes back: another
        // workstation may have drawn and written it meanwhile.
        qlonglong key = drawnKey;
        if (logKeyTaken(writing, key)) key = services::ProximoSequencial(writing, kLogSequence);
        // The key is bound only after the check, so all three statements use the same final value.
        binds.insert(QStringLiteral("ID_INTEGRACAO_LOG"), key);
        db::Query::execute(writing, kSupersedePending, binds);
        db::Query::execute(writing, kInsertLogRow, binds);
        db::Query::execute(writing, kUpdateResource, binds);
      });
}

}  // namespace pcp::integration
