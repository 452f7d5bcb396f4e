/*
 * Builds the order detail dialog and keeps its widgets in step with OrderDetailForm. The
 * constructor builds the header panel, the page control and the tool bar, then fills every
 * caption. It re-renders whenever the form signals controlsChanged or modeChanged, and refreshes
 * one field each time the header dataset reports a change. Rendering reads controls(), pages(),
 * paginaAtiva() and situacaoCor() and applies them to widgets found by object name. The rendering_
 * flag stops re-entry and drops tab changes caused by the rendering itself. Each click, key and
 * tab change reaches the form through run().
 */
#include "detail/OrderDetailView.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "detail/OrderDetailLookNames.h"
#include "module/DateText.h"
#include "services/Controls.h"
#include "services/orders/OrderValueWords.h"

namespace pcp::detail {

namespace {

// The tool bar's places, left to right (OrganizaToolBar).
struct ToolBarCommand {
  // Object name of the QAction; buildToolBar creates it and later finds it again by this name.
  const char* name;
  // Tool bar tag. Novo, Grava and Sair get 1 to 3 and separators get 4, so these own commands,
  // tagged 6 to 9, follow them.
  int tag;
};
const std::array<ToolBarCommand, 4> kOwnCommands{
    {{looks::kPausar, 6}, {looks::kFechar, 7}, {looks::kEncerrarOpTendal, 8}, {looks::kLiberarProgramacao, 9}}};

// Nenhuma, and any value the switch does not list, falls through to gray with white text, the same
// colours as Cinza.
QString colourStyle(SituacaoCor cor) {
  switch (cor) {
    case SituacaoCor::Cinza: return QStringLiteral("QLabel { background: gray; color: white; }");
    case SituacaoCor::Amarelo: return QStringLiteral("QLabel { background: yellow; color: black; }");
    case SituacaoCor::Verde: return QStringLiteral("QLabel { background: green; color: white; }");
    case SituacaoCor::Nenhuma: break;
  }
  return QStringLiteral("QLabel { color: white; background: gray; }");
}

}  // namespace

// The dialog keeps a reference to this form, so the form must outlive the returned dialog.
std::unique_ptr<QDialog> OrderDetailForm::createDialog(QWidget* parent) {
  return std::make_unique<OrderDetailView>(*this, parent);
}

// The order matters. buildHeader must create the panel before findChild(kPanel) looks it up.
// retranslate needs the captions, shift boxes and lot box from buildHeader and the Pausar and
// EncerrarOpTendal actions from buildToolBar; without them it would dereference nulls.
OrderDetailView::OrderDetailView(OrderDetailForm& form, QWidget* parent) : DetailView(form, parent), form_(form) {
  setObjectName(looks::kWindow);
  auto* layout = new QVBoxLayout(contentArea());
  layout->setContentsMargins(0, 0, 0, 0);
  buildHeader();
  buildPages();
  layout->addWidget(findChild<QWidget*>(looks::kPanel));
  layout->addWidget(pageControl_, 1);
  buildToolBar();
  retranslate();

  // Values are refreshed before looks, so a look that depends on a field sees the new text.
  connect(&form_, &OrderDetailForm::controlsChanged, this, [this] {
    refreshFields();
    renderLooks();
  });
  // After the template's own rendering, which enables the whole content.
  connect(&form_, &framework::DetailForm::modeChanged, this, &OrderDetailView::renderLooks);
  connect(&form_, &OrderDetailForm::focusField, this, [this](const QString& field) {
    if (QWidget* editor = editorOf(field); editor && editor->isEnabled()) editor->setFocus();
  });
  // MainTable can be null; then no field is watched. The dataset is remembered so the destructor
  // can remove the handler.
  if (db::Dataset* header = form_.MainTable()) {
    watched_ = header;
    fieldChangedHandler_ = header->fieldChanged.add([this](db::Dataset&, const QString& field) { refreshField(field); });
  }
  refreshFields();
  renderLooks();
}

// Removes the handler so the dataset never calls into a destroyed view.
OrderDetailView::~OrderDetailView() {
  if (watched_) watched_->fieldChanged.remove(fieldChangedHandler_);
}

// ---- Building ------------------------------------------------------------------------

QLineEdit* OrderDetailView::addFieldEditor(const QString& field, const QString& name) {
  // The editor is stored under field exactly as passed, while editorOf and refreshField look up
  // the upper-cased name. Callers must therefore pass upper-case field names. kFieldProperty is
  // how eventFilter and writeEditor find the field again.
  auto* editor = new QLineEdit;
  editor->setObjectName(name);
  editor->setProperty(kFieldProperty, field);
  editors_.insert(field, editor);
  bindFieldExit(editor, field);
  return editor;
}

// Display labels carry no field property, so they are never written back; refreshField reaches
// them through texts_.
QLabel* OrderDetailView::addFieldText(const QString& field, const QString& name) {
  auto* text = new QLabel;
  text->setObjectName(name);
  texts_.insert(field, text);
  return text;
}

// Every DetailPage gets a widget in pages_, even one that is never a tab. A page with no plugged
// OrderDetailPage stays an empty widget. All pages start hidden, and renderPages decides which
// become tabs.
void OrderDetailView::buildPages() {
  pageControl_ = new QTabWidget(contentArea());
  pageControl_->setObjectName(looks::kPageControl);
  for (int i = 0; i < kDetailPageCount; ++i) {
    auto* page = new QWidget(pageControl_);
    page->setObjectName(pageName(DetailPage(i)));
    page->hide();
    pages_[size_t(i)] = page;
    if (OrderDetailPage* plugged = form_.page(DetailPage(i))) {
      auto* layout = new QVBoxLayout(page);
      layout->setContentsMargins(0, 0, 0, 0);
      if (QWidget* content = plugged->createView(page)) layout->addWidget(content);
    }
  }
  // Maps the tab's widget back to its DetailPage by its place in pages_; for example, pages_[3]
  // gives DetailPage(3). The form is not told while rendering_ is set, or when the widget is not
  // one of the pages.
  connect(pageControl_, &QTabWidget::currentChanged, this, [this](int index) {
    const auto found = std::find(pages_.begin(), pages_.end(), pageControl_->widget(index));
    if (rendering_ || found == pages_.end()) return;
    const auto ativa = DetailPage(found - pages_.begin());
    run([this, ativa] { form_.PageControl1Change(ativa); });
  });
}

// The template commands get tags 1 to 3 and every separator gets tag 4, so OrganizaToolBar can
// place them before the own commands.
void OrderDetailView::buildToolBar() {
  action(framework::DetailCommand::Novo)->setProperty(services::kToolBarTagProperty, 1);
  action(framework::DetailCommand::Grava)->setProperty(services::kToolBarTagProperty, 2);
  action(framework::DetailCommand::Sair)->setProperty(services::kToolBarTagProperty, 3);
  for (QAction* a : toolBar()->actions()) {
    if (a->isSeparator()) a->setProperty(services::kToolBarTagProperty, 4);
  }
  // The template's save commands go through this form's own enabling.
  QAction* novo = action(framework::DetailCommand::Novo);
  QAction* grava = action(framework::DetailCommand::Grava);
  // Drops every connection from these actions' triggered signal to this view, so Novo and Grava
  // run only form_.novo() and form_.gravar().
  disconnect(novo, &QAction::triggered, this, nullptr);
  disconnect(grava, &QAction::triggered, this, nullptr);
  connect(novo, &QAction::triggered, this, [this] { run([this] { form_.novo(); }); });
  connect(grava, &QAction::triggered, this, [this] { run([this] { form_.gravar(); }); });

  for (const ToolBarCommand& command : kOwnCommands) {
    auto* a = new QAction(this);
    a->setObjectName(QLatin1String(command.name));
    a->setProperty(services::kToolBarTagProperty, command.tag);
    toolBar()->addAction(a);
  }
  // A second pass finds each action again by object name; the captured name is a QString copy, so
  // the lambda does not keep the char pointer.
  for (const ToolBarCommand& command : kOwnCommands) {
    const QString name = QLatin1String(command.name);
    connect(findChild<QAction*>(name), &QAction::triggered, this, [this, name] { run([this, name] { form_.runCommand(name); }); });
  }
  services::OrganizaToolBar(*toolBar());
}

// Every caption name used here must already be in captions_, registered by buildHeader's caption
// helper. A name that is missing would yield a null label.
void OrderDetailView::retranslate() {
  setWindowTitle(tr("Detalhes Programação de Produção"));
  const std::array<std::pair<const char*, QString>, 12> kCaptions{{
      {"lblOrdem", tr("Ordem de Produção")},
      {"lblAbertura", tr("Data de Abertura")},
      {"lblFamilia", tr("Família")},
      {"lblDescricao", tr("Descrição")},
      {looks::kPrioridadeCaption, tr("Prioridade")},
      {"lblProgramacao", tr("Programação")},
      {"lblLinha", tr("Linha")},
      {"lblOperacao", tr("Operação")},
      {looks::kJustificativaCaption, tr("Justificativa")},
      {"lblTurno", tr("Turno")},
      {"lblRecepcao", tr("Recepção Produto")},
      {"lblEncerramento", tr("Encerramento")},
  }};
  for (const auto& [name, text] : kCaptions) captions_.value(QLatin1String(name))->setText(text);
  captions_.value(QStringLiteral("lblFechamento"))->setText(tr("Fechamento"));
  // The shift boxes read "1o." to "4o.".
  for (int i = 0; i < 4; ++i) turnos_[size_t(i)]->setText(tr("%1o.").arg(i + 1));
  loteAbate_->setText(tr("Obrigatório Lote Abate nas Etiquetas produzidas"));
  findChild<QAction*>(looks::kPausar)->setText(tr("&Pausar"));
  findChild<QAction*>(looks::kEncerrarOpTendal)->setText(tr("Encerrar Produção"));
  // The operation buttons and tab captions come from translated words, so they are rebuilt too.
  renderOperacoes();
  renderPages();
}

void OrderDetailView::changeEvent(QEvent* event) {
  DetailView::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// ---- Values ---------------------------------------------------------------------------

void OrderDetailView::refreshField(const QString& field) {
  const db::Dataset* header = form_.MainTable();
  const QString name = field.toUpper();
  const bool hasRow = header && header->isOpen() && header->currentRow() >= 0 && header->hasField(name);
  const QString text = hasRow ? header->displayText(name) : QString();
  if (QLabel* label = texts_.value(name)) label->setText(text);
  if (auto* line = qobject_cast<QLineEdit*>(editors_.value(name))) {
    const QString shown = name == QLatin1String("DATA_PROGRAMACAO") && hasRow
                              ? module::dateText(header->date(name))
                              : text;
    if (line->text() != shown) line->setText(shown);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editors_.value(name))) {
    if (memo->toPlainText() != text) memo->setPlainText(text);
  }
  if (name.startsWith(QLatin1String("TURNO")) && hasRow) {
    // "TURNO3".mid(5) gives 3, which checks turnos_[2]; any name whose number falls outside 1 to 4
    // is ignored.
    const int turno = name.mid(5).toInt();
    if (turno >= 1 && turno <= 4) turnos_[size_t(turno - 1)]->setChecked(header->flag(name));
  }
  if (name == QLatin1String("LOTE_ABATE_ETIQUETA") && hasRow) loteAbate_->setChecked(header->flag(name));
}

void OrderDetailView::refreshFields() {
  for (const QString& field : editors_.keys()) refreshField(field);
  for (const QString& field : texts_.keys()) refreshField(field);
  // The shift and slaughter-lot boxes are in neither map, so their fields are refreshed by name
  // here.
  for (const char* field : {"TURNO1", "TURNO2", "TURNO3", "TURNO4", "LOTE_ABATE_ETIQUETA"}) refreshField(QLatin1String(field));
  const db::Dataset& status = form_.Q_Status;
  // Status labels come from Q_Status rather than the header; they are blank while it is closed or
  // empty.
  const bool statusRow = status.isOpen() && !status.isEmpty();
  encerramento_->setText(statusRow ? status.displayText(QStringLiteral("DATA_ENCERRAMENTO")) : QString());
  fechamento_->setText(statusRow ? status.displayText(QStringLiteral("DATA_FECHAMENTO")) : QString());
  usuarioFechamento_->setText(statusRow ? status.text(QStringLiteral("USUARIO_FECHAMENTO")) : QString());
}

// The editor's text goes into its field when the person leaves it; false
// when the field refused the text (it stays in the editor to be corrected).
bool OrderDetailView::writeEditor(QWidget* editor) {
  db::Dataset* header = form_.MainTable();
  // Without a header nothing can refuse the text, so the editor counts as written.
  return !header || writeEditorText(editor, *header, editor->property(kFieldProperty).toString());
}

bool OrderDetailView::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // Refused text keeps the field's old value: its exit check has nothing new to check.
  if (widget && event->type() == QEvent::FocusOut && !widget->property(kFieldProperty).isNull() &&
      !writeEditor(widget)) {
    return false;
  }
  // F3 runs the search of the family, line or reception field and consumes the key; on any other
  // field it goes on to DetailView.
  if (widget && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
    const QString field = widget->property(kFieldProperty).toString();
    if (field == QLatin1String("CODIGO_FAMILIA")) return run([this] { form_.b_familiaClick(); }), true;
    if (field == QLatin1String("ID_LINHA_PRODUCAO")) return run([this] { form_.b_linhaClick(); }), true;
    if (field == QLatin1String("ID_RECEPCAO_PRODUTO")) return run([this] { form_.b_pesquisarecepcaoClick(); }), true;
  }
  return DetailView::eventFilter(watched, event);
}

