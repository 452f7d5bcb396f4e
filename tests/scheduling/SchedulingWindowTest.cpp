// The scheduling window as the person meets it: the tool bar's order and fit
// in every language, what a save shows on the order's row, commands that stay
// disabled until what they run is plugged in, the filter notice, and the
// planner's and grids' readability aids.

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>
#include <cmath>

#include "OrderFixture.h"
#include "db/DatasetModel.h"
#include "framework/filter/FiltroGlobal2.h"
#include "module/LanguageDispatcher.h"
#include "scheduling/SchedulingView.h"
#include "scheduling/widgets/ColourLegend.h"
#include "scheduling/widgets/FooterBar.h"
#include "scheduling/widgets/MonthPlanner.h"
#include "scheduling/widgets/ProxyChain.h"

namespace pcp::test {
namespace {

using framework::BrowseCommand;
using scheduling::SchedulingCommand;
using scheduling::SchedulingTab;

class SchedulingWindow : public OrderFixture {
 protected:
  SchedulingWindow() {
    // Every button of the screen shown.
    run("UPDATE ZELTA.CONFIG_ZELTA SET GERAR_CONSUMO_TEORICO = 1");
  }

  // The window on the server day 15/03/2024 with the stand-in forms, shown
  // on `line` and the tab of its orders.
  scheduling::SchedulingView& showView(qlonglong line, int width = 1280) {
    QSqlDatabase db = plant.database();
    plantdb::setServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    auto screen = std::make_unique<scheduling::SchedulingScreen>(connection, person);
    screen->setForms(forms.factories(person));
    view = std::make_unique<scheduling::SchedulingView>(std::move(screen));
    view->resize(width, 680);
    view->show();
    view->screen().selecionarLinha(line);
    view->showTab(line == kLinhaIndustrializados ? SchedulingTab::Industrializados : SchedulingTab::Programadas);
    QApplication::processEvents();
    return *view;
  }

  // The tool bar's shown items left to right: object names, "|" for a separator.
  static QStringList toolBarOrder(const scheduling::SchedulingView& shown) {
    QStringList order;
    for (QAction* action : shown.toolBar()->actions()) {
      if (!action->isVisible()) continue;
      order << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    }
    return order;
  }

  // The MainTable row of an order (or mother order) of the window's screen.
  int rowOf(qlonglong id, bool mae = false) const {
    return view->screen().MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")},
                                              {mae ? 1LL : 0LL, id});
  }

