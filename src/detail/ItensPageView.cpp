// The items page's widget: the items grid grouped by process, the item
// buttons and the selection buttons. It renders the page and forwards the
// person's actions; every rule is the page's.

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include "db/DatasetModel.h"
#include "detail/ControlLooks.h"
#include "detail/GridLooksView.h"
#include "detail/ItemRowLook.h"
#include "detail/ItensPage.h"
#include "detail/OrderDetailLookNames.h"
#include "module/CommandGuard.h"
#include "scheduling/widgets/GroupingProxyModel.h"

namespace pcp::detail {

namespace {

using scheduling::widgets::GroupingProxyModel;

// Cells drawn by the row-look rule.
class ItemRowDelegate : public QStyledItemDelegate {
 public:
  // Holds references to the source model and the grouping proxy, not ownership; index mapping
  // between them is what lets a proxy cell find its dataset row.
  ItemRowDelegate(db::DatasetModel& model, GroupingProxyModel& grouping, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), grouping_(grouping) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Group header rows keep the default style; only data rows take the row look.
    if (grouping_.isGroupRow(index)) return;
    const QModelIndex source = grouping_.mapToSource(index);
    const db::Dataset* dataset = model_.dataset();
    if (!source.isValid() || !dataset) return;
    // The look depends on the source row's SITUACAO, the column's field name and whether the row
    // is selected. Its text colour is used both plain and highlighted, and its background replaces
    // the highlight only when the look sets one.
    const bool selected = option->state.testFlag(QStyle::State_Selected);
    const ItemRowLook look = itemRowLook(dataset->value(source.row(), QStringLiteral("SITUACAO")).toString(),
                                         model_.fieldName(source.column()), selected);
    option->palette.setColor(QPalette::Text, look.text);
    option->palette.setColor(QPalette::HighlightedText, look.text);
    if (look.background.isValid()) option->palette.setColor(QPalette::Highlight, look.background);
  }

 private:
  db::DatasetModel& model_;
  GroupingProxyModel& grouping_;
};

class ItensPageWidget : public QWidget {
  // Translations are looked up under the TabItensProduzir context, not under this class's name.
  Q_DECLARE_TR_FUNCTIONS(TabItensProduzir)

 public:
  ItensPageWidget(ItensPage& page, QWidget* parent) : QWidget(parent), page_(page) {
    setObjectName(QStringLiteral("TabItensProduzirView"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Panel4"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    // Button order must match the caption order in retranslate, which sets texts by index.
    for (const char* name : {looks::kAddItem, looks::kModificaItem, looks::kExcluiItem, looks::kImprimeEtiqueta,
                             looks::kAlterarTara}) {
      auto* button = new QPushButton(buttons);
      button->setObjectName(QString::fromLatin1(name));
      buttonRow->addWidget(button);
      commandButtons_ << button;
      connect(button, &QPushButton::clicked, this, [this, button] { run(button->objectName()); });
      // The filter watches enabled changes so that a button whose command is not enabled is held
      // disabled.
      button->installEventFilter(this);
    }
    buttonRow->addStretch();
    layout->addWidget(buttons);

    model_ = new db::DatasetModel(page.Q_ItemTabelaPCP, this);
    model_->setPostImmediately(true);
    grouping_ = new GroupingProxyModel(this);
    grouping_->setSourceModel(model_);
    grid_ = new QTreeView(this);
    grid_->setObjectName(grids::kItens);
    grid_->setModel(grouping_);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Editing starts only by double click, the edit key or a click on a selected cell; a double
    // click on a cell that cannot be edited opens the item editor instead.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    grid_->setItemDelegate(new ItemRowDelegate(*model_, *grouping_, grid_));
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->installEventFilter(this);
    grid_->header()->setStretchLastSection(false);
    grid_->setMinimumSize(760, 220);
    grid_->setUniformRowHeights(true);
    // Columns are refitted after every proxy reset, so a reload sizes them to the new content.
    connect(grouping_, &QAbstractItemModel::modelReset, this, [this] { fitColumns(); });
    layout->addWidget(grid_, 1);
    // Errors the model raises are rethrown inside a command guard, so they are reported the same
    // way as errors from a button.
    connect(model_, &db::DatasetModel::errorRaised, this, [this](const std::exception_ptr& error) {
      guard().run([error] { std::rethrow_exception(error); });
    });
    // Grid selection changes are copied into the page's selected ids by handSelection.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { handSelection(); });
    connect(grid_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
      if (!(model_->flags(grouping_->mapToSource(index)) & Qt::ItemIsEditable)) run(QString::fromLatin1(looks::kModificaItem));
    });
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { popup(at); });

    auto* selection = new QWidget(this);
    selection->setObjectName(QStringLiteral("Panel6"));
    auto* selectionRow = new QHBoxLayout(selection);
    selectionRow->setContentsMargins(0, 0, 0, 0);
    selecionarTodos_ = new QPushButton(selection);
    desmarcarTodos_ = new QPushButton(selection);
    inverterSelecao_ = new QPushButton(selection);
    selecionarTodos_->setObjectName(QStringLiteral("b_SelecionarTodos"));
    desmarcarTodos_->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    inverterSelecao_->setObjectName(QStringLiteral("b_InverterSelecao"));
    connect(selecionarTodos_, &QPushButton::clicked, this, [this] { page_.b_SelecionarTodosClick(); });
    connect(desmarcarTodos_, &QPushButton::clicked, this, [this] { page_.b_DesmarcarTodosClick(); });
    connect(inverterSelecao_, &QPushButton::clicked, this, [this] { page_.b_InverterSelecaoClick(); });
    selectionRow->addWidget(selecionarTodos_);
    selectionRow->addWidget(desmarcarTodos_);
    selectionRow->addWidget(inverterSelecao_);
    selectionRow->addStretch();
    layout->addWidget(selection);

    // Both callbacks hold a QPointer, so they do nothing once the widget is gone; the destructor
    // also clears them.
    page_.selecaoAlterada = [self = QPointer<ItensPageWidget>(this)] {
      if (self) self->showSelection();
    };
    page_.focarGrade = [self = QPointer<ItensPageWidget>(this)] {
      if (self) self->grid_->setFocus();
    };
    bindGridLooks(page_.form(), {grids::kItens, grid_, model_, grouping_, nullptr});
    // Visibility and enablement of the buttons are recomputed whenever the form's controls change.
    connect(&page_.form(), &OrderDetailForm::controlsChanged, this, [this] { renderButtons(); });
    retranslate();
    renderButtons();
  }

