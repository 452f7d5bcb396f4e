/*
 * Builds and prints the order sheet from three parameterised queries: the order's header, its raw
 * material grouped into lines, and its products to produce. Each query sits in a Dataset with
 * declared fields, and a DatasetModel the report reads its columns from. The products' dataset
 * gets a calculation that turns raw quantity, unit, sales order, layout and shelf-life columns
 * into display text through the order_sheet helpers. print opens only the header query, and the
 * report's sub-reports open the other two for the order as they print.
 */
#include "scheduling/OrderSheet.h"

#include <QScopeGuard>

#include "db/DisplayFormat.h"
#include "framework/report/Preview.h"
#include "services/Session.h"

namespace pcp::scheduling {

using db::FieldDef;
using db::FieldType;

namespace {

// One row per order id with its company, origin, line and scheduled day; the family description is
// null when the order has no family, through the left join. The report tests ORIGEM to decide
// whether the raw-material block prints.
const QString kRelatorioSql = QStringLiteral(R"(/*PRG# 7173*/
SELECT T.ID_TABELA_PCP, E.RAZAO_SOCIAL, E.CODIGO_EMPRESA, T.ORIGEM, T.ID_LINHA_PRODUCAO, L.DESCRICAO,
       F.DESCRICAO AS DESCRICAO_FAMILIA, T.DATA_PROGRAMACAO
  FROM ZELTA_PCP.TABELA_PCP T
  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN ZELTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
  LEFT JOIN ZELTA_PCP.FAMILIA F ON F.ID_FAMILIA = T.ID_FAMILIA
 WHERE T.ID_TABELA_PCP = :ID_TABELA_PCP)");

// QUANTIDADE is summed over every other selected column, so only order rows that agree on all of
// them merge into one line. The same product arriving on two plates stays as two lines. Rows sort
// by family code, then by origin description.
const QString kDesossaSql = QStringLiteral(R"(/*PRG# 7173*/
SELECT F.CODIGO_FAMILIA, F.DESCRICAO AS DESCRICAO_FAMILIA, PR.DESCRICAO AS DESCRICAO_PROCEDENCIA,
       P.PLACA, P.OBSERVACAO, P.DATA, PD.CODIGO_PRODUTO || ' - ' || PD.DESCRICAO AS DESCRICAO_PRODUTO,
       LA.NUMERO_LOTE, P.DATA_ABATE, P.NUMERO_CERTIFICADO, P.SIF, P.ID_RECEPCAO_PRODUTO,
       LP.DESCRICAO AS DESCRICAO_LINHA, P.IGNORA_PESAGEM_CONFERENCIA, P.IGNORA_LEITURA_ETIQUETA, P.SOBRA,
       SUM(P.QUANTIDADE) AS QUANTIDADE
  FROM ZELTA_PCP.ORDEM_PRODUCAO P
  JOIN ZELTA_VEN.PRODUTO PD ON PD.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
  LEFT JOIN ZELTA_PCP.PROCEDENCIA PR ON PR.ID_PROCEDENCIA = P.ID_PROCEDENCIA
  LEFT JOIN ZELTA_PCP.GRUPO G ON G.ID_GRUPO = PD.ID_GRUPO
  LEFT JOIN ZELTA_PCP.FAMILIA F ON F.ID_FAMILIA = G.ID_FAMILIA
  LEFT JOIN ZELTA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = P.ID_LOTE_ABATE
  LEFT JOIN ZELTA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = P.ID_LINHA_PRODUCAO_ABATE
 WHERE P.ID_TABELA_PCP = :ID_TABELA_PCP
 GROUP BY F.CODIGO_FAMILIA, F.DESCRICAO, PR.DESCRICAO, P.PLACA, P.OBSERVACAO, P.DATA, PD.CODIGO_PRODUTO,
          PD.DESCRICAO, LA.NUMERO_LOTE, P.DATA_ABATE, P.NUMERO_CERTIFICADO, P.SIF, P.ID_RECEPCAO_PRODUTO,
          LP.DESCRICAO, P.IGNORA_PESAGEM_CONFERENCIA, P.IGNORA_LEITURA_ETIQUETA, P.SOBRA
 ORDER BY F.CODIGO_FAMILIA, PR.DESCRICAO)");

const QString kItemProducaoSql = QStringLiteral(R"(/*PRG# 7173*/
SELECT PL.NUMERO_LOTE AS LOTE, PD.CODIGO_PRODUTO || ' - ' || PD.DESCRICAO AS DESCRICAO_PRODUTO,
       IT.QUANTIDADE_PRODUZIR AS QUANTIDADE, IT.TIPO_UNIDADE_MEDIDA AS UNIDADE, OV.ID_ORDEM_VENDA, OV.PAIS,
       OV.REFERENCIA_CLIENTE, IT.ID_LAYOUT_EXP, LE.DESCRICAO AS DESCRICAO_LAYOUT, IT.DATA_ETIQUETA,
       COALESCE(IT.DIAS_VALIDADE, PD.DIAS_VALIDADE) AS DIAS, IT.OBSERVACAO, PD.PESO_LIQUIDO,
       IT.REGISTRO_ROTULO, IT.RASTREABILIDADE, IT.CODIGO_EMPRESA
  FROM ZELTA_PCP.ITEM_TABELA_PCP IT
  JOIN ZELTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = IT.ID_TABELA_PCP
  JOIN ZELTA_VEN.PRODUTO PD ON PD.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
  LEFT JOIN ZELTA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = IT.ID_PARAMETRO_LOTE
  LEFT JOIN ZELTA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = IT.ID_LAYOUT_EXP
  LEFT JOIN ZELTA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = PD.SEQUENCIAL_LINHA
  LEFT JOIN ZELTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = COALESCE(IT.ID_ORDEM_VENDA, T.ID_ORDEM_VENDA)
 WHERE IT.ID_TABELA_PCP = :ID_TABELA_PCP
 ORDER BY LPAD(L.CODIGO_LINHA, 10), PD.CODIGO_PRODUTO,
          CASE WHEN OV.ID_ORDEM_VENDA IS NULL THEN 'MI' ELSE 'ME - ' || OV.PAIS END)");

}  // namespace

namespace order_sheet {

QString quantidadeProduzir(double quantidade) {
  // For example, 1234.5 comes out in the ",0.000" pattern, while 999999999 or more gives nine
  // spaces before the nine letters of "Ilimitado".
  if (quantidade >= kUnlimited) return QStringLiteral("Ilimitado").rightJustified(18);
  return db::display::formatNumber(quantidade, QStringLiteral(",0.000"));
}

QString unidade(const QString& tipoUnidadeMedida) {
  // Only the exact code "U" maps to boxes; an empty, null or lower-case code reads as kilograms.
  return tipoUnidadeMedida == QLatin1String("U") ? QStringLiteral("Cx") : QStringLiteral("Kg");
}

QString destino(bool hasSalesOrder, const QString& pais) {
  // The country goes in as given, so a sales order with an empty country yields "ME - " alone.
  return hasSalesOrder ? QStringLiteral("ME - ") + pais : QStringLiteral("MI");
}

QString estimativa(const QString& tipoUnidadeMedida, double quantidade, double pesoLiquido) {
  // For example, 1000 with a net weight of 2.5 gives 400, and with a net weight of 0 it stays 1000
  // instead of dividing by zero.
  if (tipoUnidadeMedida == QLatin1String("U") || quantidade >= kUnlimited) return QStringLiteral("-");
  return db::display::formatNumber(quantidade / (pesoLiquido == 0 ? 1 : pesoLiquido), QStringLiteral(",0"));
}

}  // namespace order_sheet

// The datasets are built on connection_, which is declared first in the class, so it has already
// been moved in when they are initialised.
OrderSheet::OrderSheet(db::Connection connection, ui::Interaction& interaction)
    : connection_(std::move(connection)),
      interaction_(interaction),
      relatorio_(connection_, kRelatorioSql),
      desossa_(connection_, kDesossaSql),
      itemProducao_(connection_, kItemProducaoSql) {
  declareFields();
  relatorioModel_ = std::make_unique<db::DatasetModel>(relatorio_);
  desossaModel_ = std::make_unique<db::DatasetModel>(desossa_);
  itemProducaoModel_ = std::make_unique<db::DatasetModel>(itemProducao_);
}

OrderSheet::~OrderSheet() = default;

// The relatorio and desossa fields mirror their query columns, with a day format on dates and a
// whole-number format on the summed quantity.
void OrderSheet::declareFields() {
  const QString whole = QStringLiteral(",0");
  const QString day = QStringLiteral("dd/MM/yyyy");
  relatorio_.addFields({{"ID_TABELA_PCP", FieldType::Integer},
                        {"RAZAO_SOCIAL", FieldType::Text},
                        {"CODIGO_EMPRESA", FieldType::Integer},
                        {"ORIGEM", FieldType::Text},
                        {"ID_LINHA_PRODUCAO", FieldType::Integer},
                        {"DESCRICAO", FieldType::Text},
                        {"DESCRICAO_FAMILIA", FieldType::Text},
                        {"DATA_PROGRAMACAO", FieldType::DateTime, {}, day}});
  desossa_.addFields({{"DESCRICAO_FAMILIA", FieldType::Text},
                      {"QUANTIDADE", FieldType::Number, {}, whole},
                      {"PLACA", FieldType::Text},
                      {"OBSERVACAO", FieldType::Text},
                      {"DESCRICAO_PROCEDENCIA", FieldType::Text},
                      {"DESCRICAO_PRODUTO", FieldType::Text},
                      {"DATA_ABATE", FieldType::DateTime, {}, day},
                      {"NUMERO_LOTE", FieldType::Integer},
                      {"SIF", FieldType::Integer},
                      {"NUMERO_CERTIFICADO", FieldType::Text},
                      {"ID_RECEPCAO_PRODUTO", FieldType::Integer},
                      {"DESCRICAO_LINHA", FieldType::Text},
                      {"SOBRA", FieldType::Flag},
                      {"IGNORA_PESAGEM_CONFERENCIA", FieldType::Flag},
                      {"IGNORA_LEITURA_ETIQUETA", FieldType::Flag},
                      {"CODIGO_FAMILIA", FieldType::Integer},
                      {"DATA", FieldType::DateTime, {}, day}});
  // The fields marked asCalculated are not query columns; the calculation fills them per row.
  // QUANTIDADE, UNIDADE, ID_ORDEM_VENDA, PAIS, ID_LAYOUT_EXP, DESCRICAO_LAYOUT, DIAS and
  // PESO_LIQUIDO are declared because the calculation reads them.
  itemProducao_.addFields({{"LOTE", FieldType::Integer},
                           {"DESCRICAO_PRODUTO", FieldType::Text},
                           FieldDef("QUANTIDADE_PRODUZIR", FieldType::Text).asCalculated(),
                           FieldDef("TIPO_UNIDADE_MEDIDA", FieldType::Text).asCalculated(),
                           FieldDef("DESTINO", FieldType::Text).asCalculated(),
                           {"REFERENCIA_CLIENTE", FieldType::Text},
                           FieldDef("LAYOUT", FieldType::Text).asCalculated(),
                           {"DATA_ETIQUETA", FieldType::DateTime, {}, day},
                           FieldDef("DIAS_VALIDADE", FieldType::Text).asCalculated(),
                           {"OBSERVACAO", FieldType::Text},
                           FieldDef("ESTIMATIVA", FieldType::Text).asCalculated(),
                           {"REGISTRO_ROTULO", FieldType::Text},
                           {"RASTREABILIDADE", FieldType::Text},
                           {"CODIGO_EMPRESA", FieldType::Integer},
                           {"QUANTIDADE", FieldType::Number},
                           {"UNIDADE", FieldType::Text},
                           {"ID_ORDEM_VENDA", FieldType::Integer},
                           {"PAIS", FieldType::Text},
                           {"ID_LAYOUT_EXP", FieldType::Integer},
                           {"DESCRICAO_LAYOUT", FieldType::Text},
                           {"DIAS", FieldType::Integer},
                           {"PESO_LIQUIDO", FieldType::Number}});
  // UNIDADE holds the item's raw unit code from the query. The calculated field named
  // TIPO_UNIDADE_MEDIDA receives "Cx" or "Kg" from that code, so the two names point the other way
  // round from the query's columns.
  itemProducao_.calcFields.add([](db::CalcRow& row) {
    const double quantidade = row.value(QStringLiteral("QUANTIDADE")).toDouble();
    const QString tipo = row.value(QStringLiteral("UNIDADE")).toString();
    row.setValue(QStringLiteral("QUANTIDADE_PRODUZIR"), order_sheet::quantidadeProduzir(quantidade));
    row.setValue(QStringLiteral("TIPO_UNIDADE_MEDIDA"), order_sheet::unidade(tipo));
    row.setValue(QStringLiteral("DESTINO"), order_sheet::destino(!row.value(QStringLiteral("ID_ORDEM_VENDA")).isNull(),
                                                                 row.value(QStringLiteral("PAIS")).toString()));
    // Layout 12 with description "Caixa" gives "12 - Caixa"; without a layout id the field stays
    // empty.
    const QVariant layout = row.value(QStringLiteral("ID_LAYOUT_EXP"));
    row.setValue(QStringLiteral("LAYOUT"), layout.isNull() ? QString()
                                                           : layout.toString() + QStringLiteral(" - ") +
                                                                 row.value(QStringLiteral("DESCRICAO_LAYOUT")).toString());
    // A null shelf life leaves the field empty, and 90 becomes "90 Dias".
    const QVariant dias = row.value(QStringLiteral("DIAS"));
    row.setValue(QStringLiteral("DIAS_VALIDADE"), dias.isNull() ? QString() : dias.toString() + QStringLiteral(" Dias"));
    row.setValue(QStringLiteral("ESTIMATIVA"),
                 order_sheet::estimativa(tipo, quantidade, row.value(QStringLiteral("PESO_LIQUIDO")).toDouble()));
  });
}

void OrderSheet::closeAll() {
  relatorio_.close();
  desossa_.close();
  itemProducao_.close();
}

QImage OrderSheet::logo() {
  // logo_ is set to an empty image before the read. A read that throws or returns nothing
  // therefore still counts as done, and the sheet prints with an empty logo.
  if (!logo_) {
    logo_ = QImage();
    try {
      if (const auto read = services::LogotipoEmpresa(connection_)) logo_ = *read;
    } catch (const std::exception& error) {
      // Only std::exception is caught here; the failure is logged and printing goes on.
      qWarning("The company logo could not be read: %s", error.what());
    }
  }
  return *logo_;
}

void OrderSheet::print(qlonglong idTabelaPcp) {
  closeAll();
  // The guard is made after the first closeAll, so it covers setting the parameter, opening,
  // building the report and the preview.
  const auto closeAgain = qScopeGuard([this] { closeAll(); });
  // Only the header query opens here. report() reads this parameter back, and the sub-reports
  // reopen the other two datasets with it.
  relatorio_.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
  relatorio_.open();
  // sheet stays in scope until Execute returns, so the preview prints from a live report.
  const auto sheet = report();
  framework::report::TF_Preview(*sheet).Execute(interaction_);
}

}  // namespace pcp::scheduling
