// The copy dialog on a planner's morning: Friday's deboning order copied to
// Monday, the checks that stop a bad request, the products it warns about,
// and a failure half-way that leaves no copy and the dialog as typed.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "CopyFixture.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "module/CommandGuard.h"
#include "services/ClausulaIn.h"
#include "support/SearchAnswers.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

using copy::CopyDialog;
namespace controls = copy::controls;

// The target Monday; the retroactive message's date is this day less diasLimiteProdRetroativa (2).
const QDate kSegunda(2024, 3, 18);

class CopyDialogTest : public CopyFixture {
 protected:
  // Every test starts with openLine() already called with its default line.
  CopyDialogTest() { openLine(); }
};

// Each case types into a fresh dialog for kOrdemDesossa, may change the plant first, queues its
// Yes/No answers, and expects OK to refuse with exactly the listed messages, the focus on the
// named control (an empty name where none should have focus) and no copy made.
TEST_F(CopyDialogTest, OkStopsAtTheFirstFailedCheckWithItsMessageAndCopiesNothing) {
  struct Case {
    const char* name;
    std::function<void(CopyDialog&)> typed;
    std::function<void()> plant;
    copy::CopySettings settings;
    // Consumed in order; a case whose check fires before the confirmation lists none.
    QList<bool> answers;  // Yes/No answers, in order
    QList<ShownText> shown;
    QString focus;
  };
  // Programme and production on the same day, so neither date check fires; used by cases that must
  // fail later.
  const auto segunda = [](CopyDialog& d) {
    d.setDataProgramacao(kSegunda);
    d.setDataProducao(kSegunda);
  };
  // 700 is the origin order in most cases; texts are compared exactly, so the message's spacing
  // and punctuation matter.
  const QString confirm700 = QStringLiteral("Deseja copiar a(s) ordem(ns) de produção 700 ?");
  // The doubled spaces are part of the expected text.
  const QString linhaInvalida = QStringLiteral("Linha de Produção não  existe  ou está  desativada");
  // Online stock with a two-day limit, so a production date three days before the programme date
  // is refused while two days is accepted in the next test.
  copy::CopySettings retroativa;
  retroativa.estoqueOnLine = true;
  retroativa.diasLimiteProdRetroativa = 2;
  // The two settings differ only in usaOrdemProducaoGenerica; without generic orders a missing
  // programme date is an error.
  copy::CopySettings semGenerica;
  semGenerica.usaOrdemProducaoGenerica = 0;
  copy::CopySettings comGenerica;
  comGenerica.usaOrdemProducaoGenerica = 1;

  const Case cases[] = {
      {"no line", [](CopyDialog& d) { d.setLinha(std::nullopt); }, {}, comGenerica, {},
       {{ShownText::Warning, linhaInvalida}}, controls::kEdLinhaProducao},
      {"a line the planner may not use", [](CopyDialog& d) { d.setLinha(99); }, {}, comGenerica, {},
       {{ShownText::Warning, linhaInvalida}}, controls::kEdLinhaProducao},
      {"no origin", [](CopyDialog& d) { d.setOrdemOrigemValue(std::nullopt); }, {}, comGenerica, {},
       {{ShownText::Warning,
         "Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!"}},
       QString()},
      {"the person says no", segunda, {}, comGenerica, {false}, {{ShownText::YesNo, confirm700}}, QString()},
      {"slaughter after production",
       [](CopyDialog& d) {
         // Slaughter a day after production breaks the rule that production must be on or after
         // slaughter.
         d.setDataProducao(kSegunda);
         d.setDataAbate(kSegunda.addDays(1));
       },
       {}, comGenerica, {true},
       {{ShownText::YesNo, confirm700},
        {ShownText::Warning,
         "Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.", "Atenção"}},
       controls::kCbxCopiarMateriaPrima},
      {"production further back than the plant allows",
       [](CopyDialog& d) {
         d.setDataProgramacao(kSegunda);
         d.setDataProducao(kSegunda.addDays(-3));
       },
       {}, retroativa, {true},
       {{ShownText::YesNo, confirm700},
        {ShownText::Warning,
         "Operação não permitida!\r\nInforme uma data de produção maior ou igual a 16/03/2024 (data de "
         "programação menos 2 dias)"}},
       controls::kCbxCopiarMateriaPrima},
      {"an order that does not exist", [](CopyDialog& d) { d.setOrdemOrigemValue(4242); }, {}, comGenerica,
       {true},
       {{ShownText::YesNo, "Deseja copiar a(s) ordem(ns) de produção 4242 ?"},
        {ShownText::Error, "Ordem produção inválida !"}},
       controls::kEdOrdemOrigem},
      {"no programme date without generic orders", [](CopyDialog&) {}, {}, semGenerica, {true},
       {{ShownText::YesNo, confirm700}, {ShownText::Error, "ATENÇÃO: É necessário informar a data de programação !"}},
       controls::kCbxCopiarMateriaPrima},
      {"a product twice in the order, and the person stops",
       [](CopyDialog& d) { d.setOrdemOrigemValue(kOrdemCaixaRepetida); }, {}, comGenerica, {true, false},
       {{ShownText::YesNo, "Deseja copiar a(s) ordem(ns) de produção 701 ?"},
        {ShownText::YesNo,
         "ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência "
         "de mais de um item do mesmo.\rAbaixo segue relação dos produtos: \r   104 - Caixa\rDeseja Continuar ?"}},
       controls::kEdOrdemOrigem},
      {"a product outside the yield family, and the person stops", segunda,
       [this] { run(QStringLiteral("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 'M4' WHERE SEQUENCIAL_PRODUTO = 102")); },
       comGenerica, {true, false},
       {{ShownText::YesNo, confirm700},
        {ShownText::YesNo,
         "ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não "
         "cadastrado(s) para a familia de rendimento!\rAbaixo segue relação dos produtos: \r   102 - Alcatra\r"
         "Deseja Continuar ?"}},
       controls::kEdOrdemOrigem},
      {"no product of the order registered for its family", segunda,
       [this] {
         // The UPDATE alone would change nothing on an empty CONFIG_ZELTA, so one row is added
         // first when there is none; clearing every product's group then puts both of the order's
         // products in the message.
         run(QStringLiteral("INSERT INTO ZELTA.CONFIG_ZELTA (ID_CONFIG_ZELTA) SELECT 1 WHERE NOT EXISTS "
                            "(SELECT 1 FROM ZELTA.CONFIG_ZELTA)"));
         run(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_RENDIMENTO = 1"));
         run(QStringLiteral("UPDATE ZELTA_VEN.PRODUTO SET ID_GRUPO = NULL"));
       },
       comGenerica, {true},
       {{ShownText::YesNo, confirm700},
        {ShownText::Error,
         "ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de "
         "rendimento!\rAbaixo segue relação dos produtos: \r   101 - Picanha\r   102 - Alcatra\r",
         "Erro"}},
       controls::kEdOrdemOrigem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::TransactionScope undo(connection);  // each case's plant changes go with it
    if (c.plant) c.plant();
    // Built after the plant changes so the dialog reads the changed plant.
    auto dialog = dialogFor(kOrdemDesossa, c.settings);
    c.typed(*dialog);
    // Read after typing and before OK, so the checks below can prove that OK changed neither date.
    const QDate programacao = dialog->dataProgramacao();
    const QDate abate = dialog->dataAbate();
    // Clears the previous case's messages and answers before this case's answers are queued.
    person.clear();
    for (bool answer : c.answers) person.answerYesNo(answer);

    EXPECT_FALSE(dialog->B_OKClick());
    EXPECT_FALSE(dialog->isAccepted());
    EXPECT_EQ(person.shown(), c.shown);
    EXPECT_EQ(dialog->focusedControl(), c.focus);
    EXPECT_EQ(dialog->dataProgramacao(), programacao);  // the dialog keeps what was typed
    EXPECT_EQ(dialog->dataAbate(), abate);
    EXPECT_EQ(copies(), 0);
    person.expectAllAnswersUsed();
    undo.rollback();
  }
}

// After quantity 3 the box for more than one copy is cleared again, yet three copies are made;
// production two days before the programme date sits exactly on the limit.
TEST_F(CopyDialogTest, ThreeCopiesToMondayEvenWithTheCopiesBoxClearedAgain) {
  copy::CopySettings settings;
  settings.estoqueOnLine = true;
  settings.diasLimiteProdRetroativa = 2;
  auto dialog = dialogFor(kOrdemDesossa, settings);
  EXPECT_EQ(dialog->descricaoLinha(), QStringLiteral("A Desossa"));
  EXPECT_TRUE(dialog->copiarMateriaPrima());
  dialog->setDataProgramacao(kSegunda);
  dialog->setDataProducao(kSegunda.addDays(-2));  // exactly the limit: accepted
  dialog->setDataAbate(kSegunda.addDays(-3));
  dialog->setDataEtiqueta(kSegunda);
  dialog->setMaisDeUmaCopia(true);
  dialog->setQuantidade(0);
  EXPECT_EQ(dialog->quantidade(), 1);  // never fewer than one copy
  dialog->setQuantidade(3);
  dialog->setMaisDeUmaCopia(false);
  dialog->setCopiarMateriaPrima(false);
  person.answerYesNo(true);

  EXPECT_TRUE(dialog->B_OKClick());
  EXPECT_TRUE(dialog->isAccepted());
  // OK leaves no transaction open behind it.
  EXPECT_FALSE(connection.inTransaction());
  EXPECT_EQ(copies(), 3);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP > 701 "
                                 "AND DATA_PROGRAMACAO = '2024-03-18 00:00:00' AND ID_LINHA_PRODUCAO = 10 "
                                 "AND ID_TABELA_PCP_MAE IS NULL AND LIBERADO = 0")),
            3);
  // Six items across the three copies, each carrying the typed production and slaughter dates.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP I JOIN ZELTA_PCP.TABELA_PCP T "
                                 "ON T.ID_TABELA_PCP = I.ID_TABELA_PCP WHERE T.ID_TABELA_PCP > 701 "
                                 "AND I.DATA_PRODUCAO = '2024-03-16 00:00:00' AND I.DATA_ABATE = '2024-03-15 00:00:00'")),
            6);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ORDEM_PRODUCAO WHERE ID_TABELA_PCP > 701")), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO WHERE ID_TABELA_PCP > 701")), 3);
}

