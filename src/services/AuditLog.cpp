/*
 * Keeps a process-wide audit switch and writes audit rows to ZELTA.LOG_ZELTA. GravaLogAuditoria
 * tests the configuration flag, then the database user and the switch, and only then inserts
 * through the autonomous writer. It swallows database errors from that insert alone.
 */
#include "services/AuditLog.h"

#include <atomic>

#include "db/DbError.h"
#include "db/TransactionScope.h"
#include "services/Lookups.h"
#include "services/Session.h"

namespace pcp::services {

namespace {
// Atomic, so one thread can set it while another reads it without a data race; it starts off.
std::atomic<bool> auditSwitchOn{false};
}  // namespace

void setAuditSwitch(bool on) { auditSwitchOn = on; }
bool auditSwitch() { return auditSwitchOn; }

void GravaLogAuditoria(const db::Connection& connection, const QString& log, const QString& action,
                       const QString& form) {
  // Only the exact text "1" enables logging, and a Null value disables it. This query runs before
  // the switch is tested, so its failure propagates even while the switch is off.
  if (LeConfiguracao(connection, QStringLiteral("ativa_log_auditoria")).toString() != QLatin1String("1")) return;
  if (UsuarioBanco(connection) == QLatin1String("ZELTA") || !auditSwitch()) return;
  try {
    // USER and SYSDATE are filled in by the server; only form, action and text are bound.
    db::AutonomousWriter::write(connection,
                                QStringLiteral("INSERT INTO ZELTA.LOG_ZELTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"
                                               " VALUES (USER, SYSDATE, :FORM, :ACTION, :LOG)"),
                                {{QStringLiteral("FORM"), form},
                                 {QStringLiteral("ACTION"), action},
                                 {QStringLiteral("LOG"), log}});
  } catch (const db::DbError&) {
    // The log must never stop the command it records.
  }
}

}  // namespace pcp::services
