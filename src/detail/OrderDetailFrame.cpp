// The frame the detail form's pages and editors plug into: page lookup,
// operations routed to the page that owns them, the tool-bar command
// registry, saving the header for a page's action, and closing.

#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailLookNames.h"
#include "framework/search/SearchForm.h"

namespace pcp::detail {

namespace {

// A command whose enabling is another control's: the hanging line's tool-bar
// closing runs only while the closing page's own button may.
QString frameEnablingControl(const QString& command) {
  // Every other command is enabled by the control of its own name, so for most commands the
  // registry name and the look name are the same.
  if (command == looks::kEncerrarOpTendal) return looks::kEncerrarFechamento;
  return command;
}

// The commands that open each editor, unavailable while its slot is empty.
const QStringList kItemEditorCommands{looks::kAddItem, looks::kModificaItem};
// The sobra add and change buttons go with the raw-material editor, so a missing factory greys
// them out together with its add and modify.
const QStringList kMateriaPrimaEditorCommands{looks::kAddMateria, looks::kModificaMateria, looks::kAdicionaSobra,
                                              looks::kAlteraSobra};
const QStringList kMateriaPrimaManualEditorCommands{looks::kAdicionaMateriaPrimaManual};
// One name here is virtual, the Insumos grid's add, and it is switched off as if it were a widget.
const QStringList kInsumosEditorCommands{looks::kAdicionarInsumo, looks::kAddInsumosProdConjunta,
                                         looks::kInsumosAdiciona};

template <class Port>
std::unique_ptr<Port> frameCreateEditor(const OrderDetailEditorFactory<Port>& factory, OrderDetailForm& form,
                                   ControlLooks& looks, const QStringList& commands) {
  // An empty factory yields a null editor and marks its commands unavailable, so callers must
  // check the editor for null before using it.
  if (!factory) {
    looks.setUnavailable(commands);
    return nullptr;
  }
  return factory(form);
}

}  // namespace

// Each slot is built on its own: any of the four editors may end null while the others work.
void OrderDetailForm::createEditors(const OrderDetailEditors& editors) {
  itemEditor_ = frameCreateEditor(editors.item, *this, controls_, kItemEditorCommands);
  materiaPrimaEditor_ = frameCreateEditor(editors.materiaPrima, *this, controls_, kMateriaPrimaEditorCommands);
  materiaPrimaManualEditor_ =
      frameCreateEditor(editors.materiaPrimaManual, *this, controls_, kMateriaPrimaManualEditorCommands);
  insumosEditor_ = frameCreateEditor(editors.insumos, *this, controls_, kInsumosEditorCommands);
  // Only a manual editor that was actually built is told to forget its last weighing.
  if (materiaPrimaManualEditor_) materiaPrimaManualEditor_->forgetLastWeighing();
  // The tara slot keeps the factory itself rather than an editor; without one, its button is
  // unavailable.
  taraFactory_ = editors.tara;
  if (!taraFactory_) controls_.setUnavailable({looks::kAlterarTara});
}

// ---- Pages -----------------------------------------------------------------------

OrderDetailPage* OrderDetailForm::page(DetailPage which) const {
  // Linear scan in plugging order: the first page reporting the kind wins, and null means no such
  // page is plugged.
  for (const auto& p : pages_) {
    if (p->page() == which) return p.get();
  }
  return nullptr;
}

void OrderDetailForm::atualizaInsumos(bool encerrando) {
  // Each routed operation does nothing, or returns false or a null QVariant, when no page offers
  // the interface.
  if (auto* insumos = page<InsumosOperations>()) insumos->atualizaInsumos(encerrando);
}

void OrderDetailForm::validaDestinoOP(qlonglong idOrdemVenda) {
  if (auto* itens = page<ItensOperations>()) itens->validaDestinoOP(idOrdemVenda);
}

bool OrderDetailForm::encerrarReabrirOP() {
  auto* fechamento = page<FechamentoOperations>();
  return fechamento && fechamento->encerrarReabrirOP();
}

QVariant OrderDetailForm::sifMateriaPrimaAtual() const {
  auto* materia = page<MateriaPrimaOperations>();
  return materia ? materia->sifMateriaPrimaAtual() : QVariant();
}

bool OrderDetailForm::editandoSobra() const {
  auto* materia = page<MateriaPrimaOperations>();
  return materia && materia->editandoSobra();
}

void OrderDetailForm::informarLoteAbate(qlonglong idOrdemProducao) {
  if (auto* materia = page<MateriaPrimaOperations>()) materia->informarLoteAbate(idOrdemProducao);
}

QVariant OrderDetailForm::pesquisa(const framework::SearchCall& call) const { return search().Open(call); }

void OrderDetailForm::notifyLayout(bool always) {
  // Nothing is sent before the pages are shown. After that, pages hear only of a changed layout or
  // slaughter-scale filter, unless always forces a repeat.
  if (!pagesShown_) return;
  auto now = std::make_pair(layout_, escalaAbate());
  if (!always && notifiedLayout_ == now) return;
  notifiedLayout_ = std::move(now);
  for (const auto& p : pages_) p->onLayout(*this);
}

void OrderDetailForm::PageControl1Change(DetailPage ativa) {
  // Reselecting the active page or choosing a hidden one is ignored, so pages are never told of a
  // page they can't show.
  if (ativa == paginaAtiva_ || !layout_.isVisible(ativa)) return;
  paginaAtiva_ = ativa;
  for (const auto& p : pages_) p->onPaginaAtiva(*this, ativa);
}

EscalaAbateFiltro OrderDetailForm::escalaAbate() const {
  EscalaAbateFiltro filtro;
  const db::Dataset* h = MainTable();
  // Without a header row, with the scale page hidden, or with no programmed day, the default
  // filter is returned unopened.
  if (!h || h->currentRow() < 0 || !layout_.isVisible(DetailPage::EscalaAbate) ||
      h->isNull(QStringLiteral("DATA_PROGRAMACAO"))) {
    return filtro;
  }
  filtro.aberta = true;
  filtro.dataAbate = h->fieldValue(QStringLiteral("DATA_PROGRAMACAO"));
  filtro.codigoEmpresa = h->fieldValue(QStringLiteral("CODIGO_EMPRESA_LINHA"));
  filtro.idFamilia = h->fieldValue(QStringLiteral("ID_FAMILIA"));
  return filtro;
}

// ---- Commands --------------------------------------------------------------------

void OrderDetailForm::registerCommand(const QString& name, std::function<void()> handler) {
  commands_.insert(name, std::move(handler));
  Q_EMIT controlsChanged();
}

bool OrderDetailForm::commandEnabled(const QString& name) const {
  // Unregistered, hidden or read-only means disabled; otherwise the mapped control decides. For
  // example, b_encerrarOpTendal runs only while b_EncerrarFechamento is enabled.
  if (!commands_.contains(name) || !isShowing() || isReadOnly()) return false;
  return controls_.isEnabled(frameEnablingControl(name));
}

bool OrderDetailForm::runCommand(const QString& name) {
  if (!commandEnabled(name)) return false;
  // A copy: the handler may register or replace commands.
  const std::function<void()> handler = commands_.value(name);
  handler();
  // Emitted after the handler, so views requery enablement against whatever state it left.
  Q_EMIT controlsChanged();
  return true;
}

// ---- Saving and closing ----------------------------------------------------------

void OrderDetailForm::gravarCabecalho() {
  // A header being edited is saved; then, if it is no longer editing, it is reopened for editing.
  // A header in browse mode skips the save and is only opened.
  if (isReadOnly() || !isShowing() || !maySave()) return;
  db::Dataset& h = header();
  if (h.isEditing()) Grava();
  if (!h.isEditing()) Altera();
}

void OrderDetailForm::FormClose() {
  // Pages close first; then the header panel is re-enabled, whatever state a page left it in.
  for (const auto& p : pages_) p->onClose(*this);
  controls_.setEnabled(looks::kPanel, true);
  Q_EMIT controlsChanged();
}

}  // namespace pcp::detail
