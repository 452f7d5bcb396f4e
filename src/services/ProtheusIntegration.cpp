/*
 * Looks up resources in the integration console's tables and calls their procedures. resourceQuery
 * is the shared lookup used to test a resource, fetch its path or run it.
 * ExecutaIntegracaoProtheus maps the enumerator to a name and the operation to a letter, then
 * finds the procedure and checks its name. It builds an anonymous block with bound arguments and
 * turns a database failure into a message and false.
 */
#include "services/ProtheusIntegration.h"

#include <array>

#include "db/DbError.h"
#include "db/Query.h"
#include "services/ServiceError.h"
#include "services/SqlNames.h"

namespace pcp::services {

namespace {

// The order must match the enumerators, since nomeRecursoProtheus indexes this array by enumerator
// value; there are 14 names for 14 enumerators.
constexpr std::array<const char*, 14> kResourceNames = {
    "GRUPO",    "FAMILIA",         "PRODUTO",    "RECEBIMENTOANIMAIS", "ACERTOPECUARISTA",
    "ABATE",    "QUARTEIO",        "DESOSSA",    "RECLASSIFICACAO",    "REPROCESSO",
    "INVENTARIO", "ROMANEIOEXPEDICAO", "DEVOLUCAOFISICA", "RECEPCAOPRODUTO"};

const QString kProtheus = QStringLiteral("PROTHEUS");

// The statement finding a resource's procedure among the APIs whose name
// contains :API and that have a URL.
const QString kResourceOfApi = QStringLiteral(
    "SELECT R.STORED_PROCEDURE FROM ZELTA_MAT.INTEGRACAO_API A, ZELTA_MAT.INTEGRACAO_RECURSO R"
    " WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API AND A.URL IS NOT NULL"
    " AND INSTR(UPPER(A.NOME), :API) > 0 AND UPPER(R.NOME_RECURSO) = :RECURSO ORDER BY R.ID_INTEGRACAO_RECURSO");

// Both values are upper-cased to match the UPPER() calls in the statement. Rows come ordered by
// resource id, so the first row read has the lowest id.
db::Query resourceQuery(const db::Connection& connection, const QString& apiNamePart, const QString& recurso) {
  db::Query query(connection, kResourceOfApi);
  query.bind(QStringLiteral("API"), apiNamePart.toUpper());
  query.bind(QStringLiteral("RECURSO"), recurso.toUpper());
  query.exec();
  return query;
}

// Any value other than 0, 1 or 2 throws.
QString operationLetter(int operacao) {
  switch (operacao) {
    case 0: return QStringLiteral("I");
    case 1: return QStringLiteral("U");
    case 2: return QStringLiteral("D");
    default: throw ServiceError(QStringLiteral("Operação de integração inválida: %1").arg(operacao));
  }
}

}  // namespace

QString nomeRecursoProtheus(TRecursoIntegracaoProtheus recurso) {
  // at() throws std::out_of_range for a value outside the array, such as an integer 14 cast to the
  // enum.
  return QString::fromLatin1(kResourceNames.at(std::size_t(recurso)));
}

bool ExisteIntegracaoProtheus(const db::Connection& connection) {
  db::Query query(connection, QStringLiteral("SELECT 1 FROM ZELTA_MAT.INTEGRACAO_API"
                                             " WHERE INSTR(UPPER(NOME), :API) > 0 AND URL IS NOT NULL"));
  query.bind(QStringLiteral("API"), kProtheus);
  query.exec();
  // True as soon as one row exists.
  return query.next();
}

bool IntegracaoRecursoAtivo(const db::Connection& connection, const QString& apiNamePart, const QString& recurso) {
  return resourceQuery(connection, apiNamePart, recurso).next();
}

std::optional<QString> CaminhoRecursoAtivo(const db::Connection& connection, const QString& apiNamePart,
                                           const QString& recurso) {
  db::Query found = resourceQuery(connection, apiNamePart, recurso);
  if (!found.next()) return std::nullopt;
  return found.text(QStringLiteral("STORED_PROCEDURE"));
}

bool ExecutaIntegracaoProtheus(const db::Connection& connection, ui::Interaction& interaction,
                               TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                               const QString& complemento) {
  const QString name = nomeRecursoProtheus(recurso);
  // Computed before the lookup, so a bad operation raises ServiceError without querying the
  // database.
  const QString letter = operationLetter(operacao);
  db::Query found = resourceQuery(connection, kProtheus, name);
  // A missing resource is reported to the person and gives false, not an exception.
  if (!found.next()) {
    interaction.information(
        QStringLiteral("Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.").arg(name));
    return false;
  }
  const QString procedure = found.text(QStringLiteral("STORED_PROCEDURE")).trimmed();
  // Only reclassification passes the third argument.
  const bool withComplement = recurso == riRECLASSIFICACAO;
  try {
    // Only a plain [schema.]package.procedure name reaches the block; the
    // arguments are bound, whatever quotes they hold.
    if (procedure.count(QLatin1Char('.')) < 1 || !isQualifiedName(procedure, 3)) throwInvalidIdentifier(procedure);
    // For the procedure "ZELTA_MAT.PKG.PROC" on reclassification this builds " BEGIN
    // ZELTA_MAT.PKG.PROC(:1, :2, :3); END;".
    const QString block = QStringLiteral(" BEGIN %1(:1, :2%2); END;")
                              .arg(procedure, withComplement ? QStringLiteral(", :3") : QString());
    db::Query call(connection, block);
    call.bind(QStringLiteral("1"), chave);
    call.bind(QStringLiteral("2"), letter);
    if (withComplement) call.bind(QStringLiteral("3"), complemento);
    call.exec();
    return true;
  } catch (const db::DbError& error) {
    // The database's own message is shown; errors of other types propagate.
    interaction.information(error.databaseText());
    return false;
  }
}

}  // namespace pcp::services
