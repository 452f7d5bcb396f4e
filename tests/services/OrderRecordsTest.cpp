#include <gtest/gtest.h>

#include "services/orders/OrderCodes.h"
#include "services/orders/OrderRecords.h"
#include "services/packages/DatabasePackages.h"
#include "ServicesDb.h"

namespace pcp::services::orders {
namespace {

class OrderRecords : public test::ServicesDb {
 protected:
  void SetUp() override {
    run("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')");
    line(1, "D");
    line(2, "I");
    line(3, "T");
    // An average weight of 2.5 and a yield of 80 turn order 10's quantity of 120 into the net
    // weight of 240 checked below.
    run("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, PESO_MEDIO, RENDIMENTO_TOTAL)"
        " VALUES (4, 40, 'Dianteiro', 2.5, 80)");
    // Only TURNO2 is set, so the loaded shifts array has only its second slot true.
    run("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ORIGEM, ID_FAMILIA,"
        " QUANTIDADE, DATA_PROGRAMACAO, TURNO2) VALUES (10, 1, 1, 'P', 4, 120, :DIA, 1)",
        {{"DIA", QDate(2024, 5, 6)}});
    run("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ORIGEM)"
        " VALUES (20, 1, 2, 'I')");
  }

  void line(int id, const char* type) {
    run("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, TIPO_PROCESSO)"
        " VALUES (:ID, 'Linha', 1, :TIPO)",
        {{"ID", id}, {"TIPO", type}});
  }

  // What the screens show for the order, from the package's own answers.
  QString shownSituation(qlonglong order, const QString& origem) {
    // The order must exist, because the loaded result is dereferenced for its closing flags.
    const auto o = carregaOrdemProducao(connection, order);
    return situacaoTabelaPcp({origem, pacotes::situacaoTabelaPcp(connection, order),
                              pacotes::situacaoHistorico(connection, order), o->encerrada(), o->fechada()});
  }
};

TEST_F(OrderRecords, LoadsAnOrderWithItsFamilyWeights) {
  const auto order = carregaOrdemProducao(connection, 10);
  ASSERT_TRUE(order);
  // The insert gives no situation, so the A comes from the database rather than from the test's
  // values.
  EXPECT_EQ(order->situacao, "A");
  EXPECT_EQ(order->dataProgramacao, QDate(2024, 5, 6));
  EXPECT_FALSE(order->generica());
  EXPECT_TRUE(order->dataAbertura.isValid()) << "stamped by the server";
  EXPECT_EQ(order->turnos, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_FALSE(order->encerrada());
  EXPECT_FALSE(order->idTabelaPcpMae);
  const auto family = carregaFamilia(connection, *order->idFamilia);
  ASSERT_TRUE(family);
  EXPECT_DOUBLE_EQ(pesoLiquido(pesoTotal(order->quantidade, family->pesoMedio), family->rendimentoTotal), 240);
  EXPECT_FALSE(carregaOrdemProducao(connection, 999));
}

TEST_F(OrderRecords, TheLinesOriginFollowsItsProcessType) {
  EXPECT_EQ(carregaLinhaProducao(connection, 1)->origem(), "P");
  EXPECT_EQ(carregaLinhaProducao(connection, 2)->origem(), "I");
  EXPECT_EQ(carregaLinhaProducao(connection, 3)->origem(), "T");
}

TEST_F(OrderRecords, TheCurrentPartialClosingIsTheNewest) {
  EXPECT_FALSE(encerramentoParcialAtual(connection, 10));
  // The ids go in out of order, and the final closing is not the last one inserted. The check
  // therefore shows that the highest id wins, even when its type is final.
  for (int id : {7, 9, 8}) {
    run("INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, TIPO_ENCERRAMENTO)"
        " VALUES (:ID, 10, :TIPO)",
        {{"ID", id}, {"TIPO", id == 9 ? kEncerramentoFinal : kEncerramentoParcial}});
  }
  const auto current = encerramentoParcialAtual(connection, 10);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->idTabelaPcpEncerramento, 9);
  EXPECT_EQ(current->tipoEncerramento, kEncerramentoFinal);
}

TEST_F(OrderRecords, ExitOnlyIsScheduledOnGeneralTabsButActiveForProcessedProducts) {
  pacotes::ativaDesativa(connection, 20, QVariant(), "S");
  EXPECT_EQ(pacotes::situacaoTabelaPcp(connection, 20), "Iniciada");
  EXPECT_EQ(pacotes::situacaoHistorico(connection, 20), "S");
  EXPECT_EQ(shownSituation(20, "I"), "Ativa");
  EXPECT_EQ(shownSituation(20, "P"), "Programada");

  const auto periods = historicoHoras(connection, 20);
  ASSERT_EQ(periods.size(), 1);
  EXPECT_TRUE(periods.first().aberto());
  EXPECT_EQ(periods.first().situacao, "S");
  const auto order = carregaOrdemProducao(connection, 20);
  EXPECT_EQ(situacaoSaida(order->situacao, periods.first().situacao), "I");
  EXPECT_EQ(situacaoEntrada(order->situacao, periods.first().situacao), "F");
}

TEST_F(OrderRecords, CompanyParameters) {
  // The company has no PARAMETROS row yet, so nothing loads. Columns left out of the later insert
  // read as false.
  EXPECT_FALSE(carregaParametrosEmpresa(connection, 1));
  run("INSERT INTO ZELTA_PCP.PARAMETROS (CODIGO_EMPRESA, USA_ORDEM_PRODUCAO_GENERICA, DIAS_LIMITE_PROD_RETROATIVA)"
      " VALUES (1, 1, 3)");
  const auto parameters = carregaParametrosEmpresa(connection, 1);
  ASSERT_TRUE(parameters);
  EXPECT_TRUE(parameters->usaOrdemProducaoGenerica);
  EXPECT_EQ(parameters->diasLimiteProdRetroativa, 3);
  EXPECT_FALSE(parameters->utilizaProducaoEncomenda);
}

}  // namespace
}  // namespace pcp::services::orders
