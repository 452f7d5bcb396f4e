// The cost closing ("&Fechar") of the ticked closed orders and its
// reopening, with the documents posted to the integration service.

#include "ClosingFixture.h"

namespace pcp::test {
namespace {

using scheduling::CaptionSink;
using scheduling::CostClosing;
using scheduling::SchedulingCommand;

// Adds to the closing fixture orders already closed on the 14th, an optional input whose real
// consumption can outrun a stock balance, and a caption field that routines read and rewrite
// through a sink, so a test can see which caption a routine left on the button.
class CostClosingTest : public ClosingFixture {
 public:
  // A closed order with an input consumed from warehouse 5.
  void addClosedOrder(qlonglong id, double consumo = 0) {
    // The order is created open and then closed in the database with the default day, the 14th, so
    // every cost closing here starts from a closed order.
    addProcessedOrder(id);
    closeInDatabase(id);
    if (consumo > 0) {
      // Each insert is guarded by NOT EXISTS, so the helper can add consumption to several orders
      // without inserting the unit or the material twice.
      run("INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) SELECT 'KG', 'Quilo' "
          "WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = 'KG')");
      run("INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) SELECT 'SAL', 'Sal', 'KG' "
          "WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 'SAL')");
      // Warehouse 5 and material SAL match the single balance row that stock() writes, so the two
      // can be compared; with consumo 0 no input row exists.
      run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_TABELA_PCP, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
          "CONSUMO_REAL, DESCARTAR, ORIGEM) VALUES (:ID, 'SAL', 5, :Q, 0, 'M')",
          {{"ID", id}, {"Q", consumo}});
    }
  }
  // Inserts without a guard: call it at most once per test, and change the balance afterwards with
  // an UPDATE.
  void stock(double quantidade) {
    run("INSERT INTO ZELTA_MAT.SALDO_ESTOQUE (CODIGO_EMPRESA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE) "
        "VALUES (1, 'SAL', 5, :Q)",
        {{"Q", quantidade}});
  }
  // Each call returns a new sink, but every one reads and writes the same caption field.
  CaptionSink sink() {
    return {[this] { return caption; }, [this](const QString& c) { caption = c; }};
  }
  // Starts in the closing state; a successful cost closing turns it to "&Reabrir", and a refused
  // or rolled-back one leaves it here.
  QString caption = QStringLiteral("&Fechar");
};

// Each case rebuilds a closed order 1 beside an order 2 the "&Fechar" caption cannot take, ticks
// both, and expects exactly one error while order 1 stays without a cost-closing date; the case
// without an arrange ticks nothing.
TEST_F(CostClosingTest, RefusesWhatTheCaptionDoesNotFit) {
  struct Case {
    const char* name;
    std::function<void(CostClosingTest&)> arrange;
    QString message;
  };
  const QString start = "Atenção! A(s) Ordem(ns) de Produção ";
  const std::vector<Case> cases{
      {"not closed", [](CostClosingTest& t) { t.addProcessedOrder(2); },
       start + "2 não esta(ão) encerrada(s). Por favor, verifique!"},
      {"closing a cost-closed one",
       [](CostClosingTest& t) {
         t.addClosedOrder(2);
         t.costCloseInDatabase(2);
       },
       start + "2 selecionadas já estão fechadas. Por favor, verifique!"},
      {"none ticked", nullptr, "Atenção! É necessário selecionar ao menos uma O.P. para Fechar!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Items and orders are cleared every round so ids 1 and 2 can be inserted again.
    run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP");
    run("DELETE FROM ZELTA_PCP.TABELA_PCP");
    addClosedOrder(1);
    if (c.arrange) c.arrange(*this);
    showClosing();
    person.clear();
    select(1);
    // The caption follows the current row: order 1 is closed and not cost-closed, so the command
    // is the closing one.
    screen->setarCaptionBotaoFechar();
    if (c.arrange) {
      tick(1);
      tick(2);
    }
    click(SchedulingCommand::Fechar);
    ASSERT_EQ(person.shown().size(), 1);
    EXPECT_EQ(person.shown().front().kind, ShownText::Error);
    EXPECT_EQ(person.lastText(), c.message);
    // The whole batch is refused: order 1, which could have been cost-closed, is left untouched
    // too.
    EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
  }
}

// The current row is cost-closed, so the caption is the reopening one, and the ticked order 2,
// never cost-closed, refuses the batch without reopening order 1.
TEST_F(CostClosingTest, ReopeningRefusesTheTickedOrdersThatAreStillOpen) {
  addClosedOrder(1);
  costCloseInDatabase(1);
  addClosedOrder(2);
  showClosing();
  select(1);
  screen->setarCaptionBotaoFechar();
  ASSERT_EQ(screen->costClosing(), CostClosing::Reabrir);
  tick(1);
  tick(2);
  click(SchedulingCommand::Fechar);
  EXPECT_EQ(person.lastText(), "Atenção! A(s) Ordem(ns) de Produção 2 selecionadas já estão abertas. Por favor, verifique!");
  EXPECT_FALSE(field(1, "DATA_FECHAMENTO").isNull());
}

// The partial captions count as their whole ones.
TEST_F(CostClosingTest, PartialCaptionsRefuseLikeTheirWholeOnes) {
  // With closing while producing allowed, the caption follows the current order's partial closing:
  // row 11 has no cost-closing date, so order 1 gives FecharParcial; row 21 has one, so order 2
  // gives ReabrirParcial.
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET PERMITE_FECHAR_OP_ELABORACAO = 1 WHERE ID_LINHA_PRODUCAO = 20");
  addClosedOrder(1);
  addClosedOrder(2);
  costCloseInDatabase(2);
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, DATA_ENCERRAMENTO, "
      "TIPO_ENCERRAMENTO, DATA_FECHAMENTO) VALUES (11, 1, '2024-02-29 00:00:00', 'E', NULL), "
      "(21, 2, '2024-02-29 00:00:00', 'E', '2024-03-01 00:00:00')");
  const struct {
    qlonglong current;
    CostClosing action;
    QString message;
  } cases[]{
      {1, CostClosing::FecharParcial,
       "Atenção! A(s) Ordem(ns) de Produção 2 selecionadas já estão fechadas. Por favor, verifique!"},
      {2, CostClosing::ReabrirParcial,
       "Atenção! A(s) Ordem(ns) de Produção 1 selecionadas já estão abertas. Por favor, verifique!"},
  };
  // The screen is rebuilt each round; the check after the loop shows that neither refusal wrote to
  // order 1.
  for (const auto& c : cases) {
    showClosing();
    person.clear();
    select(c.current);
    screen->setarCaptionBotaoFechar();
    ASSERT_EQ(screen->costClosing(), c.action);
    tick(1);
    tick(2);
    click(SchedulingCommand::Fechar);
    EXPECT_EQ(person.shownTexts(), QStringList{c.message});
  }
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
}

// A full round trip on two ticked orders: one confirmation, then for each order a cost-closing
// date, the user, an "I" document and an audit row, and after the reopening the same order with
// "D" documents.
TEST_F(CostClosingTest, CostClosesAndReopensTheTickedOrdersPostingTheirDocuments) {
  activateWebhook("OrdemProducao");
  addClosedOrder(1);
  addClosedOrder(2);
  showClosing();
  tick(1);
  tick(2);
  // The question is shown once for the whole batch, so the single queued yes is enough.
  person.answerYesNo(true);
  click(SchedulingCommand::Fechar);
  person.expectAllAnswersUsed();
  EXPECT_EQ(person.shownTexts(), QStringList{"Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?"});
  for (qlonglong id : {1, 2}) {
    EXPECT_EQ(field(id, "DATA_FECHAMENTO").toString().left(10), "2024-03-15") << id;
    EXPECT_EQ(field(id, "USUARIO_FECHAMENTO").toString(), "PLANEJADOR") << id;
  }
  EXPECT_EQ(webhooks.posts, (QStringList{"OP 1 I", "OP 2 I"}));
  EXPECT_EQ(audit(), (QStringList{"(Fechamento) - Ordem de Produção: 1", "(Fechamento) - Ordem de Produção: 2"}));
  EXPECT_EQ(screen->MainTable().value(rowOf(1), "SITUACAO_FECHAMENTO").toInt(), 1);
  EXPECT_EQ(screen->command(SchedulingCommand::Fechar).caption, "&Reabrir");

  // The caption is now "&Reabrir", so the same command reopens; the slices from index 2 skip the
  // closing's own posts and audit rows.
  person.clear();
  tick(1);
  tick(2);
  person.answerYesNo(true);
  click(SchedulingCommand::Fechar);
  EXPECT_EQ(person.shownTexts(), QStringList{"Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?"});
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
  EXPECT_TRUE(field(2, "USUARIO_FECHAMENTO").isNull());
  EXPECT_EQ(webhooks.posts.mid(2), (QStringList{"OP 1 D", "OP 2 D"}));
  EXPECT_EQ(audit().mid(2),
            (QStringList{"(Reabertura) - Ordem de Produção: 1", "(Reabertura) - Ordem de Produção: 2"}));
  EXPECT_EQ(screen->command(SchedulingCommand::Fechar).caption, "&Fechar");
}

// The cases show that "OrdemProducao" posts "OP" only for operation P; "Reclassificacao" posts "RC
// ... EP" only when the weighing's product has a composition; under C an active "OrdemProducao"
// posts "RC ... OP" instead; and the reclassification goes first.
TEST_F(CostClosingTest, TheDocumentsPostedFollowTheOperationAndTheActiveResources) {
  struct Case {
    const char* operacaoOrdem;
    QStringList recursos;
    bool composicao;
    QStringList posts;
  };
  const std::vector<Case> cases{
      {"P", {}, true, {}},
      {"P", {"OrdemProducao"}, false, {"OP 1 I"}},
      {"P", {"Reclassificacao"}, false, {}},
      {"P", {"Reclassificacao"}, true, {"RC 1 I EP"}},
      {"P", {"Reclassificacao", "OrdemProducao"}, true, {"RC 1 I EP", "OP 1 I"}},
      {"C", {"Reclassificacao"}, true, {}},
      {"C", {"OrdemProducao"}, false, {"RC 1 I OP"}},
  };
  addClosedOrder(1);
  // Order 1 reaches weighing product 300 through production order 7; whether 300 is a composition
  // parent is set case by case.
  run("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES (7, 1)");
  run("INSERT INTO ZELTA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, SEQUENCIAL_PRODUTO) "
      "VALUES (1, 7, 300)");
  showClosing();
  select(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.operacaoOrdem, c.recursos.join('+')).arg(c.composicao).toStdString());
    // activateWebhook numbers resources as COUNT(*) + 1, so after this delete the ids start again
    // at 1 and cannot collide.
    run("DELETE FROM ZELTA_MAT.INTEGRACAO_RECURSO");
    run("DELETE FROM ZELTA_VEN.COMPOSICAO");
    for (const QString& r : c.recursos) activateWebhook(r);
    if (c.composicao) {
      run("INSERT INTO ZELTA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO_PAI, SEQUENCIAL_PRODUTO_FILHO) "
          "VALUES (1, 300, 301)");
    }
    EXPECT_EQ(screen->closing().PossuiPesagemComposicao(1), c.composicao);
    webhooks.posts.clear();
    // Called directly, with the order id as text and "I" as the operation, so only the posting
    // rules are exercised.
    screen->closing().EnviaWebhooks("1", "I", c.operacaoOrdem);
    EXPECT_EQ(webhooks.posts, c.posts);
  }
}

