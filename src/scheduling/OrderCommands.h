#pragma once
// The scheduling screen's commands on orders and mother orders: new, edit and
// delete through the detail and mother-order forms, a new mother order, and
// the hand-over to the copy dialog. It owns the forms the screen opens on its
// rows (plugged in through SchedulingForms) and works on the screen's
// MainTable and Q_TabelaMae; the screen forwards its template commands and
// its own "Copiar" and "Nova OP Mãe" here.

#include <QCoreApplication>
#include <QVariant>
#include <functional>
#include <memory>

#include "scheduling/SchedulingPorts.h"

namespace pcp::scheduling {

class SchedulingScreen;

class OrderCommands {
  Q_DECLARE_TR_FUNCTIONS(pcp::scheduling::OrderCommands)

 public:
  // orderWritten runs inside the detail form's save transaction, after the
  // order was written and before the commit.
  OrderCommands(SchedulingScreen& screen, std::function<void()> orderWritten);
  ~OrderCommands();

  // The forms plugged in; forms created before are dropped.
  void setForms(SchedulingForms forms);
  const SchedulingForms& forms() const { return forms_; }
  // Created on first use and kept; null when no factory was plugged in.
  OrderDetailPort* orderDetail();
  MotherOrderPort* motherOrder();
  // The forms as created so far, without creating them.
  OrderDetailPort* createdOrderDetail() const { return orderDetail_.get(); }
  MotherOrderPort* createdMotherOrder() const { return motherOrder_.get(); }

  void novo();    // B_Novo
  void altera();  // B_Altera: the order, or the mother of a mother row
  void exclui();  // B_Exclui
  bool copiar();  // b_copiarClick, once the screen allowed it
  bool novaMae(); // btnOPMaeClick, once the screen allowed it

 private:
  void reopenAfter(const std::function<void()>& command);
  void openTabelaMae(const QVariant& idTabelaPcpMae);
  void excluiMae(qlonglong idTabelaPcpMae);
  int plannerOrderRow() const;
  void listTickedOrders();

  SchedulingScreen& screen_;
  std::function<void()> orderWritten_;
  SchedulingForms forms_;
  std::unique_ptr<OrderDetailPort> orderDetail_;
  std::unique_ptr<MotherOrderPort> motherOrder_;
};

}  // namespace pcp::scheduling
