// The closing page's widgets: the closing and consumption buttons, and the
// inner pages "Itens Produzidos" (the manual list on top of the automatic
// one, with a splitter) and "Matéria-Prima Consumida". Visibility, captions
// and enabling come from the form's looks (OrderDetailView applies them by
// object name); the manual list's editing and colours are the page's rules.

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "db/DatasetModel.h"
#include "db/DisplayFormat.h"
#include "detail/ClosingPage.h"
#include "detail/GridLooksView.h"
#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailLookNames.h"
#include "module/CommandGuard.h"
#include "scheduling/SchedulingScreen.h"
#include "scheduling/widgets/FooterBar.h"
#include "scheduling/widgets/GroupingProxyModel.h"

namespace pcp::detail {

namespace {

using scheduling::widgets::FooterBar;
using scheduling::widgets::GroupingProxyModel;

// The focused row's colour as the page's design stores it (blue, green, red
// bytes of 6956042).
const QColor kFocusColour(0x0A, 0x24, 0x6A);

// The manual list's rows drawn by the page's colour rule, and its cells
// edited only where the page's rule allows; the shift cell picks one of the
// shifts by its description.
class ManualListDelegate : public QStyledItemDelegate {
 public:
  // The delegate keeps references, not copies, so the page, model and grouping proxy must outlive
  // it. In this file the model and proxy are children of the same view the delegate is parented
  // to.
  ManualListDelegate(ClosingPage& page, db::DatasetModel& model, GroupingProxyModel& grouping, QObject* parent)
      : QStyledItemDelegate(parent), page_(page), model_(model), grouping_(grouping) {}

  // Every view index is mapped through the grouping proxy to a dataset row before the page's rule
  // decides. A null editor leaves the cell read-only. The shift column gets a combo whose entries
  // show DESCRICAO and carry ID_TURNO_PRODUCAO, listing Q_TurnoProducao's rows as they are when
  // the editor opens.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QModelIndex source = grouping_.mapToSource(index);
    // Group header rows have no source row, so they never open an editor.
    if (!source.isValid()) return nullptr;
    const QString field = model_.fieldName(source.column());
    if (!page_.manualCellEditable(source.row(), field)) return nullptr;
    if (field != QLatin1String("ID_TURNO_PRODUCAO")) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    const db::Dataset& turnos = page_.form().Q_TurnoProducao;
    for (int row = 0; row < turnos.recordCount(); ++row) {
      combo->addItem(turnos.value(row, QStringLiteral("DESCRICAO")).toString(),
                     turnos.value(row, QStringLiteral("ID_TURNO_PRODUCAO")));
    }
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      // The combo entry selected is the one whose stored id equals the cell's value. When no shift
      // has that id, findData gives -1 and the combo opens with nothing selected.
      combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole)));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      // The shift's id is written back, not its description, so the dataset keeps the key while
      // the list shows text.
      model->setData(index, combo->currentData(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 protected:
  // Colours follow the page's rule for the row under the proxy, and group header rows keep the
  // default look. A focused row sets Highlight to the focus colour too, so it looks the same
  // whether selected or not. A colour value without a case here keeps the default.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QModelIndex source = grouping_.mapToSource(index);
    if (!source.isValid()) return;
    switch (page_.manualRowColour(source.row())) {
      case ManualRowColour::Foco:
        option->backgroundBrush = kFocusColour;
        option->palette.setColor(QPalette::Text, Qt::white);
        option->palette.setColor(QPalette::HighlightedText, Qt::white);
        option->palette.setColor(QPalette::Highlight, kFocusColour);
        break;
      case ManualRowColour::Manual:
        option->palette.setColor(QPalette::Text, Qt::blue);
        break;
      case ManualRowColour::Rendimento:
        option->palette.setColor(QPalette::Text, QColor(0, 128, 0));
        break;
    }
  }

 private:
  ClosingPage& page_;
  db::DatasetModel& model_;
  GroupingProxyModel& grouping_;
};

// The grid's model and proxy are children of its view, so deleting the view deletes all three. The
// struct only holds pointers and is copied freely, as the row-change lambda does.
struct ClosingGrid {
  QTreeView* view = nullptr;
  db::DatasetModel* model = nullptr;
  GroupingProxyModel* grouping = nullptr;
};

