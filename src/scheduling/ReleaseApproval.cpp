/*
 * Accepts a release or disable approval only after the dialog reports a valid login and the user
 * holds the permission type or 'A' in the permission table. module::refuse throws, so a refusal
 * ends the call before any user is returned.
 */
#include "scheduling/ReleaseApproval.h"

#include <QCoreApplication>

#include "db/Query.h"
#include "module/Refusal.h"

namespace pcp::scheduling {

namespace {

// Exists only to give tr() a translation context.
struct ReleaseApproval {
  Q_DECLARE_TR_FUNCTIONS(pcp::scheduling::ReleaseApproval)
};

}  // namespace

QString aprovarPorUsuario(const db::Connection& connection, ApprovalDialogPort& dialog, QChar tipoPermissao) {
  dialog.exec();
  if (!dialog.Conectou()) module::refuse(ReleaseApproval::tr("ATENÇÃO! Informe usuário e senha corretamente!"));
  // Trimmed and upper-cased to match UPPER(USUARIO) in the query.
  const QString usuario = dialog.usuario().trimmed().toUpper();
  const QVariant permitido = db::Query::scalar(connection, QStringLiteral(R"(/*PRG# 7173*/
SELECT COUNT(*) FROM ZELTA_PCP.PARAMETRO_USUARIO_LIBERACAO
 WHERE UPPER(USUARIO) = :USUARIO AND TIPO_PERMISSAO IN (:TIPO, 'A'))"),
                                               {{QStringLiteral("USUARIO"), usuario},
                                                {QStringLiteral("TIPO"), QString(tipoPermissao)}});
  if (permitido.toLongLong() == 0) {
    // The refusal message names disabling only for 'D'; any other type gets the release message.
    module::refuse(tipoPermissao == QLatin1Char('D') ? ReleaseApproval::tr("Usuário sem permissão para Desabilitar a Programação!")
                                                     : ReleaseApproval::tr("Usuário sem permissão para realizar a Liberação da Programação!"));
  }
  return usuario;
}

}  // namespace pcp::scheduling
