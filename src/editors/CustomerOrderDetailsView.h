#pragma once
// The customer-order production details' window: the single dialog
// template with a read-only grid of the customer order's items. It runs the
// form's FormShow when shown; "&Sair" (or Esc) closes it.

#include <QCoreApplication>

#include "framework/dialogs/DialogTemplates.h"

class QTableView;

namespace pcp::editors {

class CustomerOrderDetails;

class CustomerOrderDetailsView : public framework::TF_Single_Form5 {
  Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalheEncomenda)

 public:
  explicit CustomerOrderDetailsView(CustomerOrderDetails& form, QWidget* parent = nullptr);
  QTableView* grid() const { return grid_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  CustomerOrderDetails& form_;
  QTableView* grid_ = nullptr;
};

}  // namespace pcp::editors