// Both resources and a composition make the closing post "RC" then "OP"; the second answer fails,
// so the closing is rolled back and the accepted "RC" is sent again with "D", which gets "OK" once
// the script has run out.
TEST_F(CostClosingTest, AWebhookFailureRollsTheCostClosingBackAndUndoesTheDocumentAlreadyAccepted) {
  activateWebhook("OrdemProducao");
  activateWebhook("Reclassificacao");
  addClosedOrder(1);
  run("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES (7, 1)");
  run("INSERT INTO ZELTA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, SEQUENCIAL_PRODUTO) VALUES (1, 7, 300)");
  run("INSERT INTO ZELTA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO_PAI, SEQUENCIAL_PRODUTO_FILHO) VALUES (1, 300, 301)");
  showClosing();
  select(1);
  // The document shows the order as being closed.
  QVariant duringFirst;
  // Only the first post is recorded, thanks to the null check: it shows the cost-closing date is
  // already written inside the transaction when the first document goes out.
  webhooks.duringPost = [&] {
    if (duringFirst.isNull()) duringFirst = value("SELECT DATA_FECHAMENTO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 1");
  };
  webhooks.answers = {"OK", "HTTP 500: serviço fora"};
  // The heap copy gives the routine a sink over the test's caption that lasts until the end of
  // this statement.
  guarded([&] { screen->closing().FecharReabrirOP(QLatin1Char('F'), *std::make_unique<CaptionSink>(sink())); });
  EXPECT_FALSE(duringFirst.isNull());
  EXPECT_EQ(webhooks.posts, (QStringList{"RC 1 I EP", "OP 1 I", "RC 1 D EP"}));
  EXPECT_EQ(person.lastText(), "Erro ao comunicar com o WebHooks \rHTTP 500: serviço fora");
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
  EXPECT_EQ(caption, "&Fechar");
  // The audit row survives, as the audit log's own writes always did.
  EXPECT_EQ(audit(), QStringList{"(Fechamento) - Ordem de Produção: 1"});

  // The undo itself refused: the person is told the service may keep it.
  person.clear();
  webhooks.posts.clear();
  // Scripted answers: "OK" for "RC", "recusado" for "OP", and "indisponível" for the undoing "RC
  // ... D"; the message then carries both failures and names order 1.
  webhooks.answers = {"OK", "recusado", "indisponível"};
  guarded([&] { screen->closing().FecharReabrirOP(QLatin1Char('F'), *std::make_unique<CaptionSink>(sink())); });
  EXPECT_EQ(webhooks.posts, (QStringList{"RC 1 I EP", "OP 1 I", "RC 1 D EP"}));
  EXPECT_EQ(person.lastText(),
            "Erro ao comunicar com o WebHooks \rrecusado\rO serviço de integração pode ter mantido o documento da "
            "Ordem de Produção 1: indisponível");
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
}

