#pragma once
// TF_ProgramacaoOrdemProducaoDetalheEncerramento ("Ordem Produção Data
// Encerramento"), headless: the closing date the caller proposes, whether
// the person may change it, and vConfirma.

#include <QCoreApplication>
#include <QDate>

#include "module/Interaction.h"
#include "scheduling/ClosingPorts.h"

namespace pcp::editors {

class ClosingDateDialog : public ui::ModalForm, public scheduling::ClosingDateDialogPort {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::ClosingDateDialog)

 public:
  explicit ClosingDateDialog(ui::Interaction& interaction) : interaction_(interaction) {}

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoDetalheEncerramento"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // ClosingDateDialogView.cpp

  void setDataEncerramento(const QDate& date) override { data_ = date; }
  void setDataEnabled(bool enabled) override { editavel_ = enabled; }
  bool exec() override;
  QDate dataEncerramento() const override { return data_; }

  bool dataEditavel() const { return editavel_; }
  bool vConfirma() const { return vConfirma_; }
  // edtDataEncerramento as the person left it (an invalid date: cleared).
  void editarData(const QDate& date);
  // "&Ok": true when a date is set and the window closes; otherwise the
  // warning, and the window stays open.
  bool B_OkClick();
  void B_CancelarClick() { vConfirma_ = false; }

 private:
  ui::Interaction& interaction_;
  QDate data_;
  bool editavel_ = true;
  bool vConfirma_ = false;
};

}  // namespace pcp::editors
