// What the scheduling screen's main query lists: the derived situation text,
// the planner window, the generic tab and the planner positions.

#include "SchedulingFixture.h"
#include "scheduling/OrderRowsRead.h"
#include "scheduling/SchedulingQueries.h"

namespace pcp::test {
namespace {

using scheduling::SchedulingTab;

// Builds the local date-time at the whole hour h, which defaults to midnight. For example,
// day(2024, 2, 28, 23) is 28 Feb 2024 at 23:00.
QDateTime day(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

// One row of the derived-situation table: the order's origin, its history periods, whether the
// closing and shutting dates are set, and the text the screen must show for it.
struct SituationCase {
  const char* name;
  QString origem;
  QList<QPair<QString, bool>> periods;  // (situation, open)
  bool encerrada;
  bool fechada;
  QString expected;
};

// Runs on the scheduling plant, so each case can add orders and history periods before the screen
// shows.
class DerivedSituation : public SchedulingFixture {};

TEST_F(DerivedSituation, FollowsTheHistoryRulesOfEachOrigin) {
  const QList<SituationCase> cases{
      {"sem historico", "P", {}, false, false, "Programada"},
      {"saida aberta", "P", {{"S", true}}, false, false, "Programada"},
      {"entrada e saida abertas", "P", {{"A", true}}, false, false, "Iniciada"},
      {"periodos encerrados", "P", {{"A", false}}, false, false, "Finalizada"},
      {"industrializado sem historico", "I", {}, false, false, "Programada"},
      {"industrializado saida aberta", "I", {{"S", true}}, false, false, "Ativa"},
      {"industrializado entrada aberta", "I", {{"A", false}, {"E", true}}, false, false, "Ativa"},
      {"industrializado desativado", "I", {{"A", false}}, false, false, "Desativada"},
      {"industrializado encerrado", "I", {{"A", false}}, true, false, "Encerrada"},
      {"industrializado fechado", "I", {{"A", false}}, true, true, "Fechada"},
  };
  // Orders are numbered from 101 in table order. The checking loop below resets id to 100 and
  // steps it the same way, so each case looks up the order it created.
  qlonglong id = 100;
  for (const SituationCase& c : cases) {
    OrderRow order;
    order.id = ++id;
    order.origem = c.origem;
    // Origin "I" orders go on the processed line and the rest on the deboning line. The checking
    // loop must show that same line, because the main query lists one line's orders at a time.
    order.linha = c.origem == QLatin1String("I") ? kLinhaIndustrializados : kLinhaDesossa;
    order.programacao = day(2024, 3, 15);
    addOrder(order);
    // Each pair becomes one history period with the given situation and open flag. An empty list
    // leaves the order with no history at all.
    for (const auto& period : c.periods) addPeriod(order.id, period.first, period.second);
    // A closing date turns a deactivated processed order into "Encerrada". Adding DATA_FECHAMENTO
    // as well turns it into "Fechada".
    if (c.encerrada) run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_ENCERRAMENTO = '2024-03-02 10:00:00' WHERE ID_TABELA_PCP = :ID", {{"ID", order.id}});
    if (c.fechada) {
      run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FECHAMENTO = '2024-03-03 10:00:00', USUARIO_FECHAMENTO = 'X' "
          "WHERE ID_TABELA_PCP = :ID", {{"ID", order.id}});
    }
  }
  // The screen is shown only once, after every case's order exists, so one read holds them all.
  auto& s = showScreen();
  id = 100;
  for (const SituationCase& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    showLine(c.origem == QLatin1String("I") ? kLinhaIndustrializados : kLinhaDesossa);
    // rowOf gives a negative row when the order is not listed. The assert stops the case before
    // moveTo is handed that row.
    const int row = rowOf(id);
    ASSERT_GE(row, 0);
    s.MainTable().moveTo(row);
    EXPECT_EQ(s.MainTable().text("SITUACAO_TABELA_PCP"), c.expected);
    // The history is read in the statement exactly as the package answers it.
    EXPECT_EQ(s.MainTable().text("D_SITUACAO_TABELA_PCP"),
              value("SELECT ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(:ID) FROM DUAL", {{"ID", id}})
                  .toString());
    // The history column the screen lists must match the package function's answer for the same
    // order, the same as the situation column above.
    EXPECT_EQ(s.MainTable().text("SITUACAO_HISTORICO"),
              value("SELECT ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(:ID) FROM DUAL", {{"ID", id}})
                  .toString());
  }
}

// Each case feeds historyState one value of the one-pass column and checks both texts. For
// example, "OS" gives situation "Iniciada" with history "S", the letter that follows the leading
// "O".
TEST(HistoryState, DecodesTheOnePassColumnAsThePackageAnswers) {
  struct Case {
    QString column;
    QString situacao, historico;
  } const cases[]{
      {QString(), "Programada", QString()},
      {"C", "Finalizada", "P"},
      {"OS", "Iniciada", "S"},
      {"OA", "Iniciada", "A"},
      {"O", "Iniciada", "P"},  // an open period without a situation
  };
  for (const Case& c : cases) {
    const auto state = scheduling::historyState(c.column);
    EXPECT_EQ(state.situacaoTabelaPcp, c.situacao) << c.column.toStdString();
    EXPECT_EQ(state.situacaoHistorico, c.historico) << c.column.toStdString();
    // QString's == treats a null string and an empty string as equal. This check therefore also
    // makes sure the no-history case gives a null history and the other cases give a non-null one.
    EXPECT_EQ(state.situacaoHistorico.isNull(), c.historico.isNull());
  }
}

// The place ignores the order the rows come in (the grid sorts processed
// orders by their process first).
TEST(PlacesOnDay, CountWithinADayMothersFirstThenPriorityThenNumber) {
  using Key = scheduling::DayPlaceKey;
  const QDate monday(2024, 3, 11);
  const QDate tuesday(2024, 3, 12);
  // Each key is (day, mother, priority, number); a missing day or priority is std::nullopt.
  const std::vector<Key> rows{
      {monday, false, 5, 10},  {monday, false, 1, 11},  {monday, true, 0, 3},   {tuesday, false, 2, 12},
      {monday, false, 1, 9},   {std::nullopt, false, 1, 20}, {monday, false, std::nullopt, 30},
      {std::nullopt, false, std::nullopt, 21},
  };
  // Places are 0-based ranks within one day, given back in the input order of the rows. On Monday,
  // mother 3 gets 0, the Null-priority order 30 gets 1, priority-1 orders 9 and 11 get 2 and 3,
  // and priority-5 order 10 gets 4. Tuesday's lone order gets 0. The two dateless rows rank only
  // among themselves: 21 (Null priority) gets 0 and 20 gets 1.
  EXPECT_EQ(scheduling::placesOnDay(rows), (std::vector<int>{4, 3, 0, 0, 2, 1, 1, 0}));
}

// The window runs from one month before the base day to one month after it, in whole days. Base 31
// Mar 2024 gives a start of 29 Feb 00:00 and an exclusive end of 1 May 00:00, because month
// arithmetic clips day 31 to the last day of a shorter month.
TEST(PlannerWindow, UsesOracleMonthArithmeticWithWholeDays) {
  struct Case {
    QDate base, first, last;
  } const cases[]{
      {{2024, 3, 31}, {2024, 2, 29}, {2024, 4, 30}},
      {{2023, 3, 31}, {2023, 2, 28}, {2023, 4, 30}},
      {{2023, 2, 28}, {2023, 1, 31}, {2023, 3, 31}},  // a month's last day goes to the last day
      {{2024, 1, 15}, {2023, 12, 15}, {2024, 2, 15}},
  };
  for (const Case& c : cases) {
    const auto window = scheduling::plannerWindow(c.base);
    EXPECT_EQ(window.start, QDateTime(c.first, QTime(0, 0))) << c.base.toString(Qt::ISODate).toStdString();
    // The end is the midnight after the last day, so an order at any hour of that last day still
    // falls inside the window.
    EXPECT_EQ(window.endExclusive, QDateTime(c.last.addDays(1), QTime(0, 0)));
  }
}

class MainQuery : public SchedulingFixture {};

// With base 31 Mar 2024 the window is 29 Feb 00:00 to 1 May 00:00, end exclusive. Order 1 at 28
// Feb 23:00 and order 4 at 1 May fall outside. Order 3 at 30 Apr 15:00 stays in, because the
// window takes whole days.
TEST_F(MainQuery, ListsScheduledOrdersOfTheWindowAndGenericOnlyOnTheGenericTab) {
  addOrder(OrderRow::of(1).comProgramacao(day(2024, 2, 28, 23)));
  addOrder(OrderRow::of(2).comProgramacao(day(2024, 2, 29)));
  addOrder(OrderRow::of(3).comProgramacao(day(2024, 4, 30, 15)));
  addOrder(OrderRow::of(4).comProgramacao(day(2024, 5, 1)));
  addOrder(OrderRow::of(5));  // generic, active
  addOrder(OrderRow::of(6).comSituacao(QStringLiteral("C")));  // generic, concluded
  addOrder(OrderRow::of(7).comLinha(kLinhaOutraEmpresa).comOrigem(QStringLiteral("T")).comProgramacao(day(2024, 3, 10)));
  auto& s = showScreen();
  // The listing below is checked for the deboning line the screen opens on.
  ASSERT_EQ(s.selectedLine(), kLinhaDesossa);
  s.selecionarAba(SchedulingTab::Programadas);
  s.setDataBase(QDate(2024, 3, 31));
  EXPECT_LT(rowOf(1), 0);
  EXPECT_GE(rowOf(2), 0);
  EXPECT_GE(rowOf(3), 0);
  EXPECT_LT(rowOf(4), 0);
  // Order 5 has no scheduling date, so it is generic and never appears on the scheduled tab.
  EXPECT_LT(rowOf(5), 0);
  EXPECT_LT(rowOf(7), 0) << "another line's order";

  // The generic tab lists undated orders of the chosen situation only: first order 5 alone, then
  // only the concluded order 6 once situation "C" is picked.
  s.selecionarAba(SchedulingTab::Genericas);
  EXPECT_EQ(s.MainTable().recordCount(), 1);
  EXPECT_GE(rowOf(5), 0);
  s.selecionarSituacao(QStringLiteral("C"));
  EXPECT_EQ(s.MainTable().recordCount(), 1);
  EXPECT_GE(rowOf(6), 0);
}

// Mother 50, order 2 (priority 1, at 10:00) and order 1 (priority 2, at midnight) share 15 Mar and
// get planner positions 0, 1 and 2. Priority therefore outranks the hour. Order 3, alone on 16
// Mar, starts again at 0.
TEST_F(MainQuery, PlacesMothersFirstThenByPriorityWithinADay) {
  addMother(50, kLinhaDesossa, day(2024, 3, 15));
  addOrder(OrderRow::of(1).comProgramacao(day(2024, 3, 15)).comPrioridade(2));
  addOrder(OrderRow::of(2).comProgramacao(day(2024, 3, 15, 10)).comPrioridade(1));
  addOrder(OrderRow::of(3).comProgramacao(day(2024, 3, 16)).comPrioridade(5));
  auto& s = showScreen();
  showLine(kLinhaDesossa);
  // The mae flag makes rowOf look for the mother row, since a mother and an order can carry the
  // same number.
  const auto resource = [&](qlonglong id, bool mae = false) {
    return s.MainTable().value(rowOf(id, mae), s.MainTable().fieldIndex("CAMPO_RESOURCE")).toInt();
  };
  EXPECT_EQ(resource(50, true), 0);
  EXPECT_EQ(resource(2), 1);
  EXPECT_EQ(resource(1), 2);
  EXPECT_EQ(resource(3), 0);
  EXPECT_LT(rowOf(50, true), rowOf(2));
  EXPECT_LT(rowOf(2), rowOf(1));
  EXPECT_TRUE(s.MainTable().text("NUMERO_DESCRICAO_OP").isEmpty() == false);
}

// A user tied to no production line gets no selected line and an empty listing on both tabs, even
// though dated order 1 and undated order 2 exist.
TEST_F(MainQuery, AUserWithoutLinesSeesNoOrders) {
  addOrder(OrderRow::of(1).comProgramacao(day(2024, 3, 15)));
  addOrder(OrderRow::of(2));
  logInAs(QStringLiteral("SEMLINHA"));
  auto& s = showScreen();
  EXPECT_FALSE(s.hasLine());
  EXPECT_TRUE(s.MainTable().isEmpty());
  s.selecionarAba(SchedulingTab::Genericas);
  EXPECT_TRUE(s.MainTable().isEmpty());
}

TEST(PlannerStart, PutsTheBaseDateAtTheLeftEdge) {
  struct Case {
    QDate base;
    int month, year, left;
  } const cases[]{
      {{2023, 3, 15}, 2, 2023, 44},  // 1 Feb 2023 is a Wednesday (4): 28 + 15 + 4 - 3
      {{2026, 1, 15}, 12, 2025, 45}, // 1 Dec 2025 is a Monday (2): 31 + 15 - 1
      {{2025, 7, 10}, 6, 2025, 45},  // 1 Jun 2025 is a Sunday (1): 30 + 10 + 5
  };
  // The planner begins at the month before the base month, so base 15 Jan 2026 starts it in
  // December 2025.
  for (const Case& c : cases) {
    const auto start = scheduling::plannerStart(c.base);
    EXPECT_EQ(start.month, c.month);
    EXPECT_EQ(start.year, c.year);
    EXPECT_EQ(start.leftColumn, c.left) << c.base.toString(Qt::ISODate).toStdString();
  }
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

// The listing is put in order after the read. The database's own sort of the
// same rows is the reference, on the rows where a sort of one's own could
// part from it: several days and hours, mothers, equal and Null priorities,
// processed orders whose process is Null, accented, or beyond the basic plane.
class ListingOrder : public SchedulingFixture {
 protected:
  // Registers a process and ties it to the processed line with a sequence. In the test below,
  // processes 1 and 2 share sequence 1, and 3 and 4 share sequence 2.
  void addProcess(qlonglong id, int sequencia, const QString& descricao) {
    run("INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (:ID, :DESCRICAO)",
        {{"ID", id}, {"DESCRICAO", descricao}});
    run("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA) "
        "VALUES (:LINHA, :ID, :SEQUENCIA)",
        {{"LINHA", kLinhaIndustrializados}, {"ID", id}, {"SEQUENCIA", sequencia}});
  }
  // Adds an origin "I" order on the processed line. A null processo leaves it with no item row, so
  // its listed process is Null. Each order gets one item, numbered id * 10.
  void addProcessed(qlonglong id, const QDateTime& programacao, int prioridade, QVariant processo) {
    addOrder(OrderRow::of(id).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(programacao)
                 .comPrioridade(prioridade));
    if (!processo.isNull()) {
      run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_PROCESSO) "
          "VALUES (:ITEM, :ID, :PROCESSO)",
          {{"ITEM", id * 10}, {"ID", id}, {"PROCESSO", processo}});
    }
  }
  // The priority is cleared after the insert with a plain UPDATE.
  void withoutPriority(qlonglong id) {
    run("UPDATE ZELTA_PCP.TABELA_PCP SET PRIORIDADE = NULL WHERE ID_TABELA_PCP = :ID", {{"ID", id}});
  }

