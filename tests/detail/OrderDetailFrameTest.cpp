// The frame pages and editors plug into: hooks at their steps, routed
// operations, the tool-bar command registry, the editor slots, saving the
// header for a page's action and closing.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <utility>

#include "DetailFixture.h"
#include "StandInPage.h"
#include "plantdb/server/ServerSide.h"

namespace pcp::test {
namespace {

using detail::DetailPage;
using detail::OrderDetailForm;

// Midnight of one day, given to every order here as its DATA_PROGRAMACAO.
const QDateTime kDia(QDate(2024, 3, 15), QTime(0, 0));

class OrderDetailFrameTest : public DetailFixture {
 protected:
  // Creates a StandInPage that writes to log and hands it to the form. The reference is taken
  // before the unique_ptr is moved into addPage, since the pointer is empty afterwards.
  StandInPage& plugPage(DetailPage which = DetailPage::ItensProduzir) {
    auto page = std::make_unique<StandInPage>(which, log, connection);
    StandInPage& added = *page;
    form->addPage(std::move(page));
    return added;
  }
  // Inserts an item for the given order with bound parameters, so doubles and ids reach the
  // database unformatted.
  void addItem(qlonglong item, qlonglong order, double quantidade) {
    run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, QUANTIDADE_PRODUZIR) "
                       "VALUES (:I, :O, :Q)"),
        {{"I", item}, {"O", order}, {"Q", quantidade}});
  }
  // Returns the entries logged since the previous call and leaves the log empty, so each check
  // sees only what its own step caused.
  QStringList take() { return std::exchange(log, {}); }

  QStringList log;
};

TEST_F(OrderDetailFrameTest, HooksArriveAtTheirSteps) {
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  addItem(11, 1, 5);
  openLine();
  plugPage();
  QList<QChar> fechamentos;
  // With FecharReabrirOP set, B_Fechar can run at all; without it the command stays disabled (see
  // the unregistered-command test).
  form->FecharReabrirOP = [&](QChar acao) { fechamentos << acao; };
  editOrder(1, [&](OrderDetailForm& f) {
    // The layout hooks wait for the pages' own show; the last one comes
    // after the layout steps, for the pages that load by final visibility.
    EXPECT_EQ(take(), (QStringList{"onShow", "onLayout", "onSituacao:1", "onLayout", "onStatus"}));

    f.MainTable()->setFieldValue("DATA_PROGRAMACAO", QDateTime(QDate(2024, 3, 16), QTime(0, 0)));
    f.runFieldExit("DATA_PROGRAMACAO");
    EXPECT_EQ(take(), QStringList{"onLayout"});

    f.PageControl1Change(DetailPage::Sobra);
    EXPECT_EQ(f.paginaAtiva(), DetailPage::Sobra);
    f.PageControl1Change(DetailPage::EscalaAbate);  // not a page this order shows
    EXPECT_EQ(f.paginaAtiva(), DetailPage::Sobra);
    EXPECT_EQ(take(), QStringList{"onPaginaAtiva:TabSobra"});

    person.answerYesNo(true);
    // runCommand returns true for both answers: it reports that the command ran, while the No
    // answer only keeps FecharReabrirOP from being called.
    EXPECT_TRUE(f.runCommand("B_Fechar"));
    person.answerYesNo(false);
    EXPECT_TRUE(f.runCommand("B_Fechar"));
    EXPECT_EQ(fechamentos, QList<QChar>{QLatin1Char('F')});
    EXPECT_EQ(take(), (QStringList{"onStatus", "onStatus"}));

    f.chkTurnoClick(1, true);
    EXPECT_EQ(take(), QStringList{"onTurnosAtualizados"});

    EXPECT_TRUE(f.gravar());
    EXPECT_EQ(take(), QStringList{"onGrava"});
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(take(), QStringList{"onClose"});
  });
  // Confirms that the two queued B_Fechar answers were both consumed, with none left over for the
  // save or the close.
  person.expectAllAnswersUsed();
}

