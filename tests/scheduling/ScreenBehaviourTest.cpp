// The scheduling screen's tabs and enabling by line and row, the ticked
// orders and their release caption, and rescheduling by dragging on the
// planner.

#include <QSqlError>
#include <QSqlQuery>

#include "OrderFormStandIns.h"
#include "SchedulingFixture.h"
#include "module/Refusal.h"

namespace pcp::test {
namespace {

using scheduling::SchedulingCommand;
using scheduling::SchedulingTab;

// Builds a midnight timestamp for a calendar day, which is why the stored DATA_PROGRAMACAO values
// compared below end in "00:00:00".
QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

class ScreenTabs : public SchedulingFixture {};

// A locate that fails does not leave the screen ignoring planner selections.
TEST_F(ScreenTabs, AFailedLocateEndsTheReopen) {
  auto& s = showScreen();
  // Dropping the hours history table makes the locate's query fail, so B_LocalizaClick throws; the
  // point of the test is that vAbrindoQuery is cleared even on that throwing path.
  QSqlQuery drop(plant.database());
  ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP")))
      << drop.lastError().text().toStdString();
  EXPECT_ANY_THROW(s.B_LocalizaClick());
  EXPECT_FALSE(s.vAbrindoQuery());
}

TEST_F(ScreenTabs, FollowTheLineProcessTypeAndTheCompanyParameters) {
  auto& s = showScreen();
  // On the line shown first, the generic tab is visible, starts active and stock is read on line.
  EXPECT_TRUE(s.isTabVisible(SchedulingTab::Genericas));
  EXPECT_EQ(s.activeTab(), SchedulingTab::Genericas);
  EXPECT_TRUE(s.v_estoque_on_line());
  // Moving to the scheduled tab turns the planner source on, while the industrialised tab and all
  // five order commands stay hidden.
  s.selecionarAba(SchedulingTab::Programadas);
  EXPECT_TRUE(s.isTabVisible(SchedulingTab::Programadas));
  EXPECT_FALSE(s.isTabVisible(SchedulingTab::Industrializados));
  EXPECT_TRUE(s.plannerSourceActive());
  for (auto c : {SchedulingCommand::Encerrar, SchedulingCommand::Insumos, SchedulingCommand::Fechar,
                 SchedulingCommand::LiberarOP, SchedulingCommand::GerarConsumo}) {
    EXPECT_FALSE(s.command(c).visible) << int(c);
  }

  // Choosing the industrialised line moves the active tab to it, hides the scheduled tab, turns
  // the planner source off and shows the shift band and the closing, inputs, cost-closing and
  // release commands.
  s.selecionarLinha(kLinhaIndustrializados);
  EXPECT_EQ(s.activeTab(), SchedulingTab::Industrializados);
  EXPECT_FALSE(s.isTabVisible(SchedulingTab::Programadas));
  EXPECT_FALSE(s.plannerSourceActive());
  EXPECT_TRUE(s.isShiftBandVisible());
  for (auto c : {SchedulingCommand::Encerrar, SchedulingCommand::Insumos, SchedulingCommand::Fechar,
                 SchedulingCommand::LiberarOP}) {
    EXPECT_TRUE(s.command(c).visible) << int(c);
  }
  // Shifts 1 and 3 exist.
  EXPECT_TRUE(s.isShiftColumnVisible(1));
  EXPECT_FALSE(s.isShiftColumnVisible(2));
  EXPECT_TRUE(s.isShiftColumnVisible(3));
  EXPECT_FALSE(s.isShiftColumnVisible(4));

  // The other company does not use generic orders: its parameters come with its line.
  s.selecionarLinha(kLinhaOutraEmpresa);
  // Once the generic tab is hidden, the active tab falls back to Programadas, and Q_Parametros now
  // holds the other company's row with generic orders off.
  EXPECT_FALSE(s.isTabVisible(SchedulingTab::Genericas));
  EXPECT_EQ(s.activeTab(), SchedulingTab::Programadas);
  EXPECT_EQ(s.Q_Parametros().fieldValue("USA_ORDEM_PRODUCAO_GENERICA").toInt(), 0);
}

TEST_F(ScreenTabs, AMotherRowDisablesTheOrderCommands) {
  // Mother 50 and its child order 1 share the line and day, so the grid holds one mother row and
  // one order row to switch between.
  addMother(50, kLinhaIndustrializados, day(2024, 3, 15));
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(day(2024, 3, 15)).comMae(50));
  auto& s = showScreen();
  StandInForms forms;
  // Forms and no-op handlers are plugged in so that none of these commands is disabled for lack of
  // a form or handler; on the mother row, the row is the only reason left.
  s.setForms(forms.factories(person));
  // What the closing, inputs, cost-closing and release commands run.
  for (auto c : {SchedulingCommand::Insumos, SchedulingCommand::Encerrar, SchedulingCommand::Fechar,
                 SchedulingCommand::LiberarOP}) {
    s.setCommandHandler(c, [] {});
  }
  showLine(kLinhaIndustrializados);
  const SchedulingCommand orderCommands[]{SchedulingCommand::Copiar, SchedulingCommand::Insumos,
                                          SchedulingCommand::Encerrar, SchedulingCommand::Fechar,
                                          SchedulingCommand::LiberarOP};
  // rowOf with true finds the mother row; there every order command is disabled, mayRun refuses it
  // too, and print is both disabled and refused by B_PrintClick.
  s.MainTable().moveTo(rowOf(50, true));
  for (auto c : orderCommands) {
    EXPECT_FALSE(s.command(c).enabled) << int(c);
    EXPECT_FALSE(s.mayRun(c)) << int(c);
  }
  EXPECT_FALSE(s.isCommandEnabled(framework::BrowseCommand::Print));
  EXPECT_FALSE(s.B_PrintClick());

