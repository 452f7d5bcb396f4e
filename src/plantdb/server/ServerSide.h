#pragma once
// The plant's server, as far as the module can tell: what openPlantDatabase
// installs on every connection of a plant file, and the few operations the
// host, the demo creation and the tests run on it.
//
// Registered on each connection (SQLite functions; names from
// db/DialectNames.h, packages under SCHEMA__PACKAGE__MEMBER):
//   ORA_SYSDATE()             server clock 'YYYY-MM-DD HH:MM:SS': the system
//                             clock plus the file's offset (PLANTDB_CLOCK), or
//                             the file's fixed time while one is set, so every
//                             connection of a plant reads one clock
//   ORA_USER(), ORA_UID()     the logged-in database user (upper case) and its
//                             id; NULL before logIn
//   ORA_NEXTVAL('OWNER__SEQ'), ORA_CURRVAL('OWNER__SEQ')
//                             sequences in PLANTDB_SEQUENCE (shared by the
//                             file, catalog view ALL_SEQUENCES); CURRVAL is per
//                             connection ("ORA-08002" before the first NEXTVAL);
//                             an unknown name is "ORA-02289 ... não existe"
//   ORA_LOGON(user, password) logIn for a connection the module opens itself
//   Oracle built-ins: NVL NVL2 DECODE GREATEST LEAST LPAD RPAD INSTR SUBSTR
//     TRUNC ADD_MONTHS LAST_DAY TO_CHAR TO_DATE TO_NUMBER (Oracle's rules:
//     the empty text is NULL; dates are ISO text; number masks 9 0 G D , .
//     FM and 'NLS_NUMERIC_CHARACTERS=...'; default decimal point '.')
//   ZELTA.PKG_ZELTA: SET_EMPRESA(n), GET_EMPRESA(), GET_NO_INSERT(),
//     GET_NO_UPDATE(), GET_NO_DELETE() (from PLANTDB_USER_PERMISSION; NULL
//     when the user has no row); ZELTA.SET_NLS_PARAMETERS() (no-op)
//   ZELTA.PKG_ERRO.MENSAGEM_ERRO(text): Portuguese message for SQLite's
//     constraint and lock errors, any other text unchanged
//   ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL: GRAVA_INCONSISTENCIA(),
//     ZERA_INCONSISTENCIA(), REGISTRA_INCONSISTENCIA(company, key, kind,
//     document, description) for the server's own accounting code
//   ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP: ATIVA_DESATIVA(order, reason,
//     'E'|'S'), SITUACAO_TABELA_PCP(order), SITUACAO_HISTORICO(order),
//     TERMINO_PRODUCAO(order) (texts documented in PkgHistoricoHoras.cpp)
// Per-connection TEMP tables: ZELTA__ZELTA_SESSION (NAME, C_VALUE, N_VALUE)
// and ZELTA__CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER): two planners never
// see each other's session or scratch rows.
//
// Package code runs on the caller's connection inside the caller's
// transaction and never commits: a rollback of the caller's work undoes what
// a package wrote. Sequences are transactional too (unlike Oracle's): a
// number handed out inside a transaction that rolls back is handed out
// again. Session state (user, company, CURRVAL) is not transactional.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "plantdb/server/DatabaseUsers.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb {

// Makes a freshly opened connection behave like a session on the plant's
// server (everything listed above). Throws std::runtime_error on failure.
void installServerSide(QSqlDatabase& db);

// Installs the server side on every SQLite connection the process opens from
// now on, also those the module opens by itself with Qt (the user-approval
// dialog, the integration data module). The host calls it once at start.
void installServerSideOnNewConnections();

using server::LoginError;
using server::ServerError;
using server::UserOptions;
using server::UserPermissions;

// --- server clock (shared by every connection of the file) ---
void setServerClockOffset(QSqlDatabase& db, qint64 seconds);
void setServerClock(QSqlDatabase& db, const QDateTime& now);  // runs on from now
QDateTime serverClock(QSqlDatabase& db);
// Stops the clock at `at` (whole seconds) for every connection of the file,
// so a test of a boundary does not race it; the offset stays and applies
// again after releaseServerClock.
void fixServerClock(QSqlDatabase& db, const QDateTime& at);
void releaseServerClock(QSqlDatabase& db);

// --- sequences ---
// `lastValue` becomes the last number handed out: the next NEXTVAL answers
// lastValue + 1. flatName as the dialect writes it: 'ZELTA_PCP__SQ_TABELA_PCP'.
void setSequenceValue(QSqlDatabase& db, const QString& flatName, qint64 lastValue);
// Moves every sequence past the highest key already in its table: the demo
// creation calls it after seeding.
void advanceSequencesPastData(QSqlDatabase& db);

// --- database users ---
void createUser(QSqlDatabase& db, const QString& name, const QString& password, qint64 id,
                const UserOptions& options = {});
// Binds the connection to the user; throws LoginError (one text for an
// unknown user and a wrong password).
void logIn(QSqlDatabase& db, const QString& name, const QString& password);
bool credentialsValid(QSqlDatabase& db, const QString& name, const QString& password);
void setUserPermissions(QSqlDatabase& db, const QString& name, const UserPermissions& permissions);
using server::generatePassword;
using server::writeCredentialsFile;

}  // namespace pcp::plantdb
