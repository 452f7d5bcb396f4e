// Closing production of the ticked processed-products orders ("Encerrar")
// and reactivating it, as a planner does at the end of the day.

#include "ClosingFixture.h"

namespace pcp::test {
namespace {

using scheduling::CaptionSink;
using scheduling::SchedulingCommand;

class ProductionClosing : public ClosingFixture {};

// Each case rebuilds orders 1 and 2 from empty tables, so one case's state can't leak into the
// next. A null arrange ticks nothing; otherwise both orders are ticked and only order 2 is in the
// refused state, which the message names.
TEST_F(ProductionClosing, RefusesTheTickedOrdersWhenOneIsClosedCostClosedOrNoneIsTicked) {
  struct Case {
    const char* name;
    std::function<void(ProductionClosing&)> arrange;
    QString message;
  };
  const std::vector<Case> cases{
      {"closed", [](ProductionClosing& t) { t.closeInDatabase(2); },
       "Atenção! A(s) Ordem(ns) de Produção 2 já esta(ão) encerrada(s). Por favor, verifique!"},
      {"cost-closed", [](ProductionClosing& t) { t.closeInDatabase(2), t.costCloseInDatabase(2); },
       "Atenção! A(s) Ordem(ns) de Produção 2 já esta(ão) fechada(s). Por favor, verifique!"},
      {"none ticked", nullptr, "Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP");
    run("DELETE FROM ZELTA_PCP.TABELA_PCP");
    addProcessedOrder(1);
    addProcessedOrder(2);
    if (c.arrange) c.arrange(*this);
    showClosing();
    // Messages from opening the screen are cleared, so the single error must come from the click.
    person.clear();
    if (c.arrange) {
      tick(1);
      tick(2);
    }
    const QVariantMap before = orderRow(1);
    click(SchedulingCommand::Encerrar);
    ASSERT_EQ(person.shown().size(), 1);
    EXPECT_EQ(person.shown().front().kind, ShownText::Error);
    EXPECT_EQ(person.lastText(), c.message);
    // The refusal comes before any change: order 1 is untouched and the closing-date dialog never
    // opened.
    EXPECT_EQ(orderRow(1), before);
    EXPECT_EQ(closingDate.opened, 0);
  }
}

// Orders 1 and 2 are ticked while 3 is only the current row, so only the ticked ones close. The
// yes/no answer confirms, and the dialog returns the 14th.
TEST_F(ProductionClosing, ClosesEveryTickedOrderOnTheConfirmedDate) {
  addProcessedOrder(1);
  addProcessedOrder(2);
  addProcessedOrder(3);
  // These flags are set so the test can see closing reset them to 0.
  run("UPDATE ZELTA_PCP.TABELA_PCP SET ATIVA_ENTRADA = 1, ATIVA_SAIDA = 1 WHERE ID_TABELA_PCP = 1");
  addPeriod(1, "A", true);
  // This production on the 13th is what the dialog proposes.
  addProduction(1, QDateTime(QDate(2024, 3, 13), QTime(10, 30)));
  showClosing();
  tick(1);
  tick(2);
  select(3);
  person.answerYesNo(true);
  closingDate.data = QDate(2024, 3, 14);
  click(SchedulingCommand::Encerrar);
  person.expectAllAnswersUsed();
  EXPECT_EQ(person.shownTexts(), QStringList{"Deseja Encerrar a(s) Ordem(ns) de Produção? "});
  // The last production of the ticked orders is proposed, and may be changed.
  EXPECT_EQ(closingDate.proposta, QDate(2024, 3, 13));
  EXPECT_EQ(closingDate.editavel, true);

  for (qlonglong id : {1, 2}) {
    SCOPED_TRACE(id);
    const QVariantMap row = orderRow(id);
    EXPECT_EQ(row.value("SITUACAO").toString(), "C");
    EXPECT_EQ(row.value("DATA_ENCERRAMENTO").toString(), "2024-03-14 00:00:00");
    EXPECT_EQ(row.value("ATIVA_ENTRADA").toInt(), 0);
    EXPECT_EQ(row.value("ATIVA_SAIDA").toInt(), 0);
    EXPECT_EQ(value("SELECT SITUACAO FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_TABELA_PCP = :ID", {{"ID", id}}), "C");
  }
  EXPECT_EQ(field(3, "SITUACAO").toString(), "A");
  // Order 1's hours-history row gets situation "P", the planner as closing user, and an end time.
  EXPECT_EQ(value("SELECT SITUACAO || ' ' || USUARIO_FIM FROM ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP "
                  "WHERE ID_TABELA_PCP = 1"),
            "P PLANEJADOR");
  EXPECT_FALSE(value("SELECT DATA_FIM FROM ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = 1").isNull());
  EXPECT_EQ(audit(), (QStringList{"(Encerramento) - Ordem de Produção: 1", "(Encerramento) - Ordem de Produção: 2"}));
  // The grid shows the database, back on the order that was current.
  EXPECT_EQ(screen->MainTable().integer("ID_TABELA_PCP"), 3);
  EXPECT_FALSE(screen->MainTable().value(rowOf(1), "DT_ENC_EXIBICAO").isNull());
  EXPECT_EQ(screen->command(SchedulingCommand::Encerrar).caption, "Encerrar");
}

// Rule "M" refuses a date before the last production (9 against 10) and accepts the same day or
// later. Rule "I" refuses any other day, rule "X" checks nothing, and without a production nothing
// is refused.
TEST_F(ProductionClosing, TheClosingDateFollowsTheLinesRuleAgainstTheLastProduction) {
  struct Case {
    const char* regra;
    int producao;  // day of March; 0: no production
    int encerramento;
    QString refusal;
  };
  const QString menor = "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> 10/03/2024";
  const QString diferente =
      "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> 10/03/2024";
  const std::vector<Case> cases{
      {"M", 10, 9, menor}, {"M", 10, 10, {}},        {"M", 10, 11, {}}, {"I", 10, 9, diferente},
      {"I", 10, 10, {}},   {"I", 10, 11, diferente}, {"X", 10, 9, {}},  {"I", 0, 11, {}},
      {"M", 0, 1, {}},
  };
  // Ids rise from 101, so each case works on a fresh order after the line's rule is rewritten.
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 production %2 closing %3").arg(c.regra).arg(c.producao).arg(c.encerramento).toStdString());
    ++id;
    run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET VALIDA_DATA_ENCERRAMENTO_OP = :R WHERE ID_LINHA_PRODUCAO = 20",
        {{"R", c.regra}});
    addProcessedOrder(id);
    if (c.producao) addProduction(id, QDateTime(QDate(2024, 3, c.producao), QTime(18, 0)));
    showClosing();
    person.clear();
    try {
      // A direct call skips ticking and the date dialog. A refusal arrives as a module::Refusal
      // with an Error box and leaves the order open with no closing date.
      screen->closing().EncerrarReabrirOP(id, QDate(2024, 3, c.encerramento));
      EXPECT_TRUE(c.refusal.isEmpty());
      EXPECT_EQ(field(id, "SITUACAO").toString(), "C");
    } catch (const module::Refusal& refusal) {
      EXPECT_EQ(refusal.text(), c.refusal);
      EXPECT_EQ(refusal.box(), module::Refusal::Box::Error);
      EXPECT_EQ(field(id, "SITUACAO").toString(), "A");
      EXPECT_TRUE(field(id, "DATA_ENCERRAMENTO").isNull());
    }
  }
}

