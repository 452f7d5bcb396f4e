#include "plantdb/server/Packages.h"
#include "plantdb/server/ServerClock.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

const QString kSchema = QStringLiteral("ZELTA_FIS");
const QString kPackage = QStringLiteral("PKG_INCONSISTENCIA_CONTABIL");

// Copies the inconsistencies of the session's last accounting attempt into
// the table the module lists them from.
void recordPending(const Call& call) {
  auto& pending = call.session().pendingInconsistencies;
  for (const AccountingInconsistency& row : pending) {
    Statement insert(call.db(),
                     "INSERT INTO ZELTA_FIS__INCONSISTENCIA_CONTABILIZACAO "
                     "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.bind(1, row.company)
        .bind(2, row.date)
        .bind(3, row.key)
        .bind(4, row.kind)
        .bind(5, row.document)
        .bind(6, row.description)
        .run();
  }
  pending.clear();
  call.returnNull();
}

void reset(const Call& call) {
  call.session().pendingInconsistencies.clear();
  execute(call.db(), "DELETE FROM ZELTA_FIS__INCONSISTENCIA_CONTABILIZACAO");
  call.returnNull();
}

// For the server's own accounting code: notes one inconsistency of the
// current attempt (company, key, kind, document, description), dated now.
void notePending(const Call& call) {
  call.session().pendingInconsistencies.push_back(
      {call.isNull(0) ? 0 : call.integer(0),
       serverNowText(call.db()), call.text(1), call.text(2),
       call.text(3), call.text(4)});
  call.returnNull();
}

}  // namespace

void registerPkgInconsistenciaContabil(Session& session) {
  registerPackageMember(session, kSchema, kPackage, QStringLiteral("GRAVA_INCONSISTENCIA"), 0, recordPending);
  registerPackageMember(session, kSchema, kPackage, QStringLiteral("ZERA_INCONSISTENCIA"), 0, reset);
  registerPackageMember(session, kSchema, kPackage, QStringLiteral("REGISTRA_INCONSISTENCIA"), 5, notePending);
}

}  // namespace pcp::plantdb::server
