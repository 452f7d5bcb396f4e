// ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP: the hours history of an order's
// production entry ("E") and exit ("S").
//
// Each row of ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP is one period in which
// something was active; its SITUACAO is what was active: "A" entry and exit,
// "E" entry only, "S" exit only. At most one period of an order is open
// (DATA_FIM empty). ATIVA_DESATIVA ends the open period (DATA_FIM,
// USUARIO_FIM, the stop reason in MOTIVO_PARADA) and, unless both flows are
// now off, opens the next one; it keeps ATIVA_ENTRADA and ATIVA_SAIDA of the
// order in step with the open period.
//
// Texts answered, chosen so that every case of the screens' derived
// situation can occur:
//   SITUACAO_TABELA_PCP: "Programada" (no period yet), "Iniciada" (a period
//     is open), "Finalizada" (periods exist, none open); NULL for an unknown
//     order.
//   SITUACAO_HISTORICO: the open period's situation "A", "E" or "S"; "P"
//     (paused) when periods exist but none is open; NULL without periods.
//   TERMINO_PRODUCAO: the end of the last period once none is open; NULL
//     while one is open or before the first one.
// So an order with its exit only running reads "Iniciada"/"S" ("Programada"
// on the general tabs, "Ativa" for processed products), and one whose flows
// were all switched off reads "Finalizada"/"P" ("Desativada").

#include "plantdb/server/Packages.h"
#include "plantdb/server/Sequences.h"
#include "plantdb/server/ServerClock.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

const QString kHistorySchema = QStringLiteral("ZELTA_PCP");
const QString kHistoryPackage = QStringLiteral("PKG_HISTORICO_HORAS_TABELA_PCP");
const QString kHistorySequence = QStringLiteral("ZELTA_PCP__SQ_HISTORICO_HORAS_TABELA_PCP");

struct OpenPeriod {
  long long id = 0;
  QString situation;
};

std::optional<OpenPeriod> openPeriod(sqlite3* db, long long order) {
  Statement select(db,
                   "SELECT ID_HISTORICO_HORAS_TABELA_PCP, SITUACAO FROM ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP "
                   "WHERE ID_TABELA_PCP = ?1 AND DATA_FIM IS NULL "
                   "ORDER BY ID_HISTORICO_HORAS_TABELA_PCP DESC LIMIT 1");
  select.bind(1, order);
  if (!select.step()) return std::nullopt;
  return OpenPeriod{select.integer(0), select.text(1)};
}

bool hasPeriods(sqlite3* db, long long order) {
  Statement select(db, "SELECT 1 FROM ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = ?1 LIMIT 1");
  select.bind(1, order);
  return select.step();
}

bool orderExists(sqlite3* db, long long order) {
  Statement select(db, "SELECT 1 FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = ?1");
  select.bind(1, order);
  return select.step();
}

void bindUser(Statement& statement, int index, const Session& session) {
  if (session.userName) {
    statement.bind(index, *session.userName);
  } else {
    statement.bindNull(index);
  }
}

QString situationOf(bool entry, bool exit) {
  if (entry && exit) return QStringLiteral("A");
  if (entry) return QStringLiteral("E");
  if (exit) return QStringLiteral("S");
  return {};
}

// ativa_desativa(p_id_tabela_pcp, p_motivo_parada, flow "E" | "S")
void toggle(const Call& call) {
  if (call.isNull(0)) throw ServerError(QStringLiteral("ORA-20001: Ordem de Produção não informada."));
  const long long order = call.integer(0);
  const QString flow = call.text(2).trimmed().toUpper();
  if (flow != QLatin1String("E") && flow != QLatin1String("S")) {
    throw ServerError(QStringLiteral("ORA-20002: Fluxo inválido \"%1\": informe E (entrada) ou S (saída).")
                          .arg(call.text(2)));
  }
  if (!orderExists(call.db(), order)) {
    throw ServerError(QStringLiteral("ORA-20003: Ordem de Produção %1 não encontrada.").arg(order));
  }
  const auto open = openPeriod(call.db(), order);
  const QString current = open ? open->situation : QString();
  bool entry = current == QLatin1String("A") || current == QLatin1String("E");
  bool exit = current == QLatin1String("A") || current == QLatin1String("S");
  if (flow == QLatin1String("E")) {
    entry = !entry;
  } else {
    exit = !exit;
  }

  const QString now = serverNowText(call.db());
  Statement close(call.db(),
                  "UPDATE ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP "
                  "SET DATA_FIM = ?2, USUARIO_FIM = ?3, MOTIVO_PARADA = ?4 "
                  "WHERE ID_TABELA_PCP = ?1 AND DATA_FIM IS NULL");
  close.bind(1, order).bind(2, now);
  bindUser(close, 3, call.session());
  if (call.isNull(1)) {
    close.bindNull(4);
  } else {
    close.bind(4, call.text(1));
  }
  close.run();

  const QString next = situationOf(entry, exit);
  if (!next.isEmpty()) {
    Statement insert(call.db(),
                     "INSERT INTO ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP "
                     "(ID_HISTORICO_HORAS_TABELA_PCP, ID_TABELA_PCP, DATA_INICIO, USUARIO_INICIO, SITUACAO) "
                     "VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, nextSequenceValue(call.db(), kHistorySequence)).bind(2, order).bind(3, now);
    bindUser(insert, 4, call.session());
    insert.bind(5, next).run();
  }

  Statement flags(call.db(),
                  "UPDATE ZELTA_PCP__TABELA_PCP SET ATIVA_ENTRADA = ?2, ATIVA_SAIDA = ?3 WHERE ID_TABELA_PCP = ?1");
  flags.bind(1, order).bind(2, entry ? 1LL : 0LL).bind(3, exit ? 1LL : 0LL).run();
  call.returnNull();
}

void orderSituation(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  const long long order = call.integer(0);
  if (!orderExists(call.db(), order)) return call.returnNull();
  if (openPeriod(call.db(), order)) return call.returnText(QStringLiteral("Iniciada"));
  call.returnText(hasPeriods(call.db(), order) ? QStringLiteral("Finalizada") : QStringLiteral("Programada"));
}

void historySituation(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  const long long order = call.integer(0);
  if (const auto open = openPeriod(call.db(), order)) return call.returnText(open->situation);
  return hasPeriods(call.db(), order) ? call.returnText(QStringLiteral("P")) : call.returnNull();
}

void productionEnd(const Call& call) {
  if (call.isNull(0)) return call.returnNull();
  const long long order = call.integer(0);
  if (openPeriod(call.db(), order)) return call.returnNull();
  Statement select(call.db(),
                   "SELECT MAX(DATA_FIM) FROM ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = ?1");
  select.bind(1, order);
  if (!select.step() || select.isNull(0)) return call.returnNull();
  call.returnText(select.text(0));
}

}  // namespace

void registerPkgHistoricoHoras(Session& session) {
  registerPackageMember(session, kHistorySchema, kHistoryPackage, QStringLiteral("ATIVA_DESATIVA"), 3, toggle);
  registerPackageMember(session, kHistorySchema, kHistoryPackage, QStringLiteral("SITUACAO_TABELA_PCP"), 1, orderSituation);
  registerPackageMember(session, kHistorySchema, kHistoryPackage, QStringLiteral("SITUACAO_HISTORICO"), 1, historySituation);
  registerPackageMember(session, kHistorySchema, kHistoryPackage, QStringLiteral("TERMINO_PRODUCAO"), 1, productionEnd);
}

}  // namespace pcp::plantdb::server
