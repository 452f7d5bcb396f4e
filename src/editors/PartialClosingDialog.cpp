/*
 * Drives the closing dialog: exec reloads the host's closings and sets the date to the server's
 * today before the modal run. Closing or deleting asks where needed, hands the work to the host,
 * then reloads the list.
 */
#include "editors/PartialClosingDialog.h"

#include "db/Dataset.h"
#include "services/Session.h"

namespace pcp::editors {

void PartialClosingDialog::FormShow() {
  host_.reabrirEncerramentos();
  data_ = services::DataHoraServidor(connection_).date();
}

void PartialClosingDialog::exec() {
  FormShow();
  interaction_.runModal(*this);
}

void PartialClosingDialog::btnEncerrarClick() {
  // Any type other than 'F' is a partial closing and needs a yes first; 'F' goes straight to the
  // host's close-or-reopen.
  if (tipo_ != QLatin1String("F")) {
    if (!interaction_.askYesNo(tr("Deseja encerrar a Ordem de Produção?"))) return;
    host_.inserirEncerramentoParcial(tipo_, data_);
  } else {
    host_.encerrarReabrirOP(data_);
  }
  // The host's closings are read again and the inputs updated after both kinds of closing.
  host_.reabrirEncerramentos();
  host_.atualizaInsumos(false);
}

void PartialClosingDialog::btnExcluirClick() {
  db::Dataset& encerramentos = host_.Q_Encerramento();
  if (!encerramentos.isOpen() || encerramentos.isEmpty()) return;
  if (!interaction_.askYesNo(tr("Deseja Excluir o Encerramento?"))) return;
  host_.excluirEncerramentoAtual();
  host_.reabrirEncerramentos();
}

}  // namespace pcp::editors
