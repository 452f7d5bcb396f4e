#pragma once
// The item editor's statements (Oracle SQL, program tag of the detail form).
// Every value comes in as a bound parameter; the few variants (the product
// search by configuration and header) are chosen here from flags, never by
// splicing a value into the text.

#include <QString>

namespace pcp::editors::item::sql {

// Q_Produto: the product with everything an item copies from it
// (:CODIGO_EMPRESA, :CODIGO_PRODUTO).
QString produto();
// Q_Parametros (:CODIGO_EMPRESA), Q_Linha (:ID_LINHA_PRODUCAO).
QString parametros();
QString linha();
// Q_Rastreabilidade (:CODIGO_EMPRESA, :SIF, :DATA_ABATE, :ID_TABELA_PCP).
QString rastreabilidade();
// Q_DataAbateLote: slaughter dates produced for an order (:ID_TABELA_PCP).
QString dataAbateLote();
// Q_LinhaProducaoDestino (:ID_LINHA_PRODUCAO, excluded), Q_ProcessoDestino
// (:ID_LINHA_PRODUCAO).
QString linhaProducaoDestino();
QString processoDestino();
// Q_Valida_Produto (:CODIGO_PRODUTO).
QString validaProduto();
// Q_Idioma: the languages of a product (:SEQUENCIAL_PRODUTO).
QString idiomasProduto();

// ---- Product ------------------------------------------------------------------
// The origin of the product's line for a material of type 'P' (:CODIGO_PRODUTO).
QString origemLinhaProduto();
// The product search: which variant the configuration and header ask for.
struct PesquisaProduto {
  bool utilizaRendimento = false;  // UTILIZA_RENDIMENTO = 1
  bool comFamilia = false;         // :CODIGO_FAMILIA (only with rendimento)
  bool comOrdemVenda = false;      // :ID_ORDEM_VENDA of the header
  bool umProduto = false;          // :CODIGO_PRODUTO (the product exit's check)
};
QString pesquisaProduto(const PesquisaProduto& variante);
// Unshipped sales orders that carry a product (:SEQUENCIAL_PRODUTO,
// :CODIGO_EMPRESA, 0 meaning any company).
QString ordensVendaAbertasDoProduto();

// ---- Sales order, counter mark, customer order --------------------------------
// The sales order's item of the product (:ID_ORDEM_VENDA, :SEQUENCIAL_PRODUTO,
// :CODIGO_EMPRESA).
QString ordemVendaItem();
QString pesquisaOrdemVenda();  // :SEQUENCIAL_PRODUTO, :CODIGO_EMPRESA
QString pesquisaContraMarca();  // :ID_ORDEM_VENDA, :CODIGO_PRODUTO
// What other items already plan of a customer order's product
// (:SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, :ID_ITEM_TABELA_PCP).
QString quantidadeProduzirEncomenda();
// Open customer orders of a product with quantity left (:SEQUENCIAL_PRODUTO,
// :ID_ITEM_TABELA_PCP), and one order's item (... and :SEQUENCIAL_PEDIDO).
QString pesquisaPedido();
QString pedidoItem();

// ---- Lot, process, chamber, address -------------------------------------------
QString pesquisaLote();      // :CODIGO_EMPRESA, :OPERACAO
QString pesquisaProcesso();  // :ID_LINHA_PRODUCAO
QString pesquisaCamara();    // :CODIGO_ALMOXARIFADO
QString camara();            // :CODIGO_CAMARA
QString pesquisaEndereco();  // :CODIGO_ALMOXARIFADO, :CODIGO_CAMARA
QString endereco();          // :CODIGO_ALMOXARIFADO, :CODIGO_CAMARA, :BUSCA

}  // namespace pcp::editors::item::sql
