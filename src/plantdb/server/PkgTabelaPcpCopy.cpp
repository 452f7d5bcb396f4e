// ZELTA_PCP.PKG_TABELA_PCP.COPIAR_ORDEM_PRODUCAO: new orders made from
// existing ones, on a given line and with given dates.
//
//   copiar_ordem_producao(id_ordem_producao, data_producao, data_abate,
//                         data_programacao, id_linha_producao, data_etiqueta,
//                         copiar_materia_prima, p_quantidade)
//
// The origins are the order given or, for 0, the numbers this session listed
// under key 11 of ZELTA.CLAUSULA_IN, ascending; each one is copied
// p_quantidade times. A copy is a fresh, unreleased, active order without
// mother, hours history or any closing: the line's company, origin and next
// priority, the origin's description, operation, family, quantity, flags,
// third party, sales order and shifts, the programme date given (none: a
// generic order). Its items take the dates given and leave out the products
// the copy dialog warns about (products in more than one item of the order;
// for one deboning origin, products not registered for its yield family);
// the raw material (leftovers too) comes along only with
// copiar_materia_prima 1; the inputs of the copied items (and the order's
// own) come without real consumption or partial closing.
//
// All or nothing whoever calls it: the work runs under a savepoint of its
// own, so any failure (an unknown origin, a bad line, a quantity below 1, a
// constraint) leaves no copy and raises an ORA-style error naming the cause.

#include <map>
#include <set>
#include <variant>
#include <vector>

#include "plantdb/server/Packages.h"
#include "plantdb/server/Sequences.h"
#include "plantdb/server/ServerClock.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {
namespace ordercopy {

const QString kCopySchema = QStringLiteral("ZELTA_PCP");
const QString kCopyPackage = QStringLiteral("PKG_TABELA_PCP");
constexpr long long kCopyListKey = 11;

// What a copied column takes instead of the origin's value.
using ColumnValue = std::variant<std::monostate, long long, double, QString>;  // monostate: Null
using Overrides = std::map<QString, ColumnValue>;

struct CopyRequest {
  long long origin = 0;
  ColumnValue dataProducao, dataAbate, dataProgramacao, dataEtiqueta;
  long long line = 0;
  bool rawMaterial = false;
  long long quantity = 0;
};

struct TargetLine {
  long long id = 0;
  long long company = 0;
  QString origem;
};

struct OriginOrder {
  long long id = 0;
  QString origem;
  std::optional<long long> family;
  std::optional<long long> salesOrder;
};

[[noreturn]] void fail(int code, const QString& message) {
  throw ServerError(QStringLiteral("ORA-%1: %2").arg(code).arg(message));
}

void bindValue(Statement& statement, int index, const ColumnValue& value) {
  if (const auto* integer = std::get_if<long long>(&value)) {
    statement.bind(index, *integer);
  } else if (const auto* number = std::get_if<double>(&value)) {
    statement.bind(index, *number);
  } else if (const auto* text = std::get_if<QString>(&value)) {
    statement.bind(index, *text);
  } else {
    statement.bindNull(index);
  }
}

// A date argument as the server keeps dates ('YYYY-MM-DD HH:MM:SS'), Null
// when none was given.
ColumnValue dateArgument(const Call& call, int index) {
  if (call.isNull(index)) return {};
  QString text = call.text(index).trimmed();
  if (text.size() == 10) text += QStringLiteral(" 00:00:00");
  return text;
}

std::vector<QString> tableColumns(sqlite3* db, const QString& table) {
  Statement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(table).toStdString());
  std::vector<QString> columns;
  while (info.step()) columns.push_back(info.text(1));
  return columns;
}

// Inserts a copy of the row of `table` whose `keyColumn` is `key`: every
// column as the origin has it, except the overridden ones (the new key
// among them).
void copyRow(sqlite3* db, const QString& table, const QString& keyColumn, long long key,
             const Overrides& overrides) {
  QStringList names;
  QStringList values;
  std::vector<const ColumnValue*> bound;
  for (const QString& column : tableColumns(db, table)) {
    names << column;
    const auto replaced = overrides.find(column);
    if (replaced == overrides.end()) {
      values << column;
    } else {
      bound.push_back(&replaced->second);
      values << QStringLiteral("?%1").arg(bound.size());
    }
  }
  Statement insert(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = ?%5")
                           .arg(table, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                                keyColumn)
                           .arg(bound.size() + 1)
                           .toStdString());
  for (size_t i = 0; i < bound.size(); ++i) bindValue(insert, int(i + 1), *bound[i]);
  insert.bind(int(bound.size() + 1), key).run();
}

std::vector<long long> keysOf(sqlite3* db, std::string_view sql, long long owner) {
  Statement select(db, sql);
  select.bind(1, owner);
  std::vector<long long> keys;
  while (select.step()) keys.push_back(select.integer(0));
  return keys;
}

