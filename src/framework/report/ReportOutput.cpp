/*
 * Builds the two report destinations as callables. The workstation destination looks up a printer
 * on each call and, when there is none, falls back to a PDF path the person picks. The fixed
 * destination always writes the PDF file it was given. Only the workstation destination can return
 * false, when the file choice comes back empty.
 */
#include "framework/report/ReportOutput.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include "framework/report/BandReport.h"

namespace pcp::framework::report {

namespace {

// The default printer comes first, then the first installed printer. A null QPrinterInfo means the
// workstation has no printer at all.
QPrinterInfo workstationPrinterInfo() {
  const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
  if (!preferred.isNull()) return preferred;
  const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
  return all.isEmpty() ? QPrinterInfo() : all.first();
}

}  // namespace

ReportOutput workstationPrinter() {
  return [](const BandReport& report, ui::Interaction& interaction) {
    const QPrinterInfo info = workstationPrinterInfo();
    if (!info.isNull()) {
      QPrinter printer(info, QPrinter::HighResolution);
      report.print(printer);
      return true;
    }
    const QString path = interaction.chooseSaveFile(
        QCoreApplication::translate("TF_Relatorio_Default5", "Salvar relatório em PDF"), QStringLiteral("relatorio.pdf"),
        QCoreApplication::translate("TF_Relatorio_Default5", "Arquivos PDF (*.pdf)"));
    // An empty path means the save dialog was cancelled, so nothing is printed and the caller
    // learns of it through false.
    if (path.isEmpty()) return false;
    report.printToPdf(path);
    return true;
  };
}

ReportOutput pdfFile(const QString& path) {
  return [path](const BandReport& report, ui::Interaction&) {
    report.printToPdf(path);
    return true;
  };
}

}  // namespace pcp::framework::report