// First pass, with no page plugged: lookups give nullptr, atualizaInsumos and validaDestinoOP
// neither throw nor show anything, and encerrarReabrirOP returns false. Second pass: the same
// calls reach the plugged Fechamento page in order, with their arguments, the bool logged as 0.
TEST_F(OrderDetailFrameTest, RoutedOperationsReachTheirPageAndDoNothingWithoutOne) {
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  openLine();
  editOrder(1, [&](OrderDetailForm& f) {
    EXPECT_EQ(f.page(DetailPage::Insumos), nullptr);
    EXPECT_EQ(f.page<detail::InsumosOperations>(), nullptr);
    EXPECT_NO_THROW(f.atualizaInsumos(true));
    EXPECT_NO_THROW(f.validaDestinoOP(0));
    EXPECT_FALSE(f.encerrarReabrirOP());
    EXPECT_TRUE(person.shown().isEmpty());
  });
  // The page is plugged between the two openings, so only the second opening sees it.
  StandInPage& page = plugPage(DetailPage::Fechamento);
  editOrder(1, [&](OrderDetailForm& f) {
    EXPECT_EQ(f.page(DetailPage::Fechamento), &page);
    // page<T>() finds a page by its type, so the Fechamento page is also found as StandInPage.
    EXPECT_EQ(f.page<StandInPage>(), &page);
    // Drops the hooks logged by the show, so only the routed calls are compared.
    take();
    f.atualizaInsumos(false);
    f.validaDestinoOP(7);
    EXPECT_TRUE(f.encerrarReabrirOP());
    EXPECT_EQ(take(), (QStringList{"atualizaInsumos:0", "validaDestinoOP:7", "encerrarReabrirOP"}));
  });
}

// The tool bar's "Encerrar Produção" of a hanging line runs the closing
// page's handler exactly when that page's own button may; mended: it once
// ran whatever that button's state, a read-only display included.
TEST_F(OrderDetailFrameTest, ToolBarClosingRunsOnlyWhenTheClosingButtonMay) {
  // Each case gives SITUACAO, LIBERADO, whether the user is read-only, and whether the command may
  // run. In the table, only A and C run, A also when released. P, X and W never run, and neither
  // do A or C for a read-only user.
  struct Case {
    const char* situacao;
    int liberado;
    bool somenteLeitura;
    bool roda;
  } const cases[] = {
      {"A", 0, false, true},  {"C", 0, false, true},  {"A", 1, false, true}, {"P", 0, false, false},
      {"X", 0, false, false}, {"W", 0, false, false}, {"A", 0, true, false}, {"C", 0, true, false},
  };
  qlonglong id = 0;
  for (const Case& c : cases) {
    // One order per case gets ids 1 to 8 in table order. id is reset before the second loop, so
    // editOrder(++id) opens the order matching each case.
    addOrder(OrderRow::of(++id).comProgramacao(kDia).comSituacao(QString::fromLatin1(c.situacao)).comLiberado(c.liberado));
  }
  openLine();
  int encerrou = 0;
  // A counting handler under the closing button's name lets the test see whether the handler ran
  // without a real closing page.
  form->registerCommand("b_encerrarOpTendal", [&] { ++encerrou; });
  id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.situacao << " liberado " << c.liberado << " leitura " << c.somenteLeitura);
    QSqlDatabase db = plant.database();
    // Sets PLANEJADOR's permissions before each opening. Only the middle entry is given, 1 for a
    // read-only case and 0 otherwise, and the others stay unset.
    plantdb::setUserPermissions(db, "PLANEJADOR", {std::nullopt, c.somenteLeitura ? 1 : 0, std::nullopt});
    encerrou = 0;
    editOrder(++id, [&](OrderDetailForm& f) {
      // commandEnabled, runCommand and the handler count must all agree with the case: the count
      // is 1 exactly when the command ran.
      EXPECT_EQ(f.commandEnabled("b_encerrarOpTendal"), c.roda);
      EXPECT_EQ(f.runCommand("b_encerrarOpTendal"), c.roda);
      EXPECT_EQ(encerrou, c.roda ? 1 : 0);
    });
  }
}

// B_LiberarProgramacao, B_Pausar and an unknown name are disabled, and runCommand refuses them.
// The registered command is enabled until SITUACAO becomes P and HabilitaBotoes refreshes the
// state. After that, runCommand refuses it, so the check is made when it runs. The counter stays 0
// and no message is shown.
TEST_F(OrderDetailFrameTest, AnUnregisteredCommandIsDisabledAndEveryCommandChecksAgainWhenItRuns) {
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  openLine();
  int encerrou = 0;
  form->registerCommand("b_encerrarOpTendal", [&] { ++encerrou; });
  editOrder(1, [&](OrderDetailForm& f) {
    for (const char* name : {"B_LiberarProgramacao", "B_Pausar", "b_naoExiste"}) {
      EXPECT_FALSE(f.commandEnabled(name)) << name;
      EXPECT_FALSE(f.runCommand(name)) << name;
    }
    // Without the screen's FecharReabrirOP the cost closing stays disabled.
    EXPECT_FALSE(f.runCommand("B_Fechar"));
    EXPECT_TRUE(f.commandEnabled("b_encerrarOpTendal"));
    f.MainTable()->setFieldValue("SITUACAO", "P");
    f.HabilitaBotoes();
    EXPECT_FALSE(f.runCommand("b_encerrarOpTendal"));
  });
  EXPECT_EQ(encerrou, 0);
  EXPECT_TRUE(person.shown().isEmpty());
}

