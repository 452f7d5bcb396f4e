// XLSX through libxlsxwriter.

#include <xlsxwriter.h>

#include <QFile>

#include "services/ServiceError.h"
#include "services/export/SpreadsheetWriters.h"

namespace pcp::services::exportacao {

namespace {

// Excel 2007's sheet limits.
constexpr qsizetype kXlsxMaxRows = 1048576;
constexpr qsizetype kXlsxMaxColumns = 16384;

// Turns a libxlsxwriter error code into the service error, with the library's message for that
// code.
[[noreturn]] void fail(const QString& path, lxw_error error) {
  throw ServiceError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                         .arg(path, QString::fromUtf8(lxw_strerror(error))));
}

// Closes the workbook before throwing so the library's memory is released; the first failed write
// ends the export.
void check(lxw_workbook* workbook, const QString& path, lxw_error error) {
  if (error == LXW_NO_ERROR) return;
  workbook_close(workbook);
  fail(path, error);
}

}  // namespace

void writeXlsx(const GridTable& table, const QString& path) {
  // The +1 counts the header row, which takes sheet row 0.
  if (table.rows.size() + 1 > kXlsxMaxRows || table.headers.size() > kXlsxMaxColumns) {
    throw ServiceError(QStringLiteral("O grid excede o tamanho máximo de uma planilha."));
  }
  // encodeName gives the path in the file system's encoding, which the C library expects.
  const QByteArray fileName = QFile::encodeName(path);
  lxw_workbook* workbook = workbook_new(fileName.constData());
  if (!workbook) fail(path, LXW_ERROR_CREATING_XLSX_FILE);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  // Only the header row uses the bold format; data cells pass a null format.
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);

  for (qsizetype column = 0; column < table.headers.size(); ++column) {
    const QByteArray text = table.headers.at(column).toUtf8();
    check(workbook, path, worksheet_write_string(sheet, 0, lxw_col_t(column), text.constData(), bold));
  }
  for (qsizetype row = 0; row < table.rows.size(); ++row) {
    const auto& cells = table.rows.at(row);
    for (qsizetype column = 0; column < cells.size(); ++column) {
      const auto sheetRow = lxw_row_t(row + 1);
      const auto sheetColumn = lxw_col_t(column);
      const Cell& cell = cells.at(column);
      // Empty cells hold monostate and write nothing.
      if (const double* number = std::get_if<double>(&cell)) {
        check(workbook, path, worksheet_write_number(sheet, sheetRow, sheetColumn, *number, nullptr));
      } else if (const QString* text = std::get_if<QString>(&cell)) {
        const QByteArray utf8 = text->toUtf8();
        check(workbook, path, worksheet_write_string(sheet, sheetRow, sheetColumn, utf8.constData(), nullptr));
      }
    }
  }
  // libxlsxwriter assembles and writes the file only here, so disk errors surface at close; the
  // workbook is freed either way.
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR) fail(path, closed);
}

}  // namespace pcp::services::exportacao
