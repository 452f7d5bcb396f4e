// ZELTA_PCP.PKG_TABELA_PCP: the cost closing of an order and its reopening,
// and the inputs an order consumes by its items' technical sheets.
//
// FECHAR_ORDEM_PRODUCAO(order, closing) stamps DATA_FECHAMENTO and
// USUARIO_FECHAMENTO on the order (closing 0) or on that partial closing
// (and on the order too when the closing is the final one, type 'F'). It
// first lists in ZELTA_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE, per material and
// warehouse, what the order consumed beyond the balance in
// ZELTA_MAT.SALDO_ESTOQUE; the caller reads the list and rolls back when it
// is not empty. REABRIR_ORDEM_PRODUCAO clears the stamps.
//
// CALC_FICHA_TECNICA_CONSUMIDO(order[, encerrando]) and
// CALC_FICHA_TECNICA_CONSUM_PARC(order, encerrando, closing) bring the
// order's generated input rows (ORIGEM not 'M') of no closing, or of that
// closing, in line with the technical sheets of its items.
//
// Nothing here commits: the caller's transaction holds every write.

#include <QHash>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "plantdb/server/Packages.h"
#include "plantdb/server/Sequences.h"
#include "plantdb/server/ServerClock.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

const QString kSchema = QStringLiteral("ZELTA_PCP");
const QString kPackage = QStringLiteral("PKG_TABELA_PCP");

// Holds the order fields this package needs. fechada is true when DATA_FECHAMENTO holds a
// non-empty text, and conjunta when PRODUCAO_CONJUNTA is 1 (NULL reads as 0). idLinha picks the
// production line whose defaults go on new input rows.
struct OrderRow {
  long long company = 0;
  bool fechada = false;
  bool conjunta = false;
  long long idLinha = 0;
};

// closeOrder, reopenOrder and calculateConsumption call this before anything is written, so a NULL
// order fails with ORA-20011 and an unknown one with ORA-20012.
OrderRow requireOrder(const Call& call) {
  if (call.isNull(0)) throw ServerError(QStringLiteral("ORA-20011: Ordem de Produção não informada."));
  const long long order = call.integer(0);
  Statement select(call.db(),
                   "SELECT CODIGO_EMPRESA, DATA_FECHAMENTO, COALESCE(PRODUCAO_CONJUNTA, 0), ID_LINHA_PRODUCAO "
                   "FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = ?1");
  select.bind(1, order);
  if (!select.step()) throw ServerError(QStringLiteral("ORA-20012: Ordem de Produção %1 não encontrada.").arg(order));
  return {select.integer(0), !select.isNull(1) && !select.text(1).isEmpty(), select.integer(2) == 1,
          select.integer(3)};
}

struct ClosingRow {
  bool fechada = false;
  bool final = false;  // type 'F'
};

// The partial closing the call names (0 or NULL: none); it must be the order's.
std::optional<ClosingRow> requireClosing(const Call& call, int index, long long order) {
  // The argument count is checked first because the call may carry fewer arguments than index. An
  // absent, NULL or 0 argument means the order itself rather than a partial closing.
  if (call.argumentCount() <= index || call.isNull(index) || call.integer(index) == 0) return std::nullopt;
  const long long closing = call.integer(index);
  Statement select(call.db(),
                   "SELECT DATA_FECHAMENTO, TIPO_ENCERRAMENTO FROM ZELTA_PCP__TABELA_PCP_ENCERRAMENTO "
                   "WHERE ID_TABELA_PCP_ENCERRAMENTO = ?1 AND ID_TABELA_PCP = ?2");
  select.bind(1, closing).bind(2, order);
  // The query matches both the closing id and the order id, so a closing that exists but belongs
  // to another order is refused just like a missing one.
  if (!select.step()) {
    throw ServerError(
        QStringLiteral("ORA-20013: Encerramento %1 não pertence à Ordem de Produção %2.").arg(closing).arg(order));
  }
  return ClosingRow{!select.isNull(0) && !select.text(0).isEmpty(), select.text(1) == QLatin1String("F")};
}

