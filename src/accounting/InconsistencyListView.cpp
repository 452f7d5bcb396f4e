/*
 * Builds the list's tool window. A print button sits ahead of the toolbar's first action, and a
 * read-only, row-selecting grid shows the list's model with the whole-description column hidden. A
 * footer below the grid counts the rows under the company column. Print runs through the command
 * guard, so its errors go there and not out of the slot. Texts and the footer's summary are set in
 * retranslate, once at construction and again on each LanguageChange. createDialog gives the view
 * a reference to the list, which must outlive it.
 */
#include "accounting/InconsistencyListView.h"

#include <QEvent>
#include <algorithm>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounting/InconsistencyList.h"
#include "db/DisplayFormat.h"
#include "scheduling/widgets/FooterBar.h"

namespace pcp::accounting {

InconsistencyListView::InconsistencyListView(InconsistencyList& list, ui::Interaction& interaction, QWidget* parent)
    : TF_Single_Form5(parent), list_(list), guard_(list.Q_Inconsistencia().connection(), interaction) {
  setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
  setWindowFlag(Qt::Tool);
  print_ = new QToolButton(toolBar());
  print_->setObjectName(QStringLiteral("B_Imprime"));
  // With an empty toolbar, value(0) yields a null action and insertWidget then appends, so the
  // button ends up first either way.
  toolBar()->insertWidget(toolBar()->actions().value(0), print_);
  // The guard runs the print; B_ImprimeClick's true or false is not used here.
  connect(print_, &QToolButton::clicked, this, [this] { guard_.run([this] { list_.B_ImprimeClick(); }); });

  db::DatasetModel& model = list.model();
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
  grid_->setModel(&model);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setWordWrap(false);
  grid_->verticalHeader()->hide();
  // The full description is kept in the model for the report only.
  grid_->setColumnHidden(model.columnOf(QStringLiteral("DESCRICAO_ERRO")), true);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The footer must exist before retranslate, which sets its summary, and before the column widths
  // below, which ask it for space.
  footer_ = new scheduling::widgets::FooterBar(*grid_, *grid_->horizontalHeader(), this);
  auto* gridWithFooter = new QVBoxLayout;
  gridWithFooter->setSpacing(0);
  gridWithFooter->addWidget(grid_);
  gridWithFooter->addWidget(footer_);
  body()->addLayout(gridWithFooter);
  retranslate();
  // Widths are taken after retranslate so the header titles are in place. The company column then
  // grows to the footer's need: a 40-pixel column under a count that needs 70 becomes 70.
  grid_->resizeColumnsToContents();
  // The count shows whole under its column.
  const int counted = model.columnOf(QStringLiteral("CODIGO_EMPRESA"));
  grid_->setColumnWidth(counted, std::max(grid_->columnWidth(counted), footer_->widthNeeded(counted)));
  resize(900, 420);
}

void InconsistencyListView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  // The base class still gets every event, the language change included.
  TF_Single_Form5::changeEvent(event);
}

void InconsistencyListView::retranslate() {
  setWindowTitle(list_.caption());
  print_->setText(tr("&Imprime"));
  print_->setToolTip(tr("Imprimir o relatório"));
  // The ",0" format shows the count as a whole number with no decimals.
  const auto whole = [](double value) { return db::display::formatNumber(value, QStringLiteral(",0")); };
  // Counting on the company column, read in EditRole, gives one per row, since every row carries a
  // company.
  footer_->setSummary(list_.model().columnOf(QStringLiteral("CODIGO_EMPRESA")), scheduling::widgets::Summary::Count,
                      Qt::EditRole, whole, tr("Registros:"));
}

std::unique_ptr<QDialog> InconsistencyList::createDialog(QWidget* parent) {
  // The view keeps references to this list and its interaction, so the list must outlive the
  // dialog.
  return std::make_unique<InconsistencyListView>(*this, interaction_, parent);
}

}  // namespace pcp::accounting
