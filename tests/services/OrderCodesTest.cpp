/*
 * Checks the order-code functions without a database. It covers the situation shown for an order,
 * built from its origin, the package's situation text, the history letter and two closing flags.
 * It also covers origin and description lookups, the entry and exit letters, and the family weight
 * arithmetic. A parameterized suite feeds one table through situacaoTabelaPcp, and the other tests
 * loop over small inline tables, tagging each failure with its input.
 */
#include <gtest/gtest.h>

#include "services/orders/OrderCodes.h"

namespace pcp::services::orders {
namespace {

// One table row holds the order's origin, the package's situation text, the history letter or
// text, the encerrada and fechada flags, and the text expected back.
struct DerivedCase {
  const char* origem;
  const char* dSituacao;
  const char* historico;
  bool encerrada;
  bool fechada;
  const char* expected;
};

class DerivedSituation : public ::testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedSituation, FollowsTheRulesOfTheOrdersOrigin) {
  const DerivedCase& c = GetParam();
  const SituacaoHistorico input{QString::fromUtf8(c.origem), QString::fromUtf8(c.dSituacao),
                                QString::fromUtf8(c.historico), c.encerrada, c.fechada};
  EXPECT_EQ(situacaoTabelaPcp(input), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DerivedSituation,
    ::testing::Values(
        // General tabs: an open period with the entry off reads as scheduled.
        DerivedCase{"P", "Iniciada", "S", false, false, "Programada"},
        DerivedCase{"T", "Iniciada", "A", false, false, "Iniciada"},
        DerivedCase{"P", "Iniciada", "E", false, false, "Iniciada"},
        DerivedCase{"M", "Iniciada", "", false, false, "Programada"},
        DerivedCase{"P", "Finalizada", "P", true, true, "Finalizada"},
        DerivedCase{"E", "Programada", "", false, false, "Programada"},
        // Processed products: closing dates first, then the flows.
        DerivedCase{"I", "Iniciada", "S", false, false, "Ativa"},
        DerivedCase{"I", "Iniciada", "E", false, false, "Ativa"},
        DerivedCase{"I", "Iniciada", "A", true, false, "Encerrada"},
        DerivedCase{"I", "Finalizada", "P", true, true, "Fechada"},
        DerivedCase{"I", "Finalizada", "P", false, false, "Desativada"},
        DerivedCase{"I", "Finalizada", "A", false, false, "Finalizada"},
        DerivedCase{"I", "Programada", "", false, false, "Programada"},
        // The package's answers count only by their first 30 characters and first letter.
        DerivedCase{"I", "Iniciada", "Saida", false, false, "Ativa"},
        DerivedCase{"P", "Iniciada", "Ativa e saida", false, false, "Iniciada"},
        DerivedCase{"P", "Uma situação muito longa que passa de trinta", "A", false, false,
                    "Uma situação muito longa que p"}));

// An unknown process type such as Z gives an empty origin, whose description is empty too. D maps
// to origin P, so process-type codes and origin codes cannot be swapped.
TEST(OrderCodes, OriginFollowsTheLinesProcessType) {
  const struct {
    const char* tipo;
    const char* origem;
    const char* descricao;
  } cases[] = {{"D", "P", "Produção"}, {"M", "M", "Miúdos"},    {"T", "T", "Tendal"},
               {"E", "E", "Embutidos"}, {"I", "I", "Industrializado"}, {"Z", "", ""}};
  for (const auto& c : cases) {
    const QString origem = origemPorTipoProcesso(QString::fromUtf8(c.tipo));
    EXPECT_EQ(origem, QString::fromUtf8(c.origem)) << c.tipo;
    EXPECT_EQ(descricaoOrigem(origem), QString::fromUtf8(c.descricao)) << c.tipo;
  }
  EXPECT_EQ(descricaoOrigem(QStringLiteral("D")), QString()) << "D is a process type, never an origin";
}

TEST(OrderCodes, DecodesSituationsOperationsAndProcessTypes) {
  EXPECT_EQ(descricaoSituacao("A"), QStringLiteral("Ativa"));
  EXPECT_EQ(descricaoSituacao("C"), QStringLiteral("Concluída"));
  EXPECT_EQ(descricaoSituacao("P"), QStringLiteral("Pausa"));
  EXPECT_EQ(descricaoSituacao("W"), QStringLiteral("Ag.Aprovação"));
  EXPECT_EQ(descricaoSituacao("X"), QStringLiteral("Cancelada"));
  EXPECT_EQ(descricaoSituacao("Q"), QString());
  EXPECT_EQ(descricaoOperacao("P"), QStringLiteral("Produção"));
  EXPECT_EQ(descricaoOperacao("R"), QStringLiteral("Reprocesso"));
  EXPECT_EQ(descricaoOperacao("C"), QStringLiteral("Reclassificação"));
  EXPECT_EQ(descricaoTipoProcesso("D"), QStringLiteral("Desossa"));
}

TEST(OrderCodes, EntryAndExitSituations) {
  const struct {
    const char* ordem;
    const char* historico;
    const char* entrada;
    const char* saida;
  } cases[] = {{"W", "P", "A", "A"}, {"A", "A", "I", "I"}, {"A", "E", "I", "F"},
               {"A", "S", "F", "I"}, {"A", "P", "F", "F"}, {"C", "", "F", "F"}};
  for (const auto& c : cases) {
    EXPECT_EQ(situacaoEntrada(c.ordem, c.historico), QString::fromUtf8(c.entrada)) << c.ordem << c.historico;
    EXPECT_EQ(situacaoSaida(c.ordem, c.historico), QString::fromUtf8(c.saida)) << c.ordem << c.historico;
  }
}

// 120 units at an average of 2.5 give 300 in total, and a yield of 80 leaves 300 × 80 / 100 = 240
// net.
TEST(OrderCodes, WeightsOfTheFamily) {
  const double total = pesoTotal(120, 2.5);
  EXPECT_DOUBLE_EQ(total, 300);
  EXPECT_DOUBLE_EQ(pesoLiquido(total, 80), 240);
}

}  // namespace
}  // namespace pcp::services::orders