  // Moving to the child row enables the same commands again, so enabling follows the current row
  // rather than the line.
  s.MainTable().moveTo(rowOf(1));
  for (auto c : orderCommands) EXPECT_TRUE(s.command(c).enabled) << int(c);
  EXPECT_TRUE(s.isCommandEnabled(framework::BrowseCommand::Print));
}

// Without the copy and mother-order forms plugged in, their commands would
// open nothing: they are disabled and refuse to run.
TEST_F(ScreenTabs, CommandsWhoseFormIsMissingAreDisabled) {
  // Unlike the mother-row test, setForms is never called here, so Copiar and OPMae have no form to
  // open.
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(day(2024, 3, 15)));
  auto& s = showScreen();
  showLine(kLinhaIndustrializados);
  s.MainTable().moveTo(rowOf(1));
  for (auto c : {SchedulingCommand::Copiar, SchedulingCommand::OPMae}) {
    EXPECT_FALSE(s.command(c).enabled) << int(c);
    EXPECT_FALSE(s.mayRun(c)) << int(c);
  }
  EXPECT_FALSE(s.b_copiarClick());
  EXPECT_FALSE(s.btnOPMaeClick());
  // An empty person.shown() confirms that neither click showed anything to the person.
  EXPECT_TRUE(person.shown().isEmpty());
}

class ReleaseCaption : public SchedulingFixture {};

TEST_F(ReleaseCaption, TheFirstTickedOrderDecidesAndTickingWritesNothing) {
  addMother(50, kLinhaIndustrializados, day(2024, 3, 15));
  // Order 1 is already released and order 2 is not, so the caption tells which of them the first
  // ticked order is.
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(day(2024, 3, 15)).comLiberado(1));
  addOrder(OrderRow::of(2).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(day(2024, 3, 15)).comLiberado(0));
  auto& s = showScreen();
  showLine(kLinhaIndustrializados);
  const QString liberar = QString::fromUtf8("&Liberar OP");
  const QString desfazer = QString::fromUtf8("&Desfazer Liberação");

  // Ticking a mother row is refused with false and adds nothing to the selection.
  EXPECT_FALSE(s.marcarLinha(rowOf(50, true), true)) << "a mother row is never ticked";
  EXPECT_TRUE(s.selecao().isEmpty());

  // Order 1 ticked first makes the caption "undo release"; ticking order 2 after it keeps that
  // caption, and unticking order 1 leaves order 2 first, so the caption turns to "release".
  ASSERT_TRUE(s.marcarLinha(rowOf(1), true));
  EXPECT_EQ(s.command(SchedulingCommand::LiberarOP).caption, desfazer);
  ASSERT_TRUE(s.marcarLinha(rowOf(2), true));
  EXPECT_EQ(s.command(SchedulingCommand::LiberarOP).caption, desfazer);
  EXPECT_EQ(s.selecao().ListaOPSelecionadas(), (QList<qlonglong>{1, 2}));
  ASSERT_TRUE(s.marcarLinha(rowOf(1), false));
  EXPECT_EQ(s.command(SchedulingCommand::LiberarOP).caption, liberar);
  EXPECT_EQ(s.selecao().ListaCaptionLiberacao(), QStringList{liberar});

  // Ticking must leave no pending edits on the grid.
  EXPECT_FALSE(s.MainTable().updatesPending());
  // SelecionarOP(1) selects the same two orders and leaves the mother row's SELECIONADO at 0;
  // InverterSelecaoOP then unticks order 1, and SelecionarOP(0) clears the rest.
  s.SelecionarOP(1);
  EXPECT_EQ(s.selecao().ListaOPSelecionadas(), (QList<qlonglong>{1, 2}));
  EXPECT_EQ(s.MainTable().value(rowOf(50, true), s.MainTable().fieldIndex("SELECIONADO")).toInt(), 0);
  s.InverterSelecaoOP();
  EXPECT_EQ(s.MainTable().value(rowOf(1), s.MainTable().fieldIndex("SELECIONADO")).toInt(), 0);
  s.SelecionarOP(0);
  EXPECT_TRUE(s.selecao().isEmpty());
  EXPECT_FALSE(s.MainTable().updatesPending());
  // Still exactly one released order, so no tick or caption change wrote LIBERADO.
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE LIBERADO = 1").toInt(), 1);
}

