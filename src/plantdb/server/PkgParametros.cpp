// ZELTA_PCP.PKG_PARAMETROS: the company's production parameters as the
// label printing reads them.
//
// FORMATA_COD_RASTREABILIDADE(codigo_empresa, sif, data_abate, numero_lote):
// the traceability code printed on a label: the SIF left-padded with zeros
// to 4 digits, the slaughter day as DDMMYY and the lot left-padded to 2
// (longer values are kept whole). NULL without a slaughter date; a missing
// SIF or lot reads as zeros. The company does not change the code here.

#include "plantdb/server/OracleValues.h"
#include "plantdb/server/Packages.h"
#include "plantdb/server/ServerFunction.h"

namespace pcp::plantdb::server {

namespace {

QString zeroPadded(const Call& call, int argument, int width) {
  const QString text = call.isNull(argument) ? QString() : oracleText(call.value(argument)).trimmed();
  return text.rightJustified(width, QLatin1Char('0'));
}

void formataCodRastreabilidade(const Call& call) {
  if (call.isNull(2)) return call.returnNull();
  const OracleDate abate = oracleDate(call.value(2));
  call.returnText(zeroPadded(call, 1, 4) + abate.date.toString(QStringLiteral("ddMMyy")) + zeroPadded(call, 3, 2));
}

}  // namespace

void registerPkgParametros(Session& session) {
  registerPackageMember(session, QStringLiteral("ZELTA_PCP"), QStringLiteral("PKG_PARAMETROS"),
                        QStringLiteral("FORMATA_COD_RASTREABILIDADE"), 4, formataCodRastreabilidade);
}

}  // namespace pcp::plantdb::server