void bindUserOrNull(Statement& statement, int index, const Session& session) {
  if (session.userName) {
    statement.bind(index, *session.userName);
  } else {
    statement.bindNull(index);
  }
}

// Sets (or, with set false, clears) the cost-closing stamps of one row.
void stampRow(const Call& call, std::string_view sql, long long key, bool set) {
  // Each statement passed here binds ?1 to the key, ?2 to the date and ?3 to the user. Clearing
  // sets both stamps to NULL. Setting uses the server clock and the session user, or NULL when
  // there is no user.
  Statement update(call.db(), sql);
  update.bind(1, key);
  if (set) {
    update.bind(2, serverNowText(call.db()));
    bindUserOrNull(update, 3, call.session());
  } else {
    update.bindNull(2).bindNull(3);
  }
  update.run();
}

// The partial closing's stamps, and the order's when there is none or it is
// the final one.
void stamp(const Call& call, long long order, long long closing, const std::optional<ClosingRow>& partial,
           bool set) {
  // A partial closing not of type 'F' stamps only its own row. Type 'F' also stamps the order, and
  // with no closing only the order is stamped.
  if (partial) {
    stampRow(call,
             "UPDATE ZELTA_PCP__TABELA_PCP_ENCERRAMENTO SET DATA_FECHAMENTO = ?2, USUARIO_FECHAMENTO = ?3 "
             "WHERE ID_TABELA_PCP_ENCERRAMENTO = ?1",
             closing, set);
    if (!partial->final) return;
  }
  stampRow(call,
           "UPDATE ZELTA_PCP__TABELA_PCP SET DATA_FECHAMENTO = ?2, USUARIO_FECHAMENTO = ?3 WHERE ID_TABELA_PCP = ?1",
           order, set);
}

long long closingArgument(const Call& call) {
  return call.argumentCount() > 1 && !call.isNull(1) ? call.integer(1) : 0;
}

// Any list left from an earlier call for this order is deleted first, so rows are not doubled.
// Real consumption of non-discarded inputs is summed per material and warehouse: closing 0 takes
// every input row of the order, otherwise only that closing's rows. A row is listed only when it
// exceeds the company's balance, a missing balance counting as 0: consumed 10 against a balance of
// 4 is listed, 3 against 5 is not.
void listShortages(const Call& call, long long order, long long closing, long long company) {
  Statement clear(call.db(), "DELETE FROM ZELTA_PCP__TEMP_ITEM_CONSUMO_SEM_ESTOQUE WHERE ID_TABELA_PCP = ?1");
  clear.bind(1, order).run();
  Statement insert(call.db(), R"(
INSERT INTO ZELTA_PCP__TEMP_ITEM_CONSUMO_SEM_ESTOQUE
  (ID_TABELA_PCP, CODIGO_MATERIAL, DESCRICAO, CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, QTDE, QTDE_ESTOQUE)
SELECT ?1, C.CODIGO_MATERIAL, M.NOME, C.CODIGO_ALMOXARIFADO, COALESCE(C.UNIDADE, M.CODIGO_UNIDADE_MEDIDA), C.QTDE,
       COALESCE(S.QUANTIDADE, 0)
  FROM (SELECT I.CODIGO_MATERIAL, I.CODIGO_ALMOXARIFADO, MAX(I.CODIGO_UNIDADE_MEDIDA) UNIDADE,
               SUM(COALESCE(I.CONSUMO_REAL, 0)) QTDE
          FROM ZELTA_PCP__ITEM_TABELA_PCP_INSUMO I
         WHERE I.ID_TABELA_PCP = ?1
           AND COALESCE(I.DESCARTAR, 0) = 0
           AND (?2 = 0 OR I.ID_TABELA_PCP_ENCERRAMENTO = ?2)
         GROUP BY I.CODIGO_MATERIAL, I.CODIGO_ALMOXARIFADO) C
  LEFT JOIN ZELTA_MAT__MATERIAL M ON M.CODIGO_MATERIAL = C.CODIGO_MATERIAL
  LEFT JOIN ZELTA_MAT__SALDO_ESTOQUE S
    ON S.CODIGO_EMPRESA = ?3 AND S.CODIGO_MATERIAL = C.CODIGO_MATERIAL AND S.CODIGO_ALMOXARIFADO = C.CODIGO_ALMOXARIFADO
 WHERE C.QTDE > COALESCE(S.QUANTIDADE, 0)
 ORDER BY C.CODIGO_MATERIAL, C.CODIGO_ALMOXARIFADO)");
  insert.bind(1, order).bind(2, closing).bind(3, company).run();
}

