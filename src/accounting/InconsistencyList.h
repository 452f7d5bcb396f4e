#pragma once
// The accounting inconsistency list (TF_ProcessarContabilizacaoInconsistencia),
// headless: the inconsistencies the database recorded for the last refused
// on-line accounting, the company and period its report names, and the print
// that sends the report straight to the workstation's printer. It only
// reads: recording and clearing the rows is the caller's (the error box).
// InconsistencyListView renders it as a tool window.

#include <QCoreApplication>
#include <QString>
#include <memory>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/DatasetModel.h"
#include "framework/report/Relatorio_Default5.h"
#include "framework/report/ReportOutput.h"
#include "module/Interaction.h"

namespace pcp::accounting {

class InconsistencyList : public ui::ModalForm {
  Q_DECLARE_TR_FUNCTIONS(TF_ProcessarContabilizacaoInconsistencia)

 public:
  // How many characters of a description the grid shows; the report prints
  // it whole.
  static constexpr int kShownDescription = 250;

  // Reads the company's name and the server's date at once, as the window
  // does on creation.
  InconsistencyList(db::Connection connection, ui::Interaction& interaction,
                    framework::report::ReportOutput output = framework::report::workstationPrinter());

  db::Dataset& Q_Inconsistencia() { return inconsistencias_; }
  db::DatasetModel& model() { return model_; }
  const QString& sEmpresaContabil() const { return sEmpresaContabil_; }
  const QString& sPeriodoContabil() const { return sPeriodoContabil_; }
  QString caption() const;

  // B_Imprime: the report on the rows listed, to the output; false when
  // nothing was printed.
  bool B_ImprimeClick();
  // Relatorio: the report as B_Imprime prints it.
  std::unique_ptr<framework::report::TF_Relatorio_Default5> Relatorio() const;

  QString formName() const override { return QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // InconsistencyListView.cpp

 private:
  db::Connection connection_;
  ui::Interaction& interaction_;
  framework::report::ReportOutput output_;
  db::Dataset inconsistencias_;
  db::DatasetModel model_;
  QString sEmpresaContabil_;
  QString sPeriodoContabil_;
};

using TF_ProcessarContabilizacaoInconsistencia = InconsistencyList;

// The error box's part: opens the list and shows it modally only when the
// database recorded something.
void showInconsistencies(const db::Connection& connection, ui::Interaction& interaction,
                         framework::report::ReportOutput output = framework::report::workstationPrinter());

}  // namespace pcp::accounting
