// The scheduling window's planner and processed-products pages: both show
// MainTable through proxies that add what each needs (planner items, ticks,
// colours, groups by mother order) and forward what the person does to the
// screen, which decides.

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

#include "db/DatasetModel.h"
#include "db/DisplayFormat.h"
#include "scheduling/SchedulingLookNames.h"
#include "scheduling/SchedulingView.h"
#include "scheduling/widgets/BandHeaderView.h"
#include "scheduling/widgets/ColourLegend.h"
#include "scheduling/widgets/FooterBar.h"
#include "scheduling/widgets/GroupingProxyModel.h"
#include "scheduling/widgets/MonthPlanner.h"
#include "scheduling/widgets/ProxyChain.h"
#include "scheduling/widgets/RoleColourDelegate.h"
#include "scheduling/widgets/RoleProxyModel.h"
#include "scheduling/widgets/TickProxyModel.h"

namespace pcp::scheduling {

namespace {

// These are consecutive custom roles starting from Qt::UserRole + 0x400, one for each planner
// mapping field that has no standard Qt role. plannerItems_ answers them from MainTable rows.
enum PlannerRole {
  kPlannerKeyRole = Qt::UserRole + 0x400,
  kPlannerDayRole,
  kPlannerPositionRole,
  kPlannerTextRole,
  kPlannerMovableRole,
  kPlannerToolTipRole,
};

// The processed-products grid's columns, band by band.
const QList<QStringList> kProcessedBandFields{
    {"SELECIONADO", "ID_TABELA_PCP", "DATA_PROGRAMACAO", "DESCRICAO"},
    {"ATIVA_ENTRADA", "ATIVA_SAIDA"},
    {"SITUACAO_TABELA_PCP"},
    {"TURNO1", "TURNO2", "TURNO3", "TURNO4"},
    {"DESC_POSSUI_INSUMOS"},
    {"SITUACAO_ENCERRADO", "SITUACAO_INSUMOS", "SITUACAO_FECHAMENTO"},
};

// A date edit as every date of the screen is typed: dd/MM/yyyy, with a calendar.
QDateEdit* dateEdit(const char* name) {
  auto* edit = new QDateEdit;
  edit->setObjectName(QLatin1String(name));
  edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  edit->setCalendarPopup(true);
  return edit;
}

QVariant colourOrNone(const QColor& colour) { return colour.isValid() ? QVariant(colour) : QVariant(); }

QVariant field(const db::Dataset& orders, int row, const char* name) {
  return orders.value(row, QLatin1String(name));
}

}  // namespace

// Flattens the bands in order: 4 + 2 + 1 + 4 + 1 + 3 gives 15 fields.
QStringList SchedulingView::processedFields() {
  QStringList fields;
  for (const QStringList& band : kProcessedBandFields) fields += band;
  return fields;
}

QWidget* SchedulingView::buildPlannerPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  dataBaseLabel_ = new QLabel;
  dataBase_ = dateEdit(looks::kDataBase);
  row->addWidget(dataBaseLabel_);
  row->addWidget(dataBase_);
  row->addStretch();
  zoomLabel_ = new QLabel;
  zoom_ = new QSpinBox;
  zoom_->setObjectName(QLatin1String(looks::kPlannerZoom));
  // The zoom box and the planner follow each other through the two connections made below. The box
  // starts at 100 and moves in steps of 10.
  zoom_->setRange(widgets::MonthPlanner::kMinZoom, widgets::MonthPlanner::kMaxZoom);
  zoom_->setSingleStep(10);
  zoom_->setSuffix(QStringLiteral(" %"));
  zoom_->setValue(100);
  zoomLabel_->setBuddy(zoom_);
  row->addWidget(zoomLabel_);
  row->addWidget(zoom_);
  layout->addLayout(row);
  connect(dataBase_, &QDateEdit::editingFinished, this, &SchedulingView::applyDataBase);
  // A day picked in the calendar is a confirmed date, as Enter is.
  connect(dataBase_->calendarWidget(), &QCalendarWidget::clicked, this, &SchedulingView::applyDataBase);
  legend_ = new widgets::ColourLegend(page);
  legend_->setObjectName(QLatin1String(looks::kPlannerLegend));
  layout->addWidget(legend_);
  planner_ = new widgets::MonthPlanner(page);
  planner_->setObjectName(QLatin1String(looks::kPlanner));
  planner_->setWeekStart(Qt::Sunday);
  // The planner must exist before its model is built, because the FontRole lambda reads
  // planner_->font().
  buildPlannerModel();
  layout->addWidget(planner_);
  connect(zoom_, &QSpinBox::valueChanged, planner_, &widgets::MonthPlanner::setZoom);
  connect(planner_, &widgets::MonthPlanner::zoomChanged, zoom_, &QSpinBox::setValue);
  connect(planner_, &widgets::MonthPlanner::itemActivated, this,
          [this](const QVariant& key) { activateRow(rowOfPlannerKey(key)); });
  // A drop moves the order to midnight of the target day. A key whose row can no longer be found
  // does nothing.
  connect(planner_, &widgets::MonthPlanner::itemDropped, this, [this](const QVariant& key, const QDate& day) {
    const int datasetRow = rowOfPlannerKey(key);
    if (datasetRow >= 0) run([this, datasetRow, day] { screen_->moverOrdem(datasetRow, QDateTime(day, QTime(0, 0))); });
  });
  connect(planner_, &widgets::MonthPlanner::selectionChanged, this, &SchedulingView::onPlannerSelection);
  return page;
}

