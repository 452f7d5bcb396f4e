// Which pages an order shows, in what order, and which one opens: the rules
// hold before the pages have content.

#include <gtest/gtest.h>

#include "detail/DetailPages.h"

namespace pcp::detail {
namespace {

using P = DetailPage;

// One expected layout: the inputs, the tabs shown from first to last, and the page that opens.
struct PageCase {
  const char* name;
  PageRuleInputs in;
  QList<P> shown;  // the tabs, first to last
  P active;
};

// The order's process type is set equal to the line's, and input control is on. Every other field,
// versaoControleEstoque included, keeps the PageRuleInputs default.
PageRuleInputs inputs(const char* tipoLinha, const char* origem, const char* operacao, bool pesagem = true) {
  PageRuleInputs in;
  in.tipoProcessoLinha = QLatin1String(tipoLinha);
  in.tipoProcessoOrdem = QLatin1String(tipoLinha);
  in.origem = QLatin1String(origem);
  in.operacao = QLatin1String(operacao);
  in.pesagem = pesagem;
  in.controlarInsumo = true;
  return in;
}

// The inputs are taken by value, so each case edits its own copy and the base built by inputs()
// stays as it was.
PageRuleInputs with(PageRuleInputs in, const std::function<void(PageRuleInputs&)>& change) {
  change(in);
  return in;
}

// Each case differs from a base by one input. For example, "hanging without leftovers" sets
// versaoControleEstoque to 2 and loses Sobra. On the default version the same "T" line has no page
// control at all, as the next test shows.
const PageCase kCases[] = {
    {"deboning", inputs("D", "P", "P"), {P::MateriaPrima, P::Sobra, P::ItensProduzir, P::Insumos, P::Fechamento}, P::MateriaPrima},
    {"deboning without weighing", inputs("D", "P", "P", false), {P::Sobra, P::ItensProduzir, P::Insumos, P::Fechamento}, P::Sobra},
    {"offal production opens on the slaughter scale", inputs("M", "M", "P"),
     {P::EscalaAbate, P::Sobra, P::ItensProduzir, P::Insumos, P::Fechamento}, P::EscalaAbate},
    {"offal reprocess", inputs("M", "M", "R"), {P::MateriaPrima, P::Sobra, P::ItensProduzir, P::Insumos, P::Fechamento},
     P::MateriaPrima},
    {"hanging without leftovers", with(inputs("T", "T", "P"), [](auto& in) { in.versaoControleEstoque = 2; }),
     {P::MateriaPrima, P::ItensProduzir, P::Insumos, P::Fechamento}, P::MateriaPrima},
    {"processed products open on the items", inputs("I", "I", "P"),
     {P::ItensProduzir, P::Sobra, P::MateriaPrima, P::Insumos, P::Fechamento}, P::ItensProduzir},
    {"external processing instead of raw material", inputs("B", "B", "P"),
     {P::ItensProduzir, P::Sobra, P::BeneficiamentoEx, P::Insumos, P::Fechamento}, P::ItensProduzir},
    {"joint production inputs take the inputs' place",
     with(inputs("D", "P", "P"), [](auto& in) { in.producaoConjunta = true; }),
     {P::MateriaPrima, P::Sobra, P::ItensProduzir, P::OutrosInsumosConjunto, P::Fechamento}, P::MateriaPrima},
    {"no input control", with(inputs("D", "P", "P"), [](auto& in) { in.controlarInsumo = false; }),
     {P::MateriaPrima, P::Sobra, P::ItensProduzir, P::Fechamento}, P::MateriaPrima},
    {"mix cut opens on the mix", with(inputs("D", "P", "P"), [](auto& in) { in.utilizaMixCorte = true; }),
     {P::MixCorte, P::MateriaPrima, P::ItensProduzir, P::Insumos, P::Fechamento}, P::MixCorte},
};

// Both the shown tabs and the active page are checked. A page can be active only if layOutPages
// also lists it as shown in these expectations.
TEST(DetailPages, VisibilityAndOrderFollowTheOrigin) {
  for (const PageCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const PageLayout layout = layOutPages(c.in);
    EXPECT_EQ(layout.shown(), c.shown);
    EXPECT_EQ(layout.active, c.active);
    // shown() filters order by visibility, while order itself keeps every page in place.
    EXPECT_EQ(layout.order.size(), kDetailPageCount);  // hidden pages keep a place
  }
}

// Both lines rely on the versaoControleEstoque default that inputs() leaves unset. Setting it to 2
// puts "T" among the page-listing cases above.
TEST(DetailPages, HangingLineOnStockVersionOneHasNoPageControl) {
  const PageLayout tendal = layOutPages(inputs("T", "T", "P"));
  EXPECT_FALSE(tendal.pageControlVisible);
  EXPECT_FALSE(tendal.prioridadeVisible);
  const PageLayout desossa = layOutPages(inputs("D", "P", "P"));
  EXPECT_TRUE(desossa.pageControlVisible);
  EXPECT_TRUE(desossa.prioridadeVisible);
}

// Operation "C" renames both pages. Production keeps the caption with its '&', which Qt reads as
// the accelerator marker.
TEST(DetailPages, ReclassificationCaptionsAndLocks) {
  const PageLayout reclass = layOutPages(inputs("D", "P", "C"));
  EXPECT_EQ(reclass.captionMateriaPrima, QStringLiteral("Origem"));
  EXPECT_EQ(reclass.captionItensProduzir, QStringLiteral("Destino"));
  const PageLayout producao = layOutPages(inputs("D", "P", "P"));
  EXPECT_EQ(producao.captionMateriaPrima, QStringLiteral("&Matéria-Prima"));
  EXPECT_FALSE(producao.itemButtonsLocked);
  // The mix cut locks the item buttons even on the same production inputs that leave them
  // unlocked.
  EXPECT_TRUE(layOutPages(with(inputs("D", "P", "P"), [](auto& in) { in.utilizaMixCorte = true; })).itemButtonsLocked);
}

// Each call changes only the version and the entry form on a deboning production order.
TEST(DetailPages, ManualRawMaterialOnlyOnStockVersionTwoAndManualEntry) {
  auto manual = [](int versao, const char* forma) {
    return layOutPages(with(inputs("D", "P", "P"), [&](auto& in) {
                         in.versaoControleEstoque = versao;
                         in.formaEntradaPadrao = QLatin1String(forma);
                       }))
        .materiaPrimaManualVisible;
  };
  // Both conditions are needed: version 2 with 'M'. Changing either one, as in the next two lines,
  // hides the manual raw material.
  EXPECT_TRUE(manual(2, "M"));
  EXPECT_FALSE(manual(2, "A"));
  EXPECT_FALSE(manual(1, "M"));
}

}  // namespace
}  // namespace pcp::detail