// What is copied is the order's number: one without a description is still an order.
TEST_F(CopyDialogTest, AnOrderWithoutDescriptionIsCopiedToo) {
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET DESCRICAO = NULL WHERE ID_TABELA_PCP = 700"));
  auto dialog = dialogFor(kOrdemDesossa);
  dialog->setDataProgramacao(kSegunda);
  person.answerYesNo(true);
  EXPECT_TRUE(dialog->B_OKClick());
  EXPECT_EQ(copies(), 1);
  // Only the confirmation is shown, with no warning about the missing description.
  EXPECT_EQ(person.shownTexts(), QStringList({"Deseja copiar a(s) ordem(ns) de produção 700 ?"}));
}

TEST_F(CopyDialogTest, ALineWhereProductionIsTheProgrammeDayTakesItAlways) {
  // A line flagged this way disables the production date, and leaving the programme date copies it
  // there.
  run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET DATA_PRODUCAO_IGUAL_PROGRAM = 1 WHERE ID_LINHA_PRODUCAO = 10"));
  auto dialog = dialogFor(kOrdemDesossa);
  EXPECT_FALSE(dialog->dataProducaoEnabled());
  dialog->setDataProgramacao(kSegunda);
  dialog->AdrockDateTimeEdit3Exit();
  EXPECT_EQ(dialog->dataProducao(), kSegunda);

  dialog->setDataProducao(kSegunda.addDays(5));  // whatever gets there, OK takes the programme day
  person.answerYesNo(true);
  EXPECT_TRUE(dialog->B_OKClick());
  // The earliest production date among the copy's items is the programme day, not the day typed
  // five days later.
  EXPECT_EQ(value(QStringLiteral("SELECT MIN(DATA_PRODUCAO) FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_TABELA_PCP > 701")),
            QStringLiteral("2024-03-18 00:00:00"));
}