// An item per order row with a scheduled day while the planner's item source
// is active, keyed like the rows: (TABELA_MAE, ID_TABELA_PCP).
void SchedulingView::buildPlannerModel() {
  plannerItems_ = new widgets::RoleProxyModel(this);
  plannerItems_->setSourceModel(&mainTableModel());
  const db::Dataset& orders = screen_->MainTable();
  // The key is a two-part list, (TABELA_MAE, ID_TABELA_PCP), which is the shape rowOfPlannerKey
  // and onPlannerSelection expect.
  plannerItems_->setRole(kPlannerKeyRole, [&orders](const QModelIndex& index) {
    return QVariant(QVariantList{field(orders, index.row(), "TABELA_MAE"), field(orders, index.row(), "ID_TABELA_PCP")});
  });
  // The day is answered only while the screen's planner source is active; otherwise it is null.
  // followPlannerSource tells the planner when this changes.
  plannerItems_->setRole(kPlannerDayRole, [this, &orders](const QModelIndex& index) {
    return screen_->plannerSourceActive() ? field(orders, index.row(), "DATA_PROGRAMACAO") : QVariant();
  });
  plannerItems_->setRole(kPlannerPositionRole,
                         [&orders](const QModelIndex& index) { return field(orders, index.row(), "CAMPO_RESOURCE"); });
  plannerItems_->setRole(kPlannerTextRole,
                         [&orders](const QModelIndex& index) { return field(orders, index.row(), "NUMERO_DESCRICAO_OP"); });
  // Mother rows cannot be moved, which keeps them out of the drops handled above.
  plannerItems_->setRole(kPlannerMovableRole,
                         [this](const QModelIndex& index) { return !screen_->isMotherRow(index.row()); });
  // The family text gets its code in front when there is one: code 12 with description X gives "12
  // - X". Mother rows show only the OP and the family. Other rows add the quantity and the
  // situation, with its code in parentheses.
  plannerItems_->setRole(kPlannerToolTipRole, [this, &orders](const QModelIndex& index) {
    const int row = index.row();
    const auto shown = [&orders, row](const char* name) {
      const int column = orders.fieldIndex(QLatin1String(name));
      return column < 0 ? QString() : orders.displayText(row, column);
    };
    QString familia = shown("DESCRICAO_FAMILIA");
    if (!shown("CODIGO_FAMILIA").isEmpty()) familia = shown("CODIGO_FAMILIA") + QStringLiteral(" - ") + familia;
    if (screen_->isMotherRow(row)) return QVariant(tr("OP Mãe: %1\nFamília: %2").arg(shown("ID_TABELA_PCP"), familia));
    QString situacao = shown("DESCRICAO_SITUACAO");
    if (!shown("SITUACAO_TABELA_PCP").isEmpty()) situacao += QStringLiteral(" (%1)").arg(shown("SITUACAO_TABELA_PCP"));
    return QVariant(tr("O.P.: %1\nFamília: %2\nQuantidade: %3\nSituação: %4")
                        .arg(shown("ID_TABELA_PCP"), familia, shown("QUANTIDADE"), situacao));
  });
  // An invalid style colour becomes a null QVariant, so in that case the item gets no colour from
  // this role.
  plannerItems_->setRole(Qt::ForegroundRole, [this](const QModelIndex& index) {
    return colourOrNone(plannerItemStyle(screen_->rowLook(index.row())).font);
  });
  plannerItems_->setRole(Qt::BackgroundRole, [this](const QModelIndex& index) {
    return colourOrNone(plannerItemStyle(screen_->rowLook(index.row())).background);
  });
  // The font starts from the planner's own font, so only the size and weight change. A pointSize
  // of 0 or less keeps the planner's size.
  plannerItems_->setRole(Qt::FontRole, [this](const QModelIndex& index) {
    const ItemStyle style = plannerItemStyle(screen_->rowLook(index.row()));
    QFont font = planner_->font();
    if (style.pointSize > 0) font.setPointSize(style.pointSize);
    font.setBold(style.bold);
    return QVariant(font);
  });
  // Every planner field is read from column 0 of plannerItems_, and the role alone tells them
  // apart.
  widgets::MonthPlannerMapping mapping;
  mapping.key = {0, kPlannerKeyRole};
  mapping.day = {0, kPlannerDayRole};
  mapping.position = {0, kPlannerPositionRole};
  mapping.text = {0, kPlannerTextRole};
  mapping.foreground = {0, Qt::ForegroundRole};
  mapping.background = {0, Qt::BackgroundRole};
  mapping.font = {0, Qt::FontRole};
  mapping.movable = {0, kPlannerMovableRole};
  mapping.toolTip = {0, kPlannerToolTipRole};
  planner_->setModel(plannerItems_, mapping);
}

