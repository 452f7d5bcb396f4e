// The scheduling window's customer-order tab ("Produção por encomenda"):
// PageControl2 with the items to schedule, the orders in production and the
// orders to release, each list grouped by family and product where it has
// them, ticks where it takes them, and the "OP" buttons that open the
// customer order's production details. CustomerOrderProduction decides.

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "db/DatasetModel.h"
#include "db/DisplayFormat.h"
#include "scheduling/SchedulingLookNames.h"
#include "scheduling/SchedulingView.h"
#include "scheduling/widgets/ButtonColumnDelegate.h"
#include "scheduling/widgets/FooterBar.h"
#include "scheduling/widgets/GroupingProxyModel.h"
#include "scheduling/widgets/ProxyChain.h"
#include "scheduling/widgets/TickProxyModel.h"

namespace pcp::scheduling {

namespace {

QPushButton* commandButton(const char* name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

widgets::ButtonColumnDelegate* SchedulingView::opButtons(CustomerOrderPage page) const { return opButtons_[size_t(page)]; }

// Builds one tab for each CustomerOrderPage in enum order, so tab index i and page value i can be
// converted into each other; the currentChanged handler and renderCustomerOrders both rely on
// that. Tab titles and button captions stay empty here and are filled by
// retranslateCustomerOrders.
QWidget* SchedulingView::buildCustomerOrderPage() {
  CustomerOrderProduction& orders = screen_->customerOrders();
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  customerPages_ = new QTabWidget(page);
  customerPages_->setObjectName(QLatin1String(looks::kCustomerPageControl));
  layout->addWidget(customerPages_);
  for (int i = 0; i < kCustomerOrderPageCount; ++i) {
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(looks::kCustomerTabs[size_t(i)]));
    auto* tabLayout = new QVBoxLayout(tab);
    auto* commands = new QHBoxLayout;
    tabLayout->addLayout(commands);
    // The grid is built before the command buttons so that customerGrids_[i] is already set when
    // the release footer is attached to it further down.
    tabLayout->addWidget(buildCustomerGrid(CustomerOrderPage(i), tab));
    // Only the to-schedule page gets Programar, and only the release page gets the four release
    // commands; the in-production page keeps an empty command row.
    if (CustomerOrderPage(i) == CustomerOrderPage::AProgramar) {
      programar_ = commandButton(looks::kProgramarEncomenda, tab);
      commands->addWidget(programar_);
      // Programar goes to the screen itself, while the release commands go to
      // CustomerOrderProduction; each one runs through run.
      connect(programar_, &QPushButton::clicked, this, [this] { run([this] { screen_->btnProgramarEncomendaClick(); }); });
    } else if (CustomerOrderPage(i) == CustomerOrderPage::LiberarExpedicao) {
      liberar_ = commandButton(looks::kLiberarExpedicao, tab);
      marcarTodos_ = commandButton(looks::kMarcarTodos, tab);
      desmarcarTodos_ = commandButton(looks::kDesmarcarTodos, tab);
      inverterMarcacao_ = commandButton(looks::kInverterMarcacao, tab);
      for (QPushButton* button : {liberar_, marcarTodos_, desmarcarTodos_, inverterMarcacao_}) commands->addWidget(button);
      // orders is captured by reference into the screen's CustomerOrderProduction; that is sound
      // because the screen lives as long as the window.
      connect(liberar_, &QPushButton::clicked, this, [this, &orders] { run([&orders] { orders.btnLiberarExpedicaoClick(); }); });
      connect(marcarTodos_, &QPushButton::clicked, this,
              [this, &orders] { run([&orders] { orders.btnPELiberarExpedicaoMarcarTodosClick(); }); });
      connect(desmarcarTodos_, &QPushButton::clicked, this,
              [this, &orders] { run([&orders] { orders.btnPELiberarExpedicaoDesmarcarTodosClick(); }); });
      connect(inverterMarcacao_, &QPushButton::clicked, this,
              [this, &orders] { run([&orders] { orders.btnPELiberarExpedicaoInverterMarcacaoClick(); }); });
      // The footer follows this page's grid and header, and it sits directly under the grid
      // because the spacing is set to 0 just below.
      releaseFooter_ = new widgets::FooterBar(*customerGrids_[size_t(i)], *customerGrids_[size_t(i)]->header(), tab);
      tabLayout->addWidget(releaseFooter_);
      tabLayout->setSpacing(0);
    }
    // The stretch comes after the buttons, so they stay packed on the left.
    commands->addStretch();
    customerPages_->addTab(tab, QString());
  }
  // The tab index is cast straight to CustomerOrderPage. An index of -1 (no current tab) is
  // ignored, and so is any change made while rendering_ is set, so only the person's own switches
  // reach PageControl2Change.
  connect(customerPages_, &QTabWidget::currentChanged, this, [this, &orders](int index) {
    if (rendering_ || index < 0) return;
    run([&orders, index] { orders.PageControl2Change(CustomerOrderPage(index)); });
  });
  return page;
}

// The page's rows -> ticks (SELECIONADO, the form's rule ticks) -> groups by
// family and product, expanded after every reading.
QTreeView* SchedulingView::buildCustomerGrid(CustomerOrderPage page, QWidget* parent) {
  CustomerOrderProduction& orders = screen_->customerOrders();
  db::Dataset& rows = orders.dataset(page);
  // The model belongs to the view and is kept in customerModels_ so that retranslateCustomerOrders
  // can find the release columns by name.
  auto* model = new db::DatasetModel(rows, this);
  customerModels_[size_t(page)] = model;
  QAbstractItemModel* shown = model;
  // Ticks are added only when the page's dataset has a SELECIONADO column. Without one, the
  // grouping proxy sits directly on the dataset model and the page has no tick handling.
  const int tick = model->columnOf(QStringLiteral("SELECIONADO"));
  if (tick >= 0) {
    auto* ticks = new widgets::TickProxyModel(this);
    ticks->setSourceModel(model);
    ticks->setTickColumn(tick);
    // A row counts as ticked only when its SELECIONADO check state equals Qt::Checked exactly.
    ticks->setTickReader([tick](const QModelIndex& source) {
      return source.siblingAtColumn(tick).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    });
    // A tick click is not written into the model here. Its source row is handed to marcar together
    // with the page, and the CustomerOrderProduction code decides what changes.
    connect(ticks, &widgets::TickProxyModel::tickRequested, this, [this, page, &orders](const QModelIndex& source, bool ticked) {
      const int row = source.row();
      run([&orders, page, row, ticked] { orders.marcar(page, row, ticked); });
    });
    shown = ticks;
  }
  auto* groups = new widgets::GroupingProxyModel(this);
  customerGroups_[size_t(page)] = groups;
  // On the schedule and in-production pages, rows are keyed by "family / product". For example,
  // family A and product B give the key "A / B". On the release page, every row returns the same
  // null key.
  if (page != CustomerOrderPage::LiberarExpedicao) {
    groups->setGroupKey([&rows](const QModelIndex& source) {
      return QVariant(rows.value(source.row(), QStringLiteral("DESCRICAO_FAMILIA")).toString() + QStringLiteral(" / ") +
                      rows.value(source.row(), QStringLiteral("DESCRICAO_PRODUTO")).toString());
    });
  } else {
    groups->setGroupKey([](const QModelIndex&) { return QVariant(); });
  }
  groups->setSourceModel(shown);

  auto* grid = new QTreeView(parent);
  grid->setObjectName(QLatin1String(looks::kCustomerGrids[size_t(page)]));
  grid->setModel(groups);
  grid->setUniformRowHeights(true);
  grid->setAllColumnsShowFocus(true);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->header()->setStretchLastSection(false);
  // The release list has no groups: no room kept for opening them.
  grid->setRootIsDecorated(page != CustomerOrderPage::LiberarExpedicao);
  customerGrids_[size_t(page)] = grid;
  // Captions run across the row, so the first column keeps the width its
  // own cells need.
  const QString firstColumnSample = tick >= 0 ? QStringLiteral("00000000") : QStringLiteral("00/00/000000");
  // This runs after every reset of the groups. The spans, the expansion and the widths are all
  // redone here because each reading replaces the rows.
  connect(groups, &QAbstractItemModel::modelReset, grid, [this, grid, groups, firstColumnSample] {
    for (int row = 0; row < groups->rowCount(); ++row) {
      // Data rows are set to unspanned explicitly, so a row that was a group row before the reset
      // does not keep spanning.
      grid->setFirstColumnSpanned(row, {}, groups->isGroupRow(groups->index(row, 0)));
    }
    grid->expandAll();
    // Column 0 is skipped here and is sized from the sample on the next line instead.
    for (int column = 1; column < groups->columnCount(); ++column) grid->resizeColumnToContents(column);
    grid->setColumnWidth(0, grid->indentation() + grid->fontMetrics().horizontalAdvance(firstColumnSample));
    // The release footer's captions and figures show whole.
    if (grid != customerGrids_[size_t(CustomerOrderPage::LiberarExpedicao)] || !releaseFooter_) return;
    for (int column = 0; column < groups->columnCount(); ++column) {
      // A column is widened only when the footer has a caption for it and needs more room. For
      // example, a 60-pixel column whose footer needs 90 pixels becomes 90. Columns are never
      // narrowed here.
      if (!releaseFooter_->caption(column).isEmpty() && grid->columnWidth(column) < releaseFooter_->widthNeeded(column)) {
        grid->setColumnWidth(column, releaseFooter_->widthNeeded(column));
      }
    }
  });
  // Both slots are connected to the same signal in the same thread, so this one runs after the
  // sizing slot above; each reading then refreshes the active tab and the buttons' enabled state.
  connect(groups, &QAbstractItemModel::modelReset, this, [this] { renderCustomerOrders(); });

  // OP buttons appear only on pages whose dataset has an ID_TABELA_PCP column, and they are drawn
  // in that column.
  const int op = model->columnOf(QStringLiteral("ID_TABELA_PCP"));
  if (op >= 0) {
    auto* buttons = new widgets::ButtonColumnDelegate(grid);
    opButtons_[size_t(page)] = buttons;
    grid->setItemDelegateForColumn(op, buttons);
    connect(buttons, &widgets::ButtonColumnDelegate::clicked, this, [this, page, model, &orders](const QModelIndex& index) {
      // The clicked index belongs to the grid. It is mapped down through the proxies to the
      // dataset model to find the row, and an index with no dataset row behind it is ignored.
      const QModelIndex source = widgets::mapDownTo(index, model);
      if (!source.isValid()) return;
      const int row = source.row();
      run([&orders, page, row] { orders.abrirDetalhes(page, row); });
    });
  }
  return grid;
}

// The titles follow enum order. The footer summaries are cleared before being added again, so
// retranslating does not stack summaries that carry old captions. The buttons and footer must
// already exist when this runs.
void SchedulingView::retranslateCustomerOrders() {
  const QStringList titles{tr("a Programar"), tr("Em Produção"), tr("Liberar Expedição")};
  for (int i = 0; i < kCustomerOrderPageCount; ++i) {
    customerPages_->setTabText(i, titles.at(i));
    customerGroups_[size_t(i)]->setGroupTitle(tr("Família / Produto"));
  }
  programar_->setText(tr("Programar"));
  programar_->setToolTip(tr("Programar encomenda na OP"));
  liberar_->setText(tr("Liberar"));
  liberar_->setToolTip(tr("Liberar Pedidos para Expedição"));
  marcarTodos_->setText(tr("Selecionar Todos"));
  desmarcarTodos_->setText(tr("Desmarcar Todos"));
  inverterMarcacao_->setText(tr("Inverter Seleção"));
  const db::DatasetModel& release = *customerModels_[size_t(CustomerOrderPage::LiberarExpedicao)];
  const auto quantity = [](double value) { return db::display::formatNumber(value, QStringLiteral(",0.00")); };
  releaseFooter_->clearSummaries();
  // Summaries read EditRole, so they work on the raw numbers rather than on display text.
  releaseFooter_->setSummary(release.columnOf(QStringLiteral("QUANTIDADE_PRODUZIR")), widgets::Summary::Sum,
                             Qt::EditRole, quantity, tr("Programado:"));
  releaseFooter_->setSummary(release.columnOf(QStringLiteral("QUANTIDADE_PRODUZIDA")), widgets::Summary::Sum,
                             Qt::EditRole, quantity, tr("Produzido:"));
  // The percentage column shows its maximum, not a sum.
  releaseFooter_->setSummary(release.columnOf(QStringLiteral("PERCENTUAL_PRODUZIDO_GERAL")), widgets::Summary::Max,
                             Qt::EditRole, quantity, tr("Máx.:"));
}

void SchedulingView::renderCustomerOrders() {
  const CustomerOrderProduction& orders = screen_->customerOrders();
  {
    // Following the form is no page change of the person's.
    const QSignalBlocker quiet(customerPages_);
    // The page index comes from the form's activePage, using the same index-to-enum mapping as the
    // tabs.
    customerPages_->setCurrentIndex(int(orders.activePage()));
  }
  programar_->setEnabled(orders.programarEnabled());
  liberar_->setEnabled(orders.liberarEnabled());
  for (QPushButton* button : {marcarTodos_, desmarcarTodos_, inverterMarcacao_}) button->setEnabled(orders.liberarEnabled());
  // Entries stay null for pages without an OP column, so each one is checked first.
  for (widgets::ButtonColumnDelegate* buttons : opButtons_) {
    if (buttons) buttons->setButtonsEnabled(orders.detailsAvailable());
  }
}

}  // namespace pcp::scheduling
