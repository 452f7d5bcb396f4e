#pragma once
// The scheduling layer's ports: every form the scheduling screen opens on its
// rows (the order detail form, the mother-order form and the copy dialog).
// They live in layers above the screen, so the screen only knows these ports
// and the runtime (or a test) hands it their factories through
// SchedulingForms. A port another screen of this layer declares goes here too.

#include <QString>
#include <functional>
#include <memory>

#include "framework/detail/DetailForm.h"
#include "scheduling/WebhookPosting.h"
#include "scheduling/ClosingPorts.h"

namespace pcp::scheduling {

class SchedulingScreen;

// TF_ProgramacaoOrdemProducaoDetalhe as the screen sees it. The form works
// directly on the screen's MainTable and current row.
class OrderDetailPort {
 public:
  virtual ~OrderDetailPort() = default;
  // The template the screen calls NovoRegistro / AlteraRegistro /
  // ExcluiRegistro on.
  virtual framework::DetailForm& form() = 0;
  // True while a display of the form is running (the order's saves then come
  // from the form, and its fields take part in the checks).
  virtual bool isShowing() const = 0;
  // situacao_atual: the order's SITUACAO at every post.
  virtual void setSituacaoAtual(const QString& situacao) = 0;
  // cxDBRadioGroup1: the operation may be chosen only while a new order is
  // being entered.
  virtual void setOperacaoEnabled(bool enabled) = 0;
};

// TF_ProgramacaoOrdemProducaoDetalheMae as the screen sees it; it works on
// the screen's Q_TabelaMae.
class MotherOrderPort {
 public:
  virtual ~MotherOrderPort() = default;
  virtual framework::DetailForm& form() = 0;
  // vTipo: the TIPO ("G" or "P") of the screen's current row.
  virtual void setVTipo(const QString& tipo) = 0;
};

// TF_ProgramacaoOrdemProducaoCopiar as the screen sees it: created per use,
// owned by the screen.
class CopyDialogPort {
 public:
  virtual ~CopyDialogPort() = default;
  // EdOrdemOrigem: the order copied from (planner and generic tabs).
  virtual void setOrdemOrigem(qlonglong idTabelaPcp) = 0;
  // EdOrdemOrigem, Label1, b_ordem, lbDescricaoOrdem: hidden when the orders
  // come ticked from the processed-products tab (ZELTA.CLAUSULA_IN key 11).
  virtual void setOrigemVisible(bool visible) = 0;
  virtual void setDescricaoOrdem(const QString& descricao) = 0;  // lbDescricaoOrdem
  // Shows the dialog modally; true (mrOk) when it created copies.
  virtual bool exec() = 0;
};

// TF_ProgramacaoOrdemProducaoDetalheEncomenda as the screen sees it: made
// for one customer order, shown modally, then freed.
class CustomerOrderDetailsPort {
 public:
  virtual ~CustomerOrderDetailsPort() = default;
  virtual void exec() = 0;
};

struct SchedulingForms {
  std::function<std::unique_ptr<OrderDetailPort>(SchedulingScreen&)> orderDetail;
  std::function<std::unique_ptr<MotherOrderPort>(SchedulingScreen&)> motherOrder;
  std::function<std::unique_ptr<CopyDialogPort>(SchedulingScreen&)> copyDialog;
  // The documents a cost closing or reopening posts. Empty: every post fails
  // (a closing never skips its documents silently).
  std::function<std::unique_ptr<WebhookPosting>(SchedulingScreen&)> webhooks;
  // The production of one customer order (SEQUENCIAL_PEDIDO). Empty: the
  // "OP" buttons of the customer-order lists are disabled.
  std::function<std::unique_ptr<CustomerOrderDetailsPort>(SchedulingScreen&, double sequencialPedido)>
      customerOrderDetails;
  // The closing commands' dialogs (scheduling/ClosingPorts.h). An empty slot
  // makes the command that needs it unavailable.
  std::function<std::unique_ptr<ClosingDateDialogPort>(SchedulingScreen&)> closingDate;
  std::function<std::unique_ptr<InputsWithoutStockDialogPort>(SchedulingScreen&)> inputsWithoutStock;
  std::function<std::unique_ptr<ApprovalDialogPort>(SchedulingScreen&)> approval;
  // ExibeConsumoDentroOP; until it is plugged in "Insumos" is disabled.
  std::function<std::unique_ptr<ConsumptionListPort>(SchedulingScreen&)> consumption;
  std::function<std::unique_ptr<PartialClosingDialogPort>(SchedulingScreen&, PartialClosingHost&)> partialClosing;
};

}  // namespace pcp::scheduling