TEST_F(CopyDialogTest, TheLineSearchOffersTheCompanysLinesAndTheExitDescribesTheChoice) {
  auto dialog = dialogFor(kOrdemDesossa);
  QStringList listed;
  // The scripted person picks the processed line in the search, and every code offered is
  // collected in listed.
  answerSearchWith(person, *search, kLinhaIndustrializados, &listed);
  dialog->b_linhaClick();
  EXPECT_EQ(dialog->linha(), 20);
  EXPECT_EQ(dialog->descricaoLinha(), QStringLiteral("B Industrializados"));
  // Sorted because only which lines are offered is checked, not their order.
  listed.sort();
  EXPECT_EQ(listed, QStringList({"10", "20"}));  // company 1's lines; not line 30 of company 2
  person.expectAllAnswersUsed();
}

// Eight ticked processed-products orders, the fifth refused inside the
// routine: not one order, item or input, the error box, the dialog open as typed.
TEST_F(CopyDialogTest, EightTickedOrdersWithTheFifthFailingLeaveNoCopyAndTheDialogOpen) {
  // Eight processed-products orders (origin "I") on the processed line, each with product 101.
  for (qlonglong order = 801; order <= 808; ++order) {
    addOrder(OrderRow::of(order).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I"))
                 .comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    addItem(order, 101);
  }
  // The temporary trigger on the embedded table aborts the insert of the row described 'Ordem
  // 805', which makes the fifth order's copy fail.
  QSqlQuery trigger(plant.database());
  ASSERT_TRUE(trigger.exec(QStringLiteral(
      "CREATE TEMP TRIGGER FAIL_FIFTH BEFORE INSERT ON ZELTA_PCP__TABELA_PCP WHEN NEW.DESCRICAO = 'Ordem 805' "
      "BEGIN SELECT RAISE(ABORT, 'quinta ordem recusada'); END")));
  openLine(kLinhaIndustrializados);
  for (qlonglong order = 801; order <= 808; ++order) ASSERT_TRUE(screen->marcarLinha(rowOf(order), true));
  // Counts taken before the copy, to show that the failure left items and inputs as they were.
  const QVariant itens = value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP"));
  const QVariant insumos = value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO"));

  RecordingErrorBox errorBox;
  // Runs inside b_copiarClick; the guard inside catches the failure and hands it to errorBox.
  person.answerModal([&](ui::ModalForm& form) {
    auto& dialog = dynamic_cast<CopyDialog&>(form);
    // With ticked orders there is no origin field: descricaoOrdem lists the ticked numbers
    // instead, joined by commas.
    EXPECT_FALSE(dialog.origemVisible());
    dialog.setDataProgramacao(kSegunda);
    dialog.setDataProducao(kSegunda);
    person.answerYesNo(true);
    module::CommandGuard guard(connection, person);
    guard.setExceptionHandler(&errorBox);
    EXPECT_FALSE(guard.run([&] { dialog.B_OKClick(); }));
    EXPECT_FALSE(dialog.isAccepted());
    EXPECT_EQ(dialog.descricaoOrdem(), QStringLiteral("801,802,803,804,805,806,807,808"));
    EXPECT_EQ(dialog.dataProgramacao(), kSegunda);
    EXPECT_EQ(dialog.linha(), kLinhaIndustrializados);
    return dialog.isAccepted();
  });
  EXPECT_TRUE(screen->b_copiarClick());

  // One error text only, naming order 805 and carrying the trigger's message.
  ASSERT_EQ(errorBox.texts.size(), 1);
  EXPECT_TRUE(errorBox.texts[0].contains(QStringLiteral("Cópia da Ordem de Produção 805 falhou: quinta ordem recusada")))
      << errorBox.texts[0].toStdString();
  EXPECT_FALSE(connection.inTransaction());
  // No order above 808 exists, so none of the eight copies was kept.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP > 808")), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP")), itens);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO")), insumos);
  person.expectAllAnswersUsed();
}

// A mother whose number equals an order's: only the ticked orders reach key
// 11 and are copied.
TEST_F(CopyDialogTest, MotherRowsOnTheProcessedTabAreNeverCopied) {
  const QDateTime dia(QDate(2024, 3, 15), QTime(0, 0));
  // 902 is both an order and a mother and 903 only a mother; rowOf with true finds the mother
  // rows, and ticking 903 is refused.
  addOrder(OrderRow::of(901).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(dia));
  addOrder(OrderRow::of(902).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(dia));
  addMother(902, kLinhaIndustrializados, dia);
  addMother(903, kLinhaIndustrializados, dia);
  openLine(kLinhaIndustrializados);
  ASSERT_GE(rowOf(902, true), 0);
  EXPECT_FALSE(screen->marcarLinha(rowOf(903, true), true));
  ASSERT_TRUE(screen->marcarLinha(rowOf(901), true));
  // The cursor rests on order 902, yet only the ticked 901 reaches key 11 and gets copied.
  screen->MainTable().moveTo(rowOf(902));

  person.answerModal([&](ui::ModalForm& form) {
    auto& dialog = dynamic_cast<CopyDialog&>(form);
    dialog.setDataProgramacao(kSegunda);
    person.answerYesNo(true);
    return dialog.B_OKClick();
  });
  EXPECT_TRUE(screen->b_copiarClick());
  EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(NUMERO) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 11")),
            QStringLiteral("901"));
  EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DESCRICAO) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP > 902")),
            QStringLiteral("Ordem 901"));
  person.expectAllAnswersUsed();
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

