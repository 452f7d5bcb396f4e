/*
 * Checks calls to the procedures configured in the integration console tables. SQLite functions
 * registered under the flattened procedure names record each call's arguments into a shared list,
 * so the tests see exactly what reached the procedure. A scripted interaction collects the texts
 * shown to the user. Setup seeds a Protheus API, a second API and three resources.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/SqliteHandle.h"
#include "services/ProtheusIntegration.h"
#include "support/ScriptedInteraction.h"
#include "ServicesDb.h"

namespace pcp::services {
namespace {

// A procedure of the plant database: records the arguments of each call.
void recordCall(sqlite3_context* context, int argc, sqlite3_value** argv) {
  // The user data is the fixture's calls list given at registration. A null argument is recorded
  // as <null>, so it stays distinct from empty text.
  auto* calls = static_cast<QList<QStringList>*>(sqlite3_user_data(context));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[i]));
    arguments << (text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
  }
  calls->append(arguments);
  sqlite3_result_null(context);
}

class ProtheusIntegration : public test::ServicesDb {
 protected:
  void SetUp() override {
    sqlite3* handle = db::sqliteHandle(plant.database());
    for (const char* flat : {"ZELTA_MAT__PKG_INTEGRACAO_PROTHEUS__ENVIA_DESOSSA",
                             "ZELTA_MAT__PKG_INTEGRACAO_PROTHEUS__ENVIA_RECLASSIFICACAO"}) {
      // An argument count of -1 accepts any number of arguments, so calls with and without the
      // complement both reach recordCall.
      ASSERT_EQ(sqlite3_create_function_v2(handle, flat, -1, SQLITE_UTF8, &calls, recordCall, nullptr, nullptr,
                                           nullptr),
                SQLITE_OK);
    }
    run("INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'Api Protheus', 'https://erp')");
    run("INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (2, 'Webhook', 'https://hook')");
    resource(1, 1, "DESOSSA", "ZELTA_MAT.PKG_INTEGRACAO_PROTHEUS.ENVIA_DESOSSA");
    // The mixed-case resource name and the padded procedure name still resolve for
    // riRECLASSIFICACAO, as the first test shows.
    resource(2, 1, "Reclassificacao", " ZELTA_MAT.PKG_INTEGRACAO_PROTHEUS.ENVIA_RECLASSIFICACAO ");
    // ABATE is configured only on the non-Protheus API, so Protheus must treat it as not found.
    resource(3, 2, "ABATE", "ZELTA_MAT.PKG_INTEGRACAO_PROTHEUS.ENVIA_DESOSSA");
  }

  void resource(int id, int api, const char* name, const char* procedure) {
    run("INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
        " STORED_PROCEDURE) VALUES (:ID, :API, :NOME, :PROC)",
        {{"ID", id}, {"API", api}, {"NOME", name}, {"PROC", procedure}});
  }

  QList<QStringList> calls;
  test::ScriptedInteraction interaction;
};

TEST_F(ProtheusIntegration, RunsTheResourcesProcedureWithBoundArguments) {
  // The number reaches the procedure as a letter: 0 as I, 1 as U and 2 as D. The quoted text
  // arrives whole as one argument. The complement reaches the reclassification call, while both an
  // empty one and ignorado are dropped for DESOSSA.
  EXPECT_TRUE(ExecutaIntegracaoProtheus(connection, interaction, riDESOSSA, "123", 2, ""));
  EXPECT_TRUE(ExecutaIntegracaoProtheus(connection, interaction, riDESOSSA, "12'3); DROP TABLE X; --", 0, "ignorado"));
  EXPECT_TRUE(ExecutaIntegracaoProtheus(connection, interaction, riRECLASSIFICACAO, "55", 1, "complemento"));
  EXPECT_EQ(calls, (QList<QStringList>{{"123", "D"}, {"12'3); DROP TABLE X; --", "I"}, {"55", "U", "complemento"}}));
  EXPECT_TRUE(interaction.shownTexts().isEmpty());
}

TEST_F(ProtheusIntegration, AResourceNotConfiguredForProtheusIsReported) {
  // riABATE exists only under the other API and riPRODUTO does not exist at all. Both return
  // false, show the resource's message and make no call.
  for (auto recurso : {riABATE, riPRODUTO}) {
    interaction.clear();
    EXPECT_FALSE(ExecutaIntegracaoProtheus(connection, interaction, recurso, "1", 0, ""));
    EXPECT_EQ(interaction.shownTexts(),
              QStringList{QStringLiteral("Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.")
                              .arg(nomeRecursoProtheus(recurso))});
  }
  EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ProtheusIntegration, AFailingOrMalformedProcedureIsInformationAndFalse) {
  const struct {
    const char* procedure;
    const char* messagePart;
  } cases[] = {{"ZELTA_MAT.PKG_INTEGRACAO_PROTHEUS.NAO_REGISTRADA", "no such function"},
               {"ZELTA_MAT.PKG_X.P(1); DELETE FROM ZELTA_MAT.INTEGRACAO_API; --", "ORA-00904"},
               {"SEM_PACOTE", "ORA-00904"}};
  for (const auto& c : cases) {
    run("UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = :PROC WHERE ID_INTEGRACAO_RECURSO = 1",
        {{"PROC", c.procedure}});
    interaction.clear();
    EXPECT_FALSE(ExecutaIntegracaoProtheus(connection, interaction, riDESOSSA, "123", 0, ""));
    ASSERT_EQ(interaction.shown().size(), 1);
    EXPECT_EQ(interaction.shown().first().kind, test::ShownText::Information);
    EXPECT_TRUE(interaction.lastText().contains(c.messagePart)) << interaction.lastText().toStdString();
  }
  // The count stays at 2, so text after the procedure name never runs as SQL.
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_API").toInt(), 2);
  EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ProtheusIntegration, ChecksOfTheConsole) {
  EXPECT_TRUE(ExisteIntegracaoProtheus(connection));
  // API and resource names match regardless of case and by part: protheus finds Api Protheus, and
  // HOOK finds Webhook.
  EXPECT_TRUE(IntegracaoRecursoAtivo(connection, "protheus", "reclassificacao"));
  EXPECT_TRUE(IntegracaoRecursoAtivo(connection, "HOOK", "abate"));
  EXPECT_FALSE(IntegracaoRecursoAtivo(connection, "HOOK", "DESOSSA"));
  // Without a URL the Protheus API no longer counts, either for the console check or for its
  // resources.
  run("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = NULL WHERE ID_INTEGRACAO_API = 1");
  EXPECT_FALSE(ExisteIntegracaoProtheus(connection));
  EXPECT_FALSE(IntegracaoRecursoAtivo(connection, "protheus", "DESOSSA"));
}

TEST(ProtheusResources, NamesInOrder) {
  EXPECT_EQ(int(riRECEPCAOPRODUTO), 13);
  EXPECT_EQ(nomeRecursoProtheus(riGRUPO), "GRUPO");
  EXPECT_EQ(nomeRecursoProtheus(riDESOSSA), "DESOSSA");
  EXPECT_EQ(nomeRecursoProtheus(riRECEPCAOPRODUTO), "RECEPCAOPRODUTO");
}

}  // namespace
}  // namespace pcp::services
