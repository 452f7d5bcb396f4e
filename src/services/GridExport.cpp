/*
 * Lets the person pick a spreadsheet file and writes the grid into it. EscolheArquivoExportacao
 * handles the save dialog and the overwrite question. ExportaGridExcel picks the writer by the
 * file's extension, feeds it the grid read through readGrid, and confirms when done.
 */
#include "services/GridExport.h"

#include <QFileInfo>

#include "services/ServiceError.h"
#include "services/export/GridTable.h"
#include "services/export/SpreadsheetWriters.h"

namespace pcp::services {

QString EscolheArquivoExportacao(ui::Interaction& interaction) {
  const QString file = interaction.chooseSaveFile(QStringLiteral("Exportar dados do grid"), QString(),
                                                  QStringLiteral("Excel XLSX (*.xlsx);;Excel XLS (*.xls)"));
  // An empty name from the dialog means the person cancelled.
  if (file.isEmpty()) return {};
  if (QFileInfo::exists(file) && !interaction.askYesNo(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"))) {
    return {};
  }
  return file;
}

void ExportaGridExcel(ui::Interaction& interaction, const QAbstractItemModel& grid) {
  const QString file = EscolheArquivoExportacao(interaction);
  if (file.isEmpty()) return;
  // Upper-cased, so "dados.xlsx" and "DADOS.XLSX" both give "XLSX"; a name without an extension
  // gives empty text and reaches the error.
  const QString extension = QFileInfo(file).suffix().toUpper();
  if (extension == QLatin1String("XLS")) {
    exportacao::writeXls(exportacao::readGrid(grid), file);
  } else if (extension == QLatin1String("XLSX")) {
    exportacao::writeXlsx(exportacao::readGrid(grid), file);
  } else {
    throw ServiceError(QStringLiteral("Extensão de arquivo não suportada!"));
  }
  // Reached only when the writer returned without throwing.
  interaction.information(QStringLiteral("Exportação do grid concluída."));
}

}  // namespace pcp::services