// ---- Looks ----------------------------------------------------------------------------

void OrderDetailView::renderOperacoes() {
  // The operation's name in the session's language; the form keeps the value.
  QStringList shown;
  // Only the first member of each operation pair is shown, through services::orders::shownWords.
  for (const auto& item : form_.operacoes()) shown << services::orders::shownWords(item.first);
  const QList<QAbstractButton*> buttons = operacao_->buttons();
  bool same = buttons.size() == shown.size();
  for (int i = 0; same && i < shown.size(); ++i) same = buttons[i]->text() == shown[i];
  // Buttons are rebuilt only when their texts differ. Each button's id is its index, which is what
  // idClicked hands to selecionarOperacao.
  if (!same) {
    for (QAbstractButton* b : buttons) {
      operacao_->removeButton(b);
      delete b;
    }
    for (int i = 0; i < shown.size(); ++i) {
      auto* radio = new QRadioButton(shown[i], operacaoBox_);
      operacaoBox_->layout()->addWidget(radio);
      operacao_->addButton(radio, i);
    }
  }
  // For an id no button has, button() returns null, so nothing is checked.
  if (QAbstractButton* selected = operacao_->button(form_.operacaoSelecionada())) selected->setChecked(true);
}

void OrderDetailView::renderPages() {
  const PageLayout& layout = form_.pages();
  QStringList tabs;
  for (DetailPage page : layout.shown()) {
    QString caption = pageCaption(page);
    if (page == DetailPage::MateriaPrima && !layout.captionMateriaPrima.isEmpty()) caption = layout.captionMateriaPrima;
    if (page == DetailPage::ItensProduzir && !layout.captionItensProduzir.isEmpty()) caption = layout.captionItensProduzir;
    // The tabs are recorded as "name=caption"; comparing this list with shownTabs_ rebuilds the
    // tab bar only when the set, the order or a caption changes.
    tabs << pageName(page) + QLatin1Char('=') + caption;
  }
  // Blocking signals keeps clear(), addTab() and setCurrentWidget() from reaching
  // PageControl1Change.
  pageControl_->blockSignals(true);
  if (tabs != shownTabs_) {
    shownTabs_ = tabs;
    pageControl_->clear();
    const QList<DetailPage> shown = layout.shown();
    for (int i = 0; i < shown.size(); ++i) {
      pageControl_->addTab(pages_[size_t(shown[i])], tabs[i].section(QLatin1Char('='), 1));
    }
  }
  QWidget* ativa = pages_[size_t(form_.paginaAtiva())];
  // The active page is selected only if it is currently a tab.
  if (pageControl_->indexOf(ativa) >= 0) pageControl_->setCurrentWidget(ativa);
  pageControl_->blockSignals(false);
}

