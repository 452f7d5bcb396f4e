/*
 * Seeds the product master data of the demo plant: units, languages, sales lines, packaging and
 * label layouts, then raw materials, product families with their groups, finished products with
 * technical sheets, inputs, lot parameters and a few plant setup rows. seedProducts fills
 * DemoCatalog as it goes: raw materials and family ids per type index, then products and inputs.
 * Later steps read what earlier ones stored, so raw materials are written before families, whose
 * sheets consume the first raw material of their type. A single running id serves both raw
 * materials and finished products, and each id is also the product sequence, the code suffix and
 * the technical sheet id. catalog.users must be filled beforehand, because every lot parameter is
 * granted to each user in it.
 */
#include "plantdb/demo/BulkInsert.h"
#include "plantdb/demo/DemoCatalog.h"

namespace pcp::plantdb::demo {

namespace {

// The type letter decides the sales line, the raw materials linked and whether the products are
// boxed. The four names become the family's products in order.
struct FamilySpec {
  char type;
  int code;
  const char* name;
  double averageWeight;
  double yield;
  const char* products[4];
};

// After the nine raw materials, the eight families of four get product ids 10 to 41. For example,
// family 5 gets ids 26 to 29, so types 'E' and 'I' hold ids 26 to 41.
const FamilySpec kFamilies[] = {
    {'D', 101, "Dianteiro bovino", 45.0, 72.0, {"Acém", "Paleta", "Peito", "Músculo"}},
    {'D', 102, "Traseiro bovino", 55.0, 68.0, {"Picanha", "Alcatra", "Contrafilé", "Maminha"}},
    {'M', 201, "Miúdos bovinos", 12.0, 90.0, {"Fígado", "Coração", "Língua", "Rim"}},
    {'T', 301, "Carcaça bovina", 250.0, 100.0, {"Quarto dianteiro", "Quarto traseiro", "Ponta de agulha", "Costela"}},
    {'E', 401, "Linguiças", 1.0, 95.0, {"Linguiça toscana", "Linguiça calabresa", "Linguiça de frango", "Linguiça mista"}},
    {'E', 402, "Salsichas", 0.5, 97.0, {"Salsicha hot dog", "Salsicha viena", "Salsicha de frango", "Salsichão"}},
    {'I', 501, "Hambúrgueres", 0.12, 98.0, {"Hambúrguer bovino", "Hambúrguer de frango", "Hambúrguer picanha", "Hambúrguer costela"}},
    {'I', 502, "Almôndegas", 0.02, 96.0, {"Almôndega bovina", "Almôndega de frango", "Almôndega ao sugo", "Quibe"}},
};

struct RawSpec {
  char type;
  const char* name;
};
// The order here fixes the raw material ids 1 to 9 and the order of each type's list in
// catalog.rawMaterials. The first entry of a type is the one every technical sheet of that type
// consumes, and 'T' has only id 5.
const RawSpec kRawMaterials[] = {
    {'D', "Dianteiro com osso"}, {'D', "Traseiro com osso"},  {'M', "Vísceras brancas"},
    {'M', "Vísceras vermelhas"}, {'T', "Meia carcaça bovina"}, {'E', "Carne industrial"},
    {'E', "Toucinho"},           {'I', "Carne moída resfriada"}, {'I', "Proteína texturizada"},
};

// Inputs of species 'E' go on every technical sheet, species 'I' only on boxed products' sheets,
// and blocked inputs on none.
struct InputSpec {
  const char* code;
  const char* name;
  const char* unit;
  char species;
  bool blocked;
};
// The blocked input must stay last. After all inputs are registered in the catalog, only the last
// entry is dropped.
const InputSpec kInputs[] = {
    {"900001", "Caixa de papelão 20 kg", "UN", 'E', false}, {"900002", "Saco a vácuo", "UN", 'E', false},
    {"900003", "Etiqueta adesiva", "UN", 'E', false},       {"900004", "Sal refinado", "KG", 'I', false},
    {"900005", "Condimento para linguiça", "KG", 'I', false}, {"900006", "Tripa sintética", "KG", 'I', true},
};

// Id 10 gives product code "10010" and material code "500010". Building both from one id keeps the
// product and material rows paired.
QString productCode(int id) { return QString::number(10000 + id); }
QString materialCode(int id) { return QString::number(500000 + id); }
QString typeText(char type) { return QString(QChar::fromLatin1(type)); }

}  // namespace

void seedProducts(sqlite3* db, DemoCatalog& catalog) {
  BulkInsert unidade(db, "ZELTA_MAT.UNIDADE_MEDIDA", {"CODIGO_UNIDADE_MEDIDA", "DESCRICAO"});
  (unidade << "KG" << "Quilograma").insert();
  (unidade << "UN" << "Unidade").insert();
  (unidade << "CX" << "Caixa").insert();
  BulkInsert idioma(db, "ZELTA_PCP.IDIOMA", {"ID_IDIOMA", "DESCRICAO"});
  (idioma << 1 << "Português").insert();
  (idioma << 2 << "Espanhol").insert();
  (idioma << 3 << "Inglês").insert();
  BulkInsert cor(db, "ZELTA_PCP.COR", {"ID_COR", "DESCRICAO"});
  (cor << 1 << "Vermelho").insert();
  (cor << 2 << "Azul").insert();
  BulkInsert linhaVenda(db, "ZELTA_VEN.LINHA",
                        {"SEQUENCIAL_LINHA", "CODIGO_LINHA", "DESCRICAO", "ORIGEM", "PRODUTO_EXPORTACAO"});
  const char* const salesLines[] = {"Cortes bovinos", "Miúdos", "Carcaças", "Embutidos", "Industrializados"};
  const char origins[] = {'P', 'M', 'T', 'E', 'I'};
  for (int i = 0; i < 5; ++i) {
    (linhaVenda << i + 1 << QStringLiteral("L%1").arg(i + 1) << salesLines[i] << typeText(origins[i]) << 0).insert();
  }
  (linhaVenda << 6 << "L6" << "Exportação" << "P" << 1).insert();
  BulkInsert embalagem(db, "ZELTA_VEN.EMBALAGEM", {"ID_EMBALAGEM", "DESCRICAO", "PESO"});
  (embalagem << 1 << "Caixa de papelão 20 kg" << 0.8).insert();
  (embalagem << 2 << "Caixa plástica" << 1.2).insert();

  // Layout 1 is an identification label whose SQL takes the product code as a parameter. Layout 2
  // is the active header used by every finished product and by sales order items. Layout 3 is
  // inactive.
  BulkInsert layout(db, "ZELTA_VEN.LAYOUT_EXP",
                    {"ID_LAYOUT_EXP", "DESCRICAO", "CODIGO_EMPRESA", "PREFIXO", "EXTENSAO", "TIPO", "ATIVO", "SQL"});
  (layout << 1 << "Etiqueta de identificação" << 1 << "ID" << "txt" << "E" << 1
          << "SELECT CODIGO_PRODUTO, DESCRICAO FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :codigo_produto")
      .insert();
  (layout << 2 << "Testeira padrão" << 1 << "TP" << "txt" << "T" << 1 << std::nullopt).insert();
  (layout << 3 << "Testeira antiga" << 1 << "TA" << "txt" << "T" << 0 << std::nullopt).insert();
  BulkInsert registro(db, "ZELTA_VEN.LAYOUT_EXP_REGISTRO", {"ID_LAYOUT_EXP_REGISTRO", "ID_LAYOUT_EXP", "ORDEM"});
  (registro << 1 << 1 << 1).insert();
  (registro << 2 << 1 << 2).insert();
  // Record 1 prints the fixed text "PRODUTO: " in exactly its 9 characters, then the product code
  // in 10. Record 2 prints the description in 40.
  BulkInsert campo(db, "ZELTA_VEN.LAYOUT_EXP_CAMPO",
                   {"ID_LAYOUT_EXP_CAMPO", "ID_LAYOUT_EXP_REGISTRO", "ORDEM", "TIPO", "FORMATO", "TAMANHO", "CONTEUDO",
                    "NOME"});
  (campo << 1 << 1 << 1 << "C" << std::nullopt << 9 << "PRODUTO: " << "Título").insert();
  (campo << 2 << 1 << 2 << "V" << std::nullopt << 10 << "CODIGO_PRODUTO" << "Código").insert();
  (campo << 3 << 2 << 1 << "V" << std::nullopt << 40 << "DESCRICAO" << "Descrição").insert();

  BulkInsert familia(db, "ZELTA_PCP.FAMILIA",
                     {"ID_FAMILIA", "CODIGO_FAMILIA", "DESCRICAO", "PESO_MEDIO", "RENDIMENTO_TOTAL", "TIPO_PROCESSO",
                      "ATIVO"});
  BulkInsert grupo(db, "ZELTA_PCP.GRUPO",
                   {"ID_GRUPO", "ID_FAMILIA", "CODIGO_GRUPO", "DESCRICAO", "TIPO_GRUPO", "SEQUENCIAL_PRODUTO",
                    "RENDIMENTO_PADRAO", "APURACAO_RENDIMENTO"});
  BulkInsert material(db, "ZELTA_MAT.MATERIAL",
                      {"CODIGO_MATERIAL", "NOME", "CODIGO_UNIDADE_MEDIDA", "TIPO", "SITUACAO", "ID_LAYOUT_EXP",
                       "CODIGO_ALMOXARIFADO", "ID_TIPO_ITEM_EFD"});
  BulkInsert produto(db, "ZELTA_VEN.PRODUTO",
                     {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "CODIGO_MATERIAL", "SEQUENCIAL_LINHA",
                      "ID_GRUPO", "CODIGO_UNIDADE_MEDIDA", "CODIGO_ALMOXARIFADO", "ID_EMBALAGEM",
                      "EMBALAGEM_INDIVIDUAL", "QUANTIDADE_EMBALAGEM", "EMBALAGEM_COLETIVA", "PESO_BRUTO",
                      "PESO_LIQUIDO", "ID_LAYOUT_TEST_PADRAO", "ID_IDIOMA_ETIQUETA", "DIAS_VALIDADE",
                      "RENDIMENTO_PADRAO", "LIMITE_PESO_MINIMO", "LIMITE_PESO_MAXIMO", "ID_FICHA_TECNICA",
                      "MOVIMENTACAO_PRODUCAO", "CALCULA_VALIDADE_SOBRE", "REGISTRO_ROTULO",
                      "PERMITE_PRODUCAO_ENCOMENDA"});
  BulkInsert produtoIdioma(db, "ZELTA_VEN.PRODUTO_PCP", {"SEQUENCIAL_PRODUTO", "ID_IDIOMA"});
  BulkInsert familiaMp(db, "ZELTA_PCP.FAMILIA_MATERIA_PRIMA", {"ID_FAMILIA", "CODIGO_MATERIAL"});
  BulkInsert grupoMp(db, "ZELTA_PCP.GRUPO_MATERIA_PRIMA", {"SEQUENCIAL_PRODUTO", "ID_GRUPO"});
  BulkInsert ficha(db, "ZELTA_PCP.FICHA_TECNICA",
                   {"ID_FICHA_TECNICA", "TIPO", "DESCRICAO", "SEQUENCIAL_PRODUTO", "CODIGO_UNIDADE_MEDIDA", "FATOR"});
  BulkInsert fichaItem(db, "ZELTA_PCP.FICHA_TECNICA_ITEM",
                       {"ID_FICHA_TECNICA_ITEM", "ID_FICHA_TECNICA", "TIPO", "ESPECIE", "SEQUENCIA", "CODIGO_MATERIAL",
                        "QUANTIDADE", "FATOR", "CODIGO_UNIDADE_MEDIDA"});
  BulkInsert fichaProcesso(db, "ZELTA_PCP.FICHA_TECNICA_PROCESSO",
                           {"ID_FICHA_TECNICA_PROCESSO", "ID_FICHA_TECNICA", "ID_PROCESSO", "ORDEM"});

  BulkInsert tipoEfd(db, "ZELTA_FIS.TIPO_ITEM_EFD", {"ID_TIPO_ITEM_EFD", "CODIGO", "DESCRICAO"});
  (tipoEfd << 1 << "04" << "Produto acabado").insert();

  int id = 0;
  // Raw materials get material type "P", no layout, warehouse 101 and zero packaging weights. They
  // have no group or technical sheet. Each id is filed in rawMaterials under its type index.
  for (const RawSpec& raw : kRawMaterials) {
    ++id;
    (material << materialCode(id) << raw.name << "KG" << "P" << "A" << std::nullopt << 101 << 1).insert();
    (produto << id << productCode(id) << raw.name << materialCode(id) << DemoCatalog::typeIndex(raw.type) + 1
             << std::nullopt << "KG" << 101 << std::nullopt << 0.0 << 0.0 << 0.0 << 30.0 << 28.0 << std::nullopt
             << 1 << 5 << 0.0 << 0.0 << 0.0 << std::nullopt << "A" << "E" << std::nullopt << 0)
        .insert();
    catalog.rawMaterials[DemoCatalog::typeIndex(raw.type)].push_back(id);
  }

  int familyId = 0, sheetItem = 0, sheetProcess = 0;
  for (const FamilySpec& spec : kFamilies) {
    ++familyId;
    const int typeIndex = DemoCatalog::typeIndex(spec.type);
    catalog.familyIds[typeIndex].push_back(familyId);
    (familia << familyId << spec.code << spec.name << spec.averageWeight << spec.yield << typeText(spec.type) << 1)
        .insert();
    // Family 3, for example, gets groups 31 and 32. The main group is written with the first
    // product as its reference. The standard-yield group exists only in 'D' families, for their
    // fourth product, with an 8.0 yield.
    const int mainGroup = familyId * 10 + 1, standardGroup = familyId * 10 + 2;
    for (int p = 0; p < 4; ++p) {
      ++id;
      // Boxed products of types 'E' and 'I' use unit "CX", last 90 days instead of 30 and may be
      // produced to order. The fourth product of every family moves as "M", the rest as "A". Every
      // product gets rows for languages 1 and 3.
      const bool boxes = spec.type == 'E' || spec.type == 'I';
      const bool standardYield = spec.type == 'D' && p == 3;
      const int group = standardYield ? standardGroup : mainGroup;
      if (p == 0) (grupo << mainGroup << familyId << 1 << "Principal" << "P" << id << 0.0 << "P").insert();
      if (standardYield) (grupo << standardGroup << familyId << 2 << "Rendimento padrão" << "S" << id << 8.0 << "R").insert();
      (material << materialCode(id) << spec.products[p] << (boxes ? "CX" : "KG") << "P" << "A" << 1 << 101 << 1)
          .insert();
      (produto << id << productCode(id) << spec.products[p] << materialCode(id) << typeIndex + 1 << group
               << (boxes ? "CX" : "KG") << 101 << 1 << 0.01 << 10.0 << 0.2 << 21.0 << 20.0 << 2 << 1
               << (boxes ? 90 : 30) << (standardYield ? 8.0 : 0.0) << 18.0 << 22.0 << id
               << (p == 3 ? "M" : "A") << "E" << QStringLiteral("SIF/DIPOA %1").arg(id) << (boxes ? 1 : 0))
          .insert();
      (produtoIdioma << id << 1).insert();
      (produtoIdioma << id << 3).insert();
      // DemoPartners picks products from this list by index and uses the boxes flag to pick unit
      // types and customer order items.
      catalog.products.push_back({id, familyId, boxes});

      // Technical sheet: its raw material and, for boxed products, packaging and seasoning.
      (ficha << id << "P" << QStringLiteral("Ficha técnica %1").arg(QString::fromUtf8(spec.products[p])) << id
             << (boxes ? "CX" : "KG") << 1.0)
          .insert();
      // sequence numbers the items within this sheet from 1, while sheetItem numbers them across
      // all sheets. The first item is 1.05 kg of the first raw material of the family's type per
      // unit.
      int sequence = 0;
      (fichaItem << ++sheetItem << id << "M" << "M" << ++sequence
                 << materialCode(catalog.rawMaterials[typeIndex].front()) << 1.05 << 1.0 << "KG")
          .insert();
      for (const InputSpec& input : kInputs) {
        // A sheet without boxes ends with 4 items: the raw material plus three 'E' inputs at 1.0
        // each. A boxed sheet has 6, adding the two unblocked 'I' inputs at 0.02 each. Input
        // 900006 never appears.
        if (input.blocked || (!boxes && input.species == 'I')) continue;
        (fichaItem << ++sheetItem << id << "M" << typeText(input.species) << ++sequence << input.code
                   << (input.species == 'E' ? 1.0 : 0.02) << 1.0 << input.unit)
            .insert();
      }
      if (boxes) {
        int order = 0;
        // Boxed products get processes 1, 2 and 6 in that order, numbered 1 to 3.
        for (int process : {1, 2, 6}) (fichaProcesso << ++sheetProcess << id << process << ++order).insert();
      }
    }
    // After its four products, the family is linked to every raw material of its type, and each of
    // those is linked to the family's main group. Both 'D' families share the two 'D' raw
    // materials, so ids 1 and 2 each end up in groups 11 and 21.
    for (int raw : catalog.rawMaterials[typeIndex]) {
      (familiaMp << familyId << materialCode(raw)).insert();
      (grupoMp << raw << mainGroup).insert();
    }
  }

  BulkInsert bloqueio(db, "ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL",
                      {"ID_HISTORICO_BLOQUEIO_MATERIAL", "CODIGO_MATERIAL", "TIPO", "DATA", "MOTIVO"});
  int blockId = 0;
  // Inputs become materials of type "I" in warehouse 102 with no fiscal type. Only the blocked one
  // gets a block history row.
  for (const InputSpec& input : kInputs) {
    (material << input.code << input.name << input.unit << "I" << "A" << std::nullopt << 102 << std::nullopt)
        .insert();
    if (input.blocked) {
      (bloqueio << ++blockId << input.code << "B" << "2024-01-10 08:00:00" << "Fornecedor descredenciado").insert();
    }
    catalog.inputs.push_back({QString::fromLatin1(input.code), QString::fromLatin1(input.unit), input.species});
  }
  catalog.inputs.pop_back();  // the blocked one is never consumed

  BulkInsert lote(db, "ZELTA_PCP.PARAMETRO_LOTE",
                  {"ID_PARAMETRO_LOTE", "CODIGO_EMPRESA", "NUMERO_LOTE", "DESCRICAO", "OPERACAO", "ORIGEM",
                   "RENDIMENTO", "SOBRA_PRODUCAO"});
  BulkInsert familiaLote(db, "ZELTA_PCP.FAMILIA_LOTE", {"ID_FAMILIA", "ID_PARAMETRO_LOTE"});
  BulkInsert loteUsuario(db, "ZELTA_PCP.PARAMETRO_LOTE_USUARIO", {"ID_PARAMETRO_LOTE", "USUARIO"});
  // By position k: production, reprocess and reclassification operations, and a fourth "PR" lot
  // flagged for leftovers.
  const struct {
    const char* name;
    const char* operation;
    int leftover;
  } lots[] = {{"Lote de produção", "PR", 0}, {"Lote de reprocesso", "RP", 0},
              {"Lote de reclassificação", "RC", 0}, {"Lote de sobra", "PR", 1}};
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= 4; ++k) {
      // Each company's four lot parameters take their ids from DemoCatalog::lotParameter. Each one
      // is linked to all eight families and to every user in catalog.users.
      const int lotId = DemoCatalog::lotParameter(c, k);
      (lote << lotId << c << k << lots[k - 1].name << lots[k - 1].operation << "P" << 1 << lots[k - 1].leftover)
          .insert();
      for (int f = 1; f <= familyId; ++f) (familiaLote << f << lotId).insert();
      for (const QString& user : catalog.users) (loteUsuario << lotId << user).insert();
    }
  }

  BulkInsert procedencia(db, "ZELTA_PCP.PROCEDENCIA", {"ID_PROCEDENCIA", "DESCRICAO", "METODO_CUSTO_MP"});
  (procedencia << 1 << "Abate próprio" << "AB").insert();
  (procedencia << 2 << "Compra de terceiros" << "NF").insert();
  (procedencia << 3 << "Abate do dia anterior" << "ANT").insert();
  BulkInsert mix(db, "ZELTA_PCP.MIX_CORTE", {"ID_MIX_CORTE", "DESCRICAO", "ATIVO"});
  (mix << 1 << "Mix churrasco" << 1).insert();
  (mix << 2 << "Mix cozinha" << 1).insert();
  BulkInsert balanca(db, "ZELTA_PCP.PARAMETRO_BALANCA",
                     {"ID_PARAMETRO_BALANCA", "CODIGO_EMPRESA", "NOME_ALIAS", "UTILIZA_TERMINAL_DESOSSA"});
  (balanca << 1 << 1 << "BALANCA_DESOSSA_01" << 1).insert();
  (balanca << 2 << 2 << "BALANCA_DESOSSA_02" << 1).insert();
  BulkInsert camara(db, "ZELTA_MAT.CAMARA", {"ID_CAMARA", "CODIGO_CAMARA", "DESCRICAO", "NUMERO_CAMARA", "ATIVO"});
  (camara << 1 << 1 << "Câmara de resfriados" << 1 << 1).insert();
  // Warehouses 101 and 201 get one address each in chamber 1. These are the warehouses
  // DemoPartners stores received products in.
  BulkInsert endereco(db, "ZELTA_MAT.ENDERECO_ALMOXARIFADO",
                      {"ID_ENDERECO_ALMOXARIFADO", "CODIGO_ALMOXARIFADO", "ID_CAMARA", "BUSCA", "DESCRICAO", "ATIVO",
                       "SITUACAO"});
  (endereco << 1 << 101 << 1 << "A01" << "Rua A, posição 01" << 1 << "L").insert();
  (endereco << 2 << 201 << 1 << "A01" << "Rua A, posição 01" << 1 << "L").insert();
}

}  // namespace pcp::plantdb::demo