TEST_F(CostClosingTest, WithoutTheIntegrationPluggedAnActiveResourceRollsBack) {
  activateWebhook("OrdemProducao");
  addClosedOrder(1);
  showClosing();
  scheduling::SchedulingForms unplugged = forms.factories(person);
  screen->setForms(std::move(unplugged));
  select(1);
  guarded([&] { screen->closing().FecharReabrirOP(QLatin1Char('F'), *std::make_unique<CaptionSink>(sink())); });
  EXPECT_EQ(person.lastText(), "Erro ao comunicar com o WebHooks \rIntegração de webhooks indisponível.");
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
}

TEST_F(CostClosingTest, AStockShortageShowsTheInputsAndKeepsNothing) {
  addClosedOrder(1, 12.5);
  stock(10);
  showClosing();
  select(1);
  const auto before = snapshotDatabase(plant.database());
  scheduling::CaptionSink button = sink();
  EXPECT_FALSE(screen->closing().FecharReabrirOPOriginal(QLatin1Char('F'), button));
  EXPECT_EQ(person.lastText(), "Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!");
  EXPECT_EQ(shortage.shown, 1);
  EXPECT_EQ(shortage.shownRows, QStringList{"SAL/5: 12.5 x 10"});
  EXPECT_EQ(describeDifference(before, snapshotDatabase(plant.database())), QString());
  EXPECT_EQ(caption, "&Fechar");

  // Enough stock: the closing goes through.
  run("UPDATE ZELTA_MAT.SALDO_ESTOQUE SET QUANTIDADE = 12.5");
  // A balance equal to the consumption, 12.5 against 12.5, is enough for the closing to go
  // through.
  EXPECT_TRUE(screen->closing().FecharReabrirOPOriginal(QLatin1Char('F'), button));
  EXPECT_FALSE(field(1, "DATA_FECHAMENTO").isNull());
  EXPECT_EQ(caption, "&Reabrir");
}