// The colours an item can take, each shown as the planner draws it.
void SchedulingView::setPlannerLegend() {
  struct Sample {
    QString text;
    RowLook look;
  };
  const QList<Sample> samples{
      {tr("OP Mãe"), {true, false, false, false, {}}},
      {tr("Não liberada"), {false, false, false, false, QStringLiteral("A")}},
      {tr("Liberada: Ativa"), {false, true, false, false, QStringLiteral("A")}},
      {tr("Liberada: Concluída"), {false, true, false, false, QStringLiteral("C")}},
      {tr("Liberada: Pausa"), {false, true, false, false, QStringLiteral("P")}},
      {tr("Fechada"), {false, true, false, true, QStringLiteral("C")}},
      {tr("Processada"), {false, true, true, false, QStringLiteral("A")}},
  };
  QList<widgets::LegendEntry> entries;
  for (const Sample& sample : samples) {
    // Each sample goes through plannerItemStyle, the same function the planner's colour and font
    // roles use, so the legend matches the items.
    const ItemStyle style = plannerItemStyle(sample.look);
    entries.append({sample.text, style.font, style.background, style.bold});
  }
  legend_->setCaption(tr("Legenda:"));
  legend_->setEntries(entries);
}

// The person confirmed a base date: the orders around it are read when it
// changed, and the planner shows its week in any case, also when the
// orders read before already reach it.
void SchedulingView::applyDataBase() {
  // Date changes made while the window is rendering are ignored, so they do not read the orders
  // again.
  if (rendering_) return;
  const QDate date = dataBase_->date();
  // Only a changed date goes to the screen. The scroll then uses the screen's own dataBase(),
  // which is the value it actually holds after setDataBase.
  if (date != screen_->dataBase()) run([this, date] { screen_->setDataBase(date); });
  planner_->scrollToDate(screen_->dataBase());
}

