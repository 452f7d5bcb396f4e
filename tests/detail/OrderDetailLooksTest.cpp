// What the order's line, the company's parameters and the stock version
// record for the pages' grids and panels, the shift list, and what the
// slaughter scale page is told to open.

#include <gtest/gtest.h>

#include "DetailFixture.h"
#include "StandInPage.h"

namespace pcp::test {
namespace {

using detail::DetailPage;
using detail::OrderDetailForm;
namespace grids = detail::grids;

// The scheduled day every order in these tests gets; it is midnight so that the scale page's day
// can be compared with it for exact equality.
const QDateTime kDia(QDate(2024, 3, 15), QTime(0, 0));

TEST_F(DetailFixture, TheLineDecidesGroupingUnitColumnAndRawMaterialPanel) {
  struct Case {
    QVariant etapas, unidade, geraMateriaPrima;
    bool agrupado, coluna, painel;
  } const cases[] = {
      {0, 0, 0, false, false, false},
      {1, 1, 1, true, true, true},
      {QVariant(), QVariant(), QVariant(), false, false, false},
      {1, 0, 0, true, false, false},
      {0, 1, 0, false, true, false},
  };
  // The order and the line are opened once. Each case only rewrites the line row and edits the
  // order again, so the looks come from the flags just written.
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  openLine();
  for (const Case& c : cases) {
    // Names the case's three flag values, so a failing expectation shows which case it came from;
    // a null QVariant prints as empty text.
    SCOPED_TRACE(testing::Message() << c.etapas.toString().toStdString() << c.unidade.toString().toStdString()
                                    << c.geraMateriaPrima.toString().toStdString());
    run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET POSSUI_ETAPAS_PRODUCAO = :E, UTILIZA_UN_MEDIDA_INSUMO_CONS = :U, "
                       "GERA_MATERIA_PRIMA_PRODUTO = :G WHERE ID_LINHA_PRODUCAO = 10"),
        {{"E", c.etapas}, {"U", c.unidade}, {"G", c.geraMateriaPrima}});
    editOrder(1, [&](OrderDetailForm& f) {
      const auto& looks = f.controls();
      // All seven grids share the grouped-by-process part, and each failure names its grid.
      for (const QString& grid : {grids::kItens, grids::kMateriaPrima, grids::kSobras, grids::kMateriaPrimaManual,
                                  grids::kEncerramentoAutomatico, grids::kEncerramentoManual, grids::kMPConsumida}) {
        EXPECT_EQ(looks.isVisible(grids::agrupadoPorProcesso(grid)), c.agrupado) << grid.toStdString();
      }
      // Only the raw material and leftovers grids are expected to carry the unit column.
      for (const QString& grid : {grids::kMateriaPrima, grids::kSobras}) {
        EXPECT_EQ(looks.isVisible(grids::column(grid, "CODIGO_UNIDADE_MEDIDA")), c.coluna) << grid.toStdString();
      }
      EXPECT_EQ(looks.isVisible("pnlAtualizaMateriaPrima"), c.painel);
    });
  }
}

// Under the first stock version the raw material's product columns show
// only where the company asks for the product.
TEST_F(DetailFixture, RawMaterialProductColumnsByStockVersionAndCompany) {
  // Under stock version 1 the two product columns show only when company 1's parameter is 1; null
  // counts as 0. Under version 2 they show whatever the parameter holds.
  struct Case {
    int versao;
    QVariant exigeProduto;
    bool visivel;
  } const cases[] = {{1, 0, false}, {1, QVariant(), false}, {1, 1, true}, {2, 0, true}, {2, 1, true}};
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  openLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.versao << " " << c.exigeProduto.toString().toStdString());
    // There is no WHERE clause, so the version changes for the whole configuration table.
    run(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET VERSAO_CONTROLE_ESTOQUE = :V"), {{"V", c.versao}});
    run(QStringLiteral("UPDATE ZELTA_PCP.PARAMETROS SET EXIGE_PRODUTO_MATERIA_PRIMA_OP = :E WHERE CODIGO_EMPRESA = 1"),
        {{"E", c.exigeProduto}});
    editOrder(1, [&](OrderDetailForm& f) {
      for (const char* column : {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO"}) {
        EXPECT_EQ(f.controls().isVisible(grids::column(grids::kMateriaPrima, column)), c.visivel) << column;
      }
    });
  }
}