// Each refusal is thrown as an error-box Refusal, and the order row is compared whole before and
// after. February 4 to March 15, 2024 is 40 days, past the 30 allowed; a NULL reopening limit
// counts as 0, so even the 14th is refused; and the cost day named is the 14th, the closing day,
// in INDUSTRIAL for reopening and in ABATE for closing.
TEST_F(CostClosingTest, ReopeningIsRefusedPastTheLinesReopeningDaysAndOnAClosedCostDay) {
  struct Case {
    const char* name;
    std::function<void(CostClosingTest&)> arrange;
    QChar operacao;
    QString message;
  };
  const std::vector<Case> cases{
      {"40 days ago, 30 allowed",
       [](CostClosingTest& t) { t.costCloseInDatabase(1, QDateTime(QDate(2024, 2, 4), QTime(9, 0))); }, 'R',
       "Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de 30 dias! "
       "Verifique no cadastro de Linha de Produção!"},
      {"no reopening days, yesterday",
       [](CostClosingTest& t) {
         t.sql("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET REABERTURA_PRODUCAO = NULL");
         t.costCloseInDatabase(1, dia(14));
       },
       'R',
       "Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de 0 dias! "
       "Verifique no cadastro de Linha de Produção!"},
      {"cost day closed, reopening",
       [](CostClosingTest& t) {
         t.costCloseInDatabase(1, dia(15));
         t.sql("INSERT INTO ZELTA_CST.INDUSTRIAL (ID_INDUSTRIAL, ID_UNIDADE, DATA, DATA_FECHAMENTO, USUARIO_FECHAMENTO) "
               "VALUES (1, 1, '2024-03-14 00:00:00', '2024-03-15 08:00:00', 'CUSTOS')");
       },
       'R',
       "A Ordem de Produção não pode ser reaberta pois o custo do dia 14/03/2024 foi fechado. Entre em contato com "
       "a área de custos!"},
      {"cost day closed, closing",
       [](CostClosingTest& t) {
         t.sql("INSERT INTO ZELTA_CST.ABATE (ID_ABATE, ID_UNIDADE, DATA, DATA_FECHAMENTO, USUARIO_FECHAMENTO) "
               "VALUES (1, 1, '2024-03-14 00:00:00', '2024-03-15 08:00:00', 'CUSTOS')");
       },
       'F',
       "A Ordem de Produção não pode ser finalizada pois o custo do dia 14/03/2024 foi fechado. Entre em contato com "
       "a área de custos!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts over, and the line's reopening days are restored because one case sets
    // them to NULL on every line.
    run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP");
    run("DELETE FROM ZELTA_PCP.TABELA_PCP");
    run("DELETE FROM ZELTA_CST.INDUSTRIAL");
    run("DELETE FROM ZELTA_CST.ABATE");
    run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET REABERTURA_PRODUCAO = 30 WHERE ID_LINHA_PRODUCAO = 20");
    addClosedOrder(1);
    c.arrange(*this);
    showClosing();
    person.clear();
    select(1);
    const QVariantMap before = orderRow(1);
    scheduling::CaptionSink button = sink();
    // Called without guarded so the refusal's text and box can be checked; reaching the next line
    // means nothing was refused.
    try {
      screen->closing().FecharReabrirOP(c.operacao, button);
      ADD_FAILURE() << "not refused";
    } catch (const module::Refusal& refusal) {
      EXPECT_EQ(refusal.text(), c.message);
      EXPECT_EQ(refusal.box(), module::Refusal::Box::Error);
    }
    EXPECT_EQ(orderRow(1), before);
  }
}

// Order 1, not closed, gives a warning, and order 2, already cost-closed, gives information; both
// return false, and after order 2 the caption is left at "&Reabrir".
TEST_F(CostClosingTest, AnOrderNotClosedOrAlreadyCostClosedIsSaidAndSkipped) {
  addProcessedOrder(1);
  addClosedOrder(2);
  costCloseInDatabase(2, dia(15));
  showClosing();
  select(1);
  scheduling::CaptionSink button = sink();
  EXPECT_FALSE(screen->closing().FecharReabrirOPOriginal(QLatin1Char('F'), button));
  EXPECT_EQ(person.shown().back(), ShownText(ShownText::Warning, "É Necessário Encerrar a Ordem de Produção!"));
  select(2);
  EXPECT_FALSE(screen->closing().FecharReabrirOPOriginal(QLatin1Char('F'), button));
  EXPECT_EQ(person.shown().back(),
            ShownText(ShownText::Information,
                      "Operação não permitida! A Ordem de Produção >> 2 << ja está fechada. Por favor, verifique!"));
  EXPECT_EQ(caption, "&Reabrir");
}

// On a line that closes while producing, every order of a batch is cost-closed
// with its own current partial closing.
TEST_F(CostClosingTest, EachOrderOfABatchTakesItsOwnPartialClosing) {
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET PERMITE_FECHAR_OP_ELABORACAO = 1 WHERE ID_LINHA_PRODUCAO = 20");
  addClosedOrder(1);
  addClosedOrder(2);
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, DATA_ENCERRAMENTO, "
      "TIPO_ENCERRAMENTO) VALUES (11, 1, '2024-02-29 00:00:00', 'E'), (21, 2, '2024-02-29 00:00:00', 'E')");
  showClosing();
  tick(1);
  tick(2);
  select(2);
  screen->setarCaptionBotaoFechar();
  ASSERT_EQ(screen->costClosing(), CostClosing::FecharParcial);
  person.answerYesNo(true);
  click(SchedulingCommand::Fechar);
  EXPECT_EQ(value("SELECT GROUP_CONCAT(ID_TABELA_PCP_ENCERRAMENTO) FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO "
                  "WHERE DATA_FECHAMENTO IS NOT NULL ORDER BY 1").toString(),
            "11,21");
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull()) << "a partial closing leaves the order open";
}