// The deboning origins' rule: "D" lines make orders of origin "P", every
// other type its own letter.
QString origemOfLineType(const QString& tipoProcesso) {
  return tipoProcesso == QLatin1String("D") ? QStringLiteral("P") : tipoProcesso;
}

TargetLine targetLine(sqlite3* db, long long line) {
  Statement select(db,
                   "SELECT CODIGO_EMPRESA, TIPO_PROCESSO FROM ZELTA_PCP__LINHA_PRODUCAO "
                   "WHERE ID_LINHA_PRODUCAO = ?1 AND NVL(ATIVA, 0) = 1");
  select.bind(1, line);
  if (!select.step()) fail(20012, QStringLiteral("Linha de Produção %1 não existe ou está desativada.").arg(line));
  return {line, select.integer(0), origemOfLineType(select.text(1))};
}

std::optional<long long> optionalInteger(const Statement& statement, int column) {
  if (statement.isNull(column)) return std::nullopt;
  return statement.integer(column);
}

OriginOrder originOrder(sqlite3* db, long long id) {
  Statement select(db,
                   "SELECT ORIGEM, ID_FAMILIA, ID_ORDEM_VENDA FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = ?1");
  select.bind(1, id);
  if (!select.step()) fail(20010, QStringLiteral("Ordem de Produção %1 não encontrada.").arg(id));
  return {id, select.text(0), optionalInteger(select, 1), optionalInteger(select, 2)};
}

std::vector<long long> originNumbers(sqlite3* db, long long origin) {
  if (origin != 0) return {origin};
  Statement select(db,
                   "SELECT DISTINCT CAST(NUMERO AS INTEGER) FROM ZELTA__CLAUSULA_IN "
                   "WHERE CHAVE = ?1 AND NUMERO IS NOT NULL ORDER BY 1");
  select.bind(1, kCopyListKey);
  std::vector<long long> numbers;
  while (select.step()) numbers.push_back(select.integer(0));
  if (numbers.empty()) fail(20011, QStringLiteral("Nenhuma Ordem de Produção informada para a cópia."));
  return numbers;
}

// Products in more than one item of the order: none of their items is copied.
std::set<long long> repeatedProducts(sqlite3* db, long long order) {
  const auto keys = keysOf(db,
                           "SELECT SEQUENCIAL_PRODUTO FROM ZELTA_PCP__ITEM_TABELA_PCP "
                           "WHERE ID_TABELA_PCP = ?1 AND SEQUENCIAL_PRODUTO IS NOT NULL "
                           "GROUP BY SEQUENCIAL_PRODUTO HAVING COUNT(*) > 1",
                           order);
  return {keys.begin(), keys.end()};
}

// For a single deboning origin: products of its items that are not
// registered for its yield family (material of type "P" on a product line of
// a production origin, an item of the order's sales order when it has one,
// and, where yields are used, in a yield group of the order's family unless
// the product belongs to several families).
std::set<long long> unregisteredProducts(sqlite3* db, const OriginOrder& order) {
  Statement select(db, R"(
    SELECT DISTINCT I.SEQUENCIAL_PRODUTO
      FROM ZELTA_PCP__ITEM_TABELA_PCP I
     WHERE I.ID_TABELA_PCP = ?1 AND I.SEQUENCIAL_PRODUTO IS NOT NULL
       AND NOT EXISTS (
           SELECT 1
             FROM ZELTA_VEN__PRODUTO P
             JOIN ZELTA_MAT__MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
             JOIN ZELTA_VEN__LINHA L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
             LEFT JOIN ZELTA_PCP__GRUPO G ON G.ID_GRUPO = P.ID_GRUPO
            WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
              AND M.TIPO = 'P' AND L.ORIGEM IN ('P', 'M', 'E', 'I', 'T')
              AND (?2 IS NULL OR EXISTS (SELECT 1 FROM ZELTA_VEN__ORDEM_VENDA_ITEM OVI
                                          WHERE OVI.ID_ORDEM_VENDA = ?2
                                            AND OVI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))
              AND (NVL((SELECT UTILIZA_RENDIMENTO FROM ZELTA__CONFIG_ZELTA), 0) <> 1
                   OR (G.ID_FAMILIA IS NOT NULL
                       AND (NVL(P.PERTENCE_VARIAS_FAMILIAS, 0) = 1 OR G.ID_FAMILIA = ?3))))
  )");
  select.bind(1, order.id);
  order.salesOrder ? select.bind(2, *order.salesOrder) : select.bindNull(2);
  order.family ? select.bind(3, *order.family) : select.bindNull(3);
  std::set<long long> products;
  while (select.step()) products.insert(select.integer(0));
  return products;
}