// The items' days are answered only while the planner's item source is
// active, which the orders' model does not report: the planner is told to
// read them again whenever the source becomes active or inactive. Otherwise
// a planner that read its items while the source was still inactive (the
// first locate of a screen that opens on the planner) stays empty until the
// orders are read again.
void SchedulingView::followPlannerSource() {
  // plannerSourceShown_ remembers the state last announced, so the planner rereads only on a real
  // change between active and inactive.
  if (plannerSourceShown_ == screen_->plannerSourceActive()) return;
  plannerSourceShown_ = screen_->plannerSourceActive();
  // Only the day role is announced, because it is the only role that depends on the source.
  plannerItems_->announceRoles({kPlannerDayRole});
}

int SchedulingView::rowOfPlannerKey(const QVariant& key) const {
  const QVariantList parts = key.toList();
  // A key that is not a two-part list gives -1 without searching.
  if (parts.size() != 2) return -1;
  return screen_->MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, parts);
}

// One selected item is the current order, as on the grids; several are what
// a copy takes.
void SchedulingView::onPlannerSelection(const QVariantList& keys) {
  QList<qlonglong> orders;
  for (const QVariant& key : keys) {
    const QVariantList parts = key.toList();
    // Only keys whose TABELA_MAE part is 0 are kept, in selection order.
    if (parts.size() == 2 && parts.at(0).toInt() == 0) orders.append(parts.at(1).toLongLong());
  }
  // No row is moved while the screen is opening its query (vAbrindoQuery).
  if (keys.size() == 1 && !screen_->vAbrindoQuery()) {
    const int datasetRow = rowOfPlannerKey(keys.first());
    if (datasetRow >= 0) {
      run([this, datasetRow] {
        screen_->MainTable().moveTo(datasetRow);
        screen_->setarCaptionBotaoFechar();
      });
    }
  }
  // The screen is given the selection before the signal goes out, so anything listening already
  // finds it there.
  screen_->setPlannerSelection(orders);
  Q_EMIT plannerSelectionChanged(orders);
}

// A double click edits the row, as the "Altera" button would (when it may).
void SchedulingView::activateRow(int datasetRow) {
  // Altera is triggered only when the row exists and run reports success for the move.
  if (datasetRow < 0 || !run([this, datasetRow] { screen_->MainTable().moveTo(datasetRow); })) return;
  action(framework::BrowseCommand::Altera)->trigger();
}

