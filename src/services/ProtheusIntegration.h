#pragma once
// The integration with the external ERP Protheus: each resource names, in the
// integration console's tables (ZELTA_MAT.INTEGRACAO_API and
// ZELTA_MAT.INTEGRACAO_RECURSO), the database procedure that hands a record
// over to the external system.

#include <QString>
#include <optional>

#include "db/Connection.h"
#include "module/Interaction.h"

namespace pcp::services {

// In this order; the name stored in NOME_RECURSO is the enumerator's name
// without its "ri" prefix ("DESOSSA").
enum TRecursoIntegracaoProtheus {
  riGRUPO,
  riFAMILIA,
  riPRODUTO,
  riRECEBIMENTOANIMAIS,
  riACERTOPECUARISTA,
  riABATE,
  riQUARTEIO,
  riDESOSSA,
  riRECLASSIFICACAO,
  riREPROCESSO,
  riINVENTARIO,
  riROMANEIOEXPEDICAO,
  riDEVOLUCAOFISICA,
  riRECEPCAOPRODUTO,
};

QString nomeRecursoProtheus(TRecursoIntegracaoProtheus recurso);

// Some API of the console is Protheus's and has a URL.
bool ExisteIntegracaoProtheus(const db::Connection& connection);

// Some API whose name contains apiNamePart (any case) and that has a URL has
// a resource of that name (any case).
bool IntegracaoRecursoAtivo(const db::Connection& connection, const QString& apiNamePart, const QString& recurso);
// The STORED_PROCEDURE (for a webhook resource: its path) of the first such
// resource by key; nothing when there is none.
std::optional<QString> CaminhoRecursoAtivo(const db::Connection& connection, const QString& apiNamePart,
                                           const QString& recurso);

// Runs the resource's procedure with the key, the operation letter (0 "I",
// 1 "U", 2 "D") and, for reclassification only, the complement, all bound.
// The configured procedure must be a plain [schema.]package.procedure name.
// Not configured: the console message and false. The call fails: its message
// as information and false.
bool ExecutaIntegracaoProtheus(const db::Connection& connection, ui::Interaction& interaction,
                               TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                               const QString& complemento);

}  // namespace pcp::services