long long nextPriority(sqlite3* db, long long line) {
  Statement select(db,
                   "SELECT NVL(MAX(NVL(PRIORIDADE, 0)), 0) + 1 FROM ZELTA_PCP__TABELA_PCP "
                   "WHERE ID_LINHA_PRODUCAO = ?1");
  select.bind(1, line);
  select.step();
  return select.integer(0);
}

ColumnValue userOf(const Session& session) {
  if (session.userName) return *session.userName;
  return {};
}

void copyItemsAndInputs(const Call& call, const CopyRequest& request, long long from, long long to,
                        long long company, const std::set<long long>& leftOut) {
  sqlite3* db = call.db();
  std::set<long long> copiedProducts;
  Statement items(db,
                  "SELECT ID_ITEM_TABELA_PCP, SEQUENCIAL_PRODUTO FROM ZELTA_PCP__ITEM_TABELA_PCP "
                  "WHERE ID_TABELA_PCP = ?1 ORDER BY ID_ITEM_TABELA_PCP");
  items.bind(1, from);
  std::vector<long long> toCopy;
  while (items.step()) {
    if (!items.isNull(1) && leftOut.count(items.integer(1))) continue;
    toCopy.push_back(items.integer(0));
    if (!items.isNull(1)) copiedProducts.insert(items.integer(1));
  }
  for (long long item : toCopy) {
    copyRow(db, QStringLiteral("ZELTA_PCP__ITEM_TABELA_PCP"), QStringLiteral("ID_ITEM_TABELA_PCP"), item,
            {{QStringLiteral("ID_ITEM_TABELA_PCP"), nextSequenceValue(db, QStringLiteral("ZELTA_PCP__SQ_ITEM_TABELA_PCP"))},
             {QStringLiteral("ID_TABELA_PCP"), to},
             {QStringLiteral("CODIGO_EMPRESA"), company},
             {QStringLiteral("SITUACAO"), QStringLiteral("A")},
             {QStringLiteral("DATA_PRODUCAO"), request.dataProducao},
             {QStringLiteral("DATA_ABATE"), request.dataAbate},
             {QStringLiteral("DATA_ETIQUETA"), request.dataEtiqueta},
             {QStringLiteral("INICIO_PRODUCAO"), {}},
             {QStringLiteral("QUANTIDADE_PRODUZIDA"), {}},
             {QStringLiteral("PECAS_PRODUZIDAS"), {}},
             {QStringLiteral("ID_TURNO_PRODUCAO"), {}},
             {QStringLiteral("ID_ORDEM_PRODUCAO_PROCESSO"), {}}});
  }

  Statement inputs(db,
                   "SELECT ID_ITEM_TABELA_PCP_INSUMO, SEQUENCIAL_PRODUTO FROM ZELTA_PCP__ITEM_TABELA_PCP_INSUMO "
                   "WHERE ID_TABELA_PCP = ?1 AND ID_TABELA_PCP_ENCERRAMENTO IS NULL "
                   "ORDER BY ID_ITEM_TABELA_PCP_INSUMO");
  inputs.bind(1, from);
  std::vector<long long> inputsToCopy;
  while (inputs.step()) {
    if (inputs.isNull(1) || copiedProducts.count(inputs.integer(1))) inputsToCopy.push_back(inputs.integer(0));
  }
  const QString now = serverNowText(db);
  for (long long input : inputsToCopy) {
    copyRow(db, QStringLiteral("ZELTA_PCP__ITEM_TABELA_PCP_INSUMO"), QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"),
            input,
            {{QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"),
              nextSequenceValue(db, QStringLiteral("ZELTA_PCP__SQ_ITEM_TABELA_PCP_INSUMO"))},
             {QStringLiteral("ID_TABELA_PCP"), to},
             {QStringLiteral("CONSUMO_REAL"), {}},
             {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), {}},
             {QStringLiteral("USUARIO"), userOf(call.session())},
             {QStringLiteral("DATA_CRIACAO"), now}});
  }
}

void copyRawMaterial(sqlite3* db, long long from, long long to, long long company) {
  const auto rows = keysOf(db,
                           "SELECT ID_ORDEM_PRODUCAO FROM ZELTA_PCP__ORDEM_PRODUCAO WHERE ID_TABELA_PCP = ?1 "
                           "ORDER BY ID_ORDEM_PRODUCAO",
                           from);
  for (long long row : rows) {
    copyRow(db, QStringLiteral("ZELTA_PCP__ORDEM_PRODUCAO"), QStringLiteral("ID_ORDEM_PRODUCAO"), row,
            {{QStringLiteral("ID_ORDEM_PRODUCAO"), nextSequenceValue(db, QStringLiteral("ZELTA_PCP__SQ_ORDEM_PRODUCAO"))},
             {QStringLiteral("ID_TABELA_PCP"), to},
             {QStringLiteral("CODIGO_EMPRESA"), company}});
  }
}

