#pragma once
// The page frame the module's printed reports share (TF_Relatorio_Default5):
// a page header with the company logo, the report title and a line, and a
// page footer with a caption, "Emissão:" with the server's date and time and
// "Página:" with the page number, on every page.
//
// The emission time is the database server's (DataHoraServidor), handed in
// by the caller: a report never reads the workstation clock. The logo is the
// current company's (LogotipoEmpresa); a null image prints without one.

#include <QDateTime>
#include <QImage>
#include <QString>

#include "framework/report/BandReport.h"

namespace pcp::framework::report {

class TF_Relatorio_Default5 : public BandReport {
 public:
  QString title = QStringLiteral("Título do Relatório");  // QRLabel1
  QImage logo;                                             // QRImage1
  QString footerCaption;  // QRLabel4: the deployment's own text
  QDateTime printedAt;    // QRSysData1, from the database clock
  // The page number's caption; empty is "Página:" in the session's language.
  QString pageCaption;
  bool headerLine = true;  // QRShape2
  bool footerLine = true;  // ShapeRodape

  Band pageHeader(double bodyWidth) const override;
  Band pageFooter(double bodyWidth) const override;

  static QFont titleFont();
  static QFont textFont();
};

}  // namespace pcp::framework::report