// Each shift becomes "id=text", with the shift number repeated inside its description. The
// expected list also fixes the order in which the query returns the shifts.
TEST_F(DetailFixture, TheShiftListNamesEachShiftByItsNumber) {
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  openLine();
  editOrder(1, [&](OrderDetailForm& f) {
    QStringList turnos;
    for (f.Q_TurnoProducao.first(); !f.Q_TurnoProducao.eof(); f.Q_TurnoProducao.next()) {
      turnos << f.Q_TurnoProducao.text("ID_TURNO_PRODUCAO") + '=' + f.Q_TurnoProducao.text("DESCRICAO");
    }
    EXPECT_EQ(turnos, (QStringList{"1=(1) -Manhã", "3=(3) -Noite"}));
  });
}

// The day's exit reaches the slaughter scale page through onLayout; on a
// hanging line under the second stock version no rule reads the day.
TEST_F(DetailFixture, TheDaysExitTellsTheScalePageWhatToOpen) {
  run(QStringLiteral("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, ATIVA, "
                     "TIPO_PROCESSO, OPERACAO_PRODUCAO) VALUES (60, 'Miudos', 1, 1, 'M', 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) VALUES (60, 'PLANEJADOR')"));
  addOrder(OrderRow::of(1).comLinha(60).comOrigem("M").comProgramacao(kDia));
  openLine(60);
  QStringList log;
  form->addPage(std::make_unique<StandInPage>(DetailPage::EscalaAbate, log, connection));
  editOrder(1, [&](OrderDetailForm& f) {
    ASSERT_TRUE(f.pages().isVisible(DetailPage::EscalaAbate));
    const detail::EscalaAbateFiltro aberta = f.escalaAbate();
    EXPECT_TRUE(aberta.aberta);
    EXPECT_EQ(aberta.dataAbate.toDateTime(), kDia);
    EXPECT_EQ(aberta.codigoEmpresa.toInt(), 1);
    EXPECT_EQ(aberta.idFamilia.toInt(), 1);
    // The log is cleared so that only what the field exit triggers is checked: exactly one
    // onLayout, and the filter closed once the day is emptied.
    log.clear();
    f.MainTable()->setFieldValue("DATA_PROGRAMACAO", QVariant());
    f.runFieldExit("DATA_PROGRAMACAO");
    EXPECT_EQ(log, QStringList{"onLayout"});
    EXPECT_FALSE(f.escalaAbate().aberta);
  });

  struct Case {
    int versao;
    qlonglong linha;
    bool avisada;
  } const cases[] = {{1, kLinhaOutraEmpresa, true}, {2, kLinhaOutraEmpresa, false}, {2, kLinhaDesossa, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.versao << " " << c.linha);
    run(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET VERSAO_CONTROLE_ESTOQUE = :V"), {{"V", c.versao}});
    // The id keeps cases apart: version 1 gives 200 + linha and version 2 gives 300 + linha, so
    // the two cases on the same line edit different orders.
    addOrder(OrderRow::of(100 + c.versao * 100 + c.linha).comLinha(c.linha).comProgramacao(kDia));
    openLine(c.linha);
    log.clear();
    form->addPage(std::make_unique<StandInPage>(DetailPage::ItensProduzir, log, connection));
    editOrder(100 + c.versao * 100 + c.linha, [&](OrderDetailForm& f) {
      // Cleared again because opening the edit may already have logged. Only whether onLayout
      // appears is checked, not the rest of the log.
      log.clear();
      f.runFieldExit("DATA_PROGRAMACAO");
      EXPECT_EQ(log.contains("onLayout"), c.avisada);
    });
  }
}

}  // namespace
}  // namespace pcp::test
