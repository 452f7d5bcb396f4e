#pragma once
// Exporting a grid to a spreadsheet file chosen by the person.

#include <QString>

#include "module/Interaction.h"

class QAbstractItemModel;

namespace pcp::services {

// Asks for the file to export to ("Exportar dados do grid"); when it exists,
// asks whether to replace it. Empty when the person cancels or declines.
QString EscolheArquivoExportacao(ui::Interaction& interaction);

// Exports every row of the grid's model (child rows of groups too, right after
// their parent; headers from the model's horizontal header) to the chosen
// file: ".XLS" in the old Excel format, ".XLSX" in Excel 2007's (any case).
// Another extension raises ServiceError "Extensão de arquivo não suportada!".
// Hidden columns are a view's matter: pass a model (a proxy) holding the
// columns to export.
void ExportaGridExcel(ui::Interaction& interaction, const QAbstractItemModel& grid);

}  // namespace pcp::services
