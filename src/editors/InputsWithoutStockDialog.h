#pragma once
// TF_ProgramacaoOrdemProducaoInsumosSemEstoque ("Insumos Sem Estoque"),
// headless: the inputs a cost closing would leave without stock, read from
// the work table the closing package fills inside the closing's transaction
// and kept after it rolled back, and their export.

#include <QCoreApplication>

#include "db/Dataset.h"
#include "module/Interaction.h"
#include "scheduling/ClosingPorts.h"

class QAbstractItemModel;

namespace pcp::editors {

class InputsWithoutStockDialog : public ui::ModalForm, public scheduling::InputsWithoutStockDialogPort {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::InputsWithoutStockDialog)

 public:
  InputsWithoutStockDialog(const db::Connection& connection, ui::Interaction& interaction);

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoInsumosSemEstoque"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // InputsWithoutStockDialogView.cpp

  bool VerificaInsumosSemEstoque(qlonglong idTabelaPcp) override;
  void exec() override { interaction_.runModal(*this); }

  db::Dataset& Q_InsumosSemEstoque() { return insumos_; }
  ui::Interaction& interaction() const { return interaction_; }
  // btnExportaExcel: the grid to a spreadsheet; nothing when the list is empty.
  void btnExportaExcelClick(const QAbstractItemModel& grid);

 private:
  ui::Interaction& interaction_;
  db::Dataset insumos_;
};

}  // namespace pcp::editors