// A page grid over one of the page's datasets, grouped by its process
// column when the looks say so, shown through the form's grid looks.
ClosingGrid closingGrid(OrderDetailForm& form, db::Dataset& dataset, const QString& name, const QString& processField,
                        QWidget* parent, module::CommandGuard& guard) {
  ClosingGrid grid;
  grid.view = new QTreeView(parent);
  grid.view->setObjectName(name);
  grid.model = new db::DatasetModel(dataset, grid.view);
  grid.grouping = new GroupingProxyModel(grid.view);
  // The view shows the proxy, not the model, so any index taken from the view must go through
  // mapToSource before a dataset row is used.
  grid.grouping->setSourceModel(grid.model);
  grid.view->setModel(grid.grouping);
  grid.view->setRootIsDecorated(true);
  grid.view->setAlternatingRowColors(false);
  grid.view->setUniformRowHeights(true);
  // Edit triggers are on here for every grid. The automatic and consumed-material grids switch
  // them off again after this setup.
  grid.view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
  grid.view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Errors the model raises are re-thrown inside the guard, so they are handled like an error from
  // any command. The guard is captured by reference.
  QObject::connect(grid.model, &db::DatasetModel::errorRaised, grid.view,
                   [&guard](std::exception_ptr error) { guard.run([error] { std::rethrow_exception(error); }); });
  // Keeps the dataset's current row on the focused record. Focusing a group row leaves the current
  // row where it was.
  QObject::connect(grid.view->selectionModel(), &QItemSelectionModel::currentRowChanged, grid.view,
                   [grid](const QModelIndex& current) {
                     const QModelIndex source = grid.grouping->mapToSource(current);
                     if (source.isValid()) grid.model->setCurrentRow(source.row());
                   });
  // Looks are applied by grid name. processField is the column the rows group by when the grid's
  // AgrupadoPorProcesso look is on.
  bindGridLooks(form, {name, grid.view, grid.model, grid.grouping, nullptr, processField});
  return grid;
}

class ClosingPageWidget : public QWidget {
 public:
  // guard_ is built from the form's connection and interaction before any widget exists, because
  // both buttons and every grid's errors run through it.
  ClosingPageWidget(ClosingPage& page, QWidget* parent)
      : QWidget(parent),
        page_(page),
        guard_(page.form().screen().connection(), page.form().interaction()) {
    setObjectName(QStringLiteral("ClosingPageContent"));
    OrderDetailForm& form = page.form();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* buttons = new QHBoxLayout;
    encerrar_ = new QPushButton(this);
    // The form's looks find these widgets by object name, so a renamed object name is no longer
    // shown, hidden or enabled by them.
    encerrar_->setObjectName(looks::kEncerrarFechamento);
    consumo_ = new QPushButton(this);
    consumo_->setObjectName(looks::kConsumoInsumos);
    buttons->addWidget(encerrar_);
    buttons->addWidget(consumo_);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The page's handlers run inside the guard, so an exception they throw goes to the guard
    // rather than into the Qt event loop.
    connect(encerrar_, &QPushButton::clicked, this, [this] { guard_.run([this] { page_.b_EncerrarFechamentoClick(); }); });
    connect(consumo_, &QPushButton::clicked, this, [this] { guard_.run([this] { page_.SpeedButton2Click(); }); });

    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(looks::kFechamentoPaginas);
    layout->addWidget(paginas_);

    auto* itens = new QWidget(paginas_);
    auto* itensLayout = new QVBoxLayout(itens);
    itensLayout->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Vertical, itens);
    splitter_->setObjectName(looks::kFechamentoSplitter);
    // Neither list can be dragged down to zero height.
    splitter_->setChildrenCollapsible(false);
    itensLayout->addWidget(splitter_);

    manualBox_ = new QGroupBox(splitter_);
    manualBox_->setObjectName(looks::kFechamentoManualBox);
    auto* manualLayout = new QVBoxLayout(manualBox_);
    // The manual list goes into the splitter first, so it is index 0, above the automatic list.
    // The stretch factors and setSizes in render depend on that order.
    const ClosingGrid manual = closingGrid(form, page.Q_FechamentoManual, grids::kEncerramentoManual,
                                           QStringLiteral("DESCRICAO_PROCESSO"), manualBox_, guard_);
    manual.view->setItemDelegate(new ManualListDelegate(page, *manual.model, *manual.grouping, manual.view));
    manualLayout->addWidget(manual.view);
    manual_ = manual.view;

