#pragma once
// Writers of an exported grid: Excel 2007 (XLSX) and the old Excel binary
// format (XLS, BIFF8). Both write the header row, then the rows, on one
// sheet. Throw ServiceError when the file cannot be written.

#include <QString>

#include "services/export/GridTable.h"

namespace pcp::services::exportacao {

void writeXlsx(const GridTable& table, const QString& path);
void writeXls(const GridTable& table, const QString& path);

}  // namespace pcp::services::exportacao
