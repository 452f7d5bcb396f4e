// The item editor's decisions that need no database, each as a table.

#include <gtest/gtest.h>

#include "editors/item/ItemEditorRules.h"

namespace pcp::test {
namespace {

using namespace editors::item;

// Each order operation maps to a two-letter lot operation. Any other value, such as the empty one,
// falls to RC like C.
TEST(ItemEditorRules, LotOperationFollowsTheOrdersOperation) {
  const std::pair<const char*, const char*> cases[] = {{"P", "PR"}, {"R", "RP"}, {"C", "RC"}, {"", "RC"}};
  for (const auto& [operacao, lote] : cases) EXPECT_EQ(operacaoLote(QLatin1String(operacao)), QLatin1String(lote)) << operacao;
}

TEST(ItemEditorRules, OnlyOffalHangingSausagesAndProcessedLinesFeedAProductionOrder) {
  // Origins are matched exactly: lowercase p is refused even though P is accepted.
  for (const char* origem : {"P", "M", "E", "I", "T"}) EXPECT_TRUE(origemLinhaAceita(QLatin1String(origem))) << origem;
  for (const char* origem : {"X", "", "p"}) EXPECT_FALSE(origemLinhaAceita(QLatin1String(origem))) << origem;
}

// Production and labels lock only an item being edited; an inserted item with quantidadeProduzida
// 3 stays open. A closed header (C) locks by itself, and a released order locks even a new item.
TEST(ItemEditorRules, ClosedReleasedProducedOrLabelledItemsOpenLocked) {
  struct Case {
    const char* name;
    TravaEdicaoEntrada entrada;
    bool travado;
  } cases[] = {
      {"new item of an open order", {.situacaoCabecalho = "A"}, false},
      {"closed order", {.situacaoCabecalho = "C"}, true},
      {"released order", {.situacaoCabecalho = "A", .liberado = true}, true},
      {"edited item with production", {.situacaoCabecalho = "A", .editando = true, .quantidadeProduzida = 0.5}, true},
      {"edited item with internal labels", {.situacaoCabecalho = "A", .editando = true, .etiquetasInternas = 1}, true},
      {"edited item without either", {.situacaoCabecalho = "P", .editando = true}, false},
      {"inserted item is never produced", {.situacaoCabecalho = "A", .editando = false, .quantidadeProduzida = 3}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(travaEdicao(c.entrada), c.travado) << c.name;
}

// A customer order fixes the unit only when both the made-to-order flags in the input are set. A
// sales order fixes it alone.
TEST(ItemEditorRules, UnitIsFixedBySalesOrderOrByACustomerOrderOfMadeToOrderProduction) {
  struct Case {
    const char* name;
    UnidadeEntrada entrada;
    bool habilitada;
  } cases[] = {
      {"free", {}, true},
      {"sales order", {.temOrdemVenda = true}, false},
      {"customer order, made to order", {.temPedido = true, .utilizaProducaoEncomenda = true, .permiteProducaoEncomenda = true}, false},
      {"customer order, company without it", {.temPedido = true, .permiteProducaoEncomenda = true}, true},
      {"customer order, product without it", {.temPedido = true, .utilizaProducaoEncomenda = true}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(unidadeHabilitada(c.entrada), c.habilitada) << c.name;
}

// A missing limit is gross × (1 ∓ variation/100). With 20 and 10 percent, the minimum becomes 18
// while the given maximum 30 stays. With gross 0, both limits are 0.
TEST(ItemEditorRules, WeightLimitsComeFromTheProductOrItsGrossWeightAndVariation) {
  struct Case {
    const char* name;
    QVariant minimo, maximo;
    double pesoBruto, variacao;
    LimitesPeso esperado;
  } cases[] = {
      {"gross weight 20, variation 5", QVariant(), QVariant(), 20, 5, {19, 21}},
      {"the product's own limits", 18.5, 22, 20, 5, {18.5, 22}},
      {"one limit of its own", QVariant(), 30, 20, 10, {18, 30}},
      {"no gross weight", QVariant(), QVariant(), 0, 5, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(limitesPeso(c.minimo, c.maximo, c.pesoBruto, c.variacao), c.esperado) << c.name;
}

// In kilos the quantity is box weight times boxes per pallet, 25 × 40 = 1000; in boxes it is 40.
// nullopt means keep the current value, which happens when it is non-zero and not forced.
TEST(ItemEditorRules, PalletQuantityInKilosOrBoxesOverAnEmptyQuantityUnlessForced) {
  struct Case {
    const char* name;
    const char* unidade;
    double atual;
    bool forcar;
    std::optional<double> esperado;
  } cases[] = {
      {"kilos: 25 kg x 40 boxes", "K", 0, false, 1000},
      {"boxes", "C", 0, false, 40},
      {"already filled stays", "C", 12, false, std::nullopt},
      {"forced replaces it", "C", 1000, true, 40},
  };
  for (const auto& c : cases) EXPECT_EQ(quantidadePallet(QLatin1String(c.unidade), 25, 40, c.atual, c.forcar), c.esperado) << c.name;
}

// The validity is the base date plus the day count, so the same 30 days land on different dates
// for E and A.
TEST(ItemEditorRules, ValidityCountsFromTheLabelOrTheSlaughterDate) {
  const QDate etiqueta(2024, 3, 15);
  const QDate abate(2024, 3, 10);
  struct Case {
    const char* name;
    const char* sobre;
    QVariant dias;
    std::optional<QDate> esperado;
  } cases[] = {
      {"from the label date", "E", 30, QDate(2024, 4, 14)},
      {"from the slaughter date", "A", 30, QDate(2024, 4, 9)},
      {"no shelf life", "E", QVariant(), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dataValidade(baseValidade(QLatin1String(c.sobre), etiqueta, abate), c.dias), c.esperado) << c.name;
  }
  // With base A, a null slaughter date gives no base, so no validity date comes out even with 30
  // days.
  EXPECT_EQ(dataValidade(baseValidade(QStringLiteral("A"), etiqueta, QVariant()), 30), std::nullopt) << "no slaughter date";
}

// The leftover is quantity minus planned, 100 − 30 = 70, and is offered only when the order is
// newly chosen. 100 − 100 leaves nothing and gives SemSaldo.
TEST(ItemEditorRules, CustomerOrderGivesWhatIsLeftOnlyWhenNewlyChosen) {
  using R = PedidoDecisao::Resultado;
  struct Case {
    const char* name;
    bool encontrado;
    double quantidade, planejado;
    bool novo;
    R resultado;
    std::optional<double> produzir;
  } cases[] = {
      {"not found", false, 0, 0, true, R::NaoLocalizado, std::nullopt},
      {"fully planned by other items", true, 100, 100, true, R::SemSaldo, std::nullopt},
      {"newly chosen: what is left", true, 100, 30, true, R::Aceito, 70},
      {"entered again: the person's quantity stays", true, 100, 30, false, R::Aceito, std::nullopt},
  };
  for (const auto& c : cases) {
    const PedidoDecisao d = decidePedido(c.encontrado, c.quantidade, c.planejado, c.novo);
    EXPECT_EQ(d.resultado, c.resultado) << c.name;
    EXPECT_EQ(d.quantidadeProduzir, c.produzir) << c.name;
  }
}

// A shipped order is refused on a new item, or when it is typed as a change into an existing item.
// Only an existing item whose order did not change keeps it.
TEST(ItemEditorRules, AShippedSalesOrderIsKeptOnlyByTheItemThatAlreadyPointedToIt) {
  struct Case {
    const char* name;
    bool expedida, emEdicao, mudou, recusa;
  } cases[] = {
      {"open order", false, false, true, false},
      {"shipped, new item", true, false, true, true},
      {"shipped, typed into an existing item", true, true, true, true},
      {"shipped, the item already pointed to it", true, true, false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(recusaOrdemExpedida(c.expedida, c.emEdicao, c.mudou), c.recusa) << c.name;
}

}  // namespace
}  // namespace pcp::test
