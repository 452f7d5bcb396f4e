/*
 * Runs the closing-date dialog modally and returns vConfirma_, which only an OK with a valid date
 * sets; while the date is locked, edits are ignored.
 */
#include "editors/ClosingDateDialog.h"

namespace pcp::editors {

bool ClosingDateDialog::exec() {
  // Reset so a confirmation from an earlier run is not reported again.
  vConfirma_ = false;
  interaction_.runModal(*this);
  return vConfirma_;
}

void ClosingDateDialog::editarData(const QDate& date) {
  if (editavel_) data_ = date;
}

bool ClosingDateDialog::B_OkClick() {
  if (!data_.isValid()) {
    interaction_.warning(tr("É Necessário Informar uma Data de Encerramento para a Ordem de Produção!"));
    return false;
  }
  vConfirma_ = true;
  return true;
}

}  // namespace pcp::editors
