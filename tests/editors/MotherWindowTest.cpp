// The mother-order form and the copy dialog through the real windows: the
// runtime's scheduling window with both forms plugged in, the person typing
// into the dialogs and pressing their buttons.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include "MotherFixture.h"
#include "copy/CopyDialog.h"
#include "db/DatasetModel.h"
#include "framework/detail/DetailView.h"
#include "module/ModuleObjects.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/ServerSide.h"
#include "runtime/ModuleFactories.h"
#include "scheduling/SchedulingLookNames.h"
#include "scheduling/SchedulingView.h"
#include "scheduling/widgets/MonthPlanner.h"
#include "support/SearchAnswers.h"

namespace pcp::test {
namespace {

using framework::BrowseCommand;
using framework::DetailCommand;
using scheduling::SchedulingCommand;

// Sets the text, then sends a focus-out and emits editingFinished, so the dialog's exit handlers
// run as if the person had tabbed away. A failed ASSERT here only leaves this helper; the calling
// test keeps running.
void typeInto(QWidget& dialog, const char* name, const QString& text) {
  auto* editor = dialog.findChild<QLineEdit*>(QLatin1String(name));
  ASSERT_NE(editor, nullptr) << name;
  ASSERT_TRUE(editor->isEnabled()) << name;
  editor->setText(text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(editor, &out);
  Q_EMIT editor->editingFinished();
}

// Finds the button by object name and clicks it. Any modal it raises is answered by the scripted
// person.
void click(QWidget& dialog, const char* name) {
  auto* button = dialog.findChild<QToolButton*>(QLatin1String(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

// The module's shared search dialog, on the test's connection, for as long as
// the test runs.
class SharedSearch {
 public:
  // Puts a new SearchForm into the module-wide slot PesquisaGlobal5 and keeps a plain pointer to
  // it. The slot owns the form.
  SharedSearch(ui::Interaction& person, const db::Connection& connection) {
    auto form = std::make_unique<framework::SearchForm>(person, connection);
    search_ = form.get();
    slot() = std::move(form);
  }
  // Resetting the slot destroys the form. In MotherWindowTest, `search` is declared before
  // `window`, so the window is destroyed first and never outlives the search it may use.
  ~SharedSearch() { slot().reset(); }
  framework::SearchForm& operator*() const { return *search_; }

 private:
  static std::unique_ptr<module::ModuleWideObject>& slot() {
    return module::moduleObjects().searchDialogs[size_t(module::SearchDialogSlot::PesquisaGlobal5)];
  }
  framework::SearchForm* search_ = nullptr;
};

class MotherWindowTest : public MotherFixture {
 protected:
  // The server clock is pinned at 15/03/2024 09:30, so anything the screens date from "now" falls
  // on the seeded Friday.
  MotherWindowTest() {
    QSqlDatabase db = plant.database();
    plantdb::setServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
  }

  // The static_cast relies on the factory returning a SchedulingView. The industrialized line
  // opens the Industrializados tab; every other line opens Programadas. Processing events lets the
  // shown window lay out and load before the test reads it.
  scheduling::SchedulingView& showWindow(qlonglong line) {
    window = module::defaultModuleFactories().schedulingScreen(connection, person);
    auto& view = static_cast<scheduling::SchedulingView&>(*window);
    window->resize(1280, 700);
    window->show();
    view.screen().selecionarLinha(line);
    view.showTab(line == kLinhaIndustrializados ? scheduling::SchedulingTab::Industrializados
                                                : scheduling::SchedulingTab::Programadas);
    QApplication::processEvents();
    return view;
  }

  SharedSearch search{person, connection};
  std::unique_ptr<QWidget> window;
};

// Orders 720 and 721 are added with origin 'I' on the industrialized line for kSexta. Only 721 is
// attached to the new mother.
TEST_F(MotherWindowTest, ANewMotherTakesAnOrderShowsItsGroupAndGivesItBack) {
  for (qlonglong id : {720, 721}) {
    addOrder(OrderRow::of(id).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(kSexta));
  }
  scheduling::SchedulingView& view = showWindow(kLinhaIndustrializados);
  scheduling::SchedulingScreen& screen = view.screen();

  // The scripted person plays the mother dialog. Once an order is attached the family field locks,
  // and Grava then saves and accepts the dialog.
  person.answerModal([this](ui::ModalForm& modal) {
    auto dialog = modal.createDialog(nullptr);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ordem de Produção Mãe"));
    typeInto(*dialog, "edtFamilia", QStringLiteral("100"));
    typeInto(*dialog, "edtDescricao", QStringLiteral("Mãe de sexta"));
    typeInto(*dialog, "edtDataProgramacao", QStringLiteral("15/03/2024"));
    answerSearchWith(person, *search, 721);
    click(*dialog, "btnAddOP");
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("edtFamilia"))->isEnabled());
    auto& view = static_cast<framework::DetailView&>(*dialog);
    view.action(DetailCommand::Grava)->trigger();
    return dialog->result() == QDialog::Accepted;
  });
  view.command(SchedulingCommand::OPMae)->trigger();
  // An empty `shown` means no message box was raised while the mother was saved.
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
  const qlonglong mae =
      value(QStringLiteral("SELECT MAX(ID_TABELA_PCP_MAE) FROM ZELTA_PCP.TABELA_PCP_MAE WHERE DESCRICAO = 'Mãe de sexta'"))
          .toLongLong();
  ASSERT_GT(mae, 0);
  EXPECT_EQ(motherOf(721), mae);

  // On the processed grid the order hangs under its mother's row.
  auto* grid = view.findChild<QTreeView*>(QLatin1String(scheduling::looks::kProcessedGrid));
  ASSERT_NE(grid, nullptr);
  const QAbstractItemModel* shown = grid->model();
  // The column is looked up by field name rather than position. If the name repeats, the last
  // match wins.
  int idColumn = -1;
  for (int c = 0; c < shown->columnCount(); ++c) {
    if (shown->headerData(c, Qt::Horizontal, db::DatasetModel::FieldNameRole).toString() == "ID_TABELA_PCP") idColumn = c;
  }
  ASSERT_GE(idColumn, 0);
  QStringList children;
  // Collects the ids of the child rows under every top-level row carrying the mother's id. This
  // shows that 721 is nested under it and is the only order there.
  for (int r = 0; r < shown->rowCount(); ++r) {
    const QModelIndex top = shown->index(r, idColumn);
    if (top.data().toString() != QString::number(mae)) continue;
    const QModelIndex parent = shown->index(r, 0);
    for (int c = 0; c < shown->rowCount(parent); ++c) children << shown->index(c, idColumn, parent).data().toString();
  }
  EXPECT_EQ(children, QStringList({"721"}));

  // Edit the mother and give the order back.
  screen.MainTable().moveTo(screen.MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")},
                                                       {1LL, mae}));
  // The confirmation is pre-answered yes before btnExcluiOP is clicked. With no order left, the
  // family field unlocks. The dialog then returns false (not saved), yet 721 is expected to have
  // lost its mother.
  person.answerModal([this](ui::ModalForm& modal) {
    auto dialog = modal.createDialog(nullptr);
    dialog->show();
    auto* ops = dialog->findChild<QTreeView*>(QStringLiteral("grdOpRelacionadas"));
    EXPECT_NE(ops, nullptr);
    if (ops) ops->setCurrentIndex(ops->model()->index(0, 0));
    person.answerYesNo(true);
    click(*dialog, "btnExcluiOP");
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("edtFamilia"))->isEnabled());
    return false;
  });
  view.action(BrowseCommand::Altera)->trigger();
  EXPECT_TRUE(motherOf(721).isNull());
  // Checks that every scripted modal and yes/no answer was consumed, so no dialog step was
  // skipped.
  person.expectAllAnswersUsed();
}

TEST_F(MotherWindowTest, TheSelectedOrderIsCopiedToItsNewDay) {
  scheduling::SchedulingView& view = showWindow(kLinhaDesossa);
  view.screen().setPlannerSelection({700});
  person.answerModal([this](ui::ModalForm& modal) {
    auto dialog = modal.createDialog(nullptr);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Copiar Ordem Produção..."));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("EdOrdemOrigem"))->text(), QStringLiteral("700"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("EdLinhaProducao"))->text(), QStringLiteral("10"));
    typeInto(*dialog, "AdrockDateTimeEdit3", QStringLiteral("18/03/2024"));
    typeInto(*dialog, "AdrockDateTimeEdit1", QStringLiteral("18/03/2024"));
    person.answerYesNo(true);
    click(*dialog, "SpeedButton2");
    return dialog->result() == QDialog::Accepted;
  });
  view.command(SchedulingCommand::Copiar)->trigger();
  // Exactly one message is expected after the copy.
  EXPECT_TRUE(person.shown().size() == 1) << person.lastText().toStdString();
  const qlonglong copia =
      value(QStringLiteral("SELECT MAX(ID_TABELA_PCP) FROM ZELTA_PCP.TABELA_PCP WHERE DESCRICAO = 'Ordem 700'")).toLongLong();
  // The copy is found as the newest order with the source's description, and its id must exceed
  // 704.
  ASSERT_GT(copia, 704);
  EXPECT_EQ(value(QStringLiteral("SELECT DATA_PROGRAMACAO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID"),
                  {{"ID", copia}}),
            QStringLiteral("2024-03-18 00:00:00"));
  // Processing events lets the planner take in the new order. The item keyed {0, copy id} must
  // then lie inside Monday's day cell.
  QApplication::processEvents();
  const QRect item = view.planner()->itemRect(QVariantList{0LL, copia});
  EXPECT_TRUE(item.isValid());
  EXPECT_TRUE(view.planner()->dayRect(QDate(2024, 3, 18)).intersects(item));
  person.expectAllAnswersUsed();
}

}  // namespace
}  // namespace pcp::test
