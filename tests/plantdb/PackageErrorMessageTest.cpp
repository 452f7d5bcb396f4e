// zelta.pkg_erro.mensagem_erro: the user message the error box shows for a
// database error text.

#include <gtest/gtest.h>

#include <memory>

#include "plantdb/SessionSql.h"
#include "plantdb/server/ServerSide.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// The function takes one bound parameter, the raw error text, and the query yields a single value,
// the message the user sees.
const QString kTranslate = QStringLiteral("SELECT ZELTA__PKG_ERRO__MENSAGEM_ERRO(?)");

// Pairs a raw database error text with the exact message expected for it; both are UTF-8 literals
// because the messages carry accented letters.
struct MessageCase {
  const char* errorText;
  const char* message;
};

// gtest calls this overload to name a failing parameter, so a failure shows only the error text
// and not the long expected message.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.errorText; }

// gtest builds a new fixture for each parameter, so every case runs against a fresh PlantDb.
class PackageErrorMessage : public ::testing::TestWithParam<MessageCase> {
 protected:
  PlantDb plant;
};

// The comparison is exact: any change of wording, punctuation or accents in the translation fails
// the case.
TEST_P(PackageErrorMessage, WordsTheError) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(scalar(plant.database(), kTranslate, {QString::fromUtf8(c.errorText)}).toString(),
            QString::fromUtf8(c.message));
}

// In the table names, the double underscore becomes a dot: ZELTA_PCP__TABELA_PCP.ID_TABELA_PCP
// gives ZELTA_PCP.TABELA_PCP with column ID_TABELA_PCP. A two-column key lists both column names
// after one table. A trailing "Unable to fetch row" is dropped. Texts that are already messages,
// including one with an ORA- code, pass through unchanged, and an empty text stays empty.
const MessageCase kMessages[] = {
    {"UNIQUE constraint failed: ZELTA_PCP__TABELA_PCP.ID_TABELA_PCP",
     "Registro duplicado! Já existe um registro em ZELTA_PCP.TABELA_PCP com o mesmo valor de ID_TABELA_PCP."},
    {"UNIQUE constraint failed: ZELTA_PCP__ITEM_TABELA_PCP.ID_TABELA_PCP, "
     "ZELTA_PCP__ITEM_TABELA_PCP.SEQUENCIAL_PRODUTO Unable to fetch row",
     "Registro duplicado! Já existe um registro em ZELTA_PCP.ITEM_TABELA_PCP com o mesmo valor de "
     "ID_TABELA_PCP, SEQUENCIAL_PRODUTO."},
    {"NOT NULL constraint failed: ZELTA_PCP__TABELA_PCP.CODIGO_EMPRESA",
     "Campo obrigatório não informado: CODIGO_EMPRESA (ZELTA_PCP.TABELA_PCP)."},
    {"FOREIGN KEY constraint failed Unable to fetch row",
     "Operação não permitida! O registro está vinculado a outros registros ou faz referência a um registro "
     "que não existe."},
    {"CHECK constraint failed: SITUACAO IN ('A', 'C') Unable to fetch row",
     "Valor inválido! A regra \"SITUACAO IN ('A', 'C')\" não foi atendida."},
    {"database is locked", "O registro está em uso por outro usuário. Aguarde e tente novamente."},
    {"database or disk is full Unable to fetch row",
     "Não há espaço para gravar no banco de dados: nada foi gravado. Libere espaço em disco e tente novamente."},
    {"Operação não permitida! Ordem encerrada.", "Operação não permitida! Ordem encerrada."},
    {"ORA-20003: Ordem de Produção 5 não encontrada.", "ORA-20003: Ordem de Produção 5 não encontrada."},
    {"", ""},
};
// The "Texts" prefix names the instantiation in gtest's test names.
INSTANTIATE_TEST_SUITE_P(Texts, PackageErrorMessage, ::testing::ValuesIn(kMessages));

// Feeds the translator an error the engine really raised, not a hand-written one, so a change in
// the engine's wording would show up here.
TEST(PackageErrorMessageRoundTrip, WordsARealConstraintFailure) {
  PlantDb plant;
  QSqlDatabase db = plant.database();
  plantdb::createUser(db, QStringLiteral("ana"), QStringLiteral("s3nha-longa"), 1, {1, std::nullopt});
  // The insert uses another USER_ID for a user named like the one created above; the expected
  // message shows the clash is on USER_NAME. PLANTDB_USER has no double underscore, so the table
  // name comes through as it is.
  const QString error = sqlError(db, QStringLiteral("INSERT INTO PLANTDB_USER (USER_ID, USER_NAME, PASSWORD_SALT, "
                                                    "PASSWORD_HASH, ITERATIONS) VALUES (2, 'ANA', '', '', 1)"));
  // Without this stop, a successful insert would hand an empty text to the translator and the
  // comparison would fail on a misleading message.
  ASSERT_FALSE(error.isEmpty());
  EXPECT_EQ(scalar(db, kTranslate, {error}).toString(),
            QStringLiteral("Registro duplicado! Já existe um registro em PLANTDB_USER com o mesmo valor de USER_NAME."));
}

}  // namespace
}  // namespace pcp::test