// With DATA_PRODUCAO_IGUAL_PROGRAM set, the scheduled 15th is proposed over the production on the
// 12th and locked. Rule "I" proposes the production day itself, also locked.
TEST_F(ProductionClosing, ProposesTheScheduledDayWhenProductionDateEqualsItAndLocksTheDate) {
  struct Case {
    int igualProgramacao;
    const char* regra;
    int producao;
    QDate proposta;
    bool editavel;
  };
  const std::vector<Case> cases{
      {1, "M", 12, QDate(2024, 3, 15), false},
      {0, "I", 12, QDate(2024, 3, 12), false},
      {0, "M", 0, QDate(2024, 3, 15), true},  // no production: the server's day
  };
  int id = 200;
  for (const Case& c : cases) {
    ++id;
    run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET VALIDA_DATA_ENCERRAMENTO_OP = :R, DATA_PRODUCAO_IGUAL_PROGRAM = :I "
        "WHERE ID_LINHA_PRODUCAO = 20",
        {{"R", c.regra}, {"I", c.igualProgramacao}});
    addProcessedOrder(id);
    if (c.producao) addProduction(id, QDateTime(QDate(2024, 3, c.producao), QTime(8, 0)));
    showClosing();
    tick(id);
    person.answerYesNo(true);
    // Declining the dialog lets the proposal be read without closing anything.
    closingDate.confirma = false;
    click(SchedulingCommand::Encerrar);
    EXPECT_EQ(closingDate.proposta, c.proposta) << id;
    EXPECT_EQ(closingDate.editavel, c.editavel) << id;
    EXPECT_EQ(field(id, "SITUACAO").toString(), "A") << "cancelled: nothing closed";
  }
}

