#pragma once
// The statements of the items page (TabItensProduzir): the items query and
// its update object, and the lookups its rules run.

#include <QString>

#include "db/DatasetTypes.h"

namespace pcp::detail::itemsql {

QString itens();  // Q_ItemTabelaPCP
db::UpdateObject itemUpdates();  // Upd_ItemTabelaPCP
// Check 20 of a product change: the manual closing figure starts over.
QString limpaQuantidadeProduzida();
QString verificaItem();  // Q_Verifica_Item
QString qtdProduzida();  // Q_qtdProduzida
QString lote();          // Q_Lote
QString validaFormaPgtoOvDestino();
QString validaValorAdiantamento();
QString validaValorAdPago();
QString proximaPrioridade();  // geraPrioridadeProducao
QString prioridadeRepetida();
QString empresaOrdemVenda();
QString distribuicao();
QString totaisOrdemVenda();  // AtualizaValoresItem's figures
QString enderecoBloqueado();
QString idiomaDoProduto();
QString contraMarca();
QString produto();
QString produtoBloqueado();
QString produtoNaOrdemVenda();
QString layoutAtivo();
QString processoAnteriorAutomatico();
QString fichaTecnicaMateriaPrima();
QString emProducao();
QString itemPedido();
QString destinoOrdemVenda();
QString rastreabilidade();
QString logRegistroRotulo();
QString materiaPrimaSemLoteAbate();
QString possuiMateriaPrima();
QString pesquisaOrdemVenda();
// Deleting the items listed under the IN-clause key: their manual inputs,
// then the items.
QString excluiInsumosDosItens();
QString excluiItens();
QString itensComEtiquetaInterna();
QString alteraTara();

}  // namespace pcp::detail::itemsql