// ---- Editors ---------------------------------------------------------------------

TEST_F(OrderDetailFrameTest, EditorsAreCreatedOnceAndFreedWithTheForm) {
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  const StandInEditorLog& counts = editorLog;
  openLine();
  // The editors exist once openLine has run: 4 created and 1 forgotten before any order opens.
  // Each opening adds one forgotten, 1 → 3 after two, while created stays 4. freed stays 0 until
  // screen.reset() destroys the screen, which frees all 4.
  StandInManualEditor* manual = editorLog.manual;
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(counts.created, 4);
  EXPECT_EQ(counts.forgotten, 1);
  for (int opening = 1; opening <= 2; ++opening) {
    // These values are set before each opening, so the null checks inside prove that the opening
    // itself cleared them.
    manual->vLoteAnterior = 5;
    manual->vProdutoAnterior = 7;
    editOrder(1, [&](OrderDetailForm& f) {
      EXPECT_TRUE(manual->vLoteAnterior.isNull());
      EXPECT_TRUE(manual->vProdutoAnterior.isNull());
      EXPECT_NE(f.itemEditor(), nullptr);
      for (const char* name : {"b_addItem", "b_modificaItem", "b_addMateria", "btnAdicionaMateriaPrimaManual",
                               "b_adicionarInsumo"}) {
        EXPECT_TRUE(f.controls().isEnabled(name)) << name;
      }
    });
  }
  EXPECT_EQ(counts.created, 4);
  EXPECT_EQ(counts.forgotten, 3);
  EXPECT_EQ(counts.freed, 0);
  screen.reset();
  EXPECT_EQ(counts.freed, 4);
}

TEST_F(OrderDetailFrameTest, AnEmptyEditorSlotDisablesTheCommandsThatOpenIt) {
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  // Emptying the editor slots before openLine leaves the form with no editors: itemEditor and
  // materiaPrimaManualEditor are null, and every listed command is disabled.
  editors = {};
  openLine();
  editOrder(1, [&](OrderDetailForm& f) {
    EXPECT_EQ(f.itemEditor(), nullptr);
    EXPECT_EQ(f.materiaPrimaManualEditor(), nullptr);
    for (const char* name : {"b_addItem", "b_modificaItem", "b_addMateria", "b_modificaMateria", "btnAdicionaSobra",
                             "btnAlteraSobra", "btnAdicionaMateriaPrimaManual", "b_adicionarInsumo",
                             "btnAddInsumosProdConjunta", "Insumos.Adiciona"}) {
      EXPECT_FALSE(f.controls().isEnabled(name)) << name;
    }
    // What no editor opens keeps the situation's enabling.
    EXPECT_TRUE(f.controls().isEnabled("b_excluiItem"));
  });
}

// ---- Saving the header for a page's action ---------------------------------------

TEST_F(OrderDetailFrameTest, ThePagesActionRunsOnTheSavedHeader) {
  // accepted reports whether the lambda ran through. On a refusal, gravarCabecalho stops it before
  // acaoRodou is set, as the next test shows. Here the header check passes: DESCRICAO is written
  // to the table while the header stays in edit mode.
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  openLine();
  bool acaoRodou = false;
  // editOrder returns whether the order ended saved, true here.
  const bool saved = editOrder(1, [&](OrderDetailForm& f) {
    f.MainTable()->setFieldValue("DESCRICAO", "Gravada antes");
    EXPECT_TRUE(accepted([&] {
      f.gravarCabecalho();
      acaoRodou = true;
    }));
    EXPECT_TRUE(f.MainTable()->isEditing());
    EXPECT_EQ(column(1, "DESCRICAO").toString(), "Gravada antes");
  });
  EXPECT_TRUE(acaoRodou);
  EXPECT_TRUE(saved);
}

