#pragma once
// The checks and derived values of every save of an order row, wherever the
// post comes from (the detail form's save, a drag on the planner, a grid
// edit), in the order the save runs them. A check the person must correct
// shows its message and refuses (module::Refusal): the post stops and the
// row stays in edit. Headless: the scheduling screen runs beforePost on
// every post of its MainTable, and the detail form reads a reception through
// the same rule the save checks it with.

#include <QCoreApplication>
#include <QVariant>
#include <functional>
#include <optional>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "module/Interaction.h"

namespace pcp::scheduling {

class OrderSaveRules {
  Q_DECLARE_TR_FUNCTIONS(pcp::scheduling::OrderSaveRules)

 public:
  // What the save knows beside the row.
  struct SaveContext {
    // The detail form shows the row: a new or cleared family is asked for.
    bool formShowing = false;
    // USA_ORDEM_PRODUCAO_GENERICA of the row's company: an order may go
    // without a scheduled day.
    bool genericOrders = false;
    // Told the row's SITUACAO (the detail form's situacao_atual).
    std::function<void(const QString&)> situacaoAtual;
  };

  // A reception of a company: its supplier's name and health certificate.
  struct Reception {
    QVariant nomeFornecedor;
    QVariant certificadoSanitario;
  };

  OrderSaveRules(db::Connection connection, ui::Interaction& person);

  // MainTableBeforePost for an order row.
  void beforePost(db::Dataset& orders, const SaveContext& context) const;
  // The other orders of the row's line on its day: the planner row the order
  // takes on that day.
  int ordersOnDay(const db::Dataset& orders) const;
  // The reception when it belongs to the company; none otherwise.
  std::optional<Reception> reception(const QVariant& idRecepcaoProduto, const QVariant& codigoEmpresa) const;

 private:
  void checkFamily(const db::Dataset& orders, const SaveContext& context) const;
  void checkLine(db::Dataset& orders) const;
  void checkSlaughterLots(db::Dataset& orders) const;
  void resolveThirdParty(db::Dataset& orders) const;
  void fillReception(db::Dataset& orders) const;
  [[noreturn]] void abortPost(const QString& text) const;

  db::Connection connection_;
  ui::Interaction& person_;
};

}  // namespace pcp::scheduling
