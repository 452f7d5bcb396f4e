/*
 * Builds the copy dialog for the scheduling screen's copy port from what the screen holds at call
 * time. It takes the current order's line and production-date flag, the screen's stock setting and
 * two company parameters, then passes the screen's connection, interaction and the search dialog
 * to CopyDialog.
 */
#include "copy/CopyDialogFactory.h"

#include "copy/CopyDialog.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::copy {

std::unique_ptr<scheduling::CopyDialogPort> createCopyDialog(scheduling::SchedulingScreen& screen,
                                                             framework::SearchForm* search) {
  const db::Dataset& orders = screen.MainTable();
  const db::Dataset& parametros = screen.Q_Parametros();
  // A closed or empty parameters dataset gives a null QVariant, so its fields are never read
  // without a row.
  const auto parametro = [&parametros](const char* name) {
    return parametros.isOpen() && !parametros.isEmpty() ? parametros.fieldValue(QString::fromLatin1(name)) : QVariant();
  };
  CopySettings settings;
  // With no current order row both order fields keep the values CopySettings starts with.
  if (orders.currentRow() >= 0) {
    settings.idLinhaProducao = orders.fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"));
    settings.dataProducaoIgualProgram = orders.fieldValue(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM"));
  }
  settings.estoqueOnLine = screen.v_estoque_on_line();
  settings.diasLimiteProdRetroativa = parametro("DIAS_LIMITE_PROD_RETROATIVA");
  settings.usaOrdemProducaoGenerica = parametro("USA_ORDEM_PRODUCAO_GENERICA");
  return std::make_unique<CopyDialog>(screen.connection(), screen.interaction(), std::move(settings), search);
}

}  // namespace pcp::copy
