#pragma once
// The copy dialog's statements (Oracle SQL; every value bound). The origin
// predicate takes :ID_ORDEM, the order copied, or 0 for the orders listed
// under key 11 of ZELTA.CLAUSULA_IN.

#include <QString>

namespace pcp::copy::sql {

// The key of ZELTA.CLAUSULA_IN under which the screen lists the ticked orders.
inline constexpr int kChaveOrdensCopia = 11;

QString ordensListadas();        // NUMERO of key 11, ascending
QString ordensInexistentes();    // :ID_ORDEM: how many origins are not orders
QString ordemOrigem();           // QryOrdemOrigem: ORIGEM, CODIGO_FAMILIA, TOTAL item rows
QString produtosRepetidos();     // CODIGO_PRODUTO, DESCRICAO in more than one item of an origin
QString itensNaoCadastrados();   // one row per item of :ID_ORDEM not registered for its family
QString linhaValida();           // DESCRICAO, DATA_PRODUCAO_IGUAL_PROGRAM of :ID_LINHA_PRODUCAO
QString pesquisaLinhas();        // the line search (:CODIGO_EMPRESA, :CENTRALIZADO)
QString pesquisaOrdens();        // the origin search

}  // namespace pcp::copy::sql