TEST_F(CostClosingTest, FinalisingTheConsumptionHandsTheOrderAndItsClosingToTheList) {
  addClosedOrder(1);
  addClosedOrder(2);
  addProcessedOrder(3);
  showClosing();
  tick(1);
  tick(2);
  click(SchedulingCommand::Insumos);
  EXPECT_EQ(person.lastText(), "Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!");
  // Unticks order 2 so that only one order is marked for the following clicks.
  screen->marcarLinha(rowOf(2), false);
  select(3);
  click(SchedulingCommand::Insumos);
  EXPECT_EQ(person.lastText(), "Atenção! A Ordem de Produção >> 3 << ainda não foi Encerrada!");
  select(1);
  click(SchedulingCommand::Insumos);
  EXPECT_EQ(consumption.calls, QStringList{"1 20 0 2024-03-14 2024-03-14"});
  costCloseInDatabase(2);
  // The cost closing was written behind the screen's back, so the grid is reloaded before order 2
  // is refused.
  screen->AtualizaGrid();
  select(2);
  click(SchedulingCommand::Insumos);
  EXPECT_EQ(person.lastText(), "Operação não permitida! A Ordem de Produção >> 2 << está fechada.");
  EXPECT_EQ(consumption.calls.size(), 1);

  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET PERMITE_FECHAR_OP_ELABORACAO = 1 WHERE ID_LINHA_PRODUCAO = 20");
  // The screen is rebuilt after the line setting changes; on this line an order without a partial
  // closing gets a different refusal text.
  showClosing();
  select(3);
  click(SchedulingCommand::Insumos);
  EXPECT_EQ(person.lastText(), "Atenção! A Ordem de Produção >> 3 << ainda nao foi encerrada.");
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, DATA_ENCERRAMENTO, "
      "TIPO_ENCERRAMENTO) VALUES (31, 3, '2024-02-29 00:00:00', 'E')");
  click(SchedulingCommand::Insumos);
  // With partial closing 31 in place, its id and its day, 29 February, are handed in place of the
  // order's own closing.
  EXPECT_EQ(consumption.calls.last(), "3 20 31 2024-02-29 2024-02-29");
}

}  // namespace
}  // namespace pcp::test