  std::unique_ptr<scheduling::SchedulingView> view;
};

// ---- Tool bar ---------------------------------------------------------------------

struct ToolBarCase {
  const char* name;
  qlonglong line;
  const char* expected;
};

void PrintTo(const ToolBarCase& c, std::ostream* os) { *os << c.name; }

class ToolBarOrder : public SchedulingWindow, public ::testing::WithParamInterface<ToolBarCase> {};

TEST_P(ToolBarOrder, ScreenButtonsFollowTheTemplatesInTheirOwnOrder) {
  const ToolBarCase& c = GetParam();
  addOrder(OrderRow::of(1).comLinha(c.line).comOrigem(c.line == kLinhaIndustrializados ? "I" : "P").comProgramacao(dia(15)));
  showView(c.line);
  EXPECT_EQ(toolBarOrder(*view).join(QLatin1Char(' ')), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ToolBarOrder,
    ::testing::Values(ToolBarCase{"Deboning", kLinhaDesossa,
                                  "B_Novo B_Altera B_Exclui | B_Localiza B_Filtro | B_Print | B_Sair | b_copiar "
                                  "btnOPMae | SpeedButton1"},
                      ToolBarCase{"ProcessedProducts", kLinhaIndustrializados,
                                  "B_Novo B_Altera B_Exclui | B_Localiza B_Filtro | B_Print | B_Sair | b_copiar "
                                  "btnOPMae | B_Encerrar B_Insumos b_fechar SpeedButton1 btnLiberarOP"},
                      ToolBarCase{"OtherCompanysTendal", kLinhaOutraEmpresa,
                                  "B_Novo B_Altera B_Exclui | B_Localiza B_Filtro | B_Print | B_Sair | b_copiar "
                                  "btnOPMae | SpeedButton1"}),
    [](const auto& info) { return std::string(info.param.name); });

// At 1280 px every button of the fullest bar (a processed-products line, a
// partial closing caption) is on the bar, none behind its extension menu, in
// each language.
TEST_F(SchedulingWindow, TheFullToolBarFitsAt1280PixelsInEveryLanguage) {
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET PERMITE_FECHAR_OP_ELABORACAO = 1 WHERE ID_LINHA_PRODUCAO = 20");
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(dia(15)).comLiberado(1));
  for (const auto language : {module::Language::Portuguese, module::Language::Spanish, module::Language::English}) {
    SCOPED_TRACE(int(language));
    module::LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    showView(kLinhaIndustrializados);
    ASSERT_EQ(view->width(), 1280);
    QToolBar& bar = *view->toolBar();
    for (QAction* action : bar.actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      const QWidget* button = bar.widgetForAction(action);
      ASSERT_NE(button, nullptr) << action->objectName().toStdString();
      EXPECT_TRUE(button->isVisible()) << action->objectName().toStdString() << " '" << action->text().toStdString()
                                       << "' is behind the extension menu";
    }
    const auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(extension == nullptr || !extension->isVisible());
    view.reset();
  }
}

// ---- What a save shows --------------------------------------------------------------

const QString kLongDescription = QString::fromUtf8(
    "Desossa do traseiro com osso para o cliente de exportação, embalagem a vácuo, lote único");

struct SavedRow {
  QString numeroDescricao;
  QString situacao;
};

// Saves the order the detail form shows, with the long description, and
// reads the row as the save left it (before the screen reads the orders again).
void saveWithLongDescription(ScriptedInteraction& person, SavedRow& saved) {
  person.answerModal([&saved](ui::ModalForm& modal) {
    auto& form = dynamic_cast<framework::DetailForm&>(modal);
    db::Dataset& row = *form.MainTable();
    row.setFieldValue("CODIGO_FAMILIA", 100);
    row.setFieldValue("DESCRICAO", kLongDescription);
    form.B_GravaClick();
    saved = {row.text("NUMERO_DESCRICAO_OP"), row.text("SITUACAO_TABELA_PCP")};
    return true;
  });
}

TEST_F(SchedulingWindow, ANewOrderShowsItsWholeDescriptionAndItsSituationAfterTheSave) {
  ASSERT_GT(kLongDescription.size(), 80);
  showView(kLinhaDesossa);
  SavedRow saved;
  saveWithLongDescription(person, saved);
  view->action(BrowseCommand::Novo)->trigger();
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
  EXPECT_TRUE(saved.numeroDescricao.endsWith(QStringLiteral("\n\n") + kLongDescription))
      << saved.numeroDescricao.toStdString();
  EXPECT_EQ(saved.situacao, QStringLiteral("Programada"));
  // The orders read again: the query's description is cut to 60 characters.
  const int row = rowOf(1001);
  ASSERT_GE(row, 0);
  const db::Dataset& orders = view->screen().MainTable();
  EXPECT_TRUE(orders.value(row, orders.fieldIndex("NUMERO_DESCRICAO_OP")).toString().endsWith(kLongDescription.left(60)));
}

TEST_F(SchedulingWindow, AChangedOrderShowsItsWholeDescriptionAfterTheSave) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  showView(kLinhaDesossa);
  SavedRow saved;
  saveWithLongDescription(person, saved);
  view->screen().MainTable().moveTo(rowOf(1));
  view->action(BrowseCommand::Altera)->trigger();
  EXPECT_TRUE(saved.numeroDescricao.endsWith(QStringLiteral("\n\n") + kLongDescription)) << saved.numeroDescricao.toStdString();
  EXPECT_EQ(saved.situacao, QStringLiteral("Programada"));
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

// ---- Commands whose work is not plugged in ------------------------------------------

// On a processed-products line with an order ticked, the closing, inputs,
// cost-closing and release commands and "Gerar Consumo" on every line are
// disabled while nothing is plugged in to run them; plugged in, the screen's
// enabling applies and the command runs what was plugged in.
TEST_F(SchedulingWindow, CommandsStayDisabledUntilWhatTheyRunIsPluggedIn) {
  run("UPDATE ZELTA_PCP.PARAMETROS SET UTILIZA_PRODUCAO_ENCOMENDA = 1");
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(dia(15)));
  addOrder(OrderRow::of(2).comProgramacao(dia(15)));
  showView(kLinhaIndustrializados);
  scheduling::SchedulingScreen& s = view->screen();
  ASSERT_TRUE(s.marcarLinha(rowOf(1), true));
  // The cost closing opens no dialog of its own: it runs once the screen has
  // its forms. Closing production and the inputs wait for their dialogs.
  EXPECT_TRUE(view->command(SchedulingCommand::Fechar)->isEnabled());
  const QList<SchedulingCommand> unbuilt{SchedulingCommand::LiberarOP, SchedulingCommand::Encerrar,
                                         SchedulingCommand::Insumos, SchedulingCommand::GerarConsumo};
  for (SchedulingCommand c : unbuilt) {
    QAction* action = view->command(c);
    EXPECT_TRUE(action->isVisible()) << action->objectName().toStdString();
    EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(s.runCommand(c)) << action->objectName().toStdString();
  }
  EXPECT_TRUE(view->command(SchedulingCommand::Copiar)->isEnabled());

