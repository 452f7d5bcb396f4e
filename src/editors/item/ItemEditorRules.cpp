/*
 * Pure decisions for the item editor, each mapping codes, flags and numbers it is given to an
 * answer. None touches a database or widget, so they can be called in any order and repeated
 * without side effects.
 */
#include "editors/item/ItemEditorRules.h"

#include <QStringList>

namespace pcp::editors::item {

// Any code other than "P" or "R", including an empty one, falls through to "RC".
QString operacaoLote(const QString& operacaoCabecalho) {
  if (operacaoCabecalho == QLatin1String("P")) return QStringLiteral("PR");
  if (operacaoCabecalho == QLatin1String("R")) return QStringLiteral("RP");
  return QStringLiteral("RC");
}

bool origemLinhaAceita(const QString& origem) {
  static const QStringList kOrigens{"P", "M", "E", "I", "T"};
  return kOrigens.contains(origem);
}

bool travaEdicao(const TravaEdicaoEntrada& e) {
  if (e.situacaoCabecalho == QLatin1String("C") || e.liberado) return true;
  // Outside a closed or released order, only an item in edit state can lock, and only once its
  // produced quantity or internal labels exceed zero. An item being inserted never locks here.
  return e.editando && (e.quantidadeProduzida > 0 || e.etiquetasInternas > 0);
}

bool producaoEncomenda(const UnidadeEntrada& e) { return e.utilizaProducaoEncomenda && e.permiteProducaoEncomenda; }

bool unidadeHabilitada(const UnidadeEntrada& e) {
  if (e.temOrdemVenda) return false;
  return !(e.temPedido && producaoEncomenda(e));
}

LimitesPeso limitesPeso(const QVariant& limiteMinimo, const QVariant& limiteMaximo, double pesoBruto,
                        double percentualVariacao) {
  // Example: gross weight 20 at 5 percent gives variation 1, so limits 19 and 21. Each bound falls
  // back on its own when the product's value is null.
  const double variacao = pesoBruto * percentualVariacao / 100;
  return {limiteMinimo.isNull() ? pesoBruto - variacao : limiteMinimo.toDouble(),
          limiteMaximo.isNull() ? pesoBruto + variacao : limiteMaximo.toDouble()};
}

std::optional<double> quantidadePallet(const QString& unidade, double pesoBruto, double caixasPallet,
                                       double quantidadeAtual, bool forcar) {
  // For unit "K", gross weight 12 and 50 boxes give 600; any other unit gives just 50.
  if (quantidadeAtual != 0 && !forcar) return std::nullopt;
  return unidade == QLatin1String("K") ? pesoBruto * caixasPallet : caixasPallet;
}

QVariant baseValidade(const QString& calculaValidadeSobre, const QVariant& dataEtiqueta, const QVariant& dataAbate) {
  return calculaValidadeSobre == QLatin1String("A") ? dataAbate : dataEtiqueta;
}

std::optional<QDate> dataValidade(const QVariant& base, const QVariant& diasValidade) {
  if (base.isNull() || diasValidade.isNull()) return std::nullopt;
  const QDate dia = base.toDate();
  if (!dia.isValid()) return std::nullopt;
  return dia.addDays(diasValidade.toLongLong());
}

PedidoDecisao decidePedido(bool encontrado, double quantidadePedido, double jaPlanejado, bool pedidoNovo) {
  using R = PedidoDecisao::Resultado;
  if (!encontrado) return {R::NaoLocalizado};
  if (quantidadePedido <= jaPlanejado) return {R::SemSaldo};
  if (!pedidoNovo) return {R::Aceito};
  // Only a newly chosen order gets the remainder: 100 ordered with 40 already planned yields 60.
  return {R::Aceito, quantidadePedido - jaPlanejado};
}

bool recusaOrdemExpedida(bool expedida, bool itemEmEdicao, bool ordemMudou) {
  if (!expedida) return false;
  return !itemEmEdicao || ordemMudou;
}

}  // namespace pcp::editors::item
