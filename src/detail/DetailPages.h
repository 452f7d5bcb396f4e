#pragma once
// The pages of the order detail form (PageControl1): which ones an order
// shows, in what order, and which one opens. Pure rules over the order's
// header and line settings, so they hold before any page has content and
// each page's own issue only fills its page.

#include <QList>
#include <QString>
#include <array>

namespace pcp::detail {

// In design order: the order the pages have before any rule moves them.
enum class DetailPage {
  MixCorte,               // TabMixCorte
  ItensProduzir,          // TabItensProduzir
  MateriaPrima,           // TabMateriaPrima
  Sobra,                  // TabSobra
  EscalaAbate,            // TabEscalaAbate
  Insumos,                // tbInsumos
  OutrosInsumosConjunto,  // tbOutrosInsumosConjunto
  Fechamento,             // tbFechamento
  BeneficiamentoEx,       // tb_BeneficiamentoEx
};
inline constexpr int kDetailPageCount = 9;

// The page's component name ("TabMateriaPrima").
QString pageName(DetailPage page);
// The page's caption as designed (before the reclassification captions).
QString pageCaption(DetailPage page);

// What the rules look at.
struct PageRuleInputs {
  QString tipoProcessoLinha{};   // TIPO_PROCESSO of the order's line
  int versaoControleEstoque = 1; // v_versao_controle_estoque
  bool pesagem = false;          // header PESAGEM = 1
  QString formaEntradaPadrao{};  // vFormaEntradaPadrao
  QString tipoProcessoOrdem{};   // header TIPO_PROCESSO
  QString operacao{};            // header OPERACAO
  QString origem{};              // header ORIGEM
  bool controlarInsumo = false;  // line CONTROLAR_INSUMO = 1
  bool producaoConjunta = false; // line PRODUCAO_CONJUNTA = 1
  bool utilizaMixCorte = false;  // line UTILIZA_MIX_CORTE = 1
};

struct PageLayout {
  std::array<bool, kDetailPageCount> visible{};
  // Every page, first to last; a hidden page keeps its place.
  QList<DetailPage> order{};
  DetailPage active = DetailPage::ItensProduzir;
  bool pageControlVisible = true;        // PageControl1 (else b_encerrarOpTendal shows)
  bool prioridadeVisible = true;         // DBEdit5 and its label
  bool materiaPrimaManualVisible = false;// gbMateriaPrimaManual
  // Mix-cut lines add and delete items and raw material only from the mix.
  bool itemButtonsLocked = false;
  QString captionMateriaPrima{};
  QString captionItensProduzir{};

  bool isVisible(DetailPage page) const { return visible[size_t(page)]; }
  // The page's place in `order` (PageIndex).
  int index(DetailPage page) const { return int(order.indexOf(page)); }
  // The visible pages, first to last: the tabs the person sees.
  QList<DetailPage> shown() const;
  bool operator==(const PageLayout&) const = default;
};

// HabilitaTabMateriaPrima and HabilitaTabEscala as rules.
bool materiaPrimaVisible(const PageRuleInputs& in);
bool escalaAbateVisible(const PageRuleInputs& in);

// Visibility (line type, raw material, slaughter scale, input pages, mix
// cut) and then the order by origin and operation (OrdenaAbas).
PageLayout layOutPages(const PageRuleInputs& in);

}  // namespace pcp::detail
