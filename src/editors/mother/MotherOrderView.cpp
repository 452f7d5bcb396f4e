// The mother-order dialog: the header panel over the mother row and the
// pages of pgItens, each a read-only grid on the scheduling/widgets pieces
// (groups all expanded, the slaughter schedule's heads summed in its
// footer). It renders what the form decides and forwards every command.

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <optional>

#include "db/DatasetModel.h"
#include "db/DisplayFormat.h"
#include "editors/mother/MotherOrderForm.h"
#include "framework/detail/DetailView.h"
#include "module/DateText.h"
#include "scheduling/widgets/BandHeaderView.h"
#include "scheduling/widgets/FooterBar.h"
#include "scheduling/widgets/GroupingProxyModel.h"

namespace pcp::editors::mother {

namespace {

namespace widgets = scheduling::widgets;

// Dynamic property naming the mother field an editor writes to; writeEditor and renderAll read it
// back, and an editor without it, such as edtLinha, is never written.
const char* const kMotherFieldProperty = "pcpMotherField";

// One page of pgItens: the page widget, its tree grid, the dataset model and the grouping proxy
// between them. The entries live in grids_, indexed by MotherPage.
struct MotherPageGrid {
  QWidget* page = nullptr;
  QTreeView* grid = nullptr;
  db::DatasetModel* model = nullptr;
  widgets::GroupingProxyModel* groups = nullptr;
};

// The dialog over one MotherOrderForm. Every command runs through run() and is followed by
// renderAll, so what the form changed is shown at once; the form's refreshed and modeChanged
// signals re-render too.
class MotherOrderView : public framework::DetailView {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::mother::MotherOrderView)

 public:
  // The header is built before the pages, and retranslate runs only after buildPages, because it
  // needs addOp_, escalaFooter_ and every grids_ entry to exist.
  MotherOrderView(MotherOrderForm& form, QWidget* parent) : DetailView(form, parent), form_(form) {
    setObjectName(form.formName());
    auto* layout = new QVBoxLayout(contentArea());
    buildHeader(*layout);
    pgItens_ = new QTabWidget(contentArea());
    pgItens_->setObjectName(QStringLiteral("pgItens"));
    // Wide enough for the items' four bands without scrolling.
    pgItens_->setMinimumSize(1040, 320);
    layout->addWidget(pgItens_, 1);
    buildPages();
    connect(&form_, &MotherOrderForm::refreshed, this, [this] { renderAll(); });
    connect(&form_, &framework::DetailForm::modeChanged, this, [this] { renderAll(); });
    // The tab index is mapped back to a MotherPage by comparing page widgets, so the form's active
    // page follows grids_ order rather than the position of the tab.
    connect(pgItens_, &QTabWidget::currentChanged, this, [this](int index) {
      for (size_t page = 0; page < grids_.size(); ++page) {
        if (grids_[page].page == pgItens_->widget(index)) form_.setActivePage(MotherPage(page));
      }
    });
    retranslate();
    renderAll();
  }

 protected:
  // A language change re-runs retranslate, so captions, tab texts, bands and the footer label
  // follow the new translation without rebuilding widgets.
  void changeEvent(QEvent* event) override {
    DetailView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
  }

  // Re-renders on every show, so the header and pages reflect the form even if it changed while
  // the dialog was hidden.
  void showEvent(QShowEvent* event) override {
    DetailView::showEvent(event);
    renderAll();
  }

  // On FocusOut a line edit's text is written first; if that write fails, false is returned at
  // once, so the event still reaches the editor but skips DetailView's filter. F3 in the family
  // editor runs the same search as its button and is swallowed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor && event->type() == QEvent::FocusOut && !writeEditor(editor)) return false;
    if (editor == familia_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
      run([this] { form_.b_familiaClick(); });
      renderAll();
      return true;
    }
    return DetailView::eventFilter(watched, event);
  }

 private:
  // Registers the label in captions_ under its object name; its text is set only by retranslate,
  // and buildHeader looks labels up there to set buddies.
  QLabel* caption(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    captions_[QLatin1String(name)] = label;
    return label;
  }

  // Read-only value label; renderAll fills it from the mother row.
  QLabel* text(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(90);
    return label;
  }

