/*
 * Builds the customer-order production window on the single dialog template: a read-only,
 * row-selecting grid bound to the form's dataset model, titled with the form's caption. Showing
 * the window runs the form's FormShow, which reads the items again before the columns are sized,
 * and a language change sets the title again.
 */
#include "editors/CustomerOrderDetailsView.h"

#include <QEvent>
#include <QHeaderView>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "editors/CustomerOrderDetails.h"

namespace pcp::editors {

CustomerOrderDetailsView::CustomerOrderDetailsView(CustomerOrderDetails& form, QWidget* parent)
    : TF_Single_Form5(parent), form_(form) {
  setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncomenda"));
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("cxGridProducaoEncomendaDBTV"));
  grid_->setModel(&form.model());
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->hide();
  body()->addWidget(grid_);
  setWindowTitle(form.caption());
  resize(700, 360);
}

void CustomerOrderDetailsView::showEvent(QShowEvent* event) {
  TF_Single_Form5::showEvent(event);
  // Only a show the program asks for reloads; a spontaneous show from the window system keeps the
  // rows already read.
  if (event->spontaneous()) return;
  form_.FormShow();
  // Columns are sized after FormShow so their widths follow the rows just read.
  grid_->resizeColumnsToContents();
}

void CustomerOrderDetailsView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) setWindowTitle(form_.caption());
  TF_Single_Form5::changeEvent(event);
}

std::unique_ptr<QDialog> CustomerOrderDetails::createDialog(QWidget* parent) {
  return std::make_unique<CustomerOrderDetailsView>(*this, parent);
}

}  // namespace pcp::editors
