/*
 * Builds the main window of the scheduling screen: a production line chooser on top, four tab
 * pages and a command for each SchedulingCommand on the toolbar. Each widget action is passed
 * through run() to a SchedulingScreen method. The screen's screenChanged signal calls
 * renderScreen, which pulls the whole state back into the widgets: lines, visible tabs, command
 * looks, grid columns, dates and planner placement. The rendering_ flag keeps the widget signals
 * that this rendering fires from reaching the screen again. The pages are built before retranslate
 * runs, because retranslate sets texts on labels that the page builders create.
 */
#include "scheduling/SchedulingView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>

#include "db/DatasetModel.h"
#include "framework/GridWiring.h"
#include "scheduling/RowStyleDelegate.h"
#include "scheduling/SchedulingLookNames.h"
#include "scheduling/widgets/GroupingProxyModel.h"
#include "scheduling/widgets/MonthPlanner.h"
#include "scheduling/widgets/RoleProxyModel.h"
#include "scheduling/widgets/TickProxyModel.h"
#include "services/Controls.h"

namespace pcp::scheduling {

namespace {

// Field names that stay visible in the generic grid; showOnly compares them without regard to
// case.
const QStringList kGenericColumns{"ID_TABELA_PCP", "DATA_ABERTURA", "DESCRICAO",      "DESCRICAO_FAMILIA",
                                  "QUANTIDADE",    "PRIORIDADE",    "DESCRICAO_ORIGEM", "DATA_ENCERRAMENTO"};
// Hides every model column whose field name is not listed. It runs on each render, so columns that
// appear after a model reset are hidden too.
template <typename Grid>
void showOnly(Grid& grid, const db::DatasetModel& model, const QStringList& fields) {
  for (int column = 0; column < model.columnCount(); ++column) {
    grid.setColumnHidden(column, !fields.contains(model.fieldName(column), Qt::CaseInsensitive));
  }
}

}  // namespace

SchedulingView::SchedulingView(std::unique_ptr<SchedulingScreen> screen, QWidget* parent)
    : BrowseView(std::unique_ptr<framework::BrowseForm>(std::move(screen)), parent),
      screen_(static_cast<SchedulingScreen*>(&form())) {
  setObjectName(QLatin1String(looks::kWindow));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(buildTop());
  pages_ = new QTabWidget(central);
  pages_->setObjectName(QLatin1String(looks::kPageControl));
  // tabs_ is indexed by SchedulingTab and the pages are added in that order, so a tab's index
  // equals its enum value. currentChanged and renderScreen depend on this.
  tabs_[size_t(SchedulingTab::Genericas)] = buildGenericPage();
  tabs_[size_t(SchedulingTab::Programadas)] = buildPlannerPage();
  tabs_[size_t(SchedulingTab::Industrializados)] = buildProcessedPage();
  tabs_[size_t(SchedulingTab::ProducaoEncomenda)] = buildCustomerOrderPage();
  for (int i = 0; i < kSchedulingTabCount; ++i) {
    tabs_[size_t(i)]->setObjectName(QLatin1String(looks::kTabs[size_t(i)]));
    pages_->addTab(tabs_[size_t(i)], QString());
  }
  layout->addWidget(pages_);
  setCentralWidget(central);
  addScreenCommands();
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    // Changes made by renderScreen are ignored, and so is -1, which means no tab. An index past
    // tabs_ falls back to the first tab.
    if (rendering_ || index < 0) return;
    run([this, index] { screen_->selecionarAba(SchedulingTab(tabs_.size() > size_t(index) ? index : 0)); });
  });
  connect(screen_, &SchedulingScreen::screenChanged, this, &SchedulingView::renderScreen);
  retranslate();
  resize(1280, 680);
}

QWidget* SchedulingView::buildTop() {
  auto* top = new QWidget;
  auto* row = new QHBoxLayout(top);
  lineLabel_ = new QLabel;
  lines_ = new QComboBox;
  lines_->setObjectName(QLatin1String(looks::kLine));
  lines_->setMinimumWidth(280);
  row->addWidget(lineLabel_);
  row->addWidget(lines_);
  row->addStretch();
  // activated fires only when the person picks an item, not when renderScreen sets the index, so
  // rendering never reselects a line.
  connect(lines_, &QComboBox::activated, this, [this](int index) {
    const qlonglong line = lines_->itemData(index).toLongLong();
    run([this, line] { screen_->selecionarLinha(line); });
  });
  return top;
}