  // An editable header field: the property lets writeEditor and renderAll find its field, and
  // bindFieldExit hands the field to the base view.
  QLineEdit* editor(const char* name, const char* field) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setProperty(kMotherFieldProperty, QLatin1String(field));
    bindFieldExit(edit, QLatin1String(field));
    return edit;
  }

  QToolButton* button(const char* name, const QString& label) {
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setText(label);
    return b;
  }

  // Five rows: the mother's id, creation and closing data; the family with its search; the
  // description; the programming day; and the line. Column 7 takes the spare width. The buddies
  // are set only after caption() has registered each label, since captions_[] would otherwise
  // insert a null label.
  void buildHeader(QVBoxLayout& layout) {
    auto* panel = new QWidget(contentArea());
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(panel);
    opMae_ = text("txtOpMae");
    dataCriacao_ = text("txtDataCriacao");
    usuarioCriacao_ = text("txtUsuarioCriacao");
    usuarioFechamento_ = text("dbtUserFechamento");
    grid->addWidget(caption("lblOpMae"), 0, 0);
    grid->addWidget(opMae_, 0, 1);
    grid->addWidget(caption("lblDataCriacao"), 0, 2);
    grid->addWidget(dataCriacao_, 0, 3);
    grid->addWidget(caption("lblUsuarioCriacao"), 0, 4);
    grid->addWidget(usuarioCriacao_, 0, 5);
    grid->addWidget(caption("lblUsuarioFechamento"), 0, 6);
    grid->addWidget(usuarioFechamento_, 0, 7);

    familia_ = editor("edtFamilia", "CODIGO_FAMILIA");
    familia_->setMaximumWidth(80);
    familiaButton_ = button("b_familia", QStringLiteral("..."));
    connect(familiaButton_, &QToolButton::clicked, this, [this] {
      run([this] { form_.b_familiaClick(); });
      renderAll();
    });
    descricaoFamilia_ = text("txtFamilia");
    grid->addWidget(caption("lblFamilia"), 1, 0);
    grid->addWidget(familia_, 1, 1);
    grid->addWidget(familiaButton_, 1, 2);
    grid->addWidget(descricaoFamilia_, 1, 3, 1, 5);

    descricao_ = editor("edtDescricao", "DESCRICAO");
    grid->addWidget(caption("lblDescricao"), 2, 0);
    grid->addWidget(descricao_, 2, 1, 1, 7);

    programacao_ = editor("edtDataProgramacao", "DATA_PROGRAMACAO");
    // With this mask an empty date reads back as "//", which writeEditor turns into an empty
    // value.
    programacao_->setInputMask(QStringLiteral("99/99/9999;_"));
    programacao_->setMaximumWidth(100);
    grid->addWidget(caption("lblProgramacao"), 3, 0);
    grid->addWidget(programacao_, 3, 1, 1, 2);

    // The line editor has no field property and is not bound, so it only shows ID_LINHA_PRODUCAO
    // and stays disabled.
    linha_ = new QLineEdit;
    linha_->setObjectName(QStringLiteral("edtLinha"));
    linha_->setMaximumWidth(80);
    linhaButton_ = button("b_linha", QStringLiteral("..."));
    descricaoLinha_ = text("txtLinha");
    grid->addWidget(caption("lblLinha"), 4, 0);
    grid->addWidget(linha_, 4, 1);
    grid->addWidget(linhaButton_, 4, 2);
    grid->addWidget(descricaoLinha_, 4, 3, 1, 5);
    grid->setColumnStretch(7, 1);
    captions_[QStringLiteral("lblFamilia")]->setBuddy(familia_);
    captions_[QStringLiteral("lblDescricao")]->setBuddy(descricao_);
    captions_[QStringLiteral("lblProgramacao")]->setBuddy(programacao_);
    layout.addWidget(panel);
    setFirstTabField(descricao_);
  }

  // Fills the grids_ entry for page and returns a copy of its pointers. Grids are read-only with
  // whole-row selection, and every reset of the grouping proxy expands all groups again and fits
  // the columns to the new rows.
  MotherPageGrid addGrid(MotherPage page, const char* name, const char* gridName, db::Dataset& dataset) {
    MotherPageGrid& shown = grids_[size_t(page)];
    shown.page = new QWidget;
    shown.page->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(shown.page);
    shown.grid = new QTreeView(shown.page);
    shown.grid->setObjectName(QLatin1String(gridName));
    shown.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    shown.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    shown.grid->setAllColumnsShowFocus(true);
    shown.grid->setUniformRowHeights(true);
    shown.model = new db::DatasetModel(dataset, shown.grid);
    shown.groups = new widgets::GroupingProxyModel(shown.grid);
    shown.groups->setSourceModel(shown.model);
    shown.grid->setModel(shown.groups);
    connect(shown.groups, &QAbstractItemModel::modelReset, shown.grid, [grid = shown.grid] { fitColumns(*grid); });
    layout->addWidget(shown.grid);
    return shown;
  }

  // Expands every group before measuring, so rows inside groups count towards each column's width.
  static void fitColumns(QTreeView& grid) {
    grid.expandAll();
    for (int column = 0; column < grid.model()->columnCount(); ++column) grid.resizeColumnToContents(column);
  }

  // Groups by a field of the dataset, or not at all (a null key).
  static void groupBy(MotherPageGrid& shown, std::function<QString(int row)> key) {
    // The key is called with the source row; a null key or a missing dataset yields an empty
    // QVariant, which leaves the rows ungrouped.
    db::Dataset* dataset = shown.model->dataset();
    shown.groups->setGroupKey([dataset, key](const QModelIndex& source) -> QVariant {
      if (!key || !dataset) return {};
      return key(source.row());
    });
    fitColumns(*shown.grid);
  }

  // Tabs are added by walking grids_, so their order follows the MotherPage values, not the order
  // of the addGrid calls. On the orders page, the row picked in the grid becomes the current row
  // of Q_OpRelacionadas, and the +/- buttons sit above the grid.
  void buildPages() {
    MotherPageGrid ops = addGrid(MotherPage::Ops, "tabOps", "grdOpRelacionadas", form_.Q_OpRelacionadas());
    auto* buttons = new QHBoxLayout;
    addOp_ = button("btnAddOP", QStringLiteral("+"));
    excluiOp_ = button("btnExcluiOP", QStringLiteral("-"));
    connect(addOp_, &QToolButton::clicked, this, [this] {
      run([this] { form_.btnAddOPClick(); });
      renderAll();
    });
    connect(excluiOp_, &QToolButton::clicked, this, [this] {
      run([this] { form_.btnExcluiOPClick(); });
      renderAll();
    });
    connect(ops.grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, model = ops.model](const QModelIndex& current) {
              if (current.isValid()) model->setCurrentRow(current.row());
            });
    buttons->addWidget(addOp_);
    buttons->addWidget(excluiOp_);
    buttons->addStretch(1);
    static_cast<QVBoxLayout*>(ops.page->layout())->insertLayout(0, buttons);

    addGrid(MotherPage::MateriaPrima, "tabMateriaPrima", "grdMateriaPrima", form_.Q_MateriaPrima());
    MotherPageGrid escala = addGrid(MotherPage::Escala, "tabEscala", "grdEscalaAbate", form_.Q_EscalaAbate());
    // The footer is placed under the slaughter schedule's grid and aligned with its header;
    // retranslate gives it its sum.
    escalaFooter_ = new widgets::FooterBar(*escala.grid, *escala.grid->header(), escala.page);
    escala.page->layout()->addWidget(escalaFooter_);
    addGrid(MotherPage::Sobras, "tabSobras", "grdSobras", form_.Q_Sobras());
    MotherPageGrid itens = addGrid(MotherPage::ItensProduzir, "tabItensProduzir", "grdItensOP", form_.Q_ItensOP());
    itens.grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Items allow multi-row selection, and their header draws the four bands that retranslate
    // defines.
    itens.grid->setHeader(new widgets::BandHeaderView(itens.grid));
    addGrid(MotherPage::OutrosInsumos, "tabOutrosInsumos", "grdInsumos", form_.Q_Insumos());
    // Tabs start with empty text; retranslate names them.
    for (const MotherPageGrid& shown : grids_) pgItens_->addTab(shown.page, QString());
  }

  // The tabs array must stay in MotherPage order, because it is indexed by page. The items header
  // gets two named bands, "Ordem de Venda" and "Turno", plus two unnamed ones, built from column
  // positions in the items model. The slaughter footer sums QUANTIDADE through EditRole, so raw
  // numbers are added rather than display text. For example, 12 and 30.5 are shown as "Cabeças:"
  // with 42.50.
  void retranslate() {
    setWindowTitle(tr("Ordem de Produção Mãe"));
    const std::array<std::pair<const char*, QString>, 8> kCaptions{{
        {"lblOpMae", tr("OP Mãe")},
        {"lblDataCriacao", tr("Data Criação")},
        {"lblUsuarioCriacao", tr("Usuário Criação")},
        {"lblUsuarioFechamento", tr("Usuário Fechamento")},
        {"lblFamilia", tr("Família")},
        {"lblDescricao", tr("Descrição")},
        {"lblProgramacao", tr("Programação")},
        {"lblLinha", tr("Linha")},
    }};
    for (const auto& [name, label] : kCaptions) captions_[QLatin1String(name)]->setText(label);
    addOp_->setToolTip(tr("Inclui Item"));
    excluiOp_->setToolTip(tr("Exclui Item"));
    const std::array<QString, 6> tabs{tr("OPs Relacionadas"), tr("Matéria-Prima"), tr("Escala de Abate"),
                                      tr("Sobras"), tr("Itens a Produzir"), tr("Outros Insumos")};
    for (size_t page = 0; page < grids_.size(); ++page) {
      const int index = pgItens_->indexOf(grids_[page].page);
      if (index >= 0) pgItens_->setTabText(index, tabs[page]);
    }
    MotherPageGrid& itens = grids_[size_t(MotherPage::ItensProduzir)];
    const auto columns = [&itens](std::initializer_list<const char*> names) {
      QList<int> list;
      for (const char* name : names) list << itens.model->columnOf(QLatin1String(name));
      return list;
    };
    static_cast<widgets::BandHeaderView*>(itens.grid->header())
        ->setBands({{QString(), columns({"CODIGO_PRODUTO", "NOME_PRODUTO", "UNIDADE_MEDIDA", "SIF"})},
                    {tr("Ordem de Venda"), columns({"ID_ORDEM_VENDA", "TOTAL_ALOCADO", "SALDO_CONTRATO"})},
                    {QString(), columns({"QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA"})},
                    {tr("Turno"), columns({"TURNO1", "TURNO2", "TURNO3", "TURNO4"})}});
    for (MotherPageGrid& grid : grids_) grid.groups->setGroupTitle(tr("Processo"));
    MotherPageGrid& escala = grids_[size_t(MotherPage::Escala)];
    escalaFooter_->setSummary(
        escala.model->columnOf(QStringLiteral("QUANTIDADE")), widgets::Summary::Sum, Qt::EditRole,
        [](double value) { return db::display::formatNumber(value, QStringLiteral(",0.00")); }, tr("Cabeças:"));
  }

  // The editor's text goes into its field when the person leaves it.
  bool writeEditor(QLineEdit* editor) {
    // Returning true means there was nothing to write: no field, no mother row in edit, a
    // read-only form or a disabled editor. Otherwise, the result of writeFieldText goes back to
    // eventFilter.
    db::Dataset* mae = form_.MainTable();
    const QString field = editor->property(kMotherFieldProperty).toString();
    if (field.isEmpty() || !mae || !mae->isEditing() || form_.isReadOnly() || !editor->isEnabled()) return true;
    QString typed = editor->text().trimmed();
    if (typed == QLatin1String("//")) typed.clear();
    return writeFieldText(editor, *mae, field, typed);
  }

  // Rebuilds the whole dialog from the form. Without a current mother row, every value shows
  // empty. Editors with focus are skipped so text being typed is not overwritten, and the day
  // shows only its date part. The family, its button and the day are enabled only when the form is
  // editable and no orders are attached; the line is always disabled. Grouping is rebuilt only
  // when groupedByProcess changes, and the empty optional makes the first render always apply it.
  void renderAll() {
    const db::Dataset* mae = form_.MainTable();
    const bool row = mae && mae->isOpen() && mae->currentRow() >= 0;
    const auto shown = [mae, row](const char* field) {
      return row ? mae->displayText(QLatin1String(field)) : QString();
    };
    opMae_->setText(shown("ID_TABELA_PCP_MAE"));
    dataCriacao_->setText(row ? module::dateTimeText(mae->dateTime(QStringLiteral("DATA_CRIACAO"))) : QString());
    usuarioCriacao_->setText(shown("USUARIO_CRIACAO"));
    usuarioFechamento_->setText(form_.usuarioFechamento().toString());
    descricaoFamilia_->setText(shown("DESCRICAO_FAMILIA"));
    descricaoLinha_->setText(shown("DESCRICAO_LINHA"));
    linha_->setText(shown("ID_LINHA_PRODUCAO"));
    for (QLineEdit* edit : {familia_, descricao_, programacao_}) {
      if (edit->hasFocus()) continue;
      const QString field = edit->property(kMotherFieldProperty).toString();
      const QString value = !row ? QString()
                            : edit == programacao_ ? module::dateText(mae->dateTime(field).date())
                                                   : mae->displayText(field);
      if (edit->text() != value) edit->setText(value);
    }

    const MotherPages& pages = form_.pages();
    const bool editable = !form_.isReadOnly();
    for (QWidget* w : std::initializer_list<QWidget*>{familia_, familiaButton_, programacao_}) {
      w->setEnabled(editable && pages.headerEditable);
    }
    // A greyed background marks the family as fixed by attached orders, even while the form itself
    // is read-only.
    familia_->setStyleSheet(pages.headerEditable ? QString()
                                                 : QStringLiteral("QLineEdit { background: palette(button); }"));
    linha_->setEnabled(false);
    linhaButton_->setEnabled(false);
    addOp_->setEnabled(editable);
    excluiOp_->setEnabled(editable);
    const auto setPageShown = [this](MotherPage page, bool visible) {
      pgItens_->setTabVisible(pgItens_->indexOf(grids_[size_t(page)].page), visible);
    };
    setPageShown(MotherPage::MateriaPrima, pages.materiaPrimaVisible);
    setPageShown(MotherPage::Escala, pages.escalaVisible);
    if (groupedByProcess_ != pages.groupedByProcess) {
      groupedByProcess_ = pages.groupedByProcess;
      for (MotherPage page : {MotherPage::MateriaPrima, MotherPage::Sobras, MotherPage::ItensProduzir}) {
        MotherPageGrid& grid = grids_[size_t(page)];
        db::Dataset* dataset = grid.model->dataset();
        // With production stages, raw material, leftovers and items group by DESCRICAO_PROCESSO;
        // otherwise a null key ungroups them.
        groupBy(grid, groupedByProcess_ ? std::function<QString(int)>([dataset](int r) {
                  return dataset->value(r, QStringLiteral("DESCRICAO_PROCESSO")).toString();
                })
                                        : std::function<QString(int)>());
      }
      MotherPageGrid& insumos = grids_[size_t(MotherPage::OutrosInsumos)];
      db::Dataset* inputs = insumos.model->dataset();
      // Inputs are grouped by process and product whatever the flag, e.g. "Corte / Sal" from
      // PROCESSO "Corte" and DESCRICAO_PRODUTO "Sal".
      groupBy(insumos, [inputs](int r) {
        return inputs->value(r, QStringLiteral("PROCESSO")).toString() + QStringLiteral(" / ") +
               inputs->value(r, QStringLiteral("DESCRICAO_PRODUTO")).toString();
      });
    }
    for (MotherPageGrid& grid : grids_) {
      if (grid.grid) fitColumns(*grid.grid);
    }
    // The form's active page is only switched to when its tab is visible, so a hidden slaughter or
    // raw-material page is never made current.
    QWidget* active = grids_[size_t(form_.activePage())].page;
    if (pgItens_->currentWidget() != active && pgItens_->isTabVisible(pgItens_->indexOf(active))) {
      pgItens_->setCurrentWidget(active);
    }
    // Gives focus back to the family editor when the form asks for it and the editor can take it.
    if (form_.focusedControl() == QLatin1String("edtFamilia") && familia_->isEnabled()) familia_->setFocus();
  }

  MotherOrderForm& form_;
  // Caption labels by object name, filled by caption() and used by retranslate.
  std::map<QString, QLabel*> captions_;
  QLabel* opMae_ = nullptr;
  QLabel* dataCriacao_ = nullptr;
  QLabel* usuarioCriacao_ = nullptr;
  QLabel* usuarioFechamento_ = nullptr;
  QLineEdit* familia_ = nullptr;
  QToolButton* familiaButton_ = nullptr;
  QLabel* descricaoFamilia_ = nullptr;
  QLineEdit* descricao_ = nullptr;
  QLineEdit* programacao_ = nullptr;
  QLineEdit* linha_ = nullptr;
  QToolButton* linhaButton_ = nullptr;
  QLabel* descricaoLinha_ = nullptr;
  QToolButton* addOp_ = nullptr;
  QToolButton* excluiOp_ = nullptr;
  QTabWidget* pgItens_ = nullptr;
  widgets::FooterBar* escalaFooter_ = nullptr;
  // One entry per MotherPage, indexed by size_t(page); retranslate and renderAll assume all six
  // are built.
  std::array<MotherPageGrid, 6> grids_{};
  // Last grouping applied; empty until the first renderAll.
  std::optional<bool> groupedByProcess_;
};

}  // namespace

// The view keeps a reference to this form, so the form must outlive the returned dialog.
std::unique_ptr<QDialog> MotherOrderForm::createDialog(QWidget* parent) {
  return std::make_unique<MotherOrderView>(*this, parent);
}

}  // namespace pcp::editors::mother