  s.selecionarLinha(kLinhaDesossa);
  EXPECT_FALSE(view->command(SchedulingCommand::GerarConsumo)->isEnabled());
  // "Imprime" prints the current order's sheet on every tab, never a listing.
  view->showTab(SchedulingTab::ProducaoEncomenda);
  ASSERT_EQ(s.activeTab(), SchedulingTab::ProducaoEncomenda);
  EXPECT_TRUE(view->action(BrowseCommand::Print)->isEnabled());
  person.answerModal([](ui::ModalForm&) { return false; });
  view->action(BrowseCommand::Print)->trigger();
  EXPECT_EQ(person.modalFormsOpened(), QStringList{QStringLiteral("TF_Preview")});

  // Plugged in: the screen's own enabling, and the command runs.
  QList<SchedulingCommand> ran;
  for (SchedulingCommand c : unbuilt) s.setCommandHandler(c, [&ran, c] { ran << c; });
  view->showTab(SchedulingTab::Programadas);
  EXPECT_TRUE(view->command(SchedulingCommand::GerarConsumo)->isEnabled());
  s.selecionarLinha(kLinhaIndustrializados);
  view->showTab(SchedulingTab::Industrializados);
  ASSERT_GE(rowOf(1), 0);
  s.MainTable().moveTo(rowOf(1));
  for (SchedulingCommand c : unbuilt) {
    QAction* action = view->command(c);
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    action->trigger();
  }
  EXPECT_EQ(ran, unbuilt);
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
}

// ---- The filter notice --------------------------------------------------------------

TEST_F(SchedulingWindow, TheStatusLineSaysAFilterIsActiveUntilItIsRemoved) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  addOrder(OrderRow::of(2).comProgramacao(dia(15)).comPrioridade(2));
  showView(kLinhaDesossa);
  QLabel* notice = view->filterNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->isVisible());

  person.answerModal([](ui::ModalForm& modal) {
    auto& filter = dynamic_cast<framework::TF_FiltroGlobal2&>(modal);
    const int row = filter.addCriterio();
    filter.setCampo(row, QStringLiteral("ID_TABELA_PCP"));
    filter.setValor1(row, QStringLiteral("2"));
    return true;
  });
  view->action(BrowseCommand::Filtro)->trigger();
  ASSERT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
  ASSERT_EQ(view->screen().MainTable().recordCount(), 1);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Filtro ativo"))) << notice->text().toStdString();
  EXPECT_TRUE(notice->text().contains(QStringLiteral("Ctrl+F")));
  // A locate keeps the filter, and the notice with it.
  view->action(BrowseCommand::Localiza)->trigger();
  EXPECT_EQ(view->screen().MainTable().recordCount(), 1);
  EXPECT_TRUE(notice->isVisible());

  person.answerModal([](ui::ModalForm& modal) {
    auto& filter = dynamic_cast<framework::TF_FiltroGlobal2&>(modal);
    while (!filter.criterios().isEmpty()) filter.removeCriterio(0);
    return true;
  });
  view->action(BrowseCommand::Filtro)->trigger();
  EXPECT_EQ(view->screen().MainTable().recordCount(), 2);
  EXPECT_FALSE(notice->isVisible());
}

// ---- Readability -------------------------------------------------------------------

double luminance(const QColor& colour) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between a cell's background (its corner) and any of
// its pixels: that of its text.
double textContrast(const QImage& cell) {
  const QColor background = cell.pixelColor(1, 1);
  double best = 1;
  for (int y = 0; y < cell.height(); ++y) {
    for (int x = 0; x < cell.width(); ++x) best = std::max(best, contrast(background, cell.pixelColor(x, y)));
  }
  return best;
}

TEST_F(SchedulingWindow, ASelectedPausedRowOfTheGenericGridStaysReadable) {
  addOrder(OrderRow::of(1).comSituacao("P"));
  showView(kLinhaDesossa);
  view->showTab(SchedulingTab::Genericas);
  scheduling::SchedulingScreen& s = view->screen();
  s.selecionarSituacao(QStringLiteral("P"));
  ASSERT_EQ(s.MainTable().recordCount(), 1);
  QTableView& grid = *view->genericGrid();
  const QModelIndex cell = grid.model()->index(0, view->mainTableModel().columnOf(QStringLiteral("DESCRICAO")));
  grid.selectRow(0);
  grid.setFocus();
  QApplication::processEvents();
  const QImage image = grid.viewport()->grab(grid.visualRect(cell)).toImage();
  EXPECT_GE(textContrast(image), 4.5);
}