void OrderDetailView::renderLooks() {
  // Guards re-entry, for example when a widget change during rendering triggers another render,
  // and silences the tab-change handler meanwhile.
  if (rendering_) return;
  rendering_ = true;
  renderOperacoes();
  const ControlLooks& looks = form_.controls();
  const bool readOnly = form_.isReadOnly();
  for (const QString& name : looks.names()) {
    const ControlLook& look = looks[name];
    if (auto* widget = findChild<QWidget*>(name)) {
      // The page control shows and hides its own pages (pages()).
      const bool isPage = std::find(pages_.begin(), pages_.end(), widget) != pages_.end();
      // Page widgets keep the visibility the tab widget gives them, but their enabling still
      // follows the look.
      if (!isPage) widget->setVisible(look.visible);
      widget->setEnabled(look.enabled);
      // An empty caption or hint leaves the current text in place.
      if (!look.caption.isEmpty()) {
        if (auto* b = qobject_cast<QAbstractButton*>(widget)) b->setText(look.caption);
      }
      if (!look.hint.isEmpty()) widget->setToolTip(look.hint);
    }
    if (auto* a = findChild<QAction*>(name)) {
      a->setVisible(look.visible);
      if (!look.caption.isEmpty()) a->setText(look.caption);
      if (!look.hint.isEmpty()) a->setToolTip(look.hint);
    }
  }
  // Every command: its own look, the template's enabling and read-only mode.
  for (auto command : {framework::DetailCommand::Novo, framework::DetailCommand::Grava}) {
    QAction* a = action(command);
    // Novo and Grava are enabled only when both the template allows the command and the look under
    // the action's name enables it.
    a->setEnabled(form_.isCommandEnabled(command) && looks.isEnabled(a->objectName()));
  }
  for (const ToolBarCommand& command : kOwnCommands) {
    auto* a = findChild<QAction*>(QLatin1String(command.name));
    a->setEnabled(form_.commandEnabled(a->objectName()));
  }
  // The line and a day that cannot change look like the form's background.
  for (const char* name : {looks::kLinha, looks::kProgramacao}) {
    if (auto* editor = findChild<QLineEdit*>(QLatin1String(name))) {
      editor->setStyleSheet(editor->isEnabled() ? QStringLiteral("QLineEdit { background: white; }") : QString());
    }
  }
  situacao_->setStyleSheet(colourStyle(form_.situacaoCor()));
  // This runs after the looks loop, so a shift that does not exist stays hidden whatever its look
  // says. Boxes are only hidden here, never shown.
  for (int i = 0; i < 4; ++i) {
    if (!form_.turnoExiste(i + 1)) turnos_[size_t(i)]->setVisible(false);
  }
  renderPages();
  // Read-only mode disables the whole content after the looks have been applied, overriding any
  // enabling set above.
  if (readOnly) services::HabilitaControles(*contentArea(), false);
  services::OrganizaToolBar(*toolBar());
  rendering_ = false;
}

void OrderDetailView::showEvent(QShowEvent* event) {
  DetailView::showEvent(event);
  refreshFields();
  renderLooks();
  // Comes last, because the size depends on which pages and controls the render left visible.
  fixSizeToLayout();  // with the pages and controls this order shows
}

}  // namespace pcp::detail