class PlannerDrag : public SchedulingFixture {
 protected:
  // Reads the stored row by id straight from the database as a column-to-value map, which is empty
  // when the id is missing, so comparisons also catch a deleted row.
  QVariantMap orderRow(qlonglong id) {
    db::Query q(connection, "SELECT * FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID");
    q.bind("ID", id);
    q.exec();
    QVariantMap values;
    if (q.next()) {
      for (const QString& column : q.columnNames()) values.insert(column, q.value(column));
    }
    return values;
  }
};

TEST_F(PlannerDrag, ChangesOnlyTheScheduledDay) {
  addOrder(OrderRow::of(1).comProgramacao(day(2024, 3, 15)).comLiberado(1));
  auto& s = showScreen();
  showLine(kLinhaDesossa);
  // Snapshots taken around a drag from 15 to 20 March: after DATA_PROGRAMACAO is removed from
  // both, equal maps prove no other column, LIBERADO included, was touched.
  QVariantMap before = orderRow(1);
  ASSERT_TRUE(s.moverOrdem(rowOf(1), day(2024, 3, 20)));
  QVariantMap after = orderRow(1);
  // Guards against removing the column from an empty map, which would make the comparison pass
  // vacuously.
  ASSERT_TRUE(before.contains("DATA_PROGRAMACAO"));
  before.remove("DATA_PROGRAMACAO");
  after.remove("DATA_PROGRAMACAO");
  EXPECT_EQ(before, after);
  EXPECT_EQ(value("SELECT DATA_PROGRAMACAO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 1").toString(),
            "2024-03-20 00:00:00");
  ASSERT_GE(rowOf(1), 0);
  EXPECT_FALSE(s.MainTable().updatesPending());
}

TEST_F(PlannerDrag, ARefusedDragChangesNothing) {
  addOrder(OrderRow::of(1).comProgramacao(day(2024, 3, 15)));
  auto& s = showScreen();
  showLine(kLinhaDesossa);
  // The production line is deactivated after the screen is shown, so the refusal must come from a
  // check made during the drag itself.
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET ATIVA = 0 WHERE ID_LINHA_PRODUCAO = 10");
  const QVariantMap before = orderRow(1);
  try {
    s.moverOrdem(rowOf(1), day(2024, 3, 20));
    FAIL() << "the drag must be refused";
  } catch (const module::Refusal&) {
    EXPECT_EQ(person.lastText(), QString::fromUtf8("ATENÇÃO: A linha de produção informada está desativada !"));
  }
  // The refused drag leaves the stored row, the grid's edit state and the grid's cached date
  // (still 15 March) all as they were.
  EXPECT_EQ(orderRow(1), before);
  EXPECT_FALSE(s.MainTable().updatesPending());
  EXPECT_FALSE(s.MainTable().isEditing());
  EXPECT_EQ(s.MainTable().dateTime("DATA_PROGRAMACAO"), day(2024, 3, 15));
}

TEST_F(PlannerDrag, AMotherCannotBeDragged) {
  addMother(1, kLinhaDesossa, day(2024, 3, 15));
  addOrder(OrderRow::of(1).comProgramacao(day(2024, 3, 15)));
  auto& s = showScreen();
  showLine(kLinhaDesossa);
  // Dragging a mother row returns false instead of throwing, and neither the mother's date nor its
  // child's date moves.
  EXPECT_FALSE(s.moverOrdem(rowOf(1, true), day(2024, 3, 20)));
  EXPECT_EQ(value("SELECT DATA_PROGRAMACAO FROM ZELTA_PCP.TABELA_PCP_MAE WHERE ID_TABELA_PCP_MAE = 1").toString(),
            "2024-03-15 00:00:00");
  EXPECT_EQ(value("SELECT DATA_PROGRAMACAO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 1").toString(),
            "2024-03-15 00:00:00");
}

}  // namespace
}  // namespace pcp::test