// The already-closed test reads the partial closing's stamp when one is named, else the order's.
// Shortages are listed before stamping and neither step rolls back, so the caller must check the
// list.
void closeOrder(const Call& call) {
  const OrderRow row = requireOrder(call);
  const long long order = call.integer(0);
  const long long closing = closingArgument(call);
  const auto partial = requireClosing(call, 1, order);
  if (partial ? partial->fechada : row.fechada) {
    throw ServerError(QStringLiteral("ORA-20014: Ordem de Produção %1 já está fechada.").arg(order));
  }
  listShortages(call, order, closing, row.company);
  stamp(call, order, closing, partial, true);
  call.returnNull();
}

// Works like closeOrder without the shortage list. It refuses a row that is not stamped and clears
// the same stamps that stamp would set.
void reopenOrder(const Call& call) {
  const OrderRow row = requireOrder(call);
  const long long order = call.integer(0);
  const long long closing = closingArgument(call);
  const auto partial = requireClosing(call, 1, order);
  if (!(partial ? partial->fechada : row.fechada)) {
    throw ServerError(QStringLiteral("ORA-20015: Ordem de Produção %1 não está fechada.").arg(order));
  }
  stamp(call, order, closing, partial, false);
  call.returnNull();
}

// ---- Consumption by technical sheet -------------------------------------------

// A generated input row: its product (none in joint production) and material.
using InputKey = std::tuple<std::optional<long long>, QString>;

struct SheetNeed {
  double quantidade = 0;
  QString especie;
  QString unidade;
};

// Each item's quantity to produce is multiplied by the sheet's quantity for every material of
// species E or I, then summed per product and material. In joint production the product is dropped
// from the key, so several products' rows for one material merge: products needing 2 and 3 of
// material M give one need of 5. That merge is why quantities are added and why species and unit
// keep the first non-empty value.
std::map<InputKey, SheetNeed> sheetNeeds(const Call& call, long long order, bool conjunta) {
  Statement select(call.db(), R"(
SELECT I.SEQUENCIAL_PRODUTO, FI.CODIGO_MATERIAL, SUM(COALESCE(I.QUANTIDADE_PRODUZIR, 0) * COALESCE(FI.QUANTIDADE, 0)),
       MIN(FI.ESPECIE), MIN(FI.CODIGO_UNIDADE_MEDIDA)
  FROM ZELTA_PCP__ITEM_TABELA_PCP I
  JOIN ZELTA_VEN__PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN ZELTA_PCP__FICHA_TECNICA_ITEM FI ON FI.ID_FICHA_TECNICA = P.ID_FICHA_TECNICA
 WHERE I.ID_TABELA_PCP = ?1
   AND FI.ESPECIE IN ('E', 'I')
   AND FI.CODIGO_MATERIAL IS NOT NULL
 GROUP BY I.SEQUENCIAL_PRODUTO, FI.CODIGO_MATERIAL)");
  select.bind(1, order);
  std::map<InputKey, SheetNeed> needs;
  while (select.step()) {
    const InputKey key{conjunta ? std::nullopt : std::optional<long long>(select.integer(0)), select.text(1)};
    SheetNeed& need = needs[key];
    need.quantidade += select.real(2);
    if (need.especie.isEmpty()) need.especie = select.text(3);
    if (need.unidade.isEmpty()) need.unidade = select.text(4);
  }
  return needs;
}

