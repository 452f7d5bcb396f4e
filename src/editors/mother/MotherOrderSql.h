#pragma once
// The mother-order form's statements (Oracle SQL, every value bound). All
// but the slaughter schedule take :ID_TABELA_PCP_MAE and cover the orders
// attached to that mother.

#include <QString>

#include "db/DatasetTypes.h"

namespace pcp::editors::mother::sql {

QString opRelacionadas();                // Q_OpRelacionadas
db::UpdateObject updOpRelacionada();     // detach: compares the old mother
QString materiaPrima();                  // Q_MateriaPrima and Q_Sobras (:SOBRA 0 or 1)
QString escalaAbate();                   // Q_EscalaAbate (:ID_FAMILIA, :DIA, :DIA_SEGUINTE, :CODIGO_EMPRESA)
QString itensOp();                       // Q_ItensOP (:TIPO_ORDEM)
QString insumos();                       // Q_Insumos
// The orders that may join the mother: its company, line, family and day,
// without mother.
QString pesquisaOrdens();
QString vinculaOrdem();                  // the attach, under the same conditions
QString pesquisaFamilias(bool restrictToType);
QString familia();                       // edtFamiliaExit (:CODIGO_FAMILIA, :TIPO_PROCESSO)

}  // namespace pcp::editors::mother::sql
