#include "scheduling/OrderSaveRules.h"

#include "db/Query.h"
#include "module/Refusal.h"
#include "services/Lookups.h"
#include "services/ValueKinds.h"
#include "services/orders/OrderCodes.h"

namespace pcp::scheduling {

using services::isOne;

OrderSaveRules::OrderSaveRules(db::Connection connection, ui::Interaction& person)
    : connection_(std::move(connection)), person_(person) {}

// A post the person must correct: the message, then a quiet stop that leaves
// the row in edit.
void OrderSaveRules::abortPost(const QString& text) const {
  person_.error(text);
  throw module::Refusal();
}

void OrderSaveRules::beforePost(db::Dataset& orders, const SaveContext& context) const {
  checkFamily(orders, context);
  const QVariant codigoFamilia = orders.fieldValue(QStringLiteral("CODIGO_FAMILIA"));
  orders.setFieldValue(QStringLiteral("ID_FAMILIA"),
                       codigoFamilia.isNull() ? QVariant()
                                              : services::BuscaValor(connection_, QStringLiteral("ZELTA_PCP.FAMILIA"),
                                                                     QStringLiteral("ID_FAMILIA"),
                                                                     QStringLiteral("CODIGO_FAMILIA"), codigoFamilia));
  if (context.situacaoAtual) context.situacaoAtual(orders.text(QStringLiteral("SITUACAO")));
  if (orders.text(QStringLiteral("TIPO_PROCESSO")) == QLatin1String("T") && codigoFamilia.isNull()) {
    abortPost(tr("ATENÇÃO: É necessário informar a família !"));
  }
  checkLine(orders);
  if (orders.isNull(QStringLiteral("DATA_PROGRAMACAO")) && !context.genericOrders) {
    abortPost(tr("ATENÇÃO: É necessário informar a data de programação !"));
  }
  orders.setFieldValue(QStringLiteral("CAMPO_RESOURCE"), ordersOnDay(orders));
  // The planner item of a saved order shows its whole description; a row
  // posted unchanged is not saved and keeps what was read.
  if (orders.state() == db::DatasetState::Insert || orders.recordChanged()) {
    orders.setFieldValue(QStringLiteral("DESCRICAO_OP"), orders.fieldValue(QStringLiteral("DESCRICAO")));
  }
  checkSlaughterLots(orders);
  resolveThirdParty(orders);
  fillReception(orders);
}

int OrderSaveRules::ordersOnDay(const db::Dataset& orders) const {
  if (orders.isNull(QStringLiteral("DATA_PROGRAMACAO"))) return 0;
  return db::Query::scalar(
             connection_,
             QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP "
                            "WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO "
                            "AND DATA_PROGRAMACAO = :DATA_PROGRAMACAO AND ID_TABELA_PCP <> :ID_TABELA_PCP"),
             {{QStringLiteral("ID_LINHA_PRODUCAO"), orders.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"))},
              {QStringLiteral("DATA_PROGRAMACAO"), orders.fieldValue(QStringLiteral("DATA_PROGRAMACAO"))},
              {QStringLiteral("ID_TABELA_PCP"), orders.fieldValue(QStringLiteral("ID_TABELA_PCP"))}})
      .toInt();
}

// The family is asked for while the detail form shows the row: on a new
// order, and on an order whose family code was cleared.
void OrderSaveRules::checkFamily(const db::Dataset& orders, const SaveContext& context) const {
  if (!context.formShowing || !orders.isNull(QStringLiteral("CODIGO_FAMILIA"))) return;
  const bool novo = orders.state() == db::DatasetState::Insert;
  const bool apagada =
      orders.state() == db::DatasetState::Edit && !orders.oldValue(QStringLiteral("CODIGO_FAMILIA")).isNull();
  if (novo || apagada) abortPost(tr("ATENÇÃO: É necessário informar a família !"));
}

// The order's line must be active; the order takes the line's company and
// process type, and its origin from the process type.
void OrderSaveRules::checkLine(db::Dataset& orders) const {
  db::Query linha(connection_,
                  QStringLiteral("SELECT DESCRICAO, TIPO_PROCESSO, CODIGO_EMPRESA, ATIVA "
                                 "FROM ZELTA_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"));
  linha.bind(QStringLiteral("ID_LINHA_PRODUCAO"), orders.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO")));
  linha.exec();
  if (!linha.next() || !isOne(linha.value(QStringLiteral("ATIVA")))) {
    abortPost(tr("ATENÇÃO: A linha de produção informada está desativada !"));
  }
  const QString tipoProcesso = linha.text(QStringLiteral("TIPO_PROCESSO"));
  orders.setFieldValue(QStringLiteral("TIPO_PROCESSO"), tipoProcesso);
  orders.setFieldValue(QStringLiteral("DESCRICAO_LINHA"), linha.value(QStringLiteral("DESCRICAO")));
  orders.setFieldValue(QStringLiteral("CODIGO_EMPRESA"), linha.value(QStringLiteral("CODIGO_EMPRESA")));
  orders.setFieldValue(QStringLiteral("CODIGO_EMPRESA_LINHA"), linha.value(QStringLiteral("CODIGO_EMPRESA")));
  // Deboning lines give origin "P"; any other type (external processing "B"
  // too) gives its own letter.
  const QString origem = services::orders::origemPorTipoProcesso(tipoProcesso);
  if (!tipoProcesso.isEmpty()) orders.setFieldValue(QStringLiteral("ORIGEM"), origem.isEmpty() ? tipoProcesso : origem);
}

// The slaughter lot stays required on the labels once slaughter lots were
// weighed for the order's raw material.
void OrderSaveRules::checkSlaughterLots(db::Dataset& orders) const {
  if (orders.state() != db::DatasetState::Edit) return;
  const QString field = QStringLiteral("LOTE_ABATE_ETIQUETA");
  if (orders.fieldValue(field).toInt() != 0 || !isOne(orders.oldValue(field))) return;
  const int lotes =
      db::Query::scalar(connection_,
                        QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ORDEM_PRODUCAO_LOTE L "
                                       "JOIN ZELTA_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = L.ID_ORDEM_PRODUCAO "
                                       "WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP"),
                        {{QStringLiteral("ID_TABELA_PCP"), orders.fieldValue(QStringLiteral("ID_TABELA_PCP"))}})
          .toInt();
  if (lotes == 0) return;
  person_.warning(
      tr("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas produzidas\", existem Lotes de "
         "Abate informados na aba \"Pesagem Matéria-Prima\""));
  orders.setFieldValue(field, 1);
  throw module::Refusal();
}

// The third party is typed by its code; an unknown code is refused rather
// than leaving the order with another party than the one shown.
void OrderSaveRules::resolveThirdParty(db::Dataset& orders) const {
  const QVariant codigo = orders.fieldValue(QStringLiteral("CODIGO_ENTIDADE_TERC"));
  if (codigo.isNull() || codigo.toLongLong() == 0) return;
  const QVariant entidade =
      services::BuscaValor(connection_, QStringLiteral("ZELTA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                           QStringLiteral("CODIGO_ENTIDADE"), codigo);
  if (entidade.isNull()) abortPost(tr("ATENÇÃO: A entidade terceira informada não está cadastrada !"));
  orders.setFieldValue(QStringLiteral("ID_ENTIDADE_TERCEIRA"), entidade);
}

std::optional<OrderSaveRules::Reception> OrderSaveRules::reception(const QVariant& idRecepcaoProduto,
                                                                   const QVariant& codigoEmpresa) const {
  db::Query recepcao(connection_, QStringLiteral("SELECT E.NOME, R.CERTIFICADO_SANITARIO "
                                                 "FROM ZELTA_VEN.RECEPCAO_PRODUTO R "
                                                 "LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE "
                                                 "WHERE R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO "
                                                 "AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  recepcao.bind(QStringLiteral("ID_RECEPCAO_PRODUTO"), idRecepcaoProduto);
  recepcao.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
  recepcao.exec();
  if (!recepcao.next()) return std::nullopt;
  return Reception{recepcao.value(QStringLiteral("NOME")), recepcao.value(QStringLiteral("CERTIFICADO_SANITARIO"))};
}

// The reception must belong to the order's company; its supplier and health
// certificate come with it.
void OrderSaveRules::fillReception(db::Dataset& orders) const {
  const QString fornecedor = QStringLiteral("NOME_FORNECEDOR");
  const QString certificado = QStringLiteral("CERTIFICADO_SANITARIO");
  if (orders.isNull(QStringLiteral("ID_RECEPCAO_PRODUTO"))) {
    orders.setFieldValue(fornecedor, QVariant());
    orders.setFieldValue(certificado, QVariant());
    return;
  }
  const std::optional<Reception> found =
      reception(orders.fieldValue(QStringLiteral("ID_RECEPCAO_PRODUTO")), orders.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
  if (!found) {
    person_.messageBox(ui::MessageIcon::Warning, tr("Atenção"),
                       tr("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"));
    throw module::Refusal();
  }
  orders.setFieldValue(fornecedor, found->nomeFornecedor);
  orders.setFieldValue(certificado, found->certificadoSanitario);
}

}  // namespace pcp::scheduling