  // (mother, number) of every listed row, as the screen lists them and as
  // the database sorts the screen's own statement.
  using Listed = std::vector<std::pair<qlonglong, qlonglong>>;
  // Reads (TABELA_MAE, ID_TABELA_PCP) row by row, in the order the screen's dataset holds them
  // after its own sort.
  Listed listed() {
    const db::Dataset& orders = screen->MainTable();
    Listed rows;
    for (int row = 0; row < orders.recordCount(); ++row) {
      rows.emplace_back(orders.value(row, "TABELA_MAE").toLongLong(), orders.value(row, "ID_TABELA_PCP").toLongLong());
    }
    return rows;
  }
  // Runs the screen's statement as a subquery and lets the database order it. The day only counts
  // on the scheduled tab (TIPO 'P'); elsewhere the CASE is Null for every row. After that come
  // mothers, whose TABELA_MAE sorts first descending, then process, priority and number.
  Listed sortedByTheDatabase() {
    db::Query query(connection, "SELECT U.TABELA_MAE, U.ID_TABELA_PCP FROM (" + scheduling::mainTableSql() +
                                    ") U ORDER BY CASE WHEN :TIPO = 'P' THEN TRUNC(U.DATA_PROGRAMACAO) END, "
                                    "U.TABELA_MAE DESC, U.PROCESSO, U.PRIORIDADE, U.ID_TABELA_PCP");
    // Copies every parameter from the screen's dataset, so both reads cover the same line, tab,
    // situation and date ranges.
    for (const char* name : {"TIPO", "SITUACAO", "ID_LINHA_PRODUCAO", "JANELA_INICIO", "JANELA_FIM", "PERIODO_INICIO",
                             "PERIODO_FIM", "MAE_INICIO", "MAE_FIM"}) {
      query.bind(QLatin1String(name), screen->MainTable().param(QLatin1String(name)));
    }
    query.exec();
    Listed rows;
    while (query.next()) rows.emplace_back(query.value(0).toLongLong(), query.value(1).toLongLong());
    return rows;
  }
};

TEST_F(ListingOrder, IsTheOrderTheDatabaseSortsTheStatementIn) {
  const QDateTime friday(QDate(2024, 3, 15), QTime(0, 0));
  const QDateTime saturday(QDate(2024, 3, 16), QTime(0, 0));
  // Deboning line: days and hours, mothers, equal and Null priorities, generic orders.
  addMother(50, kLinhaDesossa, friday.addSecs(8 * 3600));
  addMother(49, kLinhaDesossa, saturday);
  addOrder(OrderRow::of(1).comProgramacao(friday.addSecs(23 * 3600)).comPrioridade(2));
  addOrder(OrderRow::of(2).comProgramacao(friday).comPrioridade(2));
  addOrder(OrderRow::of(3).comProgramacao(friday.addSecs(3600)).comPrioridade(1));
  addOrder(OrderRow::of(4).comProgramacao(saturday).comPrioridade(1));
  addOrder(OrderRow::of(5).comProgramacao(friday.addSecs(7200)));
  withoutPriority(5);
  addOrder(OrderRow::of(6).comProgramacao(QDateTime(QDate(2024, 2, 20), QTime(6, 0))).comPrioridade(9));
  // Orders 7, 8 and 9 are generic, with priorities 3, 2 and 1; order 8's priority is cleared just
  // after.
  for (qlonglong id : {7, 8, 9}) addOrder(OrderRow::of(id).comPrioridade(int(10 - id)));
  withoutPriority(8);
  // Processed line: processes by code point ("Ávila" after "Zona", the
  // character beyond the basic plane after the one near its top), none at all.
  addProcess(1, 1, QStringLiteral("Zona"));
  // "Á" is U+00C1, above every ASCII letter, so by code point "Ávila" sorts after "Zona".
  addProcess(2, 1, QStringLiteral("Ávila"));
  // U+1D538 is stored in UTF-16 as a surrogate pair whose first unit, 0xD835, is below U+FB00. A
  // sort by UTF-16 units would put it first, while a sort by code point puts it after.
  addProcess(3, 2, QString::fromUcs4(U"\U0001D538 dobra"));
  addProcess(4, 2, QString::fromUcs4(U"\uFB00 ligadura"));
  addProcessed(21, friday, 1, 3);
  addProcessed(22, friday, 1, 4);
  addProcessed(23, friday, 1, 2);
  addProcessed(24, friday, 2, 1);
  addProcessed(25, friday, 1, 1);
  // Orders 26 and 27 get no item, so their process is Null.
  addProcessed(26, friday, 1, QVariant());
  addProcessed(27, friday, 3, QVariant());
  addOrder(OrderRow::of(28).comLinha(kLinhaIndustrializados).comProgramacao(friday));  // not processed
  addMother(51, kLinhaIndustrializados, friday);

  auto& s = showScreen();
  showLine(kLinhaDesossa);
  // The eight rows are mothers 50 and 49 and orders 1 to 6. Order 6, on 20 Feb, falls inside the
  // window around the server day of 15 Mar. The generic orders 7 to 9 are not on this tab.
  EXPECT_EQ(listed().size(), 8u);
  EXPECT_EQ(listed(), sortedByTheDatabase());
  s.selecionarAba(SchedulingTab::Genericas);
  EXPECT_EQ(listed().size(), 5u);  // the mothers of the window too
  EXPECT_EQ(listed(), sortedByTheDatabase());

  showLine(kLinhaIndustrializados);
  // The processed line lists at least orders 21 to 28 and mother 51.
  EXPECT_GE(listed().size(), 9u);
  EXPECT_EQ(listed(), sortedByTheDatabase());
  // After a refresh the rows come back in the same order.
  const Listed before = listed();
  s.MainTable().refresh();
  EXPECT_EQ(listed(), before);
}

}  // namespace
}  // namespace pcp::test
