#pragma once
// Where a report goes when a screen prints it without a preview. The running
// product sends it to the workstation's default printer; a workstation
// without any printer saves it as a PDF file the person chooses. Tests plug
// in a PDF file of their own.

#include <QString>
#include <functional>

#include "module/Interaction.h"

namespace pcp::framework::report {

class BandReport;

// Prints the report; false when nothing was printed (the person cancelled).
using ReportOutput = std::function<bool(const BandReport& report, ui::Interaction& interaction)>;

// The default printer (or, lacking one, the first printer there is); without
// any printer, a PDF file chosen through the interaction.
ReportOutput workstationPrinter();
// Always the same PDF file.
ReportOutput pdfFile(const QString& path);

}  // namespace pcp::framework::report
