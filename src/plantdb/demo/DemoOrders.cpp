/*
 * Writes the demo plant's production orders and everything that hangs off them. seedOrders calls
 * writeGroup until the requested count is reached. Each group picks a line, a family and a day
 * offset, then writes one order or a mother order with its siblings. writeOrder draws the
 * operation, situation, release and closing dates, writes the order row, then its items with entry
 * lots, raw material with weighings, closings, inputs and hours history, in that order. All tables
 * share one DemoRandom, so the order of draws fixes the data, and each table's running key is kept
 * on the writer.
 */
#include "plantdb/demo/DemoOrders.h"

#include "plantdb/demo/BulkInsert.h"
#include "plantdb/demo/DemoData.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace pcp::plantdb::demo {

namespace {

// Scheduled offsets are drawn in [-182, 182]; days_ reaches 30 days further each way so that
// opening dates (up to 10 days earlier) and closing steps (up to 2 days later) stay inside it.
constexpr int kHalfYear = 182;
// Indexed by DemoCatalog::typeIndex to build each order's DESCRICAO, so it needs one entry per
// process type index.
const char* const kProcessNames[] = {"Desossa", "Miúdos", "Tendal", "Embutidos", "Industrializados"};

// The writers and running keys of everything the order generator produces.
class OrderWriter {
 public:
  // count is the total number of orders to write; it only sets the sales-order stride.
  OrderWriter(sqlite3* db, const DemoCatalog& catalog, DemoRandom& random, int count);
  // Writes one group of orders (one, or the orders of a new mother order);
  // returns how many orders it wrote, at most `room`.
  int writeGroup(int room);

 private:
  // What the per-order writers need to know about the order being written.
  struct Order {
    long long id;
    const DemoLine* line;
    std::optional<int> offset;  // scheduled day relative to today; none for a generic order
    int family;
    char situation;
    char operation;
    bool closed() const { return situation == 'C'; }
  };

  // Returns "yyyy-MM-dd hh:mm:ss" from the precomputed days_; offset must lie within [-212, 212].
  QString day(int offset, const char* time = "00:00:00") const;
  // Reclassification is tried first, so a line with both flags gives 'C' 5%, 'R' 9.5% (10% of the
  // remaining 95%) and 'P' 85.5%.
  char chooseOperation(const DemoLine& line);
  // Odds depend on the day: generic orders are A 60, C 25, P 15; orders more than two days past
  // are mostly closed; from two days ago on, reprocess and reclassification orders are 'W' on
  // rolls up to 40 and otherwise fall through to the date rules with the same roll.
  char chooseSituation(const std::optional<int>& offset, char operation);
  void writeOrder(const DemoLine& line, std::optional<int> offset, int family, std::optional<long long> mother);
  void writeItemsAndLots(const Order& order, long long salesOrder, std::array<int, 4> shifts);
  void writeRawMaterial(const Order& order, std::array<int, 4> shifts);
  void writeInputs(const Order& order, long long closing, bool joint);
  long long writeClosings(const Order& order, const QString& closedAt, const std::optional<QString>& costClosedAt,
                          const std::optional<QString>& consumptionAt);
  void writeHistory(const Order& order, bool entry, bool exit);