// Reactivating with 'R' reopens the order, clears its date, moves its items from "P" back to "A"
// and flips the caption.
TEST_F(ProductionClosing, ReactivatesAClosedOrder) {
  addProcessedOrder(1);
  closeInDatabase(1);
  run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET SITUACAO = 'P'");
  showClosing();
  select(1);
  QString caption = "&Reativar Produção";
  // A getter and setter over the local caption let the test see what the closing code writes to
  // the button.
  CaptionSink button{[&] { return caption; }, [&](const QString& c) { caption = c; }};
  screen->closing().encerrarReatiavarOP(QLatin1Char('R'), button);
  EXPECT_EQ(field(1, "SITUACAO").toString(), "A");
  EXPECT_TRUE(field(1, "DATA_ENCERRAMENTO").isNull());
  EXPECT_EQ(value("SELECT SITUACAO FROM ZELTA_PCP.ITEM_TABELA_PCP"), "A");
  EXPECT_EQ(caption, "&Encerrar Produção");
  EXPECT_EQ(audit(), QStringList{"(Reativação) - Ordem de Produção: 1"});
}

// Each case restores permission and the orders, so only its own arrange causes the refusal. Every
// refusal throws OrderStop after one warning, whose title is empty only for the permission case,
// and leaves the row, caption and audit unchanged.
TEST_F(ProductionClosing, ClosingOrReactivatingIsRefusedWithoutPermissionWhileAwaitingApprovalOrWithConsumptionFinalised) {
  struct Case {
    const char* name;
    const char* arrange;
    QString title;
    QString message;
  };
  const std::vector<Case> cases{
      {"no permission", "UPDATE ZELTA_RH.FUNCIONARIO SET ENCERRAR_ORDEM_PRODUCAO = 0", QString(),
       "Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do "
       "Funcionário."},
      {"awaiting approval", "UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'W'", "Atenção",
       "Não é possivel Encerrar/Reativar esta Ordem de Produção!\rO.P 1 aguardando aprovação!"},
      {"consumption finalised", "UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FINALIZACAO_CONSUMO = '2024-03-14 10:00:00'",
       "Atenção", "Não é possivel Encerrar/Reativar esta Ordem de Produção!\rÉ Necessário Reabrir a Digitação dos Consumos!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP");
    run("DELETE FROM ZELTA_PCP.TABELA_PCP");
    run("UPDATE ZELTA_RH.FUNCIONARIO SET ENCERRAR_ORDEM_PRODUCAO = 1");
    addProcessedOrder(1);
    run(c.arrange);
    showClosing();
    person.clear();
    select(1);
    const QVariantMap before = orderRow(1);
    QString caption = "&Encerrar Produção";
    CaptionSink button{[&] { return caption; }, [&](const QString& text) { caption = text; }};
    EXPECT_THROW(screen->closing().encerrarReatiavarOP(QLatin1Char('E'), button), scheduling::OrderStop);
    ASSERT_EQ(person.shown().size(), 1);
    EXPECT_EQ(person.shown().front().kind, ShownText::Warning);
    EXPECT_EQ(person.shown().front().title, c.title);
    EXPECT_EQ(person.lastText(), c.message);
    EXPECT_EQ(orderRow(1), before);
    EXPECT_EQ(caption, "&Encerrar Produção");
    EXPECT_TRUE(audit().isEmpty());
  }
}