struct LineDefaults {
  std::optional<long long> almoxarifado;
  std::optional<long long> objetoCusto;
};

// An unknown line, or NULL columns, leave the fields empty, so new rows get a NULL warehouse and
// cost object.
LineDefaults lineDefaults(const Call& call, long long idLinha) {
  Statement select(call.db(),
                   "SELECT CODIGO_ALMOXARIFADO_INSUMO, CODIGO_OBJETO_CUSTO FROM ZELTA_PCP__LINHA_PRODUCAO "
                   "WHERE ID_LINHA_PRODUCAO = ?1");
  select.bind(1, idLinha);
  LineDefaults line;
  if (select.step()) {
    if (!select.isNull(0)) line.almoxarifado = select.integer(0);
    if (!select.isNull(1)) line.objetoCusto = select.integer(1);
  }
  return line;
}

void bindOptional(Statement& s, int index, const std::optional<long long>& value) {
  if (value) {
    s.bind(index, *value);
  } else {
    s.bindNull(index);
  }
}

// Reconciles the generated input rows of one scope with the sheet needs; the scope is no closing
// when closing is 0, else that closing, and rows with ORIGEM 'M' are never touched. The lowest-id
// row per key is updated, while other rows of that key and rows whose key is no longer needed are
// deleted. Keys with no row get a new one. A row with a NULL product matches only a
// joint-production need.
void calculateConsumption(const Call& call, bool encerrando, long long closing) {
  const OrderRow row = requireOrder(call);
  const long long order = call.integer(0);
  std::map<InputKey, SheetNeed> needs = sheetNeeds(call, order, row.conjunta);

  Statement existing(call.db(), R"(
SELECT ID_ITEM_TABELA_PCP_INSUMO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL
  FROM ZELTA_PCP__ITEM_TABELA_PCP_INSUMO
 WHERE ID_TABELA_PCP = ?1
   AND COALESCE(ORIGEM, ' ') <> 'M'
   AND ((?2 = 0 AND ID_TABELA_PCP_ENCERRAMENTO IS NULL) OR (?2 <> 0 AND ID_TABELA_PCP_ENCERRAMENTO = ?2))
 ORDER BY ID_ITEM_TABELA_PCP_INSUMO)");
  existing.bind(1, order).bind(2, closing);
  std::vector<std::pair<long long, InputKey>> rows;
  while (existing.step()) {
    rows.emplace_back(existing.integer(0),
                      InputKey{existing.isNull(1) ? std::nullopt : std::optional<long long>(existing.integer(1)),
                               existing.text(2)});
  }

  std::map<InputKey, bool> kept;
  for (const auto& [id, key] : rows) {
    const auto need = needs.find(key);
    // kept[key] is already true for the second and later rows of one key, so those duplicates are
    // removed.
    if (need == needs.end() || kept[key]) {
      Statement remove(call.db(), "DELETE FROM ZELTA_PCP__ITEM_TABELA_PCP_INSUMO WHERE ID_ITEM_TABELA_PCP_INSUMO = ?1");
      remove.bind(1, id).run();
      continue;
    }
    kept[key] = true;
    // What the person set on the row (discard, species, requisition) stays.
    Statement update(call.db(), encerrando
                                    ? "UPDATE ZELTA_PCP__ITEM_TABELA_PCP_INSUMO SET CONSUMO_PREVISTO = ?2, "
                                      "CONSUMO_TEORICO = ?2, CONSUMO_REAL = COALESCE(CONSUMO_REAL, ?2) "
                                      "WHERE ID_ITEM_TABELA_PCP_INSUMO = ?1"
                                    : "UPDATE ZELTA_PCP__ITEM_TABELA_PCP_INSUMO SET CONSUMO_PREVISTO = ?2, "
                                      "CONSUMO_TEORICO = ?2 WHERE ID_ITEM_TABELA_PCP_INSUMO = ?1");
    update.bind(1, id).bind(2, need->second.quantidade).run();
  }

  const LineDefaults line = lineDefaults(call, row.idLinha);
  const QString now = serverNowText(call.db());
  for (const auto& [key, need] : needs) {
    if (kept[key]) continue;
    // New rows start not discarded, with REQUISICAO 1 and ORIGEM 'A', so a later run treats them
    // as generated rows. CONSUMO_REAL is set only when closing.
    Statement insert(call.db(), R"(
INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP_INSUMO
  (ID_ITEM_TABELA_PCP_INSUMO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, ESPECIE,
   DESCARTAR, REQUISICAO, CONSUMO_PREVISTO, CONSUMO_TEORICO, CONSUMO_REAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO,
   ORIGEM, USUARIO, DATA_CRIACAO, ID_TABELA_PCP_ENCERRAMENTO)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, 1, ?7, ?7, ?8, ?9, ?10, 'A', ?11, ?12, ?13))");
    insert.bind(1, nextSequenceValue(call.db(), QStringLiteral("ZELTA_PCP__SQ_ITEM_TABELA_PCP_INSUMO")))
        .bind(2, order);
    bindOptional(insert, 3, std::get<0>(key));
    insert.bind(4, std::get<1>(key)).bind(5, need.unidade).bind(6, need.especie).bind(7, need.quantidade);
    if (encerrando) {
      insert.bind(8, need.quantidade);
    } else {
      insert.bindNull(8);
    }
    bindOptional(insert, 9, line.almoxarifado);
    bindOptional(insert, 10, line.objetoCusto);
    bindUserOrNull(insert, 11, call.session());
    insert.bind(12, now);
    // Closing 0 is stored as NULL, the same scope the selection of existing rows uses for no
    // closing, so a later run finds these rows again.
    bindOptional(insert, 13, closing ? std::optional<long long>(closing) : std::nullopt);
    insert.run();
  }
  call.returnNull();
}

