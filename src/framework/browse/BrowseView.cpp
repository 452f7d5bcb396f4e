#include "framework/browse/BrowseView.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

#include "db/DatasetModel.h"
#include "framework/EnterKeyNavigator.h"
#include "framework/GridWiring.h"
#include "framework/report/Listagem5.h"
#include "framework/report/Preview.h"
#include "services/Controls.h"
#include "services/Session.h"

namespace pcp::framework {

BrowseView::BrowseView(std::unique_ptr<BrowseForm> form, QWidget* parent) : BrowseView(*form, parent) {
  ownedForm_ = std::move(form);
}

BrowseView::BrowseView(BrowseForm& form, QWidget* parent)
    : QMainWindow(parent),
      form_(form),
      guard_(form.connection(), form.interaction()),
      model_(std::make_unique<db::DatasetModel>(form.MainTable())) {
  setWindowTitle(form_.caption());
  toolBar_ = addToolBar(QStringLiteral("ToolBar1"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setMovable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // No min-width: a style-sheet minimum lets a crowded bar squeeze buttons
  // below their text; without it the bar moves what does not fit to its
  // extension menu. The side padding is what lets the fullest bar (the
  // scheduling screen's, every button shown) fit 1280 px in each language.
  toolBar_->setStyleSheet(QStringLiteral("QToolButton { min-height: 26px; padding: 2px 5px; }"));
  popupMenu_ = new QMenu(this);
  popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));

  addCommand(BrowseCommand::Novo, tr("&Novo"), tr("Cria um novo registro"), Qt::Key_Insert, &BrowseView::onNovo);
  addCommand(BrowseCommand::Altera, tr("&Altera"), tr("Altera o registro corrente"), Qt::ALT | Qt::Key_Return,
             &BrowseView::onAltera);
  addCommand(BrowseCommand::Exclui, tr("&Exclui"), tr("Exclui o registro corrente"), Qt::CTRL | Qt::Key_Delete,
             &BrowseView::onExclui);
  popupMenu_->addSeparator();
  toolBar_->addSeparator()->setProperty(services::kToolBarTagProperty, 3);
  addCommand(BrowseCommand::Localiza, tr("&Localiza"), tr("Localiza um registro"), {}, &BrowseView::onLocaliza);
  addCommand(BrowseCommand::Filtro, tr("&Filtro"), tr("Filtra os dados"), Qt::CTRL | Qt::Key_F, &BrowseView::onFiltro);
  toolBar_->addSeparator()->setProperty(services::kToolBarTagProperty, 6);
  addCommand(BrowseCommand::Print, tr("&Imprime"), tr("Imprime relatório de conferência"), Qt::CTRL | Qt::Key_P,
             &BrowseView::onPrint);
  popupMenu_->addSeparator();
  toolBar_->addSeparator()->setProperty(services::kToolBarTagProperty, 8);
  addCommand(BrowseCommand::Sair, tr("&Sair"), tr("Fechar a janela"), Qt::ALT | Qt::Key_F4, &BrowseView::onSair);
  // The template's menu offers every command but Localiza.
  popupMenu_->removeAction(action(BrowseCommand::Localiza));

  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { popupMenu_->popup(mapToGlobal(at)); });
  new EnterKeyNavigator(*this);

  connect(&form_, &BrowseForm::commandsChanged, this, &BrowseView::render);
  connect(&form_, &BrowseForm::captionChanged, this, &QWidget::setWindowTitle);
  connect(&form_, &BrowseForm::closeRequested, this, &QWidget::close);
  connect(&form_, &BrowseForm::pendingEditRequested, this, &BrowseView::writePendingEdit);
  // A filtered list looks like a complete one: the status line says so.
  filterNotice_ = new QLabel(this);
  filterNotice_->setObjectName(QStringLiteral("FiltroAtivo"));
  filterNotice_->setStyleSheet(QStringLiteral("QLabel { color: #8a4b00; font-weight: bold; }"));
  statusBar()->addWidget(filterNotice_);
  connect(&form_, &BrowseForm::filterChanged, this, &BrowseView::showFilterState);
  render();
  showFilterState();
}

void BrowseView::showFilterState() {
  filterNotice_->setText(tr("Filtro ativo: a lista mostra só as linhas dos critérios. Para remover, abra "
                            "\"Filtro\" (Ctrl+F), exclua os critérios e confirme."));
  filterNotice_->setVisible(form_.filterActive());
}

BrowseView::~BrowseView() {
  if (!ownedForm_) return;
  // What renders the form goes while the form is still there: the widgets,
  // then the models and proxies on the window, the topmost first (they were
  // made bottom up).
  delete centralWidget();
  QList<QAbstractItemModel*> models = findChildren<QAbstractItemModel*>(Qt::FindDirectChildrenOnly);
  std::reverse(models.begin(), models.end());
  qDeleteAll(models);
}

QAction* BrowseView::addCommand(BrowseCommand command, const QString& caption, const QString& hint,
                                const QKeySequence& key, void (BrowseView::*slot)()) {
  auto* action = new QAction(caption, this);
  static constexpr std::array kNames{"B_Novo", "B_Altera", "B_Exclui", "B_Localiza", "B_Filtro", "B_Print", "B_Sair"};
  action->setObjectName(QLatin1String(kNames[size_t(command)]));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  // Tool-bar places 0..9 are the template's; a screen's buttons follow.
  action->setProperty(services::kToolBarTagProperty, toolBar_->actions().size());
  connect(action, &QAction::triggered, this, slot);
  toolBar_->addAction(action);
  popupMenu_->addAction(action);
  actions_[size_t(command)] = action;
  return action;
}

void BrowseView::render() {
  for (int i = 0; i < kBrowseCommandCount; ++i) {
    const auto command = BrowseCommand(i);
    actions_[size_t(i)]->setVisible(form_.isCommandVisible(command));
    actions_[size_t(i)]->setEnabled(form_.isCommandEnabled(command));
  }
}

void BrowseView::setGrid(QTableView* grid) {
  grid_ = grid;
  followDatasetRow(*grid, *model_, guard_);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setSectionsClickable(true);
  connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    const QString field = headerFieldName(*grid_, section);
    if (!field.isEmpty()) run([this, field] { form_.CliqueTitulo(field); });
  });
  connect(grid, &QAbstractItemView::doubleClicked, this, &BrowseView::onAltera);
  form_.setListingPrinter([this](const QString& title, const db::Dataset&) { printListing(title); });
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupMenu_->popup(grid_->viewport()->mapToGlobal(at)); });
}

bool BrowseView::run(const std::function<void()>& command) { return guard_.run(command); }

// The column listing of the grid as it is shown: its visible columns, in
// their order and widths.
void BrowseView::printListing(const QString& title) {
  report::TF_Listagem5 listing;
  listing.CriaRelatorio(*grid_);
  listing.title = title;
  listing.printedAt = services::DataHoraServidor(form_.connection());
  if (const auto logo = services::LogotipoEmpresa(form_.connection())) listing.logo = *logo;
  report::TF_Preview(listing).Execute(form_.interaction());
}

void BrowseView::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) run([this] { form_.FormShow(); });
}

void BrowseView::closeEvent(QCloseEvent* event) {
  form_.FormClose();
  QMainWindow::closeEvent(event);
}

void BrowseView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) showFilterState();
  QMainWindow::changeEvent(event);
}

// Taking the focus off the active control makes it write its pending edit.
void BrowseView::writePendingEdit() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || !isAncestorOf(focused)) return;
  focused->clearFocus();
  focused->setFocus();
}

}  // namespace pcp::framework
