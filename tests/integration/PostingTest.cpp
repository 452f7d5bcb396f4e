// The closing's port: what it posts, and a closing that rolls back keeping
// the log of its exchange.

#include <QJsonDocument>

#include "DocumentFixture.h"
#include "db/TransactionScope.h"
#include "integration/WebhookPoster.h"

namespace pcp::test {
namespace {

// The peer's accepted reply, whose status OK is what postOrdemProducao returns on success.
const QByteArray kAccepted = R"({"status":"OK","message":"Recebido"})";

class PostingTest : public DocumentTest {
 protected:
  PostingTest() : DocumentTest(PlantDb::Storage::TempFile) {}
  // Built after the base constructors, so it starts on the order 7 data that is already in place.
  std::unique_ptr<scheduling::WebhookPosting> webhooks = integration::createWebhookPosting(connection);
};

TEST_F(PostingTest, PostsTheBuiltDocumentWithThePathOfItsResource) {
  peer->script({200, "OK", kAccepted});
  // A reopening with D is still sent as POST, and its log row is named EXCLUSÃO under key 7.
  EXPECT_EQ(webhooks->postOrdemProducao(7, "D"), "OK");
  ASSERT_EQ(peer->requests().size(), 1);
  EXPECT_EQ(peer->requests()[0].method, "POST");  // a reopening too
  EXPECT_EQ(peer->requests()[0].path, "/webhooks/ordem-producao");
  // The body must equal, byte for byte, a document built separately for the same key and
  // operation.
  EXPECT_EQ(peer->requests()[0].body, integration::TOrdem_Producao(connection).build("7", "D").toJson());
  ASSERT_EQ(logRows().size(), 1);
  EXPECT_EQ(logRows()[0].identificador, "EXCLUSÃO");
  EXPECT_EQ(logRows()[0].chave, "7");
}

TEST_F(PostingTest, DisabledResourceIsOkAndNothingHappens) {
  // With no URL on the API, or with no Reclassificacao resource, posting returns OK without
  // sending or logging anything.
  run("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = NULL");
  EXPECT_EQ(webhooks->postOrdemProducao(7, "I"), "OK");
  run("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", peer->baseUrl()}});
  run("DELETE FROM ZELTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Reclassificacao'");
  EXPECT_EQ(webhooks->postReclassificacao(7, "I", "OP"), "OK");
  EXPECT_TRUE(peer->requests().isEmpty());
  EXPECT_TRUE(logRows().isEmpty());
}

TEST_F(PostingTest, FailuresAreTheResultNeverThrown) {
  // Operation C makes order 7 not found; the error comes back as the returned text, not as an
  // exception.
  run("UPDATE ZELTA_PCP.TABELA_PCP SET OPERACAO = 'C' WHERE ID_TABELA_PCP = 7");
  EXPECT_EQ(webhooks->postOrdemProducao(7, "I"), "Não foi localizado a Ordem de Produção 7");
  run("INSERT INTO ZELTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (1, '04', 'Acabado')");
  run("UPDATE ZELTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1");
  run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET SEQUENCIAL_PRODUTO = 10");
  // The reclassification's lookup error is returned as text, like the order's error above.
  EXPECT_EQ(webhooks->postReclassificacao(7, "I", "OP"),
            "Não foi encontrado o item para a Reclassificacao informada: 7");
  // Removing the log sequence's row makes the key draw fail; its message is returned even though
  // the peer was scripted to accept.
  run("DELETE FROM PLANTDB_SEQUENCE WHERE SEQUENCE_NAME = 'SQ_INTEGRACAO_LOG'");
  run("UPDATE ZELTA_PCP.TABELA_PCP SET OPERACAO = 'P' WHERE ID_TABELA_PCP = 7");
  peer->script({200, "OK", kAccepted});
  EXPECT_EQ(webhooks->postOrdemProducao(7, "I"), "Sequence ZELTA_MAT.SQ_INTEGRACAO_LOG não existe!");
}

// The closing sets its date, posts, and throws as the closing does for
// anything but "OK": the closing is undone, the exchange stays logged, and
// the next post supersedes it with a key of its own.
TEST_F(PostingTest, RolledBackClosingKeepsItsLog) {
  // The first post gets the 500 and the later one gets the accepted reply, in script order.
  peer->script({500, "Internal Server Error", ""});
  peer->script({200, "OK", kAccepted});
  try {
    db::TransactionScope closing(connection);
    run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FECHAMENTO = SYSDATE WHERE ID_TABELA_PCP = 7");
    const QString result = webhooks->postOrdemProducao(7, "I");
    // Leaving the block through this throw destroys the scope without commit, so the closing date
    // update is rolled back.
    if (result != "OK") throw std::runtime_error(("Erro ao comunicar com o WebHooks \r" + result).toStdString());
    closing.commit();
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains("500 : Internal Server Error"));
  }
  EXPECT_TRUE(value("SELECT DATA_FECHAMENTO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 7").isNull());
  QList<LogRow> rows = logRows();
  ASSERT_EQ(rows.size(), 1);
  // The rolled-back exchange is still logged, as pending on the server side with resolve set to 1.
  EXPECT_EQ(rows[0].situacao, "Integração Pendente (Servidor)");
  EXPECT_EQ(rows[0].resolve, 1);
  // The document showed the order being closed.
  EXPECT_FALSE(QJsonDocument::fromJson(rows[0].jsonEnvio.toUtf8()).isNull());

  // The next post gets the scripted OK; its row takes a higher key, the first row's idResolve
  // points at it, and its resolve drops to 0.
  EXPECT_EQ(webhooks->postOrdemProducao(7, "I"), "OK");
  rows = logRows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_GT(rows[1].id, rows[0].id);
  EXPECT_EQ(rows[0].idResolve.toLongLong(), rows[1].id);
  EXPECT_EQ(rows[0].resolve, 0);
}

}  // namespace
}  // namespace pcp::test