QWidget* SchedulingView::buildProcessedPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  periodLabel_ = new QLabel;
  dataInicio_ = dateEdit(looks::kDataInicio);
  dataFinal_ = dateEdit(looks::kDataFinal);
  for (QDateEdit* edit : {dataInicio_, dataFinal_}) {
    connect(edit, &QDateEdit::editingFinished, this, [this] {
      // Both dates are sent together, and only when at least one of them differs from the screen's
      // period. Finishing an edit without a change sends nothing.
      if (dataInicio_->date() == screen_->dataInicio() && dataFinal_->date() == screen_->dataFinal()) return;
      run([this] { screen_->setPeriodo(dataInicio_->date(), dataFinal_->date()); });
    });
  }
  selectAll_ = new QPushButton;
  selectAll_->setObjectName(QLatin1String(looks::kSelectAll));
  unselectAll_ = new QPushButton;
  unselectAll_->setObjectName(QLatin1String(looks::kUnselectAll));
  // SelecionarOP takes 1 to tick all orders and 0 to clear them.
  connect(selectAll_, &QPushButton::clicked, this, [this] { run([this] { screen_->SelecionarOP(1); }); });
  connect(unselectAll_, &QPushButton::clicked, this, [this] { run([this] { screen_->SelecionarOP(0); }); });
  row->addWidget(periodLabel_);
  row->addWidget(dataInicio_);
  row->addWidget(dataFinal_);
  row->addStretch();
  row->addWidget(selectAll_);
  row->addWidget(unselectAll_);
  layout->addLayout(row);

  processedGrid_ = new QTreeView;
  processedGrid_->setObjectName(QLatin1String(looks::kProcessedGrid));
  // The band header is installed before the models, and setProcessedBands runs after the footer
  // exists because it sets the footer's summaries.
  auto* header = new widgets::BandHeaderView(processedGrid_);
  processedGrid_->setHeader(header);
  processedGrid_->setUniformRowHeights(true);
  processedGrid_->setAllColumnsShowFocus(true);
  processedGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  processedGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  processedGrid_->setItemDelegate(new widgets::RoleColourDelegate(processedGrid_));
  buildProcessedModels();
  processedFooter_ = new widgets::FooterBar(*processedGrid_, *header, page);
  auto* gridWithFooter = new QVBoxLayout;
  gridWithFooter->setSpacing(0);
  gridWithFooter->addWidget(processedGrid_);
  gridWithFooter->addWidget(processedFooter_);
  layout->addLayout(gridWithFooter);
  setProcessedBands();
  return page;
}

// MainTable -> ticks (the screen's SELECIONADO; the screen's rule ticks) ->
// row colours -> groups under their mother order.
void SchedulingView::buildProcessedModels() {
  db::DatasetModel& model = mainTableModel();
  const int tick = model.columnOf(QStringLiteral("SELECIONADO"));
  processedTicks_ = new widgets::TickProxyModel(this);
  processedTicks_->setSourceModel(&model);
  processedTicks_->setTickColumn(tick);
  // Mother rows take no tick.
  processedTicks_->setTickable([this](const QModelIndex& source) { return !screen_->isMotherRow(source.row()); });
  processedTicks_->setTickReader([tick](const QModelIndex& source) {
    return source.siblingAtColumn(tick).data(Qt::CheckStateRole).toInt() == Qt::Checked;
  });
  connect(processedTicks_, &widgets::TickProxyModel::tickRequested, this, [this](const QModelIndex& source, bool ticked) {
    const int datasetRow = source.row();
    run([this, datasetRow, ticked] { screen_->marcarLinha(datasetRow, ticked); });
  });

  // Four colour roles come from processedGridStyle: the foreground and background for normal rows,
  // and the same pair for selected rows.
  processedColours_ = new widgets::RoleProxyModel(this);
  processedColours_->setSourceModel(processedTicks_);
  const auto colourRole = [this](int role, bool selected, bool background) {
    processedColours_->setRole(role, [this, selected, background](const QModelIndex& index) {
      const ItemStyle style = processedGridStyle(screen_->rowLook(index.row()), selected);
      return colourOrNone(background ? style.background : style.font);
    });
  };
  colourRole(Qt::ForegroundRole, false, false);
  colourRole(Qt::BackgroundRole, false, true);
  colourRole(widgets::SelectedForegroundRole, true, false);
  colourRole(widgets::SelectedBackgroundRole, true, true);

  const db::Dataset& orders = screen_->MainTable();
  processedGroups_ = new widgets::GroupingProxyModel(this);
  // Non-mother rows are grouped under their ID_TABELA_PCP_MAE. Mother rows return a null group key
  // and supply the caption from their own ID_TABELA_PCP instead.
  processedGroups_->setGroupKey([this, &orders](const QModelIndex& source) {
    return screen_->isMotherRow(source.row()) ? QVariant() : field(orders, source.row(), "ID_TABELA_PCP_MAE");
  });
  processedGroups_->setCaptionKey([this, &orders](const QModelIndex& source) {
    return screen_->isMotherRow(source.row()) ? field(orders, source.row(), "ID_TABELA_PCP") : QVariant();
  });
  processedGroups_->setSourceModel(processedColours_);
  processedGrid_->setModel(processedGroups_);

  // The grid and MainTable share the current row.
  const auto showCurrent = [this] {
    const int current = screen_->MainTable().currentRow();
    const QModelIndex shown = widgets::mapUpTo(mainTableModel().index(current, 0), processedGroups_);
    // The comparison breaks the loop with the grid's currentRowChanged handler, which sets
    // MainTable's row again and would call this back.
    if (shown.isValid() && processedGrid_->currentIndex().siblingAtColumn(0) != shown) {
      processedGrid_->setCurrentIndex(shown);
    }
  };
  connect(processedGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // A grid row that has no MainTable row behind it leaves the current row unchanged.
            const QModelIndex source = widgets::mapDownTo(current, &mainTableModel());
            if (source.isValid()) mainTableModel().setCurrentRow(source.row());
          });
  connect(&model, &db::DatasetModel::currentRowChanged, processedGrid_, showCurrent);
  // After each reading the tree is reopened, the columns are fitted and the current row is shown
  // again, in that order.
  connect(processedGroups_, &QAbstractItemModel::modelReset, processedGrid_, [this, showCurrent] {
    processedGrid_->expandAll();
    fitProcessedColumns();
    showCurrent();
  });
  connect(processedGrid_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    const QModelIndex source = widgets::mapDownTo(index, &mainTableModel());
    if (source.isValid()) activateRow(source.row());
  });
  processedGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(processedGrid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupMenu()->popup(processedGrid_->viewport()->mapToGlobal(at)); });
  processedGrid_->expandAll();
}