QWidget* SchedulingView::buildGenericPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* radios = new QHBoxLayout;
  // The codes follow the radios' order, which retranslate names Ativa, Concluída and Pausa.
  const QStringList codes{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P")};
  for (int i = 0; i < 3; ++i) {
    situations_[size_t(i)] = new QRadioButton;
    situations_[size_t(i)]->setObjectName(QLatin1String(looks::kSituations[size_t(i)]));
    radios->addWidget(situations_[size_t(i)]);
    connect(situations_[size_t(i)], &QRadioButton::clicked, this,
            [this, code = codes.at(i)] { run([this, code] { screen_->selecionarSituacao(code); }); });
  }
  // setChecked does not emit clicked, so the initial check selects no situation on the screen.
  situations_[0]->setChecked(true);
  radios->addStretch();
  layout->addLayout(radios);
  genericGrid_ = new QTableView;
  genericGrid_->setObjectName(QLatin1String(looks::kGenericGrid));
  layout->addWidget(genericGrid_);
  setGrid(genericGrid_);
  genericGrid_->setItemDelegate(new RowStyleDelegate(
      [this](int row, bool selected) {
        const db::Dataset& orders = screen_->MainTable();
        // The delegate's row is used as a dataset row, so the grid rows must follow MainTable's
        // rows one to one.
        return genericGridStyle(orders.value(row, QStringLiteral("SITUACAO")).toString(), selected);
      },
      genericGrid_));
  // One line per order, columns as wide as what the orders read show.
  genericGrid_->setWordWrap(false);
  // Widths are recomputed on every reload of the orders.
  connect(&mainTableModel(), &QAbstractItemModel::modelReset, genericGrid_,
          [this] { genericGrid_->resizeColumnsToContents(); });
  return page;
}

void SchedulingView::addScreenCommands() {
  QToolBar* bar = toolBar();
  // Each item takes the next place of the bar, separators included, so
  // OrganizaToolBar keeps a separator between its neighbours.
  const auto addSeparator = [bar] {
    // The separator's tag is its position: the number of actions already on the bar.
    const qsizetype place = bar->actions().size();
    bar->addSeparator()->setProperty(services::kToolBarTagProperty, place);
  };
  addSeparator();
  for (int i = 0; i < kSchedulingCommandCount; ++i) {
    // A separator goes before Encerrar, so it divides the commands before Encerrar from the rest.
    if (i == int(SchedulingCommand::Encerrar)) addSeparator();
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(looks::kCommands[size_t(i)]));
    action->setProperty(services::kToolBarTagProperty, bar->actions().size());
    connect(action, &QAction::triggered, this,
            [this, c = SchedulingCommand(i)] { run([this, c] { screen_->runCommand(c); }); });
    bar->addAction(action);
    commands_[size_t(i)] = action;
  }
  // Runs once every action carries its position tag.
  services::OrganizaToolBar(*bar);
  localiza1_ = new QAction(this);
  localiza1_->setObjectName(QLatin1String(looks::kLocaliza));
  localiza1_->setShortcut(Qt::Key_F9);
  localiza1_->setShortcutContext(Qt::WindowShortcut);
  addAction(localiza1_);
  popupMenu()->addAction(localiza1_);
  connect(localiza1_, &QAction::triggered, this, [this] {
    // F9 does nothing while the template's Localiza command is disabled.
    if (action(framework::BrowseCommand::Localiza)->isEnabled()) run([this] { screen_->B_LocalizaClick(); });
  });
}

void SchedulingView::showEvent(QShowEvent* event) {
  // The screen's own show replaces the template's.
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for example on restore, so FormShow runs
  // only when the application shows the window.
  if (event->spontaneous()) return;
  run([this] { screen_->FormShow(); });
  Q_EMIT shown();
}

void SchedulingView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  BrowseView::changeEvent(event);
}

void SchedulingView::retranslate() {
  screen_->retranslate();
  setWindowTitle(screen_->caption());
  lineLabel_->setText(tr("Linha Produção"));
  const QStringList tabTitles{tr("Genéricas"), tr("Programadas"), tr("Industrializados"), tr("Produção por encomenda")};
  for (int i = 0; i < kSchedulingTabCount; ++i) pages_->setTabText(i, tabTitles.at(i));
  situations_[0]->setText(tr("Ativa"));
  situations_[1]->setText(tr("Concluída"));
  situations_[2]->setText(tr("Pausa"));
  dataBaseLabel_->setText(tr("Data Base"));
  zoomLabel_->setText(tr("Zoom"));
  zoom_->setToolTip(tr("Tamanho do texto do planejamento (Ctrl + roda do mouse)"));
  setPlannerLegend();
  periodLabel_->setText(tr("Período"));
  selectAll_->setText(tr("Selecionar Todos"));
  unselectAll_->setText(tr("Desmarcar Todos"));
  retranslateCustomerOrders();
  setProcessedBands();
  localiza1_->setText(tr("&Localiza"));
  // Needs one entry per command, since at() asserts past the end of the list.
  const QStringList hints{tr("Copiar uma O.P."), QString(), tr("Encerrar/Reativar Produção"),
                          tr("Finalizar o Consumo de Insumos"), tr("Fechar Ordem de Produção"), QString(), QString()};
  for (int i = 0; i < kSchedulingCommandCount; ++i) commands_[size_t(i)]->setToolTip(hints.at(i));
  // Reapplies captions, which screen_->retranslate may have changed.
  renderScreen();
}