TEST_F(SchedulingWindow, PlannerItemsZoomExplainThemselvesAndHaveALegend) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)).comSituacao("P").comLiberado(1));
  showView(kLinhaDesossa);
  scheduling::widgets::MonthPlanner& planner = *view->planner();
  const QVariant key = QVariantList{0LL, 1LL};
  const QRect item = planner.itemRect(key);
  ASSERT_FALSE(item.isNull());

  const QString tip = planner.toolTipAt(item.center());
  for (const char* part : {"O.P.: 1", "Família: 100 - Traseiro", "Quantidade: 10", "Situação: Pausa"}) {
    EXPECT_TRUE(tip.contains(QString::fromUtf8(part))) << tip.toStdString();
  }

  // The legend shows each colour of the planner's items as they are drawn.
  const scheduling::widgets::ColourLegend& legend = *view->plannerLegend();
  ASSERT_EQ(legend.entries().size(), 7);
  const scheduling::ItemStyle paused = scheduling::plannerItemStyle({false, true, false, false, QStringLiteral("P")});
  bool found = false;
  for (const auto& entry : legend.entries()) {
    found = found || (entry.foreground == paused.font && entry.background == paused.background);
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(legend.isVisible());

  // Ctrl+wheel and the setting: the text grows, the day with it.
  EXPECT_EQ(planner.zoom(), 100);
  const int before = item.height();
  QWheelEvent wheel(QPointF(item.center()), QPointF(planner.viewport()->mapToGlobal(item.center())), QPoint(),
                    QPoint(0, 240), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(planner.viewport(), &wheel);
  EXPECT_EQ(planner.zoom(), 120);
  EXPECT_EQ(view->plannerZoom()->value(), 120);
  EXPECT_GT(planner.itemRect(key).height(), before);
  view->plannerZoom()->setValue(100);
  EXPECT_EQ(planner.zoom(), 100);
  EXPECT_EQ(planner.itemRect(key).height(), before);
}

// A base date confirmed in the date edit brings its week into view, also a
// date whose orders were read already (the same date again after the person
// scrolled away).
TEST_F(SchedulingWindow, ChangingDataBaseScrollsThePlannerToItsWeek) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  showView(kLinhaDesossa);
  scheduling::widgets::MonthPlanner& planner = *view->planner();
  QDateEdit& edit = *view->dataBaseEdit();
  const auto inView = [&planner](const QDate& date) {
    const QRect day = planner.dayRect(date);
    return !day.isNull() && day.top() >= 0 && day.bottom() <= planner.viewport()->height();
  };
  ASSERT_TRUE(inView(QDate(2024, 3, 15)));
  for (const QDate& date : {QDate(2024, 3, 27), QDate(2024, 3, 4), QDate(2024, 3, 4)}) {
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    // Away from it: to the far end of the weeks shown.
    planner.scrollToDate(date.day() > 15 ? planner.firstDate() : planner.lastDate());
    ASSERT_FALSE(inView(date));
    edit.setDate(date);
    Q_EMIT edit.editingFinished();
    EXPECT_EQ(view->screen().dataBase(), date);
    EXPECT_TRUE(inView(date));
  }
  // A day picked in the calendar works as Enter does.
  planner.scrollToDate(planner.lastDate());
  edit.setDate(QDate(2024, 3, 5));
  Q_EMIT edit.calendarWidget()->clicked(QDate(2024, 3, 5));
  EXPECT_EQ(view->screen().dataBase(), QDate(2024, 3, 5));
  EXPECT_TRUE(inView(QDate(2024, 3, 5)));
}

TEST_F(SchedulingWindow, TheProcessedProductsFooterSaysWhatItsNumbersAre) {
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(dia(15)));
  addOrder(OrderRow::of(2).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(dia(15)));
  showView(kLinhaIndustrializados);
  ASSERT_TRUE(view->screen().marcarLinha(rowOf(2), true));
  const scheduling::widgets::FooterBar& footer = *view->processedFooter();
  const int orders = view->mainTableModel().columnOf(QStringLiteral("ID_TABELA_PCP"));
  const int ticked = view->mainTableModel().columnOf(QStringLiteral("SELECIONADO"));
  EXPECT_EQ(footer.shownText(orders), QStringLiteral("Ordens: 2"));
  EXPECT_EQ(footer.shownText(ticked), QStringLiteral("Marcadas: 1"));
  // The columns leave room for them.
  for (int column : {orders, ticked}) EXPECT_GE(view->processedGrid()->columnWidth(column), footer.widthNeeded(column));
}

}  // namespace
}  // namespace pcp::test