    automaticoBox_ = new QGroupBox(splitter_);
    automaticoBox_->setObjectName(looks::kFechamentoAutomaticoBox);
    auto* automaticoLayout = new QVBoxLayout(automaticoBox_);
    const ClosingGrid automatico = closingGrid(form, page.Q_FechamentoAutomatico, grids::kEncerramentoAutomatico,
                                               QStringLiteral("DESCRICAO_PROCESSO"), automaticoBox_, guard_);
    // The automatic list is never edited from this grid.
    automatico.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    automaticoLayout->addWidget(automatico.view);
    footer_ = new FooterBar(*automatico.view, *automatico.view->header(), automaticoBox_);
    const auto quantity = [](double v) { return db::display::formatNumber(v, QStringLiteral(",0.000")); };
    for (const char* field : {"PROGRAMADO", "QUANTIDADE_PRODUZIDA", "QUANTIDADE_PRODUZIR"}) {
      // Each of the three quantity columns is summed over its EditRole value, which is the raw
      // number rather than its displayed text.
      footer_->setSummary(automatico.model->columnOf(QLatin1String(field)), scheduling::widgets::Summary::Sum,
                          Qt::EditRole, quantity);
    }
    automaticoLayout->addWidget(footer_);
    // When the splitter grows, only the automatic list takes the extra height.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);

    auto* consumida = new QWidget(paginas_);
    auto* consumidaLayout = new QVBoxLayout(consumida);
    const ClosingGrid mp = closingGrid(form, page.Q_MPConsumida, grids::kMPConsumida, QStringLiteral("PROCESSO"),
                                       consumida, guard_);
    mp.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    consumidaLayout->addWidget(mp.view);

    // The tabs are added with empty texts. retranslate sets them by index 0 and 1, so the order
    // they are added in matters.
    paginas_->addTab(itens, QString());
    paginas_->addTab(consumida, QString());
    // retranslate ends in render, so this is also the first layout pass.
    retranslate();
    // Every change of the form's looks re-renders. The splitter is only reset when the page has
    // loaded again since the last render.
    connect(&form, &OrderDetailForm::controlsChanged, this, [this] { render(); });
    render();
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
  }

 private:
  void retranslate() {
    encerrar_->setText(ClosingPage::tr("&Encerrar Produção"));
    consumo_->setText(ClosingPage::tr("Consumo Insumos"));
    consumo_->setToolTip(ClosingPage::tr("Fechar/Reabri Consumo de Insumos"));
    manualBox_->setTitle(ClosingPage::tr("Manual"));
    automaticoBox_->setTitle(ClosingPage::tr("Automático"));
    paginas_->setTabText(0, ClosingPage::tr("Itens Produzidos"));
    paginas_->setTabText(1, ClosingPage::tr("Matéria-Prima Consumida"));
    render();
  }

  // What the looks do not say: the manual group's height over the
  // automatic one, and "Itens Produzidos" after every load.
  // Once per load, so a splitter the person moved stays where it is until
  // the page loads again.
  void render() {
    // shownLoad_ starts at -1, so the first render applies for any load count other than -1. It
    // also opens the first tab after each load.
    if (page_.carregamentos() != shownLoad_) {
      shownLoad_ = page_.carregamentos();
      paginas_->setCurrentIndex(0);
      const ClosingLayout& layout = page_.layout();
      if (layout.manualVisivel && layout.automaticoVisivel) {
        // Example: with a 600 px splitter, the manual group gets kManualGroupHeight and the
        // automatic one gets the rest. Before layout, while height() is below twice
        // kManualGroupHeight, both groups get kManualGroupHeight. When only one box is visible, it
        // fills the splitter and no sizes are set.
        const int total = std::max(splitter_->height(), 2 * kManualGroupHeight);
        splitter_->setSizes({kManualGroupHeight, total - kManualGroupHeight});
      }
    }
    // Repaints the manual list on every render, so colours and editability that depend on page
    // state are redrawn even when no cell changed.
    manual_->viewport()->update();
  }

  ClosingPage& page_;
  module::CommandGuard guard_;
  QPushButton* encerrar_ = nullptr;
  QPushButton* consumo_ = nullptr;
  QTabWidget* paginas_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QGroupBox* manualBox_ = nullptr;
  QGroupBox* automaticoBox_ = nullptr;
  QTreeView* manual_ = nullptr;
  FooterBar* footer_ = nullptr;
  int shownLoad_ = -1;
};

}  // namespace

// Each call builds a new widget owned by parent. The widget holds a reference to this page, so the
// page must outlive it.
QWidget* ClosingPage::createView(QWidget* parent) { return new ClosingPageWidget(*this, parent); }

}  // namespace pcp::detail
