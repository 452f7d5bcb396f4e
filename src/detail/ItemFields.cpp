/*
 * Defines, once per program run, the field list the items dataset is declared from and the list of
 * columns an item's save writes. `buildItemFields` appends the grid's columns first, in display
 * order, then the remaining item table columns grouped by type and mask, then joined columns and
 * the query's computed ones, each of them hidden. `itemFields` and `itemWrittenColumns` each keep
 * their list in a function-local static, so the first call builds it and every later call returns
 * the same object.
 */
#include "detail/ItemFields.h"

namespace pcp::detail {

namespace {

using db::FieldDef;
using db::FieldType;

// Display masks handed to FieldDef: `kItemNumberMask3` goes on quantities and tares,
// `kItemNumberMask2` on percentages, weight limits, tolerance, price and yield.
const char* const kItemNumberMask3 = ",0.000";
const char* const kItemNumberMask2 = ",0.00";
// Used only for DATA_PRODUCAO and INICIO_PRODUCAO; the Date fields get no mask.
const char* const kItemDateTimeMask = "dd/MM/yyyy hh:mm:ss";

// Builds a hidden field with no label; the mask defaults to empty.
FieldDef itemHidden(const char* name, FieldType type, const char* mask = "") {
  return FieldDef(QString::fromLatin1(name), type, {}, QString::fromLatin1(mask)).asHidden();
}

// The order of the vector is the grid's column order, so the visible columns must come before the
// hidden ones.
std::vector<FieldDef> buildItemFields() {
  std::vector<FieldDef> f;
  // The grid's columns.
  f.push_back(FieldDef(QStringLiteral("DESCRICAO_PROCESSO"), FieldType::Text, QStringLiteral("Processo")).asHidden());
  // In the grid, only ID_ORDEM_VENDA and TURNO1 to TURNO4 are left writable; the other visible
  // columns are read-only.
  f.push_back(FieldDef(QStringLiteral("CODIGO_PRODUTO"), FieldType::Text, QStringLiteral("Produto")).asReadOnly());
  f.push_back(FieldDef(QStringLiteral("NOME_PRODUTO"), FieldType::Text, QStringLiteral("Descrição")).asReadOnly());
  f.push_back(FieldDef(QStringLiteral("UNIDADE_MEDIDA"), FieldType::Text, QStringLiteral("Und")).asReadOnly());
  f.push_back(FieldDef(QStringLiteral("ID_ORDEM_VENDA"), FieldType::Integer, QStringLiteral("Ordem Venda")));
  // Read from the query, then recomputed for the current item by ItensPage::AtualizaValoresItem.
  f.push_back(FieldDef(QStringLiteral("TOTAL_ALOCADO"), FieldType::Number, QStringLiteral("Programado"),
                       kItemNumberMask3).asReadOnly());
  // TOTAL_ALOCAR − TOTAL_ALOCADO, filled once the rows are read.
  f.push_back(FieldDef(QStringLiteral("SALDO_CONTRATO"), FieldType::Number, QStringLiteral("A Programar"),
                       kItemNumberMask3).asReadOnly().asFilledAfterRead());
  // The planned quantity; ItensPage snapshots it before an edit, so allocation can swap the old
  // quantity for the new one.
  f.push_back(FieldDef(QStringLiteral("QUANTIDADE_PRODUZIR"), FieldType::Number, QStringLiteral("Quantidade"),
                       kItemNumberMask3).asReadOnly());
  f.push_back(FieldDef(QStringLiteral("SIF"), FieldType::Integer, QStringLiteral("SIF")).asReadOnly());
  // These names match the shift-column pattern of GridLooksView, so their visibility and locking
  // follow the shift looks.
  f.push_back(FieldDef(QStringLiteral("TURNO1"), FieldType::Flag, QStringLiteral("1o.")));
  f.push_back(FieldDef(QStringLiteral("TURNO2"), FieldType::Flag, QStringLiteral("2o.")));
  f.push_back(FieldDef(QStringLiteral("TURNO3"), FieldType::Flag, QStringLiteral("3o.")));
  f.push_back(FieldDef(QStringLiteral("TURNO4"), FieldType::Flag, QStringLiteral("4o.")));

  // The rest of the item's table columns.
  for (const char* name : {"ID_ITEM_TABELA_PCP", "ID_TABELA_PCP", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO",
                           "ID_PARAMETRO_LOTE", "PRIORIDADE_PRODUCAO", "ID_PROCESSO", "ID_OV_CONTRA_MARCA_ITEM",
                           "SEQUENCIAL_PEDIDO", "DIAS_VALIDADE", "DIAS_CONGELAMENTO", "CODIGO_LOGISTICA", "ID_IDIOMA",
                           "ID_LAYOUT_EXP", "ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_EXP_REPROCESSO",
                           "ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_ETQ_INTERNA_SEC", "ID_LAYOUT_ETIQUETA_PALLET",
                           "ID_ENDERECO_ALMOXARIFADO", "ID_LINHA_PRODUCAO_DESTINO", "ID_PROCESSO_DESTINO"}) {
    // Integer table columns such as identifiers, counters and day counts, with no mask.
    f.push_back(itemHidden(name, FieldType::Integer));
  }
  for (const char* name : {"SITUACAO", "TIPO_UNIDADE_MEDIDA", "ESPECIFICACAO_PRODUTO", "OBSERVACAO", "SEXO",
                           "CONTRA_MARCA", "RASTREABILIDADE", "REGISTRO_ROTULO", "FORMATO_DATA_ETIQUETA",
                           "UNIDADE_PRODUZIDA_PALLET"}) {
    // Text table columns, SITUACAO among them, which ItemRowLook reads to colour rows.
    f.push_back(itemHidden(name, FieldType::Text));
  }
  for (const char* name : {"IMPRIME_RASTREABILIDADE", "IMPRIME_VALIDADE", "IMPRIME_DATA_PRODUCAO",
                           "IMPRIMIR_DATA_ABATE_REPROCESSO", "IMPRIME_ETIQUETA_PALLET", "PALLET_DISTINTO",
                           "ENDERECAR_AUTOMATICAMENTE", "GERA_CONSUMO_AUTO_OP_DESTINO"}) {
    // Flag columns written as 0 or 1 by the insert defaults.
    f.push_back(itemHidden(name, FieldType::Flag));
  }
  for (const char* name : {"TARA_EMBALAGEM", "TARA_ORDEM_PRODUCAO"}) {
    // Tares use the three-decimal-place mask.
    f.push_back(itemHidden(name, FieldType::Number, kItemNumberMask3));
  }
  for (const char* name : {"PERCENTUAL_VARIACAO_EMBALAGEM", "LIMITE_MINIMO_PESO", "LIMITE_MAXIMO_PESO",
                           "VALOR_UNITARIO_DOLAR", "TOLERANCIA", "PERCENTUAL_DESOSSA"}) {
    // Percentages, weight limits, price and tolerance use the two-decimal-place mask.
    f.push_back(itemHidden(name, FieldType::Number, kItemNumberMask2));
  }
  for (const char* name : {"QTD_MINIMA_PECAS", "QTD_MAXIMA_PECAS", "QUANTIDADE_CAIXAS_PA",
                           "FATOR_RASTREABILIDADE_DESOSSA", "QUANTIDADE_PRODUZIDA_PALLET"}) {
    // Counts and factors are shown with no mask.
    f.push_back(itemHidden(name, FieldType::Number));
  }
  f.push_back(itemHidden("DATA_PRODUCAO", FieldType::DateTime, kItemDateTimeMask));
  f.push_back(itemHidden("INICIO_PRODUCAO", FieldType::DateTime, kItemDateTimeMask));
  // Plain dates without a time part get no mask.
  f.push_back(itemHidden("DATA_ETIQUETA", FieldType::Date));
  f.push_back(itemHidden("DATA_ABATE", FieldType::Date));

  // Joined: product, lot, language, layouts, chamber and address, sales and
  // customer order.
  for (const char* name : {"NUMERO_LOTE", "CODIGO_CAMARA", "PERMITE_PRODUCAO_ENCOMENDA",
                           "SEQUENCIA_PROCESSO", "QTDE_ETIQUETA_INTERNA", "EXIGE_CONTROLE_CONTRA_MARCA"}) {
    // Joined columns are not in `itemWrittenColumns`, so the item's save never writes them back.
    f.push_back(itemHidden(name, FieldType::Integer));
  }
  for (const char* name : {"CODIGO_MATERIAL", "DESCRICAO_LOTE", "DESCRICAO_IDIOMA", "DESCRICAO_LAYOUT", "DESCRICAO_LAYOUT_SECUNDARIO",
                           "DESCRICAO_LAYOUT_REPROCESSO", "DESCRICAO_LAYOUT_INTERNA", "DESC_LAYOUT_ETQ_INTERNA_SEC",
                           "DESC_LAYOUT_ETQ_PALLET", "DESCRICAO_CAMARA", "CODIGO_ENDERECO", "DESCRICAO_ENDERECO",
                           "DESCRICAO_ORDEM_VENDA", "DESCRICAO_SITUACAO", "CALCULA_VALIDADE_SOBRE",
                           "RAZAO_SOCIAL_CLIENTE"}) {
    // Descriptions copied from joined tables; ItensPage's insert defaults fill some of them from
    // the previous item.
    f.push_back(itemHidden(name, FieldType::Text));
  }
  // Computed by the items query.
  f.push_back(itemHidden("DATA_PRODUCAO_ETIQUETA", FieldType::Date));
  // Yield, computed by the items query and shown with two decimal places.
  f.push_back(itemHidden("RENDIMENTO_PRODUTO", FieldType::Number, kItemNumberMask2));
  for (const char* name : {"QUANTIDADE_PRODUZIDA", "TOTAL_ALOCAR", "TARA_PRIMARIA", "TARA_SECUNDARIA",
                           "TARA_TERCIARIA"}) {
    // TOTAL_ALOCAR feeds SALDO_CONTRATO after each read; QUANTIDADE_PRODUZIDA here is the
    // produced-so-far count, not the table column.
    f.push_back(itemHidden(name, FieldType::Number, kItemNumberMask3));
  }
  // Returned by value into the static in `itemFields`, once.
  return f;
}

}  // namespace

// A function-local static is built on the first call, with thread-safe initialisation, and the
// reference stays valid for the rest of the program.
const std::vector<db::FieldDef>& itemFields() {
  static const std::vector<db::FieldDef> fields = buildItemFields();
  return fields;
}

// Each hidden item table column appears here except the key ID_ITEM_TABELA_PCP, together with the
// grid's ID_ORDEM_VENDA, QUANTIDADE_PRODUZIR, SIF and TURNO1 to TURNO4; joined, computed and
// read-only display columns such as CODIGO_PRODUTO and TOTAL_ALOCADO are left out.
const QStringList& itemWrittenColumns() {
  static const QStringList columns{
      QStringLiteral("ID_TABELA_PCP"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("SEQUENCIAL_PRODUTO"),
      QStringLiteral("ID_PARAMETRO_LOTE"), QStringLiteral("SITUACAO"), QStringLiteral("QUANTIDADE_PRODUZIR"),
      QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("PRIORIDADE_PRODUCAO"), QStringLiteral("ID_PROCESSO"),
      QStringLiteral("ID_ORDEM_VENDA"), QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), QStringLiteral("SEQUENCIAL_PEDIDO"),
      QStringLiteral("DATA_PRODUCAO"), QStringLiteral("DATA_ETIQUETA"), QStringLiteral("DATA_ABATE"),
      QStringLiteral("INICIO_PRODUCAO"), QStringLiteral("DIAS_VALIDADE"), QStringLiteral("DIAS_CONGELAMENTO"),
      QStringLiteral("LIMITE_MINIMO_PESO"), QStringLiteral("LIMITE_MAXIMO_PESO"), QStringLiteral("QTD_MINIMA_PECAS"),
      QStringLiteral("QTD_MAXIMA_PECAS"), QStringLiteral("TOLERANCIA"), QStringLiteral("TARA_EMBALAGEM"),
      QStringLiteral("PERCENTUAL_VARIACAO_EMBALAGEM"), QStringLiteral("TARA_ORDEM_PRODUCAO"),
      QStringLiteral("QUANTIDADE_CAIXAS_PA"), QStringLiteral("VALOR_UNITARIO_DOLAR"),
      QStringLiteral("ESPECIFICACAO_PRODUTO"), QStringLiteral("OBSERVACAO"), QStringLiteral("SEXO"),
      QStringLiteral("CONTRA_MARCA"), QStringLiteral("PERCENTUAL_DESOSSA"), QStringLiteral("RASTREABILIDADE"),
      QStringLiteral("IMPRIME_RASTREABILIDADE"), QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA"),
      QStringLiteral("SIF"), QStringLiteral("REGISTRO_ROTULO"), QStringLiteral("CODIGO_LOGISTICA"),
      QStringLiteral("ID_IDIOMA"), QStringLiteral("FORMATO_DATA_ETIQUETA"), QStringLiteral("IMPRIME_VALIDADE"),
      QStringLiteral("IMPRIME_DATA_PRODUCAO"), QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO"),
      QStringLiteral("ID_LAYOUT_EXP"), QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO"),
      QStringLiteral("ID_LAYOUT_EXP_REPROCESSO"), QStringLiteral("ID_LAYOUT_ETQ_INTERNA"),
      QStringLiteral("ID_LAYOUT_ETQ_INTERNA_SEC"), QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET"),
      QStringLiteral("IMPRIME_ETIQUETA_PALLET"), QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET"),
      QStringLiteral("UNIDADE_PRODUZIDA_PALLET"), QStringLiteral("PALLET_DISTINTO"),
      QStringLiteral("ENDERECAR_AUTOMATICAMENTE"), QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
      QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO"), QStringLiteral("ID_LINHA_PRODUCAO_DESTINO"),
      QStringLiteral("ID_PROCESSO_DESTINO"), QStringLiteral("TURNO1"), QStringLiteral("TURNO2"),
      QStringLiteral("TURNO3"), QStringLiteral("TURNO4")};
  // The same list object is returned on every call.
  return columns;
}

}  // namespace pcp::detail
