/*
 * Lists, read-only, every production-order item that belongs to one customer order, with what was
 * programmed, what was produced, and a calculated percentage. The dataset is built once in the
 * constructor and filled on FormShow with the order's parameter. The factory creates a port per
 * call, and the port owns the form and runs it modally.
 */
#include "editors/CustomerOrderDetails.h"

#include "scheduling/CustomerOrderStatements.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::editors {

using db::FieldDef;
using db::FieldType;

namespace {

// The produced quantity is spliced in as scheduling::kQuantidadeProduzidaItem's expression; rows
// come ordered by order and product code.
QString producaoEncomendaSql() {
  return QStringLiteral(R"(/*PRG# 7174*/
SELECT IT.ID_TABELA_PCP, PR.CODIGO_PRODUTO, PR.DESCRICAO AS DESCRICAO_PRODUTO, T.DATA_PROGRAMACAO,
       IT.QUANTIDADE_PRODUZIR, )") +
         scheduling::kQuantidadeProduzidaItem + QStringLiteral(R"( AS QUANTIDADE_PRODUZIDA
  FROM ZELTA_PCP.ITEM_TABELA_PCP IT
  JOIN ZELTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = IT.ID_TABELA_PCP
  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
 WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY IT.ID_TABELA_PCP, PR.CODIGO_PRODUTO)");
}

class CustomerOrderDetailsPort : public scheduling::CustomerOrderDetailsPort {
 public:
  // The form takes the connection by move, and its dataset is built on it.
  CustomerOrderDetailsPort(db::Connection connection, ui::Interaction& interaction, double sequencialPedido)
      : form_(std::move(connection), sequencialPedido), interaction_(interaction) {}
  void exec() override { interaction_.runModal(form_); }

 private:
  CustomerOrderDetails form_;
  ui::Interaction& interaction_;
};

}  // namespace

CustomerOrderDetails::CustomerOrderDetails(db::Connection connection, double sequencialPedido)
    : sequencialPedido_(sequencialPedido), producao_(std::move(connection), producaoEncomendaSql()) {
  // One display format is shared by both quantities and the percentage.
  const QString quantidades = QStringLiteral(",0.00");
  producao_.addFields({
      FieldDef("ID_TABELA_PCP", FieldType::Integer, tr("OP")).asReadOnly(),
      FieldDef("CODIGO_PRODUTO", FieldType::Text, tr("Produto")).asReadOnly(),
      FieldDef("DESCRICAO_PRODUTO", FieldType::Text, tr("Descrição")).asReadOnly(),
      FieldDef("DATA_PROGRAMACAO", FieldType::DateTime, tr("Data Programação"), QStringLiteral("dd/MM/yyyy")).asReadOnly(),
      FieldDef("QUANTIDADE_PRODUZIR", FieldType::Number, tr("Programado"), quantidades).asReadOnly(),
      FieldDef("QUANTIDADE_PRODUZIDA", FieldType::Number, tr("Produzido"), quantidades).asReadOnly(),
      FieldDef("PERCENTUAL_PRODUZIDO", FieldType::Number, tr("%"), quantidades).asCalculated(),
  });
  // Filled per row from the produced and programmed quantities through
  // scheduling::percentualProduzido.
  producao_.calcFields.add([](db::CalcRow& row) {
    row.setValue(QStringLiteral("PERCENTUAL_PRODUZIDO"),
                 scheduling::percentualProduzido(row.value(QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble(),
                                                 row.value(QStringLiteral("QUANTIDADE_PRODUZIR")).toDouble()));
  });
  // Built after the fields and the calculation are set up, so the model sees all of them.
  model_ = std::make_unique<db::DatasetModel>(producao_);
}

QString CustomerOrderDetails::caption() const { return tr("Detalhes Produção Encomenda"); }

void CustomerOrderDetails::FormShow() {
  // Closed before the parameter is set, so each show reopens the dataset and reads it again.
  producao_.close();
  producao_.setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido_);
  producao_.open();
}

std::function<std::unique_ptr<scheduling::CustomerOrderDetailsPort>(scheduling::SchedulingScreen&, double)>
customerOrderDetailsFactory() {
  // Each call gives a new port with its own form, bound to the screen's connection and
  // interaction.
  return [](scheduling::SchedulingScreen& screen, double sequencialPedido) {
    return std::make_unique<CustomerOrderDetailsPort>(screen.connection(), screen.interaction(), sequencialPedido);
  };
}

}  // namespace pcp::editors
