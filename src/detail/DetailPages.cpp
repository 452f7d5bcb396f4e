/*
 * Computes the detail form's page layout from the order's header and line settings, with no state
 * kept between calls. layOutPages starts from design order and sets each page's visibility. A line
 * of type B puts external processing in the raw material page's place, and operation C swaps in
 * the reclassification captions. orderByOrigin then moves pages to the front by origin and
 * operation, and mix cut overrides both. If the chosen page is hidden, the first shown page opens.
 * Pages are only moved, never removed, so a hidden page keeps its place in order.
 */
#include "detail/DetailPages.h"

#include <QCoreApplication>
#include <initializer_list>

#include "detail/OrderDetailLookNames.h"

namespace pcp::detail {

namespace {

// The context lupdate files these texts under (the namespace of the tr()
// calls below): any other name leaves the captions untranslated.
const char* const kContext = "pcp::detail";

// QCoreApplication::translate returns the text unchanged when the context has no translation for
// it.
QString tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// An exact, case-sensitive match against a one-letter code.
bool is(const QString& value, const char* code) { return value == QLatin1String(code); }

// PageIndex := i for each page in turn, as the page control moves a page
// into place: the others keep their relative order.
void placePages(QList<DetailPage>& order, std::initializer_list<DetailPage> pages) {
  // Example: with order [A,B,C,D] and pages {D,B}, D moves to 0 giving [D,A,B,C], then B moves to
  // 1 giving [D,B,A,C]. Each page listed must already be in order, which holds because layOutPages
  // appends every page.
  int index = 0;
  for (DetailPage page : pages) order.move(order.indexOf(page), index++);
}

void placePageAt(QList<DetailPage>& order, DetailPage page, int index) { order.move(order.indexOf(page), index); }

// OrdenaAbas: the pages by origin and operation, and the page that opens.
void orderByOrigin(PageLayout& layout, const PageRuleInputs& in) {
  using P = DetailPage;
  QList<P>& order = layout.order;
  // Origin M with operation P must be tested before the plain M branch below, which it would
  // otherwise fall into. An unknown origin moves nothing and keeps the active page layOutPages
  // chose.
  if (is(in.origem, "M") && is(in.operacao, "P")) {
    layout.active = P::EscalaAbate;
    placePages(order, {P::EscalaAbate, P::Sobra, P::ItensProduzir, P::Insumos, P::Fechamento});
  } else if (is(in.origem, "T")) {
    layout.visible[size_t(P::Sobra)] = false;
    layout.active = P::MateriaPrima;
    placePages(order, {P::MateriaPrima, P::ItensProduzir, P::Insumos, P::Fechamento});
  } else if (is(in.origem, "P") || is(in.origem, "M")) {
    layout.active = P::MateriaPrima;
    placePages(order, {P::MateriaPrima, P::Sobra, P::ItensProduzir, P::Insumos, P::Fechamento});
  } else if (is(in.origem, "I")) {
    layout.active = P::ItensProduzir;
    placePages(order, {P::ItensProduzir, P::Sobra, P::MateriaPrima, P::Insumos, P::Fechamento});
  } else if (is(in.origem, "B")) {
    layout.active = P::ItensProduzir;
    placePages(order, {P::ItensProduzir, P::Sobra, P::BeneficiamentoEx, P::Insumos, P::Fechamento});
  }
  // With joint production, the joint inputs page takes the hidden Insumos page's slot. Example:
  // origin P places Insumos at 3, and moving the joint page there pushes Insumos to 4, so the tabs
  // read MateriaPrima, Sobra, ItensProduzir, OutrosInsumosConjunto, Fechamento.
  if (!layout.isVisible(P::Insumos) && layout.isVisible(P::OutrosInsumosConjunto)) {
    placePageAt(order, P::OutrosInsumosConjunto, layout.index(P::Insumos));
  }
  // Mix cut comes last, so it overrides the origin's active page and leftovers visibility. It is
  // also the only place that shows MixCorte.
  if (in.utilizaMixCorte) {
    layout.visible[size_t(P::MixCorte)] = true;
    layout.visible[size_t(P::Sobra)] = false;
    layout.active = P::MixCorte;
    layout.itemButtonsLocked = true;
    placePages(order, {P::MixCorte, P::MateriaPrima, P::ItensProduzir, P::Insumos, P::Fechamento});
  }
}

}  // namespace

// Indexes looks::kPages by the enum's value, so that array must follow the enum's order.
QString pageName(DetailPage page) { return QString::fromLatin1(looks::kPages[size_t(page)]); }

QString pageCaption(DetailPage page) {
  switch (page) {
    case DetailPage::MixCorte: return tr("Mix Corte ");
    case DetailPage::ItensProduzir: return tr("I&tens a Produzir");
    case DetailPage::MateriaPrima: return tr("&Matéria-Prima");
    case DetailPage::Sobra: return tr("Sobras");
    case DetailPage::EscalaAbate: return tr("Esc&ala Abate");
    case DetailPage::Insumos: return tr("&Outros Insumos");
    case DetailPage::OutrosInsumosConjunto: return tr("Outros Insumos (Prod. Conjunta)");
    case DetailPage::Fechamento: return tr("Fe&chamento");
    case DetailPage::BeneficiamentoEx: return tr("Beneficiamento Externo");
  }
  return {};
}

QList<DetailPage> PageLayout::shown() const {
  QList<DetailPage> pages;
  for (DetailPage page : order) {
    if (isVisible(page)) pages.append(page);
  }
  return pages;
}

bool materiaPrimaVisible(const PageRuleInputs& in) {
  if (!is(in.tipoProcessoLinha, "T") || in.versaoControleEstoque != 2) return in.pesagem;
  return true;
}

bool escalaAbateVisible(const PageRuleInputs& in) { return is(in.tipoProcessoOrdem, "M") && is(in.operacao, "P"); }

PageLayout layOutPages(const PageRuleInputs& in) {
  using P = DetailPage;
  PageLayout layout;
  for (int i = 0; i < kDetailPageCount; ++i) layout.order.append(DetailPage(i));
  auto show = [&layout](P page, bool visible) { layout.visible[size_t(page)] = visible; };

  show(P::ItensProduzir, true);
  show(P::Sobra, true);
  show(P::Fechamento, true);
  const bool escala = escalaAbateVisible(in);
  show(P::EscalaAbate, escala);
  // Raw material is hidden whenever the slaughter scale page shows.
  show(P::MateriaPrima, materiaPrimaVisible(in) && !escala);
  layout.materiaPrimaManualVisible = in.versaoControleEstoque == 2 && is(in.formaEntradaPadrao, "M");
  // At most one inputs page shows, and neither does without input control.
  show(P::Insumos, in.controlarInsumo && !in.producaoConjunta);
  show(P::OutrosInsumosConjunto, in.controlarInsumo && in.producaoConjunta);

  const bool tendal = is(in.tipoProcessoLinha, "T");
  layout.pageControlVisible = !(tendal && in.versaoControleEstoque == 1);
  layout.prioridadeVisible = !tendal;
  layout.active = P::MateriaPrima;
  if (is(in.tipoProcessoLinha, "B")) {
    // External processing takes the raw material page's place.
    show(P::MateriaPrima, false);
    show(P::BeneficiamentoEx, true);
    // External processing moves into raw material's slot, index 2 in design order, and the pages
    // between shift one place.
    placePageAt(layout.order, P::BeneficiamentoEx, layout.index(P::MateriaPrima));
    layout.active = P::BeneficiamentoEx;
  }

  const bool reclassificacao = is(in.operacao, "C");
  layout.captionMateriaPrima = reclassificacao ? tr("Origem") : pageCaption(P::MateriaPrima);
  layout.captionItensProduzir = reclassificacao ? tr("Destino") : pageCaption(P::ItensProduzir);

  orderByOrigin(layout, in);
  // ItensProduzir and Fechamento are always visible here, so a hidden active page always falls
  // back to the first tab.
  if (!layout.isVisible(layout.active)) {
    const QList<P> shown = layout.shown();
    if (!shown.isEmpty()) layout.active = shown.first();
  }
  return layout;
}

}  // namespace pcp::detail
