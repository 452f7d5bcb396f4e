#pragma once
// The audit log of order commands (ZELTA.LOG_ZELTA).

#include <QString>

#include "db/Connection.h"

namespace pcp::services {

// The module-wide audit switch: off at load, switched on by the creation of
// any browse form. Nothing is logged while it is off.
void setAuditSwitch(bool on);
bool auditSwitch();

// Writes one audit row (user, server time, form, action, text) when the
// configuration column ativa_log_auditoria is 1, the database user is not the
// schema owner ZELTA and the audit switch is on. The row goes through the
// autonomous writer: it survives a rollback of the caller's command, and the
// caller's transaction is neither committed nor ended by it. A failure of the
// insert itself is swallowed; reading the configuration or the user is not.
void GravaLogAuditoria(const db::Connection& connection, const QString& log, const QString& action,
                       const QString& form);

}  // namespace pcp::services