  // Clears the page's callbacks so the page keeps no function that reaches into a destroyed
  // widget.
  ~ItensPageWidget() override {
    page_.selecaoAlterada = nullptr;
    page_.focarGrade = nullptr;
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window renders each control's recorded look; a command button
    // stays disabled while no page plugged its command in.
    if (event->type() == QEvent::EnabledChange) {
      auto* button = qobject_cast<QPushButton*>(watched);
      // When anything enables a command button whose command the form does not enable, it is set
      // back to disabled. That raises another EnabledChange, but isEnabled is then false, so the
      // filter does not loop.
      if (button && commandButtons_.contains(button) && button->isEnabled() &&
          !page_.form().commandEnabled(button->objectName())) {
        button->setEnabled(false);
      }
    }
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      const QModelIndex current = grouping_->mapToSource(grid_->currentIndex());
      // F3 on an ID_ORDEM_VENDA cell runs the sales-order search under a guard and consumes the
      // key; every other key goes on to the grid.
      if (key->key() == Qt::Key_F3 && current.isValid() && model_->fieldName(current.column()) == QLatin1String("ID_ORDEM_VENDA")) {
        guard().run([this] { page_.ordemVendaCellSearch(); });
        return true;
      }
    }
    return QWidget::eventFilter(watched, event);
  }

 private:
  // Each call builds a new guard over the items dataset's connection and the form's interaction.
  module::CommandGuard guard() const {
    return module::CommandGuard(page_.Q_ItemTabelaPCP.connection(), page_.form().interaction());
  }

  void run(const QString& command) {
    guard().run([this, command] { page_.runIfEnabled(command); });
  }