void SchedulingView::setProcessedBands() {
  // There are six captions, one for each of the six bands; an empty one leaves that band without a
  // title.
  const QStringList captions{QString(), tr("Ativação"), QString(), tr("Turno"), QString(), tr("Controle Produção")};
  QList<widgets::Band> bands;
  for (int band = 0; band < kProcessedBandFields.size(); ++band) {
    QList<int> columns;
    for (const QString& name : kProcessedBandFields.at(band)) columns.append(mainTableModel().columnOf(name));
    bands.append({captions.at(band), columns});
  }
  static_cast<widgets::BandHeaderView*>(processedGrid_->header())->setBands(bands);
  processedGroups_->setGroupTitle(tr("OP Mãe"));
  const auto whole = [](double value) { return db::display::formatNumber(value, QStringLiteral(",0")); };
  processedFooter_->setSummary(mainTableModel().columnOf(QStringLiteral("ID_TABELA_PCP")), widgets::Summary::Count,
                               Qt::EditRole, whole, tr("Ordens:"));
  // Marked rows are summed from CheckStateRole rather than EditRole.
  processedFooter_->setSummary(mainTableModel().columnOf(QStringLiteral("SELECIONADO")), widgets::Summary::Sum,
                               Qt::CheckStateRole, whole, tr("Marcadas:"));
  fitProcessedColumns();
}

// Columns as wide as what they show, their footer included.
void SchedulingView::fitProcessedColumns() {
  // Hidden columns are skipped. Columns sized to their content are widened further only where the
  // footer has a caption that needs more room. The band captions are refitted after the widths
  // change.
  for (int column = 0; column < processedGroups_->columnCount(); ++column) {
    if (processedGrid_->isColumnHidden(column)) continue;
    processedGrid_->resizeColumnToContents(column);
    const int footer = processedFooter_ ? processedFooter_->widthNeeded(column) : 0;
    if (processedFooter_ && !processedFooter_->caption(column).isEmpty() && processedGrid_->columnWidth(column) < footer) {
      processedGrid_->setColumnWidth(column, footer);
    }
  }
  static_cast<widgets::BandHeaderView*>(processedGrid_->header())->fitBandCaptions();
}

}  // namespace pcp::scheduling