// Closing a reclassification computes its inputs by technical sheet; on a
// line that closes while producing, the current partial closing's inputs.
TEST_F(ProductionClosing, ClosingComputesTheInputsByTechnicalSheet) {
  // Material SAL at 0.5 on sheet 1 is used by product 300, which both orders' items are switched
  // to.
  sql("INSERT INTO ZELTA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, TIPO) VALUES (1, 'P')");
  sql("INSERT INTO ZELTA_PCP.FICHA_TECNICA_ITEM (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, ESPECIE, CODIGO_MATERIAL, "
      "QUANTIDADE) VALUES (1, 1, 'I', 'SAL', 0.5)");
  sql("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ID_FICHA_TECNICA) "
      "VALUES (300, '300', 'Linguiça', 1)");
  addProcessedOrder(1);
  addProcessedOrder(2);
  sql("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET SEQUENCIAL_PRODUTO = 300");
  sql("UPDATE ZELTA_PCP.TABELA_PCP SET OPERACAO = 'C' WHERE ID_TABELA_PCP = 1");
  // Each input is listed as material, theoretical consumption, real consumption and
  // partial-closing id, with "-" for NULL.
  const auto inputs = [this](qlonglong id) {
    return value("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ' ' || CONSUMO_TEORICO || ' ' || "
                 "NVL(CONSUMO_REAL, '-') || ' ' || NVL(ID_TABELA_PCP_ENCERRAMENTO, '-'), ', ') "
                 "FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO WHERE ID_TABELA_PCP = :ID",
                 {{"ID", id}})
        .toString();
  };
  showClosing();
  screen->closing().EncerrarReabrirOP(1, QDate(2024, 3, 15));
  // A plain closing sets real consumption equal to the theoretical 5.0 and links no partial
  // closing.
  EXPECT_EQ(inputs(1), "SAL 5.0 5.0 -");

  // With this flag on and partial closing 7 on order 2, the inputs attach to closing 7.
  sql("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET PERMITE_FECHAR_OP_ELABORACAO = 1 WHERE ID_LINHA_PRODUCAO = 20");
  sql("INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, DATA_ENCERRAMENTO, "
      "TIPO_ENCERRAMENTO) VALUES (7, 2, '2024-03-15 00:00:00', 'F')");
  showClosing();
  screen->closing().EncerrarReabrirOP(2, QDate(2024, 3, 15));
  EXPECT_EQ(inputs(2), "SAL 5.0 - 7") << "computed for the partial closing, its real consumption left alone";
}

// An order another workstation closed meanwhile is said so and skipped; the
// batch goes on with the next order and the grid shows the database.
TEST_F(ProductionClosing, AnOrderClosedMeanwhileIsSkippedAndTheBatchGoesOn) {
  addProcessedOrder(1);
  addProcessedOrder(2);
  addProcessedOrder(3);
  showClosing();
  tick(1);
  tick(2);
  tick(3);
  // Order 2 is closed after the screen loaded it, so the screen's copy is stale when the batch
  // reaches it.
  closeInDatabase(2, dia(13));
  person.answerYesNo(true);
  click(SchedulingCommand::Encerrar);
  // Orders 1 and 3 still close, and order 2 keeps its own closing date of the 13th, which the
  // reloaded grid shows.
  EXPECT_EQ(person.lastText(),
            "Operação não permitida! A Ordem de Produção >> 2 << ja está encerrada. Por favor, verifique!");
  EXPECT_EQ(field(1, "SITUACAO").toString(), "C");
  EXPECT_EQ(field(2, "DATA_ENCERRAMENTO").toString(), "2024-03-13 00:00:00");
  EXPECT_EQ(field(3, "SITUACAO").toString(), "C");
  EXPECT_EQ(screen->MainTable().value(rowOf(2), "DT_ENC_EXIBICAO").toDateTime(), dia(13));
}

// A refusal that aborts (the date rule) stops the batch: the orders before it
// stay closed, the ones after it are not touched.
TEST_F(ProductionClosing, AnAbortStopsTheBatchAndKeepsTheOrdersBeforeIt) {
  addProcessedOrder(1);
  addProcessedOrder(2);
  addProcessedOrder(3);
  // Only order 2 has a production, on the 15th, so closing on the 14th breaks the rule for that
  // order alone.
  addProduction(2, dia(15));
  showClosing();
  tick(1);
  tick(2);
  tick(3);
  person.answerYesNo(true);
  closingDate.data = QDate(2024, 3, 14);
  click(SchedulingCommand::Encerrar);
  EXPECT_EQ(person.lastText(),
            "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> 15/03/2024");
  // Order 1 was closed before the refusal and stays closed; order 3 comes after it and is never
  // processed.
  EXPECT_EQ(field(1, "SITUACAO").toString(), "C");
  EXPECT_EQ(field(2, "SITUACAO").toString(), "A");
  EXPECT_EQ(field(3, "SITUACAO").toString(), "A");
}

}  // namespace
}  // namespace pcp::test
