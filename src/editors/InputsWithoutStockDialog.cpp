/*
 * Reads, for one cost-closing run, the inputs the closing would leave without stock, from a work
 * table keyed by ID_TABELA_PCP, and exports the grid that shows them. VerificaInsumosSemEstoque
 * binds the run and opens the dataset the view shows, so it comes before the dialog. The export
 * does nothing while the list is unopened or empty.
 */
#include "editors/InputsWithoutStockDialog.h"

#include "services/GridExport.h"

namespace pcp::editors {

using db::FieldType;

// DIFERENCA is never negative: 10 requested against 12 in stock and 12 requested against 10 in
// stock both give 2.
InputsWithoutStockDialog::InputsWithoutStockDialog(const db::Connection& connection, ui::Interaction& interaction)
    : interaction_(interaction), insumos_(connection, QStringLiteral(R"(/*PRG# 7174*/
SELECT CODIGO_MATERIAL, DESCRICAO, CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, QTDE, QTDE_ESTOQUE,
       ABS(QTDE - QTDE_ESTOQUE) DIFERENCA
  FROM ZELTA_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE
 WHERE ID_TABELA_PCP = :ID_TABELA_PCP
 ORDER BY CODIGO_MATERIAL, CODIGO_ALMOXARIFADO)")) {
  // The three quantity columns share this one display format.
  const QString quantidade = QStringLiteral(",0.00000");
  insumos_.addFields({{"CODIGO_MATERIAL", FieldType::Text, tr("Código")},
                      {"DESCRICAO", FieldType::Text, tr("Material")},
                      {"CODIGO_ALMOXARIFADO", FieldType::Integer, tr("Almoxarifado")},
                      {"CODIGO_UNIDADE_MEDIDA", FieldType::Text, tr("UND")},
                      {"QTDE", FieldType::Number, tr("Requisitado"), quantidade},
                      {"QTDE_ESTOQUE", FieldType::Number, tr("Estoque (Hoje)"), quantidade},
                      {"DIFERENCA", FieldType::Number, tr("Diferença"), quantidade}});
}

bool InputsWithoutStockDialog::VerificaInsumosSemEstoque(qlonglong idTabelaPcp) {
  // Closing first lets the same dataset be opened again for another run with the new parameter.
  insumos_.close();
  insumos_.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  insumos_.open();
  // True when at least one input of this run would lack stock.
  return !insumos_.isEmpty();
}

void InputsWithoutStockDialog::btnExportaExcelClick(const QAbstractItemModel& grid) {
  if (!insumos_.isOpen() || insumos_.isEmpty()) return;
  services::ExportaGridExcel(interaction_, grid);
}

}  // namespace pcp::editors
