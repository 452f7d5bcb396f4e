#pragma once
// TF_ProgramacaoOrdemProducaoDetalheEncerrar ("Programação Ordem Produção -
// Encerramento"), headless: close the order ("Finalizado", 'F') or record a
// partial closing while production goes on ("Em Elaboração", 'E'), and list
// or delete the closings recorded. The rules are the host's (the order
// detail form's closing page); the dialog only asks and calls.

#include <QCoreApplication>
#include <QDate>

#include "db/Connection.h"
#include "module/Interaction.h"
#include "scheduling/ClosingPorts.h"

namespace pcp::editors {

class PartialClosingDialog : public ui::ModalForm, public scheduling::PartialClosingDialogPort {
  Q_DECLARE_TR_FUNCTIONS(pcp::editors::PartialClosingDialog)

 public:
  PartialClosingDialog(const db::Connection& connection, ui::Interaction& interaction,
                       scheduling::PartialClosingHost& host)
      : connection_(connection), interaction_(interaction), host_(host) {}

  QString formName() const override { return QStringLiteral("TF_ProgramacaoOrdemProducaoDetalheEncerrar"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;  // PartialClosingDialogView.cpp

  void exec() override;
  // On show: the order's closings, and today's server date.
  void FormShow();

  scheduling::PartialClosingHost& host() const { return host_; }
  const db::Connection& connection() const { return connection_; }
  ui::Interaction& interaction() const { return interaction_; }
  QString tipoEncerramento() const { return tipo_; }  // rdgTipoEncerramento: 'F' or 'E'
  void setTipoEncerramento(const QString& tipo) { tipo_ = tipo; }
  QDate dataEncerramento() const { return data_; }  // edtDataEncerramento
  void setDataEncerramento(const QDate& data) { data_ = data; }

  void btnEncerrarClick();
  void btnExcluirClick();

 private:
  db::Connection connection_;
  ui::Interaction& interaction_;
  scheduling::PartialClosingHost& host_;
  QString tipo_ = QStringLiteral("F");
  QDate data_;
};

}  // namespace pcp::editors