void SchedulingView::fillLines() {
  db::Dataset& linhas = screen_->Q_Empresa();
  // Item data holds the line id. When the selected line is not in the list, findData gives -1 and
  // no item is shown.
  lines_->clear();
  if (!linhas.isOpen()) return;
  const int id = linhas.fieldIndex(QStringLiteral("ID_LINHA_PRODUCAO"));
  const int name = linhas.fieldIndex(QStringLiteral("DESCRICAO"));
  for (int row = 0; row < linhas.recordCount(); ++row) lines_->addItem(linhas.value(row, name).toString(), linhas.value(row, id));
  lines_->setCurrentIndex(lines_->findData(screen_->selectedLine()));
}

void SchedulingView::showTab(SchedulingTab tab) {
  run([this, tab] { screen_->selecionarAba(tab); });
  renderScreen();
}

void SchedulingView::showTabOfFirstLine(SchedulingTab tab) {
  db::Dataset& linhas = screen_->Q_Empresa();
  const int id = linhas.fieldIndex(QStringLiteral("ID_LINHA_PRODUCAO"));
  // Selects the lines in order until one shows the tab. When none does, the last line tried stays
  // selected before showTab.
  for (int row = 0; row < linhas.recordCount() && !screen_->isTabVisible(tab); ++row) {
    const qlonglong line = linhas.value(row, id).toLongLong();
    run([this, line] { screen_->selecionarLinha(line); });
  }
  showTab(tab);
}

void SchedulingView::renderScreen() {
  // Setting the tab or combo index below can emit signals that lead back here; the flag makes
  // those calls return at once.
  if (rendering_) return;
  rendering_ = true;
  // The list is refilled only when the number of lines changed.
  if (lines_->count() != screen_->Q_Empresa().recordCount()) fillLines();
  lines_->setCurrentIndex(lines_->findData(screen_->selectedLine()));
  for (int i = 0; i < kSchedulingTabCount; ++i) pages_->setTabVisible(i, screen_->isTabVisible(SchedulingTab(i)));
  // Valid because the tab index equals the SchedulingTab value.
  pages_->setCurrentIndex(int(screen_->activeTab()));
  for (int i = 0; i < kSchedulingCommandCount; ++i) {
    const CommandLook& look = screen_->command(SchedulingCommand(i));
    commands_[size_t(i)]->setText(look.caption);
    commands_[size_t(i)]->setVisible(look.visible);
    commands_[size_t(i)]->setEnabled(look.enabled);
  }
  services::OrganizaToolBar(*toolBar());
  showOnly(*genericGrid_, mainTableModel(), kGenericColumns);
  QStringList processed = processedFields();
  for (int turno = 1; turno <= 4; ++turno) {
    // A shift column is hidden when the band is hidden or that shift's own column is. Example:
    // band visible and shift 3 hidden removes only TURNO3.
    if (!screen_->isShiftBandVisible() || !screen_->isShiftColumnVisible(turno)) {
      processed.removeAll(QStringLiteral("TURNO%1").arg(turno));
    }
  }
  showOnly(*processedGrid_, mainTableModel(), processed);
  // An invalid date from the screen leaves the editor's date as it was.
  if (screen_->dataBase().isValid()) dataBase_->setDate(screen_->dataBase());
  if (screen_->dataInicio().isValid()) dataInicio_->setDate(screen_->dataInicio());
  if (screen_->dataFinal().isValid()) dataFinal_->setDate(screen_->dataFinal());
  followPlannerSource();
  renderCustomerOrders();
  // The planner follows the orders by itself; it is placed again only when
  // the screen positions it anew, so a move keeps the person's scrolling.
  const PlannerStart& start = screen_->plannerStart();
  const std::pair<QDate, QDate> placement{QDate(start.year, start.month, 1), screen_->dataBase()};
  // Compares against the last placement applied. Example: a later render with the same first month
  // and base date skips setPeriod and scrollToDate, so the person's scrolling stays.
  if (placement.first.isValid() && placement.second.isValid() && plannerPlacement_ != placement) {
    plannerPlacement_ = placement;
    planner_->setPeriod(placement.first, kPlannerWeeks);
    planner_->scrollToDate(placement.second);
  }
  rendering_ = false;
}

}  // namespace pcp::scheduling
