#pragma once
// The statements of the order detail form's header. Every value is a bound
// parameter.

#include <QString>

namespace pcp::detail::sql {

// Q_Linha: the settings of the order's line (:ID_LINHA_PRODUCAO).
QString linha();
// Q_Parametros and Q_ParametroMateriais: the current company's parameters.
QString parametros();
QString parametroMateriais();
// Q_Status: the closing dates and user of the order (:ID_TABELA_PCP).
QString status();
// HABILITADO_UE of the cattle parameters (:CODIGO_EMPRESA).
QString habilitadoUe();

// The family of a code (:CODIGO_FAMILIA), of the process type when one is
// bound (:TIPO_PROCESSO, Null for any).
QString familia();
// The families offered by the search, same binds but no code.
QString pesquisaFamilia();
// Whether the order (:ID_TABELA_PCP) has items to produce.
QString possuiItens();

// The line (:ID_LINHA_PRODUCAO) as the user may choose it: of a permitted
// company and assigned to the database user.
QString linhaPermitida();
// The lines the search offers (:CODIGO_EMPRESA of the screen's line).
QString pesquisaLinha();
// 1 + the highest priority of the orders of a line (:ID_LINHA_PRODUCAO).
QString proximaPrioridade();

// The reception orders of a company (:CODIGO_EMPRESA), newest first.
QString pesquisaRecepcao();

// Q_TurnoProducao: the shifts, "(id) -description", by id.
QString turnoProducao();
// One shift flag of every item and raw material of an order; column is one
// of TURNO1..TURNO4, checked by the caller.
QString atualizaTurnoItens(const QString& column);

}  // namespace pcp::detail::sql
