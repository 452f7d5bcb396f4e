#pragma once
// The production of one customer order (TF_ProgramacaoOrdemProducaoDetalheEncomenda),
// headless: every production order item that produces for it, with how much
// was planned and how much is produced. It only reads. The scheduling
// screen's customer-order lists open it from their "OP" buttons;
// CustomerOrderDetailsView renders it on the single dialog template.

#include <QCoreApplication>
#include <memory>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/DatasetModel.h"
#include "module/Interaction.h"
#include "scheduling/SchedulingPorts.h"

namespace pcp::editors {

class CustomerOrderDetails : public ui::ModalForm {
  Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalheEncomenda)

 public:
  CustomerOrderDetails(db::Connection connection, double sequencialPedido);

  double sequencialPedido() const { return sequencialPedido_; }
  db::Dataset& Q_ProducaoEncomenda() { return producao_; }
  db::DatasetModel& model() { return *model_; }
  QString caption() const;

  // FormShow: the customer order's items read again.
  void FormShow();

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoDetalheEncomenda"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // CustomerOrderDetailsView.cpp

 private:
  double sequencialPedido_;
  db::Dataset producao_;
  std::unique_ptr<db::DatasetModel> model_;
};

using TF_ProgramacaoOrdemProducaoDetalheEncomenda = CustomerOrderDetails;

// What the scheduling screen's SchedulingForms::customerOrderDetails takes:
// the dialog for the customer order, shown modally through the screen's
// interaction and freed.
std::function<std::unique_ptr<scheduling::CustomerOrderDetailsPort>(scheduling::SchedulingScreen&, double)>
customerOrderDetailsFactory();

}  // namespace pcp::editors
