/*
 * The Qt window for either search form. It mirrors the form's word-search state into widgets and
 * pushes widget changes back into the form. Every button, menu action, header click and double
 * click is routed through guard_.run. The window closes only when the form emits closeRequest.
 * With a multiple-selection form, the grid's selection and the form's selection are kept in step
 * in both directions.
 */
#include "framework/search/SearchView.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "db/DatasetModel.h"
#include "framework/GridWiring.h"
#include "framework/search/MultiSelectSearchForm.h"
#include "framework/search/SearchForm.h"

namespace pcp::framework {

namespace {
db::Connection connectionOf(const SearchDialogBase& form) {
  // The connection comes from the open rows; if they are not open yet, the guard receives an
  // invalid connection.
  return form.rows() ? form.rows()->connection() : db::Connection();
}
}  // namespace

SearchView::SearchView(SearchDialogBase& form, MultiSelectSearchForm* multiSelect, QWidget* parent)
    : QDialog(parent), form_(form), multiSelect_(multiSelect), guard_(connectionOf(form), form.interaction()) {
  setWindowTitle(tr("Pesquisa "));
  auto* layout = new QVBoxLayout(this);
  QWidget* panel = buildSearchPanel();
  layout->addWidget(panel);
  // The panel is built even when the style hides it, so the widget pointers used later are never
  // null.
  panel->setVisible(form_.showsWordSearch());
  buildGrid();
  layout->addWidget(grid_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  if (multiSelect_) {
    auto* selectAll = new QPushButton(tr("Selecionar &Tudo"), this);
    selectAll->setObjectName(QStringLiteral("B_SelecionarTudo"));
    connect(selectAll, &QPushButton::clicked, this, [this] { run([this] { multiSelect_->B_SelecionarTudoClick(); }); });
    buttons->addWidget(selectAll);
  }
  auto* ok = new QPushButton(tr("&OK"), this);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);  // Enter in the grid accepts
  auto* cancel = new QPushButton(tr("&Cancela"), this);
  cancel->setObjectName(QStringLiteral("B_Cancela"));
  // Without this, a focused Cancel button would become the default, and Enter would cancel instead
  // of accepting.
  cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { run([this] { form_.B_OKClick(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { run([this] { form_.B_CancelaClick(); }); });

  // PopupMenu1, on the form and the grid: F3 searches, Enter accepts, Esc cancels.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  QAction* search = menu->addAction(tr("&Localizar"), this, [this] { run([this] { form_.Localizar(); }); });
  search->setObjectName(QStringLiteral("Pesquisar1"));
  search->setShortcut(Qt::Key_F3);
  // F3 stays disabled for the whole window when the style hides the word search; Localizar itself
  // still checks canSearch.
  search->setEnabled(form_.showsWordSearch());
  menu->addAction(tr("OK"), this, [this] { run([this] { form_.B_OKClick(); }); })->setObjectName(QStringLiteral("OK1"));
  menu->addAction(tr("Cancela"), this, [this] { run([this] { form_.B_CancelaClick(); }); })
      ->setObjectName(QStringLiteral("Cancela1"));
  // Adding the menu's actions to the dialog makes their shortcuts work anywhere in the window, not
  // only while the menu is open.
  addActions(menu->actions());
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& at) { menu->popup(grid_->viewport()->mapToGlobal(at)); });

  // Accepted maps to QDialog::Accepted so the modal run reports it; the form also keeps its own
  // accepted_.
  connect(&form_, &SearchDialogBase::closeRequest, this, [this](bool accepted) {
    done(accepted ? QDialog::Accepted : QDialog::Rejected);
  });
  if (multiSelect_) connect(multiSelect_, &MultiSelectSearchForm::selectionChanged, this, &SearchView::showSelection);
}

SearchView::~SearchView() = default;

QWidget* SearchView::buildSearchPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* row = new QHBoxLayout(panel);
  wordSearch_ = new QLineEdit(panel);
  wordSearch_->setObjectName(QStringLiteral("Word_Search"));
  wordSearch_->setText(form_.searchText());
  wordSearch_->installEventFilter(this);
  fields_ = new QComboBox(panel);
  fields_->setObjectName(QStringLiteral("ComboBox1"));
  fields_->addItems(form_.searchFields());
  // searchField is -1 when the list is empty, which leaves the combo with no current item.
  fields_->setCurrentIndex(form_.searchField());
  operators_ = new QComboBox(panel);
  operators_->setObjectName(QStringLiteral("ComboBox2"));
  // Captions are added in the behaviour's order, so a combo index equals an index into
  // form_.operators().
  for (SearchOperator op : form_.operators()) operators_->addItem(searchOperatorCaption(op));
  operators_->setCurrentIndex(int(form_.operators().indexOf(form_.searchOperator())));
  caseModes_ = new QButtonGroup(panel);
  const std::array<std::pair<const char*, QString>, 3> modes{{{"RadioMaiuscula", tr("&Maiúsculas")},
                                                               {"RadioMinuscula", tr("Mi&núsculas")},
                                                               {"RadioIdentico", tr("&Idêntico")}}};
  row->addWidget(wordSearch_, 1);
  row->addWidget(fields_);
  row->addWidget(operators_);
  for (int i = 0; i < int(modes.size()); ++i) {
    auto* radio = new QRadioButton(modes[size_t(i)].second, panel);
    radio->setObjectName(QLatin1String(modes[size_t(i)].first));
    // Button ids 0 to 2 follow the CaseMode order Maiusculas, Minusculas, Identico, so an id
    // converts straight to a CaseMode and back. Both the initial check and pushChoicesToForm rely
    // on this.
    caseModes_->addButton(radio, i);
    row->addWidget(radio);
  }
  caseModes_->button(int(form_.caseMode()))->setChecked(true);
  localiza_ = new QPushButton(tr("&Localizar"), panel);
  localiza_->setObjectName(QStringLiteral("B_Localiza"));
  localiza_->setToolTip(tr("Localiza um registro"));
  localiza_->setAutoDefault(false);
  localiza_->setEnabled(form_.canSearch());
  row->addWidget(localiza_);

  // The form gets the text first, so canSearch sees the new text when B_Localiza is enabled or
  // disabled.
  connect(wordSearch_, &QLineEdit::textChanged, this, [this](const QString& text) {
    form_.setSearchText(text);
    localiza_->setEnabled(form_.canSearch());
  });
  // Changing any one of the three controls pushes all three, keeping the form's field, operator
  // and case mode together.
  connect(fields_, &QComboBox::currentIndexChanged, this, &SearchView::pushChoicesToForm);
  connect(operators_, &QComboBox::currentIndexChanged, this, &SearchView::pushChoicesToForm);
  connect(caseModes_, &QButtonGroup::idClicked, this, &SearchView::pushChoicesToForm);
  connect(localiza_, &QPushButton::clicked, this, [this] { run([this] { form_.Localizar(); }); });
  return panel;
}

void SearchView::buildGrid() {
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("DBGrid1"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  if (form_.rows()) {
    model_ = std::make_unique<db::DatasetModel>(*form_.rows());
    // A model is made only when the rows are open at construction; otherwise the grid stays
    // without one.
    followDatasetRow(*grid_, *model_, guard_);
  }
  grid_->setSelectionMode(multiSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  grid_->horizontalHeader()->setSectionsClickable(true);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    const QString field = headerFieldName(*grid_, section);
    // A header section that maps to no field name does nothing.
    if (!field.isEmpty()) run([this, field] { form_.CliqueTitulo(field); });
  });
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { run([this] { form_.B_OKClick(); }); });
  if (multiSelect_ && grid_->selectionModel()) {
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
      QList<int> rows;
      // Only fully selected rows are read back. setSelectedRows drops duplicates and out-of-range
      // rows and sorts the rest.
      for (const QModelIndex& index : grid_->selectionModel()->selectedRows()) rows << index.row();
      multiSelect_->setSelectedRows(rows);
    });
  }
}