  const DemoCatalog& catalog_;
  DemoRandom& random_;
  // A plant larger than the demo serves more sales orders, not more orders
  // per sales order: only every n-th order that would serve one of the
  // catalog's few sales orders keeps it, so a sales order gathers as many
  // production orders on the bench plant as on the demo's (what the planned
  // total of a sales order reads grows with them, on the server too).
  int salesOrderStride_ = 1;
  // Offset -212 is index 0 and offset 0 is index 212; 425 entries in all.
  std::vector<QString> days_;  // "yyyy-MM-dd" by offset + kHalfYear + 30
  // Running PRIORIDADE per line id, so each line's orders are numbered 1, 2, 3 in the order they
  // are written.
  std::map<int, long long> linePriority_;
  // Indexed by family id up to the largest id in the catalog; index 0 is left empty.
  std::vector<std::vector<const DemoProduct*>> productsByFamily_;
  // Each counter holds the last key written to its table and is incremented just before the
  // insert, so keys start at 1; the lot and weighing writers read itemId_ and rawId_ right after
  // an insert to link to that row.
  long long orderId_ = 0, motherId_ = 0, itemId_ = 0, rawId_ = 0, inputId_ = 0, historyId_ = 0, closingId_ = 0,
            releaseId_ = 0, lotId_ = 0, weighingId_ = 0;
  // One BulkInsert per table; the values streamed into each must follow the order of the column
  // list given in the constructor.
  BulkInsert mothers_, orders_, items_, raw_, inputs_, history_, closings_, releases_, lots_, weighings_;
};

// The stride is count / kDemoOrders, at least 1: 1,000,000 orders give 333, while 3000 or fewer
// give 1, so every drawn sales order is kept.
OrderWriter::OrderWriter(sqlite3* db, const DemoCatalog& catalog, DemoRandom& random, int count)
    : catalog_(catalog),
      random_(random),
      salesOrderStride_(std::max(1, count / DemoOptions::kDemoOrders)),
      mothers_(db, "ZELTA_PCP.TABELA_PCP_MAE",
               {"ID_TABELA_PCP_MAE", "CODIGO_EMPRESA", "DESCRICAO", "ID_LINHA_PRODUCAO", "DATA_PROGRAMACAO",
                "ID_FAMILIA", "DATA_CRIACAO", "USUARIO_CRIACAO"}),
      orders_(db, "ZELTA_PCP.TABELA_PCP",
              {"ID_TABELA_PCP", "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO", "SITUACAO", "OPERACAO",
               "JUSTIFICATIVA_REPROCESSO", "ORIGEM", "DESCRICAO", "PRIORIDADE", "DATA_ABERTURA", "DATA_CRIACAO",
               "DATA_PROGRAMACAO", "ID_FAMILIA", "QUANTIDADE", "FINALIZA_ORDEM_AUTOMATICO", "LOTE_ABATE_ETIQUETA",
               "TURNO1", "TURNO2", "TURNO3", "TURNO4", "ATIVA_ENTRADA", "ATIVA_SAIDA", "ID_RECEPCAO_PRODUTO",
               "PRODUCAO_CONJUNTA", "ID_ORDEM_VENDA", "ID_TABELA_PCP_MAE", "LIBERADO", "DATA_LIBERADO",
               "USUARIO_LIBERADO", "DATA_ENCERRAMENTO", "DATA_FECHAMENTO", "USUARIO_FECHAMENTO",
               "DATA_FINALIZACAO_CONSUMO", "USUARIO_FINALIZACAO_CONSUMO"}),
      items_(db, "ZELTA_PCP.ITEM_TABELA_PCP",
             {"ID_ITEM_TABELA_PCP", "ID_TABELA_PCP", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO", "ID_PARAMETRO_LOTE",
              "SITUACAO", "QUANTIDADE_PRODUZIR", "TIPO_UNIDADE_MEDIDA", "PRIORIDADE_PRODUCAO", "ID_PROCESSO",
              "ID_ORDEM_VENDA", "DATA_PRODUCAO", "DATA_ETIQUETA", "DATA_ABATE", "DIAS_VALIDADE", "SIF", "ID_IDIOMA",
              "FORMATO_DATA_ETIQUETA", "IMPRIME_VALIDADE", "IMPRIME_DATA_PRODUCAO", "IMPRIME_RASTREABILIDADE",
              "ID_LAYOUT_EXP", "QTD_MINIMA_PECAS", "QTD_MAXIMA_PECAS", "TOLERANCIA", "LIMITE_MINIMO_PESO",
              "LIMITE_MAXIMO_PESO", "UNIDADE_PRODUZIDA_PALLET", "GERA_CONSUMO_AUTO_OP_DESTINO", "TURNO1", "TURNO2",
              "TURNO3", "TURNO4", "QUANTIDADE_PRODUZIDA", "PECAS_PRODUZIDAS", "ID_TURNO_PRODUCAO"}),
      raw_(db, "ZELTA_PCP.ORDEM_PRODUCAO",
           {"ID_ORDEM_PRODUCAO", "ID_TABELA_PCP", "CODIGO_EMPRESA", "ID_PROCEDENCIA", "SEQUENCIAL_PRODUTO",
            "QUANTIDADE", "CODIGO_UNIDADE_MEDIDA", "DATA", "SITUACAO", "USUARIO", "DATA_ABATE", "SIF",
            "ID_PARAMETRO_LOTE", "ID_PROCESSO", "SOBRA", "IGNORA_PESAGEM_CONFERENCIA", "IGNORA_LEITURA_ETIQUETA",
            "TURNO1", "TURNO2", "TURNO3", "TURNO4"}),
      inputs_(db, "ZELTA_PCP.ITEM_TABELA_PCP_INSUMO",
              {"ID_ITEM_TABELA_PCP_INSUMO", "ID_TABELA_PCP", "SEQUENCIAL_PRODUTO", "CODIGO_MATERIAL",
               "CODIGO_UNIDADE_MEDIDA", "ESPECIE", "DESCARTAR", "REQUISICAO", "CONSUMO_PREVISTO", "CONSUMO_TEORICO",
               "CONSUMO_REAL", "CODIGO_ALMOXARIFADO", "CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO", "ORIGEM",
               "PERMITE_ALTERACAO", "USUARIO", "DATA_CRIACAO", "ID_TABELA_PCP_ENCERRAMENTO", "INSUMO_RASTREADO"}),
      history_(db, "ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP",
               {"ID_HISTORICO_HORAS_TABELA_PCP", "ID_TABELA_PCP", "DATA_INICIO", "USUARIO_INICIO", "DATA_FIM",
                "USUARIO_FIM", "SITUACAO"}),
      closings_(db, "ZELTA_PCP.TABELA_PCP_ENCERRAMENTO",
                {"ID_TABELA_PCP_ENCERRAMENTO", "ID_TABELA_PCP", "DATA_ENCERRAMENTO", "USUARIO_ENCERRAMENTO",
                 "DATA_FECHAMENTO", "USUARIO_FECHAMENTO", "DATA_FINALIZACAO_CONSUMO", "USUARIO_FINALIZACAO_CONSUMO",
                 "TIPO_ENCERRAMENTO"}),
      releases_(db, "ZELTA_PCP.TABELA_PCP_LIBERACAO",
                {"ID_TABELA_PCP_LIBERACAO", "ID_TABELA_PCP", "DATA", "USUARIO", "ESTACAO_TRABALHO", "LIBERADO"}),
      lots_(db, "ZELTA_PCP.LOTE_ENTRADA",
            {"ID_LOTE_ENTRADA", "CODIGO_EMPRESA", "ID_TABELA_PCP", "ID_ITEM_TABELA_PCP", "SEQUENCIAL_PRODUTO",
             "ID_PARAMETRO_LOTE", "CODIGO_ALMOXARIFADO", "PESO", "QUANTIDADE", "PRODUCAO", "CANCELADO",
             "ESPECIE_MOVIMENTO", "DATA_PRODUCAO", "DATA_MOVIMENTO"}),
      weighings_(db, "ZELTA_PEC.PESAGEM_DESOSSA",
                 {"ID_PESAGEM_DESOSSA", "ID_ORDEM_PRODUCAO", "NUMERO", "PESO", "USUARIO", "SEQUENCIAL_PRODUTO",
                  "ID_PARAMETRO_LOTE", "DATA_MOVIMENTO", "FORMA_ENTRADA"}) {
  // Dates are formatted once here so day() only concatenates strings for each row.
  for (int offset = -kHalfYear - 30; offset <= kHalfYear + 30; ++offset) {
    days_.push_back(catalog.today.addDays(offset).toString(QStringLiteral("yyyy-MM-dd")));
  }
  // The largest family id over all process types sizes productsByFamily_.
  int families = 0;
  for (const auto& ids : catalog.familyIds) {
    for (int id : ids) families = std::max(families, id);
  }
  productsByFamily_.resize(std::size_t(families) + 1);
  for (int f = 1; f <= families; ++f) productsByFamily_[std::size_t(f)] = catalog.productsOf(f);
}

// Example: offset -5 reads days_[207].
QString OrderWriter::day(int offset, const char* time) const {
  return days_[std::size_t(offset + kHalfYear + 30)] + QLatin1Char(' ') + QLatin1String(time);
}

char OrderWriter::chooseOperation(const DemoLine& line) {
  if (line.reclassification && random_.percent(5)) return 'C';
  if (line.reprocess && random_.percent(10)) return 'R';
  return 'P';
}

char OrderWriter::chooseSituation(const std::optional<int>& offset, char operation) {
  const int roll = random_.between(1, 100);
  if (!offset) return roll <= 60 ? 'A' : roll <= 85 ? 'C' : 'P';
  if (*offset < -2) return roll <= 85 ? 'C' : roll <= 92 ? 'X' : roll <= 96 ? 'P' : 'A';
  if (operation != 'P' && roll <= 40) return 'W';
  if (*offset <= 2) return roll <= 75 ? 'A' : roll <= 90 ? 'P' : 'C';
  return roll <= 94 ? 'A' : roll <= 97 ? 'P' : 'X';
}

// room is how many orders may still be written; the result never exceeds it.
int OrderWriter::writeGroup(int room) {
  // Lines are chosen uniformly; the family comes from those of the line's process type.
  const DemoLine& line = catalog_.lines[std::size_t(random_.next() % catalog_.lines.size())];
  const int family = random_.pick(catalog_.familyIds[DemoCatalog::typeIndex(line.processType)]);
  std::optional<int> offset = random_.between(-kHalfYear, kHalfYear);
  // Only the first plant works with generic orders.
  if (line.company == 1 && random_.percent(4)) offset.reset();
  // Mother orders are only made on 'I' lines with a scheduled day; room of at least 3 keeps the 2
  // or 3 siblings within the requested total.
  if (line.processType == 'I' && offset && room >= 3 && random_.percent(8)) {
    const int siblings = random_.between(2, 3);
    ++motherId_;
    (mothers_ << motherId_ << line.company << QStringLiteral("OP Mãe %1 - %2").arg(motherId_).arg(day(*offset).left(10))
              << line.id << day(*offset) << family << day(*offset - 2, "15:00:00") << "PLANEJADOR")
        .insert();
    // Siblings share line, day, family and mother key but each draws its own operation, situation
    // and contents.
    for (int s = 0; s < siblings; ++s) writeOrder(line, offset, family, motherId_);
    return siblings;
  }
  writeOrder(line, offset, family, std::nullopt);
  return 1;
}

// mother is the TABELA_PCP_MAE key, or none for a standalone order.
void OrderWriter::writeOrder(const DemoLine& line, std::optional<int> offset, int family,
                             std::optional<long long> mother) {
  const char operation = chooseOperation(line);
  // The operation is drawn first because the situation's odds depend on it.
  const Order order{++orderId_, &line, offset, family, chooseSituation(offset, operation), operation};
  // The day every timestamp of the order is derived from; the between() draw is taken even for
  // scheduled orders, as value_or's argument is always evaluated.
  const int when = offset.value_or(random_.between(-60, 0));  // generic orders were opened some time ago
  const char type = line.processType;
  // Opened 1 to 10 days before its day at 07:30; the same value fills DATA_ABERTURA and
  // DATA_CRIACAO.
  const QString opened = day(when - random_.between(1, 10), "07:30:00");

  // Only closed orders get dates: older than 5 days, 70% get consumption the next day and cost
  // closing two days later; otherwise older than one day, 50% get only consumption. Example: when
  // = -3 skips the first branch and has a 50% chance of consumption.
  std::optional<QString> closedAt, costClosedAt, consumptionAt;
  if (order.closed()) {
    closedAt = day(when, "17:30:00");
    if (when < -5 && random_.percent(70)) {
      consumptionAt = day(when + 1, "10:00:00");
      costClosedAt = day(when + 2, "16:00:00");
    } else if (when < -1 && random_.percent(50)) {
      consumptionAt = day(when + 1, "10:00:00");
    }
  }
  // Released orders are scheduled, neither 'X' nor 'W', no more than 3 days ahead, and pass an 85%
  // draw; the release is dated the day before at 16:00.
  const bool released = offset && order.situation != 'X' && order.situation != 'W' && *offset <= 3 &&
                        random_.percent(85);
  // Entry and exit are only active on open released orders within a day of today; they set
  // ATIVA_ENTRADA/ATIVA_SAIDA and the open history interval.
  const bool entry = released && order.situation == 'A' && *offset >= -1 && *offset <= 1 && random_.percent(60);
  const bool exit = entry && random_.percent(70);
  std::array<int, 4> shifts{0, 0, 0, 0};
  // Shift flags only on lines that use shifts; the fourth shift is always 0.
  if (line.shifts) shifts = {random_.percent(70) ? 1 : 0, random_.percent(50) ? 1 : 0, random_.percent(20) ? 1 : 0, 0};
  // Joint production is only drawn on 'E' lines; its inputs are written without a product.
  const bool joint = type == 'E' && random_.percent(10);
  std::optional<long long> salesOrder;
  // Draws from the line company's sales orders, so line.company must be 1 or 2.
  if (random_.percent(10)) {
    // Drawn whatever the stride, so every plant size draws the same sequence.
    const long long drawn = random_.pick(catalog_.salesOrders[line.company]);
    // Example: with stride 333 only orders 333, 666, 999 and so on keep the drawn sales order.
    if (order.id % salesOrderStride_ == 0) salesOrder = drawn;
  }
  std::optional<long long> reception;
  // Reception key is company * 100 + 1, e.g. 201 for company 2.
  if (type == 'E' && random_.percent(5)) reception = line.company * 100 + 1;

  // Only reprocess and reclassification orders carry a justification; others write NULL.
  const char* justification = operation == 'R' ? "Reprocesso de produto com embalagem danificada"
                              : operation == 'C' ? "Reclassificação de cortes fora do padrão"
                                                 : nullptr;
  (orders_ << order.id << line.company << line.id << QString(QChar::fromLatin1(order.situation))
           << QString(QChar::fromLatin1(operation)) << (justification ? std::optional<QString>(justification) : std::nullopt)
           << QString(QChar::fromLatin1(type == 'D' ? 'P' : type))
           << QStringLiteral("%1 %2").arg(QString::fromUtf8(kProcessNames[DemoCatalog::typeIndex(type)])).arg(order.id)
           << ++linePriority_[line.id] << opened << opened
           << (offset ? std::optional<QString>(day(*offset)) : std::nullopt) << family
           << double(random_.between(10, 500)) << 0 << (type == 'D' ? 1 : 0) << shifts[0] << shifts[1] << shifts[2]
           << shifts[3] << (entry ? 1 : 0) << (exit ? 1 : 0) << reception << (joint ? 1 : 0) << salesOrder << mother
           << (released ? 1 : 0) << (released ? std::optional<QString>(day(when - 1, "16:00:00")) : std::nullopt)
           << (released ? std::optional<QString>("SUPERVISOR") : std::nullopt) << closedAt << costClosedAt
           << (costClosedAt ? std::optional<QString>("SUPERVISOR") : std::nullopt) << consumptionAt
           << (consumptionAt ? std::optional<QString>("PLANEJADOR") : std::nullopt))
      .insert();
  // The release row repeats the order's release date and user.
  if (released) {
    (releases_ << ++releaseId_ << order.id << day(when - 1, "16:00:00") << "SUPERVISOR" << "PCP-01" << 1).insert();
  }

  // A missing sales order is passed as 0, which writeItemsAndLots writes as NULL.
  writeItemsAndLots(order, salesOrder.value_or(0), shifts);
  writeRawMaterial(order, shifts);
  // Closings must be written before inputs, which point at the final closing's key; 0 means no
  // closing.
  const long long closing =
      (order.closed() && line.partialClosing) ? writeClosings(order, *closedAt, costClosedAt, consumptionAt) : 0;
  writeInputs(order, closing, joint);
  writeHistory(order, entry, exit);
}

// Writes 1 to 3 items from consecutive products of the family starting at a random position and
// wrapping: with 5 products, first 4 and count 3 the positions are 4, 0, 1; with fewer products
// than count a product repeats.
void OrderWriter::writeItemsAndLots(const Order& order, long long salesOrder, std::array<int, 4> shifts) {
  const DemoLine& line = *order.line;
  const auto& products = productsByFamily_[std::size_t(order.family)];
  const int count = random_.between(1, 3);
  const int first = random_.between(0, int(products.size()) - 1);
  // Lot parameter kind 1 for production, 2 for reprocess, 3 for reclassification.
  const int lotKind = order.operation == 'P' ? 1 : order.operation == 'R' ? 2 : 3;
  // Generic orders date their items the day before today.
  const int when = order.offset.value_or(-1);
  // Slaughter date, the day before production, only on 'D', 'M' and 'T' lines.
  const bool slaughtered = line.processType == 'D' || line.processType == 'M' || line.processType == 'T';
  for (int k = 0; k < count; ++k) {
    const int position = (first + k) % int(products.size());
    const DemoProduct& product = *products[std::size_t(position)];
    // Only kilogram products can get the 999999999 quantity, on a 20% draw.
    const bool unlimited = !product.boxes && random_.percent(20);
    const bool manual = position == 3;  // the fourth product of each family is moved by hand
    // Only closed manual items report a produced quantity, with 10 to 90 pieces and shift 1 when
    // the line uses shifts.
    const std::optional<double> produced =
        (order.closed() && manual) ? std::optional<double>(random_.amount(100, 900)) : std::nullopt;
    (items_ << ++itemId_ << order.id << line.company << product.id << DemoCatalog::lotParameter(line.company, lotKind)
            << (order.closed() ? "C" : order.situation == 'P' ? "P" : "A")
            << (unlimited ? 999999999.0 : double(random_.between(20, 400))) << (product.boxes ? "U" : "P") << k + 1
            << (line.stages ? std::optional<int>(line.processes.back()) : std::nullopt)
            << (salesOrder ? std::optional<long long>(salesOrder) : std::nullopt) << day(when, "06:00:00")
            << day(when) << (slaughtered ? std::optional<QString>(day(when - 1)) : std::nullopt)
            << (product.boxes ? 90 : 30) << (line.company == 1 ? 1234 : 4321) << 1 << "DD/MM/YYYY" << 1 << 1 << 1
            << 2 << 1.0 << 999999999.0 << 0.0 << 0.0 << 0.0 << "C" << 0 << shifts[0] << shifts[1] << shifts[2]
            << shifts[3] << produced << (produced ? std::optional<double>(random_.between(10, 90)) : std::nullopt)
            << (produced && line.shifts ? std::optional<int>(1) : std::nullopt))
        .insert();
    // Closed items not moved by hand get 1 or 2 entry lots in the line's production warehouse,
    // linked to the item just written through itemId_.
    if (!order.closed() || manual) continue;
    const int boxes = random_.between(1, 2);
    for (int b = 0; b < boxes; ++b) {
      (lots_ << ++lotId_ << line.company << order.id << itemId_ << product.id
             << DemoCatalog::lotParameter(line.company, lotKind) << line.productionWarehouse
             << random_.amount(15, 25) << double(random_.between(1, 12)) << 1 << 0 << "PRD" << day(when, "10:00:00")
             << day(when, "10:00:00"))
          .insert();
    }
  }
}

// Writes raw material from the first count materials of the process type, in catalog order; count
// is drawn between 1 and the number of materials.
void OrderWriter::writeRawMaterial(const Order& order, std::array<int, 4> shifts) {
  const DemoLine& line = *order.line;
  const auto& materials = catalog_.rawMaterials[DemoCatalog::typeIndex(line.processType)];
  const int count = random_.between(1, int(materials.size()));
  const int when = order.offset.value_or(-1);
  const bool slaughtered = line.processType == 'D' || line.processType == 'M' || line.processType == 'T';
  const int lotKind = order.operation == 'P' ? 1 : order.operation == 'R' ? 2 : 3;
  for (int k = 0; k < count; ++k) {
    // The first row is never a leftover; leftovers use lot parameter kind 4 and SOBRA 1.
    const bool leftover = k > 0 && random_.percent(15);
    const double quantity = double(random_.between(10, 200));
    (raw_ << ++rawId_ << order.id << line.company << (k % 2 ? 2 : 1) << materials[std::size_t(k)] << quantity << "KG"
          << (order.offset ? std::optional<QString>(day(*order.offset)) : std::nullopt) << "P" << "PLANEJADOR"
          << (slaughtered ? std::optional<QString>(day(when - 1)) : std::nullopt) << (line.company == 1 ? 1234 : 4321)
          << DemoCatalog::lotParameter(line.company, leftover ? 4 : lotKind)
          << (line.stages ? std::optional<int>(line.processes.front()) : std::nullopt) << (leftover ? 1 : 0) << 0 << 0
          << shifts[0] << shifts[1] << shifts[2] << shifts[3])
        .insert();
    // Weighings only for closed 'D' orders: 1 to 3 pieces numbered from 1, each linked to the raw
    // row just written through rawId_.
    if (line.processType != 'D' || !order.closed()) continue;
    const int pieces = random_.between(1, 3);
    for (int n = 1; n <= pieces; ++n) {
      (weighings_ << ++weighingId_ << rawId_ << n << random_.amount(80, 120) << "OPERADOR"
                  << materials[std::size_t(k)] << DemoCatalog::lotParameter(line.company, lotKind)
                  << day(when, "08:00:00") << "A")
          .insert();
    }
  }
}

// 40% of the time an earlier partial closing ('E') at noon with consumption finished at 13:00 and
// no cost closing comes first; the final closing ('F') always follows with the order's own dates.
long long OrderWriter::writeClosings(const Order& order, const QString& closedAt,
                                     const std::optional<QString>& costClosedAt,
                                     const std::optional<QString>& consumptionAt) {
  const int when = order.offset.value_or(-1);
  if (random_.percent(40)) {
    (closings_ << ++closingId_ << order.id << day(when, "12:00:00") << "SUPERVISOR" << std::nullopt << std::nullopt
               << day(when, "13:00:00") << "PLANEJADOR" << "E")
        .insert();
  }
  (closings_ << ++closingId_ << order.id << closedAt << "SUPERVISOR" << costClosedAt
             << (costClosedAt ? std::optional<QString>("SUPERVISOR") : std::nullopt) << consumptionAt
             << (consumptionAt ? std::optional<QString>("PLANEJADOR") : std::nullopt) << "F")
      .insert();
  // The final closing's key, which the order's inputs reference.
  return closingId_;
}

// 'E' and 'I' lines always get inputs; other lines only on a 30% draw.
void OrderWriter::writeInputs(const Order& order, long long closing, bool joint) {
  const DemoLine& line = *order.line;
  const bool processed = line.processType == 'E' || line.processType == 'I';
  if (!processed && !random_.percent(30)) return;
  const auto& products = productsByFamily_[std::size_t(order.family)];
  // Two materials per product on processed lines, one otherwise.
  const int perProduct = processed ? 2 : 1;
  const int productCount = joint ? 1 : random_.between(1, 2);
  const QString created = day(order.offset.value_or(-1) - 1, "09:00:00");
  for (int p = 0; p < productCount; ++p) {
    // Takes the first one or two products of the family, not the products chosen for the items.
    const DemoProduct& product = *products[std::size_t(p)];
    for (int k = 0; k < perProduct; ++k) {
      // Material index is (p + 3k) modulo the number of inputs: p = 1, k = 1 gives 4.
      const DemoMaterial& material = catalog_.inputs[std::size_t((p + k * 3) % catalog_.inputs.size())];
      // 'UN' materials get whole quantities of 20 to 300; others 1 to 30 from amount().
      // Theoretical consumption is 98% of planned and real 101%, the latter only on closed orders;
      // stock balances are later derived from the planned figure.
      const double planned = material.unit == QLatin1String("UN") ? double(random_.between(20, 300))
                                                                   : random_.amount(1, 30);
      // Manual inputs (10%) are written with origin 'M' and PERMITE_ALTERACAO 0.
      const bool manual = random_.percent(10);
      (inputs_ << ++inputId_ << order.id << (joint ? std::optional<int>() : std::optional<int>(product.id))
               << material.code << material.unit << QString(QChar::fromLatin1(material.species))
               << (random_.percent(5) ? 1 : 0) << (line.processType == 'I' || line.processType == 'E' ? 1 : 0)
               << planned << planned * 0.98 << (order.closed() ? std::optional<double>(planned * 1.01) : std::nullopt)
               << line.inputWarehouse << line.company * 1000 + (material.species == 'E' ? 1 : 2)
               << line.company * 10 + 1 << (manual ? "M" : "F") << (manual ? 0 : 1) << "PLANEJADOR" << created
               << (closing ? std::optional<long long>(closing) : std::nullopt) << 0)
          .insert();
    }
  }
}

// Generic orders get no history. Closed orders, and paused orders on or before today, get a
// finished 06:00–17:00 interval; orders with entry active get an open interval, 'A' when exit is
// also active, else 'E'.
void OrderWriter::writeHistory(const Order& order, bool entry, bool exit) {
  if (!order.offset) return;
  const int when = *order.offset;
  if (order.closed() || (order.situation == 'P' && when <= 0)) {
    (history_ << ++historyId_ << order.id << day(when, "06:00:00") << "OPERADOR" << day(when, "17:00:00")
              << "OPERADOR" << (order.closed() ? "A" : "P"))
        .insert();
  }
  if (entry) {
    (history_ << ++historyId_ << order.id << day(when, "06:00:00") << "OPERADOR" << std::nullopt << std::nullopt
              << (exit ? "A" : "E"))
        .insert();
  }
}

}  // namespace

// Each group is given the remaining room, so the loop ends with exactly count orders.
void seedOrders(sqlite3* db, const DemoCatalog& catalog, DemoRandom& random, int count) {
  OrderWriter writer(db, catalog, random, count);
  for (int written = 0; written < count;) written += writer.writeGroup(count - written);
}

}  // namespace pcp::plantdb::demo