// The order columns a copy never takes from its origin.
Overrides orderOverrides(const CopyRequest& request, const TargetLine& line, long long id, long long priority) {
  Overrides overrides;
  for (const char* cleared : {"DATA_ABERTURA", "DATA_CRIACAO", "ID_RECEPCAO_PRODUTO", "ID_TABELA_PCP_MAE",
                              "DATA_LIBERADO", "USUARIO_LIBERADO", "DATA_ENCERRAMENTO", "DATA_FECHAMENTO",
                              "USUARIO_FECHAMENTO", "DATA_FINALIZACAO_CONSUMO", "USUARIO_FINALIZACAO_CONSUMO"}) {
    overrides[QString::fromLatin1(cleared)] = {};
  }
  overrides[QStringLiteral("ID_TABELA_PCP")] = id;
  overrides[QStringLiteral("CODIGO_EMPRESA")] = line.company;
  overrides[QStringLiteral("ID_LINHA_PRODUCAO")] = line.id;
  overrides[QStringLiteral("ORIGEM")] = line.origem;
  overrides[QStringLiteral("PRIORIDADE")] = priority;
  overrides[QStringLiteral("SITUACAO")] = QStringLiteral("A");
  overrides[QStringLiteral("DATA_PROGRAMACAO")] = request.dataProgramacao;
  for (const char* off : {"LIBERADO", "ATIVA_ENTRADA", "ATIVA_SAIDA"}) overrides[QString::fromLatin1(off)] = 0LL;
  return overrides;
}

void copyOrders(const Call& call, const CopyRequest& request) {
  sqlite3* db = call.db();
  if (request.quantity < 1) fail(20013, QStringLiteral("Quantidade de cópias inválida: %1.").arg(request.quantity));
  const TargetLine line = targetLine(db, request.line);
  const std::vector<long long> numbers = originNumbers(db, request.origin);
  std::vector<OriginOrder> origins;
  for (long long number : numbers) origins.push_back(originOrder(db, number));

  const bool singleOrigin = request.origin != 0;
  for (const OriginOrder& origin : origins) {
    std::set<long long> leftOut = repeatedProducts(db, origin.id);
    if (singleOrigin && origin.origem == QLatin1String("P")) leftOut.merge(unregisteredProducts(db, origin));
    for (long long copy = 0; copy < request.quantity; ++copy) {
      const long long id = nextSequenceValue(db, QStringLiteral("ZELTA_PCP__SQ_TABELA_PCP"));
      try {
        copyRow(db, QStringLiteral("ZELTA_PCP__TABELA_PCP"), QStringLiteral("ID_TABELA_PCP"), origin.id,
                orderOverrides(request, line, id, nextPriority(db, line.id)));
        copyItemsAndInputs(call, request, origin.id, id, line.company, leftOut);
        if (request.rawMaterial) copyRawMaterial(db, origin.id, id, line.company);
      } catch (const ServerError& error) {
        fail(20014, QStringLiteral("Cópia da Ordem de Produção %1 falhou: %2")
                        .arg(origin.id)
                        .arg(QString::fromUtf8(error.what())));
      }
    }
  }
}

void copiarOrdemProducao(const Call& call) {
  CopyRequest request;
  request.origin = call.isNull(0) ? 0 : call.integer(0);
  request.dataProducao = dateArgument(call, 1);
  request.dataAbate = dateArgument(call, 2);
  request.dataProgramacao = dateArgument(call, 3);
  if (call.isNull(4)) fail(20012, QStringLiteral("Linha de Produção não informada."));
  request.line = call.integer(4);
  request.dataEtiqueta = dateArgument(call, 5);
  request.rawMaterial = !call.isNull(6) && call.integer(6) == 1;
  request.quantity = call.isNull(7) ? 0 : call.integer(7);

  // A savepoint of its own: inside the caller's transaction it nests, on a
  // connection without one it makes the copy one transaction.
  execute(call.db(), "SAVEPOINT COPIAR_ORDEM_PRODUCAO");
  try {
    copyOrders(call, request);
  } catch (...) {
    execute(call.db(), "ROLLBACK TO COPIAR_ORDEM_PRODUCAO");
    execute(call.db(), "RELEASE COPIAR_ORDEM_PRODUCAO");
    throw;
  }
  execute(call.db(), "RELEASE COPIAR_ORDEM_PRODUCAO");
  call.returnNull();
}

}  // namespace ordercopy
}  // namespace

void registerPkgTabelaPcpCopy(Session& session) {
  registerPackageMember(session, ordercopy::kCopySchema, ordercopy::kCopyPackage,
                        QStringLiteral("COPIAR_ORDEM_PRODUCAO"), 8, ordercopy::copiarOrdemProducao);
}

}  // namespace pcp::plantdb::server