void SearchView::pushChoicesToForm() {
  form_.setSearchField(fields_->currentIndex());
  // An operator index outside the list, such as -1 while the combo is empty, keeps the current
  // operator.
  form_.setSearchOperator(form_.operators().value(operators_->currentIndex(), form_.searchOperator()));
  // checkedId is -1 when no radio button is checked; max turns that into Maiusculas.
  form_.setCaseMode(CaseMode(std::max(0, caseModes_->checkedId())));
}

// The form selected rows itself (Selecionar Tudo): the grid shows it.
void SearchView::showSelection() {
  if (!multiSelect_ || !grid_->selectionModel() || !model_) return;
  QItemSelection selection;
  for (int row : multiSelect_->selectedRows()) {
    // Each selected row spans column 0 to the last column; with no columns, only column 0 is used.
    // The resulting grid change calls setSelectedRows with the same rows, which returns early and
    // ends the round trip.
    selection.select(model_->index(row, 0), model_->index(row, std::max(0, model_->columnCount() - 1)));
  }
  grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool SearchView::run(const std::function<void()>& command) { return guard_.run(command); }

void SearchView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (form_.showsWordSearch()) {
    wordSearch_->setFocus();
    // Selecting the old text lets the person type a new search over it.
    wordSearch_->selectAll();
  } else {
    grid_->setFocus();
  }
}

// Enter in the search text searches and then hands the focus to the grid;
// Enter anywhere else accepts.
bool SearchView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == wordSearch_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter in the search text are always consumed, even with nothing to search, so the
    // OK default never fires from the text box.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (form_.canSearch()) {
        run([this] { form_.Localizar(); });
        // Localizar can close the dialog by accepting a single row, so the focus moves to the grid
        // only if the window is still shown.
        if (isVisible()) grid_->setFocus();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::unique_ptr<QDialog> SearchForm::createDialog(QWidget* parent) {
  // The single-choice form passes no multiple-selection pointer, which gives the grid single
  // selection and leaves out Selecionar Tudo.
  return std::make_unique<SearchView>(*this, nullptr, parent);
}

std::unique_ptr<QDialog> MultiSelectSearchForm::createDialog(QWidget* parent) {
  // The same object fills both roles: as the base form for the shared controls, and as the
  // multiple selection for the selection sync.
  return std::make_unique<SearchView>(*this, this, parent);
}

}  // namespace pcp::framework
