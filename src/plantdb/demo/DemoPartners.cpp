/*
 * Seeds the partner and commercial side of the demo plant database: entities and their client,
 * supplier and rancher roles, sales orders with items and counter-marks, customer orders, traced
 * product receptions, daily cattle purchases with their slaughter lots, cost bases and closed cost
 * days, and an integration entry. seedPartners reads catalog.rawMaterials and catalog.products, so
 * the catalog must already hold the products when it runs. It appends each sales order id to
 * catalog.salesOrders under its company. Rows in different tables refer to each other only through
 * fixed numbers or ids rebuilt from the same company and loop indices, never by reading back what
 * was written.
 */
#include "plantdb/demo/BulkInsert.h"
#include "plantdb/demo/DemoCatalog.h"

namespace pcp::plantdb::demo {

namespace {
// Gives the text form of every date column written here: the date as "yyyy-MM-dd", a space, then
// the time of day, which is midnight unless a time is passed.
QString day(const QDate& date, const char* time = "00:00:00") {
  return date.toString(QStringLiteral("yyyy-MM-dd ")) + QString::fromLatin1(time);
}
}  // namespace

void seedPartners(sqlite3* db, DemoCatalog& catalog) {
  const QDate today = catalog.today;
  // Entity ids 1 to 5 are the keys the client, supplier, rancher and reception rows below point
  // at. Only entity 4 carries a SIF number, 2468, and it is the same number stamped on every
  // traced reception item.
  BulkInsert entidade(db, "ZELTA_VEN.ENTIDADE",
                      {"ID_ENTIDADE", "CODIGO_ENTIDADE", "NOME", "NOME_FANTASIA", "ATIVA", "SIF", "ORGAO_SANITARIO"});
  (entidade << 1 << 1001 << "Agropecuária Boa Vista Ltda" << "Fazenda Boa Vista" << 1 << std::nullopt << std::nullopt)
      .insert();
  (entidade << 2 << 2001 << "Distribuidora Sul Carnes Ltda" << "Sul Carnes" << 1 << std::nullopt << std::nullopt)
      .insert();
  (entidade << 3 << 2002 << "Mercado Central S.A." << "Mercado Central" << 1 << std::nullopt << std::nullopt).insert();
  (entidade << 4 << 3001 << "Frigorífico Parceiro S.A." << "Parceiro" << 1 << 2468 << std::nullopt).insert();
  (entidade << 5 << 3002 << "Embalagens Brasil Ltda" << "Embalagens Brasil" << 1 << std::nullopt << std::nullopt)
      .insert();
  // Client codes 2001 and 2002 are the two the customer orders below alternate between.
  BulkInsert cliente(db, "ZELTA_FIN.CLIENTE", {"CODIGO_CLIENTE", "ID_ENTIDADE", "RAZAO_SOCIAL"});
  (cliente << 2001 << 2 << "Distribuidora Sul Carnes Ltda").insert();
  (cliente << 2002 << 3 << "Mercado Central S.A.").insert();
  (cliente << 3001 << 4 << "Frigorífico Parceiro S.A.").insert();
  BulkInsert fornecedor(db, "ZELTA_MAT.FORNECEDOR", {"CODIGO_FORNECEDOR", "ID_ENTIDADE", "RAZAO_SOCIAL"});
  (fornecedor << 1001 << 1 << "Agropecuária Boa Vista Ltda").insert();
  (fornecedor << 3001 << 4 << "Frigorífico Parceiro S.A.").insert();
  (fornecedor << 3002 << 5 << "Embalagens Brasil Ltda").insert();
  // Rancher 1 and its property 1 are the only ones, and every cattle purchase and slaughter lot
  // below refers to them.
  BulkInsert pecuarista(db, "ZELTA_PEC.PECUARISTA", {"ID_PECUARISTA", "ID_ENTIDADE"});
  (pecuarista << 1 << 1).insert();
  BulkInsert propriedade(db, "ZELTA_PEC.PROPRIEDADE_RURAL", {"ID_PROPRIEDADE_RURAL", "ID_PECUARISTA", "DESCRICAO"});
  (propriedade << 1 << 1 << "Fazenda Boa Vista").insert();

  // Destination 1 turns every control off. Destination 2 turns on box collection, counter-mark
  // control and the slaughter date. Slaughter lots use their lot number as destination, so lot 2
  // always goes to destination 2.
  BulkInsert destino(db, "ZELTA_PEC.DESTINO_ABATE",
                     {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO", "TIPO", "ATIVO", "PRIORIDADE", "UTILIZA_COLETA_LOTE",
                      "COLETA_PRIMEIRA_CAIXA_LOTE", "COLETA_ULTIMA_CAIXA_LOTE", "QTDE_CAIXA_COLETA_LOTE",
                      "EXIGE_CONTROLE_CONTRA_MARCA", "DATA_ABATE"});
  (destino << 1 << "MI" << "Mercado interno" << "P" << 1 << 1 << 0 << 0 << 0 << 0 << 0 << 0).insert();
  (destino << 2 << "UE" << "União Europeia" << "P" << 1 << 2 << 1 << 1 << 1 << 2 << 1 << 1).insert();
  BulkInsert especie(db, "ZELTA_PEC.ESPECIE_GADO",
                     {"ID_ESPECIE_GADO", "DESCRICAO", "SEQUENCIAL_PRODUTO", "CODIGO_MATERIAL_RECEBIMENTO"});
  // Both species use the first 'T' raw material. Its material code is rebuilt as 500000 + id, the
  // same offset DemoProducts uses, so for raw material 5 it reads "500005".
  const int carcass = catalog.rawMaterials[DemoCatalog::typeIndex('T')].front();
  (especie << 1 << "Bovino macho" << carcass << QString::number(500000 + carcass)).insert();
  (especie << 2 << "Bovino fêmea" << carcass << QString::number(500000 + carcass)).insert();

  BulkInsert forma(db, "ZELTA_VEN.FORMA_PAGAMENTO_EXPORTACAO",
                   {"ID_FORMA_PAGAMENTO_EXPORTACAO", "DESCRICAO", "PERCENTUAL_ADIANTAMENTO"});
  (forma << 1 << "30% antecipado" << 30.0).insert();
  BulkInsert ordemVenda(db, "ZELTA_VEN.ORDEM_VENDA",
                        {"ID_ORDEM_VENDA", "CODIGO_EMPRESA", "DESCRICAO", "ID_DESTINO_ABATE",
                         "ID_FORMA_PAGAMENTO_EXPORTACAO", "PRE_PAGAMENTO", "SITUACAO_CONCLUSAO_EXPEDICAO", "PAIS",
                         "REFERENCIA_CLIENTE"});
  BulkInsert ordemVendaItem(db, "ZELTA_VEN.ORDEM_VENDA_ITEM",
                            {"ID_ORDEM_VENDA_ITEM", "ID_ORDEM_VENDA", "SEQUENCIAL_PRODUTO", "QUANTIDADE",
                             "VALOR_UNITARIO", "TIPO_UNIDADE", "LAYOUT_TESTEIRA"});
  BulkInsert contraMarca(db, "ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA", {"ID_OV_CONTRA_MARCA", "ID_ORDEM_VENDA", "CONTRA_MARCA"});
  BulkInsert contraMarcaItem(db, "ZELTA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM",
                             {"ID_OV_CONTRA_MARCA_ITEM", "ID_OV_CONTRA_MARCA", "ID_ORDEM_VENDA_ITEM", "QUANTIDADE"});
  // Numbers items across all six orders, 1 to 18. After an order's product loop it holds the id of
  // that order's last item, which the counter-mark item refers to.
  int ovItem = 0;
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= 3; ++k) {
      // Ids 101 to 103 belong to company 1 and 201 to 203 to company 2. Order k == 2 is the export
      // one, with destination 2, payment form 1 and prepayment "P". Order k == 3 is the one marked
      // with a concluded shipment.
      const int id = c * 100 + k;
      const bool exportOrder = k == 2;
      (ordemVenda << id << c << QStringLiteral("OV %1 - %2").arg(id).arg(exportOrder ? "Exportação UE" : "Mercado interno")
                  << (exportOrder ? 2 : 1) << (exportOrder ? 1 : 0) << (exportOrder ? "P" : "F") << (k == 3 ? 1 : 0)
                  << (exportOrder ? "Alemanha" : "Brasil") << QStringLiteral("PO-%1").arg(id))
          .insert();
      // salesOrders is indexed by company number, so it is filled at positions 1 and 2.
      catalog.salesOrders[c].push_back(id);
      for (int p = 0; p < 3; ++p) {
        // Spreads each order over different products. With the 32 products DemoProducts creates,
        // order 101 takes indices 10, 15 and 20, and order 102 takes 13, 18 and 23. Each item is
        // 5000 units, with unit type "U" for boxed products and "P" otherwise.
        const DemoProduct& product = catalog.products[std::size_t((c * 7 + k * 3 + p * 5) % catalog.products.size())];
        (ordemVendaItem << ++ovItem << id << product.id << 5000.0 << 21.5 << (product.boxes ? "U" : "P") << 2).insert();
      }
      // The counter-mark reuses the order id as its own id. Its one item assigns 2000 of the
      // order's last item to it.
      if (exportOrder) {
        (contraMarca << id << id << QStringLiteral("CM-%1").arg(id)).insert();
        (contraMarcaItem << id << id << ovItem << 2000.0).insert();
      }
    }
  }
  // The export order of the first company is produced by both: its items'
  // quantities split between them.
  BulkInsert distribuicao(db, "ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO",
                          {"ID_ITEM_DISTRIBUICAO_PRODUCAO", "ID_ORDEM_VENDA", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO",
                           "QUANTIDADE"});
  int distribuicaoId = 0;
  for (int p = 0; p < 3; ++p) {
    // Uses the same formula with c = 1 and k = 2, so it lands on the three products of order 102.
    // For each product, 3000 goes to company 1 and 2000 to company 2, which adds up to the 5000
    // ordered.
    const DemoProduct& product = catalog.products[std::size_t((1 * 7 + 2 * 3 + p * 5) % catalog.products.size())];
    (distribuicao << ++distribuicaoId << 102 << 1 << product.id << 3000.0).insert();
    (distribuicao << ++distribuicaoId << 102 << 2 << product.id << 2000.0).insert();
  }

  BulkInsert categoria(db, "ZELTA_VEN.CATEGORIA_PEDIDO",
                       {"SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO", "CODIGO", "BENEFICIAMENTO_EXTERNO"});
  (categoria << 1 << "Venda" << "55" << 0).insert();
  (categoria << 2 << "Remessa para beneficiamento" << "55" << 1).insert();
  BulkInsert pedido(db, "ZELTA_VEN.PEDIDO",
                    {"SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "SITUACAO", "SITUACAO_PRODUCAO",
                     "DATA_EMISSAO", "DATA_ENTREGA", "SEQUENCIAL_CATEGORIA_PEDIDO"});
  BulkInsert itemPedido(db, "ZELTA_VEN.ITEM_PEDIDO",
                        {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", "QUANTIDADE",
                         "PRODUTO_ENCOMENDA"});
  // states[k - 1] gives the k-th order of each company its production state, so each company gets
  // one "PL" order, two "PR" orders and one "FI" order.
  const char* const states[] = {"PL", "PR", "PR", "FI"};
  int itemId = 0;
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= 4; ++k) {
      // Ids 1001 to 1004 and 2001 to 2004. Odd k goes to client 2001 and even k to 2002. Orders
      // were issued 9 down to 6 days ago (k = 1 gives -9) and are due 6 to 9 days ahead.
      const int id = c * 1000 + k;
      (pedido << id << c << (k % 2 ? 2001 : 2002) << "A" << states[k - 1] << day(today.addDays(-10 + k))
              << day(today.addDays(5 + k)) << 1)
          .insert();
      for (const DemoProduct& product : catalog.products) {
        // Keeps only boxed products whose id plus k is a multiple of 5. For k = 1, with boxed ids
        // 26 to 41, that gives 29, 34 and 39, each at 100 × k units.
        if (!product.boxes || (product.id + k) % 5 != 0) continue;
        (itemPedido << ++itemId << id << product.id << 100.0 * k << 1).insert();
      }
    }
  }

  BulkInsert recepcao(db, "ZELTA_VEN.RECEPCAO_PRODUTO",
                      {"ID_RECEPCAO_PRODUTO", "CODIGO_EMPRESA", "ID_ENTIDADE", "ID_PECUARISTA", "DATA_RECEPCAO",
                       "CERTIFICADO_SANITARIO", "TIPO_CERTIFICADO"});
  BulkInsert itemRecepcao(db, "ZELTA_VEN.ITEM_RECEPCAO_PRODUTO",
                          {"ID_ITEM_RECEPCAO_PRODUTO", "ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PRODUTO", "QUANTIDADE", "PESO",
                           "CODIGO_ALMOXARIFADO"});
  BulkInsert rastreado(db, "ZELTA_PCP.RECEPCAO_ITEM_RASTREADO",
                       {"ID_RECEPCAO_ITEM_RASTREADO", "ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PRODUTO", "SIF", "DOCUMENTO",
                        "DATA_PRODUCAO", "DATA_VALIDADE", "LOTE"});
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= 3; ++k) {
      const int id = c * 100 + k;
      // k % 2 alternates between the two 'E' raw materials: index 1 for k = 1 and 3, index 0 for k
      // = 2. Each reception comes from entity 4, and only the first of each company names rancher
      // 1. It holds a 40-unit, 1000 kg item stored in warehouse 101 or 201. Its traced record has
      // lot "L<id>", was produced k + 2 days ago and is valid until 60 days from today.
      const int raw = catalog.rawMaterials[DemoCatalog::typeIndex('E')][std::size_t(k % 2)];
      (recepcao << id << c << 4 << (k == 1 ? 1 : 0) << day(today.addDays(-k)) << QStringLiteral("CSN-%1").arg(id)
                << "CSN")
          .insert();
      (itemRecepcao << id << id << raw << 40.0 << 1000.0 << c * 100 + 1).insert();
      (rastreado << id << id << raw << 2468 << QStringLiteral("GTA-%1").arg(id) << day(today.addDays(-k - 2))
                 << day(today.addDays(60)) << QStringLiteral("L%1").arg(id))
          .insert();
    }
  }

  // Slaughter lots of the last month and the next days, bought for the offal lines.
  BulkInsert compra(db, "ZELTA_PEC.ORDEM_COMPRA_GADO",
                    {"ID_ORDEM_COMPRA_GADO", "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO", "DATA_ABATE", "ID_PECUARISTA",
                     "ID_ENTIDADE_PROPRIETARIO", "OBSERVACAO_RECEBIMENTO"});
  BulkInsert itemCompra(db, "ZELTA_PEC.ITEM_ORDEM_COMPRA_GADO",
                        {"ID_ITEM_ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO", "ID_ESPECIE_GADO", "QUANTIDADE"});
  BulkInsert recebimento(db, "ZELTA_PEC.RECEBIMENTO_GADO", {"ID_RECEBIMENTO_GADO", "ID_ORDEM_COMPRA_GADO", "DATA"});
  BulkInsert itemRecebimento(db, "ZELTA_PEC.ITEM_RECEBIMENTO_GADO",
                             {"ID_ITEM_RECEBIMENTO_GADO", "ID_RECEBIMENTO_GADO", "ID_ESPECIE_GADO", "QUANTIDADE"});
  BulkInsert loteAbate(db, "ZELTA_PEC.LOTE_ABATE",
                       {"ID_LOTE_ABATE", "DATA", "NUMERO_LOTE", "SEQUENCIA", "ID_ORDEM_COMPRA_GADO", "ID_DESTINO_ABATE",
                        "ID_PROPRIEDADE_RURAL", "RASTREADO", "SITUACAO_LOTE"});
  BulkInsert curral(db, "ZELTA_PEC.LOTE_ABATE_CURRAL",
                    {"ID_LOTE_ABATE_CURRAL", "ID_LOTE_ABATE", "ID_ITEM_RECEBIMENTO_GADO", "CURRAL", "QUANTIDADE"});
  // One id is shared by six tables, so each purchase, receipt, slaughter lot and pen row refers to
  // the others by the same number. There are 34 days × 2 companies × 2 lots = 136 of each.
  int id = 0;
  for (int offset = -30; offset <= 3; ++offset) {
    const QDate date = today.addDays(offset);
    for (int c = 1; c <= 2; ++c) {
      // Lot 1 buys species 2 and goes to destination 1 untraced. Lot 2 buys species 1, is traced
      // and goes to destination 2. The production line is c * 10 + 2, that is 12 or 22. Cattle
      // arrive at 18:00 the day before slaughter. Lots before today are "F", and lots from today
      // to three days ahead are "A".
      for (int lot = 1; lot <= 2; ++lot) {
        ++id;
        // Gives 20 to 59 head per lot. For example, id 1 gives 20 + 7 = 27, and id 6 gives 20 + 42
        // % 40 = 22.
        const int heads = 20 + (id * 7) % 40;
        (compra << id << c << c * 10 + 2 << day(date) << 1 << 1 << QStringLiteral("Recebido %1 cabeças").arg(heads))
            .insert();
        (itemCompra << id << id << 1 + lot % 2 << double(heads)).insert();
        (recebimento << id << id << day(date.addDays(-1), "18:00:00")).insert();
        (itemRecebimento << id << id << 1 + lot % 2 << double(heads)).insert();
        (loteAbate << id << day(date) << lot << lot << id << lot << 1 << (lot == 2 ? 1 : 0)
                   << (offset < 0 ? "F" : "A"))
            .insert();
        (curral << id << id << id << QStringLiteral("C%1").arg(10 + lot) << double(heads)).insert();
      }
    }
  }

  BulkInsert baseCusto(db, "ZELTA_CST.BASE_CUSTO",
                       {"ID_BASE_CUSTO", "ID_UNIDADE", "ID_UNIDADE_ABATE", "DATA_INICIAL", "DATA_FINAL",
                        "CRITERIO_DATA_OP"});
  BulkInsert industrial(db, "ZELTA_CST.INDUSTRIAL",
                        {"ID_INDUSTRIAL", "ID_UNIDADE", "DATA", "DATA_FECHAMENTO", "USUARIO_FECHAMENTO"});
  id = 0;
  // Each company gets one open-ended cost base starting 400 days ago, with criterion "P" for
  // company 1 and "E" for company 2. id restarts at 0, so cost days 1 to 140 belong to company 1
  // and 141 to 280 to company 2, covering offsets -200 to -61. Each day is closed five days later
  // at 17:00.
  for (int c = 1; c <= 2; ++c) {
    (baseCusto << c << c << c << day(today.addDays(-400)) << std::nullopt << (c == 1 ? "P" : "E")).insert();
    // Cost days more than two months old are closed.
    for (int offset = -200; offset <= -61; ++offset) {
      (industrial << ++id << c << day(today.addDays(offset)) << day(today.addDays(offset + 5), "17:00:00")
                  << "SUPERVISOR")
          .insert();
    }
  }

  BulkInsert api(db, "ZELTA_MAT.INTEGRACAO_API", {"ID_INTEGRACAO_API", "NOME", "URL", "USUARIO", "SENHA"});
  // No URL (the resources are off: a demo closing needs no peer) and no
  // credentials: a plant configures its own.
  (api << 1 << "KorvelinWebhooks" << std::nullopt << std::nullopt << std::nullopt).insert();
  // Both resources hang off integration 1, and neither is resolved automatically.
  BulkInsert recurso(db, "ZELTA_MAT.INTEGRACAO_RECURSO",
                     {"ID_INTEGRACAO_RECURSO", "ID_INTEGRACAO_API", "NOME_RECURSO", "STORED_PROCEDURE",
                      "RESOLVE_AUTOMATICO"});
  (recurso << 1 << 1 << "OrdemProducao" << "ordem-producao" << 0).insert();
  (recurso << 2 << 1 << "Reclassificacao" << "reclassificacao" << 0).insert();
}

}  // namespace pcp::plantdb::demo