TEST_F(OrderDetailFrameTest, AHeaderCheckThatRefusesStopsThePagesAction) {
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  openLine();
  // The stored family is read before opening, to show that a refused save leaves it untouched.
  const QVariant familia = column(1, "ID_FAMILIA");
  ASSERT_FALSE(familia.isNull());
  bool acaoRodou = false;
  const bool saved = editOrder(1, [&](OrderDetailForm& f) {
    // An empty CODIGO_FAMILIA is what the header check refuses, with the family message.
    f.MainTable()->setFieldValue("CODIGO_FAMILIA", QVariant());
    f.MainTable()->setFieldValue("DESCRICAO", "Nunca gravada");
    EXPECT_FALSE(accepted([&] {
      f.gravarCabecalho();
      acaoRodou = true;
    }));
    // The refusal leaves the form editing with the typed DESCRICAO still in the header, nothing
    // written, and editOrder returning false.
    EXPECT_EQ(person.lastText().toStdString(), "ATENÇÃO: É necessário informar a família !");
    EXPECT_TRUE(f.MainTable()->isEditing());
    EXPECT_EQ(f.MainTable()->text("DESCRICAO"), "Nunca gravada");
  });
  EXPECT_FALSE(acaoRodou);
  EXPECT_FALSE(saved);
  EXPECT_EQ(column(1, "ID_FAMILIA"), familia);
  EXPECT_NE(column(1, "DESCRICAO").toString(), "Nunca gravada");
}

// Undoing a release, closing a released order and reactivating a closed one
// all reach it on an order that may not be saved from here.
TEST_F(OrderDetailFrameTest, ALockedOrderWritesNothingAndThePagesActionGoesOn) {
  // Two released A orders and one unreleased C order, one per action. For each, accepted is true
  // and the code after gravarCabecalho runs. The changed DESCRICAO is never stored, and editOrder
  // returns false.
  struct Case {
    const char* acao;
    const char* situacao;
    int liberado;
  } const cases[] = {{"desfazer liberação", "A", 1}, {"encerrar", "A", 1}, {"reativar", "C", 0}};
  qlonglong id = 0;
  for (const Case& c : cases) {
    addOrder(OrderRow::of(++id).comProgramacao(kDia).comSituacao(QString::fromLatin1(c.situacao)).comLiberado(c.liberado));
  }
  openLine();
  id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acao);
    bool acaoRodou = false;
    // The stored description is read per order, before its opening, for the comparison afterwards.
    const QVariant antes = column(++id, "DESCRICAO");
    const bool saved = editOrder(id, [&](OrderDetailForm& f) {
      f.MainTable()->setFieldValue("DESCRICAO", "Nunca gravada");
      EXPECT_TRUE(accepted([&] {
        f.gravarCabecalho();
        acaoRodou = true;
      }));
      EXPECT_TRUE(f.MainTable()->isEditing());
    });
    EXPECT_TRUE(acaoRodou);
    EXPECT_FALSE(saved);
    EXPECT_EQ(column(id, "DESCRICAO"), antes);
  }
}

// ---- Closing ---------------------------------------------------------------------

TEST_F(OrderDetailFrameTest, ClosingWritesThePagesPendingRowOrStaysOpenOnARefusal) {
  addOrder(OrderRow::of(1).comProgramacao(kDia));
  addItem(11, 1, 5);
  openLine();
  StandInPage& page = plugPage();
  // Reads item 11's stored quantity straight from the table on each call, so it shows what was
  // really posted.
  auto quantidade = [&] { return value("SELECT QUANTIDADE_PRODUZIR FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = 11").toDouble(); };
  editOrder(1, [&](OrderDetailForm& f) {
    page.itens.edit();
    page.itens.setFieldValue("QUANTIDADE_PRODUZIR", -1);
    // Cancel keeps everything: nothing of the page is posted.
    f.MainTable()->setFieldValue("DESCRICAO", "Alterada");
    person.answerYesNoCancel(ui::Answer::Cancel);
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_TRUE(page.itens.isEditing());

    person.answerYesNoCancel(ui::Answer::No);
    EXPECT_FALSE(accepted([&] { f.FormCloseQuery(); }));
    EXPECT_TRUE(page.itens.isEditing());
    EXPECT_DOUBLE_EQ(quantidade(), 5);

    page.itens.setFieldValue("QUANTIDADE_PRODUZIR", 8);
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_FALSE(page.itens.isEditing());
    EXPECT_TRUE(f.controls().isEnabled("Panel1"));
  });
  EXPECT_DOUBLE_EQ(quantidade(), 8);
  // Confirms that the Cancel and No answers were both consumed by the first two closes.
  person.expectAllAnswersUsed();
}

}  // namespace
}  // namespace pcp::test
