#pragma once
// The step after the user-approval dialog, for the commands that release an
// order's programming ('L') or disable it ('D'): the pair must have been
// accepted, and the approving user must hold that permission (or 'A', all)
// in ZELTA_PCP.PARAMETRO_USUARIO_LIBERACAO. Refuses by throwing.

#include <QChar>
#include <QString>

#include "db/Connection.h"
#include "scheduling/ClosingPorts.h"

namespace pcp::scheduling {

// Shows the dialog and returns the approving user.
QString aprovarPorUsuario(const db::Connection& connection, ApprovalDialogPort& dialog, QChar tipoPermissao);

}  // namespace pcp::scheduling