// One argument counts as closing.
void consumptionOfOrder(const Call& call) {
  // Closing is false only for an explicit second argument of 0. One argument, or a NULL second
  // one, both count as closing.
  const bool encerrando = call.argumentCount() < 2 || call.isNull(1) || call.integer(1) != 0;
  calculateConsumption(call, encerrando, 0);
}

void consumptionOfClosing(const Call& call) {
  // Here the closing is mandatory. requireClosing then refuses a closing of another order; its
  // result is not kept because calculateConsumption uses only the id.
  if (call.isNull(2) || call.integer(2) == 0) {
    throw ServerError(QStringLiteral("ORA-20016: Encerramento não informado."));
  }
  requireClosing(call, 2, call.isNull(0) ? 0 : call.integer(0));
  calculateConsumption(call, !call.isNull(1) && call.integer(1) != 0, call.integer(2));
}

}  // namespace

// CALC_FICHA_TECNICA_CONSUMIDO is registered with -1 instead of a fixed count, and
// consumptionOfOrder reads argumentCount to handle both its one- and two-argument forms.
void registerPkgTabelaPcp(Session& session) {
  registerPackageMember(session, kSchema, kPackage, QStringLiteral("FECHAR_ORDEM_PRODUCAO"), 2, closeOrder);
  registerPackageMember(session, kSchema, kPackage, QStringLiteral("REABRIR_ORDEM_PRODUCAO"), 2, reopenOrder);
  registerPackageMember(session, kSchema, kPackage, QStringLiteral("CALC_FICHA_TECNICA_CONSUMIDO"), -1,
                        consumptionOfOrder);
  registerPackageMember(session, kSchema, kPackage, QStringLiteral("CALC_FICHA_TECNICA_CONSUM_PARC"), 3,
                        consumptionOfClosing);
}

}  // namespace pcp::plantdb::server
