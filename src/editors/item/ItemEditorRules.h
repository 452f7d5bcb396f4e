#pragma once
// The item editor's decisions that need no database: each one a pure
// function over the values it reads, so a table of cases shows it whole.
// The editor (ItemEditorForm) reads the values and applies the answers.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace pcp::editors::item {

// The lot operation an order's operation produces with: 'PR' for
// production ('P'), 'RP' for reprocessing ('R'), 'RC' otherwise.
QString operacaoLote(const QString& operacaoCabecalho);

// A product line's origin an origin-'P' order accepts: offal, hanging,
// sausages, processed products and production itself.
bool origemLinhaAceita(const QString& origem);

// The editability lock: a closed or released order, or an item being edited
// that has production or printed internal labels, opens read-only.
struct TravaEdicaoEntrada {
  QString situacaoCabecalho;
  bool liberado = false;
  bool editando = false;  // the item is in edit (not insert) state
  double quantidadeProduzida = 0;
  double etiquetasInternas = 0;
};
bool travaEdicao(const TravaEdicaoEntrada& entrada);

// The unit radio is fixed by the sales order or, under customer-order
// production of a product that allows it, by the customer order.
struct UnidadeEntrada {
  bool temOrdemVenda = false;
  bool temPedido = false;
  bool utilizaProducaoEncomenda = false;   // the company's
  bool permiteProducaoEncomenda = false;   // the product's
};
bool unidadeHabilitada(const UnidadeEntrada& entrada);
// pnlPedido: customer-order production of a product that allows it.
bool producaoEncomenda(const UnidadeEntrada& entrada);

// A new item's weight limits: the product's own, or its gross weight less
// and plus the company's variation percentage.
struct LimitesPeso {
  double minimo = 0;
  double maximo = 0;
  bool operator==(const LimitesPeso&) const = default;
};
LimitesPeso limitesPeso(const QVariant& limiteMinimo, const QVariant& limiteMaximo, double pesoBruto,
                        double percentualVariacao);

// The pallet quantity to fill, if any: per pallet in kilos ('K': gross
// weight × boxes) or in boxes ('C'). Filled only over an empty quantity
// unless forced.
std::optional<double> quantidadePallet(const QString& unidade, double pesoBruto, double caixasPallet,
                                       double quantidadeAtual, bool forcar);

// The validity date: the base date (label date, or slaughter date when the
// product counts from it, 'A') plus the shelf-life days; none when either
// is missing.
QVariant baseValidade(const QString& calculaValidadeSobre, const QVariant& dataEtiqueta, const QVariant& dataAbate);
std::optional<QDate> dataValidade(const QVariant& base, const QVariant& diasValidade);

// The customer order left: not found, nothing left to produce, or taken
// (the quantity to produce set only when the order is newly chosen).
struct PedidoDecisao {
  enum class Resultado { NaoLocalizado, SemSaldo, Aceito };
  Resultado resultado = Resultado::NaoLocalizado;
  std::optional<double> quantidadeProduzir{};
};
PedidoDecisao decidePedido(bool encontrado, double quantidadePedido, double jaPlanejado, bool pedidoNovo);

// A shipped sales order is refused for a new item and for an item whose
// sales order changed in this edit; an item that already pointed to it keeps it.
bool recusaOrdemExpedida(bool expedida, bool itemEmEdicao, bool ordemMudou);

}  // namespace pcp::editors::item
