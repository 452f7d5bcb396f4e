/*
 * Checks the production order sheet in two ways: its column formatters are called directly, and
 * the whole sheet is printed to a PDF whose text is searched for expected labels and values. The
 * OrderSheetPrint fixture seeds two orders scheduled for day 15, plus raw material, an export
 * layout, a sales order and item rows. It prints through an OrderSheet bound to the fixture's
 * connection and person. The last test uses the screen's print command instead and answers the
 * preview modal, checking that the report data is open during the preview and closed afterwards,
 * even when the preview throws.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "CustomerOrderFixture.h"
#include "framework/ReportFixture.h"
#include "scheduling/OrderSheet.h"

namespace pcp::test {
namespace {

namespace sheet = scheduling::order_sheet;

// Both 999999999 and 1e12 print as a padded "Ilimitado". Other amounts use dot thousands and three
// comma decimals, so 1234.5 prints as "1.234,500".
TEST(OrderSheetColumns, QuantityUnitDestinationAndEstimate) {
  EXPECT_EQ(sheet::quantidadeProduzir(999999999), QStringLiteral("         Ilimitado"));
  EXPECT_EQ(sheet::quantidadeProduzir(1e12), QStringLiteral("         Ilimitado"));
  EXPECT_EQ(sheet::quantidadeProduzir(1234.5), QStringLiteral("1.234,500"));
  EXPECT_EQ(sheet::unidade(QStringLiteral("U")), QStringLiteral("Cx"));
  EXPECT_EQ(sheet::unidade(QStringLiteral("P")), QStringLiteral("Kg"));
  EXPECT_EQ(sheet::destino(false, QStringLiteral("Chile")), QStringLiteral("MI"));
  EXPECT_EQ(sheet::destino(true, QStringLiteral("Chile")), QStringLiteral("ME - Chile"));
  const struct {
    const char* tipo;
    double quantidade;
    double pesoLiquido;
    const char* estimativa;
  } estimates[] = {
      {"P", 500, 1.25, "400"},        // pieces of a weighed item
      {"P", 300, 0, "300"},           // no net weight: taken as 1
      {"U", 500, 1.25, "-"},          // unit items are counted already
      {"P", 999999999, 1.25, "-"},    // unlimited
  };
  // For type "P" the estimate is quantity over net weight, so 500 / 1.25 = 400.
  for (const auto& e : estimates) {
    EXPECT_EQ(sheet::estimativa(QString::fromLatin1(e.tipo), e.quantidade, e.pesoLiquido), QString::fromLatin1(e.estimativa))
        << e.tipo << " " << e.quantidade;
  }
}

// Order 1 (origin "P") with raw material received; order 2 (origin "I")
// with none listed; items for the home market and for export.
class OrderSheetPrint : public CustomerOrderFixture {
 protected:
  OrderSheetPrint() {
    addOrder(OrderRow::of(1).comProgramacao(dia(15)));
    // Order 2 has origin "I", so its sheet must leave out the raw-material block.
    addOrder(OrderRow::of(2).comProgramacao(dia(15)).comOrigem(QStringLiteral("I")));
    // Order 1 has two raw-material rows, 1200 and 300, which the sheet totals as "1.500"; the 50
    // on row 3 belongs to order 2. Item 1 is exported through sales order 40, while item 2 is
    // unlimited, counted in units and valid for 45 days.
    const QStringList setup{
        "INSERT INTO ZELTA_PCP.PROCEDENCIA (ID_PROCEDENCIA, DESCRICAO) VALUES (1, 'Abate próprio')",
        "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, ID_PROCEDENCIA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, PLACA, SIF, SOBRA) VALUES (1, 1, 1, 3, 1200, 'ABC1D23', 101, 0)",
        "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, ID_PROCEDENCIA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, PLACA, SIF, SOBRA) VALUES (2, 1, 1, 3, 300, 'ABC1D23', 101, 0)",
        "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, ID_PROCEDENCIA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE) VALUES (3, 2, 1, 3, 50)",
        "INSERT INTO ZELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO) VALUES (7, 'Caixa exportação')",
        "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, PAIS, REFERENCIA_CLIENTE) "
        "VALUES (40, 1, 'Chile', 'PO-778')",
        "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE_PRODUZIR, TIPO_UNIDADE_MEDIDA, ID_LAYOUT_EXP, ID_ORDEM_VENDA) VALUES (1, 1, 1, 1, 500, 'P', 7, 40)",
        "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE_PRODUZIR, TIPO_UNIDADE_MEDIDA, DIAS_VALIDADE) VALUES (2, 1, 1, 2, 999999999, 'U', 45)",
    };
    for (const QString& sql : setup) run(sql);
    EXPECT_TRUE(folder.isValid());
  }

  // The sheet of an order, printed to a PDF, as text.
  QString printed(qlonglong order) {
    // The query parameter is set before open, and the report is printed only once its data is
    // open.
    scheduling::OrderSheet orderSheet(connection, person);
    orderSheet.Q_Relatorio().setParam(QStringLiteral("ID_TABELA_PCP"), order);
    orderSheet.Q_Relatorio().open();
    const QString pdf = folder.filePath(QStringLiteral("op%1.pdf").arg(order));
    orderSheet.report()->printToPdf(pdf);
    return framework::report::pdfText(pdf);
  }

  QTemporaryDir folder;
};

TEST_F(OrderSheetPrint, TheSheetShowsTheOrderItsRawMaterialAndWhatToProduce) {
  const QString text = printed(1);
  for (const char* expected :
       {"Programação Produção", "Linha Produção:", "A Desossa", "Ordem Produção:", "Família:", "Traseiro",
        "Data Programação:", "15/03/2024", "Matéria-Prima", "Placa", "Procedência", "Ignorar Pesagem",
        "Ignorar Leitura", "Abate próprio", "ABC1D23", "1.500", "Total", "Produtos a Produzir", "2001 - Picanha",
        "500,000", "ME - Chile", "PO-778", "7 - Caixa exportação", "90 Dias", "400", "Ilimitado", "Cx", "MI",
        "45 Dias", "Emissão:", "Pag.:", "PLANEJADOR"}) {
    // Each string is checked on its own and the full text is dumped on failure, so a missing label
    // is easy to find.
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  }
  EXPECT_FALSE(text.contains(QStringLiteral("Página:"))) << "the sheet's own footer";
}

TEST_F(OrderSheetPrint, OnlyOrdersOfOriginPListTheirRawMaterial) {
  const QString text = printed(2);
  EXPECT_TRUE(text.contains(QStringLiteral("Ordem Produção:")));
  // Neither the block title nor its column header appears, even though raw-material row 3 exists
  // for order 2.
  EXPECT_FALSE(text.contains(QStringLiteral("Matéria-Prima")));
  EXPECT_FALSE(text.contains(QStringLiteral("Procedência")));
}

TEST_F(OrderSheetPrint, ImprimeShowsThePreviewAndClosesTheReportDataAfterwardsAlsoOnError) {
  scheduling::SchedulingScreen& s = showScreen();
  showLine(kLinhaIndustrializados);  // no orders: no sheet to print
  EXPECT_FALSE(s.isCommandEnabled(framework::BrowseCommand::Print));
  EXPECT_FALSE(s.B_PrintClick());
  showLine(kLinhaDesossa);
  ASSERT_GE(rowOf(1), 0);
  s.MainTable().moveTo(rowOf(1));
  int pagesShown = 0;
  // The answer runs while the preview is up, so it can check that the form is the preview and that
  // the report query is still open then.
  person.answerModal([&](ui::ModalForm& form) {
    EXPECT_EQ(form.formName(), QStringLiteral("TF_Preview"));
    EXPECT_TRUE(s.orderSheet().Q_Relatorio().isOpen());
    pagesShown = 1;
    return false;
  });
  EXPECT_TRUE(s.B_PrintClick());
  EXPECT_EQ(pagesShown, 1);
  // All three report datasets must be closed again once the preview ends.
  for (db::Dataset* rows : {&s.orderSheet().Q_Relatorio(), &s.orderSheet().Q_Desossa(), &s.orderSheet().Q_ItemProducao()}) {
    EXPECT_FALSE(rows->isOpen());
  }
  // A throwing preview must propagate out of B_PrintClick and still leave the report query closed.
  person.answerModal([](ui::ModalForm&) -> bool { throw std::runtime_error("a pré-visualização falhou"); });
  EXPECT_THROW(s.B_PrintClick(), std::runtime_error);
  EXPECT_FALSE(s.orderSheet().Q_Relatorio().isOpen());
}

}  // namespace
}  // namespace pcp::test