// A person who answers every question with Yes, however many are asked.
class AlwaysYes : public ScriptedInteraction {
 public:
  // Queues a Yes just before each question, so the base class always has an answer to consume
  // however many questions OK asks.
  bool askYesNo(const QString& text) override {
    answerYesNo(true);
    return ScriptedInteraction::askYesNo(text);
  }
};

// Whichever statement of OK fails, the plant is as it was, no transaction is
// left open and the dialog keeps what was typed.
TEST_F(CopyDialogTest, AFailureAtAnyStatementOfOkLeavesThePlantAsItWas) {
  AlwaysYes yes;
  std::unique_ptr<copy::CopyDialog> dialog;
  DatabaseSnapshot before;
  // Given three callbacks: preparation, the OK under test, and a check called with the failed
  // statement's number and SQL; the count it returns is checked below.
  const int statements = sweepStatementFaults(
      connection,
      [&] {
        copy::CopySettings settings;
        settings.idLinhaProducao = kLinhaDesossa;
        settings.estoqueOnLine = true;
        settings.diasLimiteProdRetroativa = 2;
        // Built fresh each run, and the snapshot is taken after preparation, so each run compares
        // against the state just before its own OK.
        dialog = std::make_unique<copy::CopyDialog>(connection, yes, settings, search.get());
        dialog->setOrdemOrigem(kOrdemDesossa);
        dialog->FormShow();
        dialog->setDataProgramacao(kSegunda);
        dialog->setDataProducao(kSegunda);
        before = snapshotDatabase(plant.database());
      },
      [&] { dialog->B_OKClick(); },
      [&](int statement, const QString& failedSql) {
        SCOPED_TRACE(testing::Message() << "statement " << statement << ": " << failedSql.toStdString());
        EXPECT_FALSE(dialog->isAccepted());
        EXPECT_FALSE(connection.inTransaction());
        EXPECT_EQ(dialog->dataProgramacao(), kSegunda);
        const DatabaseSnapshot after = snapshotDatabase(plant.database());
        EXPECT_TRUE(after == before) << describeDifference(before, after).toStdString();
      });
  // Over five statements make sure the sweep really exercised OK and not only its first steps.
  EXPECT_GT(statements, 5);
}

}  // namespace
}  // namespace pcp::test
