// Looks the order's line and the company's parameters decide for the pages'
// grids, recorded before any page exists so each page reads them when it
// arrives.

#include "detail/OrderDetailForm.h"
#include "detail/OrderDetailLookNames.h"
#include "services/ValueKinds.h"

namespace pcp::detail {

using services::isOne;

namespace {

// The grids a line with production steps groups by process.
const QStringList kProcessGrids{grids::kItens,        grids::kMateriaPrima,           grids::kSobras,
                                grids::kMateriaPrimaManual, grids::kEncerramentoAutomatico, grids::kEncerramentoManual,
                                grids::kMPConsumida};
// The raw material dataset's two grids.
const QStringList kMateriaPrimaGrids{grids::kMateriaPrima, grids::kSobras};

}  // namespace

// Q_Linha just opened.
void OrderDetailForm::applyLineLooks() {
  const bool linha = Q_Linha.isOpen() && !Q_Linha.isEmpty();
  auto lineSays = [&](const char* column) { return linha && isOne(Q_Linha.fieldValue(QLatin1String(column))); };
  const bool etapas = lineSays("POSSUI_ETAPAS_PRODUCAO");
  for (const QString& grid : kProcessGrids) controls_.setVisible(grids::agrupadoPorProcesso(grid), etapas);
  const bool unidade = lineSays("UTILIZA_UN_MEDIDA_INSUMO_CONS");
  for (const QString& grid : kMateriaPrimaGrids) {
    controls_.setVisible(grids::column(grid, QStringLiteral("CODIGO_UNIDADE_MEDIDA")), unidade);
  }
  controls_.setVisible(looks::kAtualizaMateriaPrimaPanel, lineSays("GERA_MATERIA_PRIMA_PRODUTO"));
}

// Under the first stock version a company may leave the raw material's
// product to be known from its lot.
void OrderDetailForm::applyProdutoMateriaPrimaColumns() {
  const bool exige = Q_Parametros.isOpen() && !Q_Parametros.isEmpty() &&
                     isOne(Q_Parametros.fieldValue(QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP")));
  const bool visivel = int(v_versao_controle_estoque) != 1 || exige;
  controls_.setVisible({grids::column(grids::kMateriaPrima, QStringLiteral("CODIGO_PRODUTO")),
                        grids::column(grids::kMateriaPrima, QStringLiteral("DESCRICAO_PRODUTO"))},
                       visivel);
}

}  // namespace pcp::detail