  void retranslate() {
    const QList<QString> captions{tr("Inclui Item"), tr("Altera Item"), tr("Exclui Item"), tr("Imprime Etiqueta"),
                                  tr("Alterar Tara da Caixa")};
    // captions.value gives an empty text if there are more buttons than captions.
    for (int i = 0; i < commandButtons_.size(); ++i) commandButtons_[i]->setText(captions.value(i));
    selecionarTodos_->setText(tr("Selecionar Todos"));
    desmarcarTodos_->setText(tr("Desmarcar Todos"));
    inverterSelecao_->setText(tr("Inverter Seleção"));
    const QList<QPair<QString, QString>> labels{{QStringLiteral("CODIGO_PRODUTO"), tr("Produto")},
                                                {QStringLiteral("NOME_PRODUTO"), tr("Descrição")},
                                                {QStringLiteral("UNIDADE_MEDIDA"), tr("Und")},
                                                {QStringLiteral("ID_ORDEM_VENDA"), tr("Ordem Venda")},
                                                {QStringLiteral("TOTAL_ALOCADO"), tr("Programado")},
                                                {QStringLiteral("SALDO_CONTRATO"), tr("A Programar")},
                                                {QStringLiteral("QUANTIDADE_PRODUZIR"), tr("Quantidade")},
                                                {QStringLiteral("TURNO1"), tr("1o.")},
                                                {QStringLiteral("TURNO2"), tr("2o.")},
                                                {QStringLiteral("TURNO3"), tr("3o.")},
                                                {QStringLiteral("TURNO4"), tr("4o.")}};
    // The labels are set on the dataset's fields rather than on the view header, and the columns
    // are refitted for the new texts.
    for (const auto& [field, label] : labels) page_.Q_ItemTabelaPCP.setFieldLabel(field, label);
    fitColumns();
  }

  void fitColumns() {
    for (int column = 0; column < grouping_->columnCount(); ++column) grid_->resizeColumnToContents(column);
  }

  void renderButtons() {
    const ControlLooks& looks = page_.form().controls();
    for (QPushButton* button : commandButtons_) {
      const QString name = button->objectName();
      // Visibility comes from the recorded control looks; enablement comes from whether the form
      // has the command.
      button->setVisible(looks.isVisible(name));
      // Enabled only while a page plugged the command in ("Imprime
      // Etiqueta" comes with the label printing).
      button->setEnabled(page_.form().commandEnabled(name));
    }
  }

  void popup(const QPoint& at) {
    QMenu menu(this);
    const QList<QPair<QString, const char*>> entries{{tr("Adiciona"), looks::kAddItem},
                                                     {tr("Modifica"), looks::kModificaItem},
                                                     {tr("Exclui"), looks::kExcluiItem},
                                                     {tr("Consulta Itens"), nullptr},
                                                     {tr("Imprimir"), looks::kImprimeEtiqueta}};
    for (const auto& [caption, command] : entries) {
      QAction* action = menu.addAction(caption);
      if (!command) continue;
      const QString name = QString::fromLatin1(command);
      action->setEnabled(page_.form().commandEnabled(name));
      connect(action, &QAction::triggered, this, [this, name] { run(name); });
    }
    // The menu opens at the click point, mapped from the grid viewport to the screen, and exec
    // blocks until the menu closes.
    menu.exec(grid_->viewport()->mapToGlobal(at));
  }

  void handSelection() {
    // showSelection changes the grid selection and so fires selectionChanged; the flag stops that
    // redraw from being written back into the page.
    if (showingSelection_) return;
    QList<qlonglong> ids;
    const db::Dataset& items = page_.Q_ItemTabelaPCP;
    for (const QModelIndex& index : grid_->selectionModel()->selectedRows()) {
      const QModelIndex source = grouping_->mapToSource(index);
      // Group rows have no valid source index and are skipped, so only item ids reach the page.
      if (source.isValid()) ids << items.value(source.row(), QStringLiteral("ID_ITEM_TABELA_PCP")).toLongLong();
    }
    page_.setSelecionados(ids);
  }

  void showSelection() {
    showingSelection_ = true;
    QItemSelection selection;
    const db::Dataset& items = page_.Q_ItemTabelaPCP;
    for (qlonglong id : page_.selecionados()) {
      const int row = items.findRow({QStringLiteral("ID_ITEM_TABELA_PCP")}, {id});
      // Ids not found in the dataset are skipped. Each id selects its whole row through the Rows
      // flag, and ClearAndSelect replaces the old selection, so an empty page selection clears the
      // grid.
      if (row < 0) continue;
      const QModelIndex index = grouping_->mapFromSource(model_->index(row, 0));
      selection.select(index, index);
    }
    grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    showingSelection_ = false;
  }

  ItensPage& page_;
  db::DatasetModel* model_ = nullptr;
  GroupingProxyModel* grouping_ = nullptr;
  QTreeView* grid_ = nullptr;
  QList<QPushButton*> commandButtons_;
  QPushButton* selecionarTodos_ = nullptr;
  QPushButton* desmarcarTodos_ = nullptr;
  QPushButton* inverterSelecao_ = nullptr;
  bool showingSelection_ = false;
};

}  // namespace

// The widget is created with the given parent, which owns it under Qt's parent rules.
QWidget* ItensPage::createView(QWidget* parent) { return new ItensPageWidget(*this, parent); }

}  // namespace pcp::detail
