/*
 * Gives each integration test its own plant database, a scripted HTTP peer on the loopback address
 * and shorter webhook timeouts. The constructor saves the process-wide webhook settings and
 * shortens them, and the destructor restores them. It also registers one API whose URL points at
 * the peer, with two resources. post sends a fixed sample document through TConexao::RequestJson
 * and records the result text, the text of any exception and the status. logRows and
 * ultimaMensagem read back what the exchange wrote, so tests can check the log rows and the
 * resource's last message.
 */
#pragma once
// A plant database with the integration service pointed at a scripted peer on
// 127.0.0.1, short timeouts, and the log rows read back.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <memory>

#include "db/Connection.h"
#include "db/Query.h"
#include "integration/TConexao.h"
#include "integration/WebhookSettings.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedHttpServer.h"

namespace pcp::test {

// One integration log row, its fields in the column order of the SELECT in logRows; idResolve
// stays a QVariant so a NULL link can be told apart from 0.
struct LogRow {
  qlonglong id = 0;
  qlonglong recurso = 0;
  QString identificador;
  QString chave;
  QString situacao;
  QString jsonEnvio;
  QString jsonRetorno;
  QString mensagemRetorno;
  int resolve = 0;
  QVariant idResolve;
  QString timestamp;
};

// What RequestJson gave: its result, or the text it raised.
struct Posted {
  QString result;
  QString raised;
  int status = -1;
};

class IntegrationTest : public ::testing::Test {
 protected:
  explicit IntegrationTest(PlantDb::Storage storage = PlantDb::Storage::Memory) : plant(storage) {
    integration::WebhookSettings& settings = integration::webhookSettings();
    // The settings object is shared by the whole process, so the copy lets the destructor undo the
    // shortened timeouts before the next test.
    saved_ = settings;
    settings.transferTimeout = std::chrono::milliseconds(1000);
    settings.exchangeTimeout = std::chrono::milliseconds(3000);
    settings.waitWindowDelay = std::chrono::milliseconds(100);
    // peer is declared before plant and connection, so the server is already up here and its base
    // URL can be stored; resources append their path, which gives /webhooks/ordem-producao.
    run("INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'KorvelinWebhooks', :URL)",
        {{"URL", peer->baseUrl() + "/webhooks"}});
    // STORED_PROCEDURE holds the path segment posted to; resource 1 is the one post and
    // ultimaMensagem use by default.
    run("INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
        " STORED_PROCEDURE) VALUES (1, 1, 'OrdemProducao', 'ordem-producao')");
    run("INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
        " STORED_PROCEDURE) VALUES (2, 1, 'Reclassificacao', 'reclassificacao')");
  }
  ~IntegrationTest() override { integration::webhookSettings() = saved_; }

  int run(const QString& sql, const QVariantMap& binds = {}) { return db::Query::execute(connection, sql, binds); }
  QVariant value(const QString& sql, const QVariantMap& binds = {}) { return db::Query::scalar(connection, sql, binds); }

  void pointServiceAt(const QString& url) {
    run("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 1", {{"URL", url}});
  }

  // A small document posted to the order resource.
  static integration::OrderedJson sampleDocument() {
    return integration::OrderedJson::object()
        .add("documento", integration::OrderedJson::string("OP"))
        .add("operacao", integration::OrderedJson::string("insert"))
        .add("id_integracao", integration::OrderedJson::integer(42));
  }

  Posted post(const QString& jsonRetorno = "N", const QString& operacao = "I", const QString& metodoLog = "I",
              const QString& chave = "42", integration::WebhookWaitFactory wait = {}) {
    Posted posted;
    integration::TConexao conexao(connection, std::move(wait));
    int status = -1;
    try {
      // status is passed by reference and copied out after the try, so a failed exchange still
      // reports whatever status RequestJson set before it threw.
      posted.result = conexao.RequestJson("KorvelinWebhooks", operacao, "ordem-producao", chave, sampleDocument(),
                                          status, metodoLog, jsonRetorno);
    } catch (const std::exception& error) {
      posted.raised = QString::fromUtf8(error.what());
    }
    posted.status = status;
    return posted;
  }

  // Rows are ordered by log id, so index 0 is always the oldest exchange.
  QList<LogRow> logRows() {
    db::Query query(connection,
                    "SELECT ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO,"
                    " JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO, TIMESTAMP_LOG"
                    " FROM ZELTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG");
    query.exec();
    QList<LogRow> rows;
    while (query.next()) {
      rows.append({query.integer("ID_INTEGRACAO_LOG"), query.integer("ID_INTEGRACAO_RECURSO"),
                   query.text("IDENTIFICADOR"), query.text("CHAVE"), query.text("SITUACAO"), query.text("JSON_ENVIO"),
                   query.text("JSON_RETORNO"), query.text("MENSAGEM_RETORNO"), int(query.integer("RESOLVE_INTEGRACAO")),
                   query.value("ID_RESOLVE_INTEGRACAO"), query.text("TIMESTAMP_LOG")});
    }
    return rows;
  }

  // Reads the last message stored on the resource row, resource 1 unless another is given.
  QString ultimaMensagem(int recurso = 1) {
    return value("SELECT ULTIMA_MENSAGEM FROM ZELTA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = :R",
                 {{"R", recurso}})
        .toString();
  }

  // Members start in declaration order: the peer first, then plant, then connection, which adopts
  // plant's connection by name and so needs plant to exist first.
  std::unique_ptr<ScriptedHttpServer> peer = std::make_unique<ScriptedHttpServer>();
  PlantDb plant;
  db::Connection connection = db::Connection::adopt(plant.connectionName());

 private:
  // Copy of the shared settings taken before the constructor changed them.
  integration::WebhookSettings saved_;
};

}  // namespace pcp::test
