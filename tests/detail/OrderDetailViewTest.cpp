// The order detail dialog renders the form and forwards what the person
// types: leaving an editor writes its field and runs the field's check.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "DetailFixture.h"
#include "StandInPage.h"
#include "detail/ControlLooks.h"
#include "detail/OrderDetailLookNames.h"
#include "detail/OrderDetailView.h"
#include "support/WindowFits.h"

namespace pcp::test {
namespace {

using detail::OrderDetailView;
using detail::OrderDetailForm;

void leave(QWidget* editor) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(editor, &out);
}

TEST_F(DetailFixture, ViewWritesTheHeaderAndShowsThePages) {
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = NULL, QUANTIDADE = 4 WHERE ID_TABELA_PCP = 1"));
  openLine();
  editOrder(1, [&](OrderDetailForm& f) {
    auto dialog = f.createDialog(nullptr);
    auto& view = static_cast<OrderDetailView&>(*dialog);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Detalhes Programação de Produção");

    auto* familia = qobject_cast<QLineEdit*>(view.editorOf("CODIGO_FAMILIA"));
    ASSERT_NE(familia, nullptr);
    EXPECT_TRUE(familia->isEnabled());
    familia->setText("200");
    leave(familia);
    EXPECT_EQ(f.MainTable()->integer("ID_FAMILIA"), 2);
    EXPECT_EQ(view.findChild<QLabel*>("DBText1")->text(), "Dianteiro");

    // The line is the screen's; the order's pages in their order.
    EXPECT_FALSE(view.editorOf("ID_LINHA_PRODUCAO")->isEnabled());
    QStringList tabs;
    for (int i = 0; i < view.pageControl()->count(); ++i) tabs << view.pageControl()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"&Matéria-Prima", "Sobras", "I&tens a Produzir", "Fe&chamento"}));
    EXPECT_TRUE(view.action(framework::DetailCommand::Grava)->isEnabled());
    EXPECT_FALSE(view.findChild<QAction*>("B_Pausar")->isVisible());

    // An unknown family: the message, and the editor shows the cleared code.
    familia->setText("999");
    leave(familia);
    EXPECT_EQ(person.lastText(),
              "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de "
              "produção!");
    EXPECT_TRUE(familia->text().isEmpty());
  });
}

// Text a field cannot read: a warning naming the field by its caption, the
// text left in the editor to be corrected, the order still in edit, and a
// save that meets it stops without writing the old value.
TEST_F(DetailFixture, TypedTextAFieldCannotReadIsRefusedNamingTheFieldAndKept) {
  addOrder(OrderRow::of(1).comPrioridade(7).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  openLine();
  editOrder(1, [&](OrderDetailForm& f) {
    auto dialog = f.createDialog(nullptr);
    auto& view = static_cast<OrderDetailView&>(*dialog);
    dialog->show();
    person.clear();

    auto* programacao = qobject_cast<QLineEdit*>(view.editorOf("DATA_PROGRAMACAO"));
    ASSERT_NE(programacao, nullptr);
    programacao->setText("31/02/2027");
    leave(programacao);
    EXPECT_EQ(person.shown(),
              (QList<ShownText>{{ShownText::Warning, "Programação: '31/02/2027' não é uma data válida."}}));
    EXPECT_EQ(programacao->text(), "31/02/2027");
    EXPECT_EQ(f.MainTable()->date("DATA_PROGRAMACAO"), QDate(2024, 3, 15));
    EXPECT_TRUE(f.MainTable()->isEditing());

    // Letters typed last, still in their editor when Grava is clicked.
    person.clear();
    programacao->setText("15/03/2024");
    leave(programacao);
    auto* prioridade = qobject_cast<QLineEdit*>(view.editorOf("PRIORIDADE"));
    ASSERT_NE(prioridade, nullptr);
    QApplication::setActiveWindow(dialog.get());
    prioridade->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), prioridade);
    prioridade->setText("abc");
    view.action(framework::DetailCommand::Grava)->trigger();
    EXPECT_EQ(person.shown(), (QList<ShownText>{{ShownText::Warning, "Prioridade: 'abc' não é um número válido."}}));
    EXPECT_EQ(prioridade->text(), "abc");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(f.MainTable()->isEditing());
    EXPECT_EQ(f.MainTable()->integer("PRIORIDADE"), 7);
    EXPECT_EQ(value("SELECT PRIORIDADE FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 1").toInt(), 7);
  });
}

// A fixed-size dialog fixed at what its layout asks for: no page or control
// cut off. With PCP_SCREENSHOT_DIR set the opening window is saved there.
TEST_F(DetailFixture, TheDetailWindowOpensFixedAtItsLayoutsSize) {
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  openLine();
  editOrder(1, [&](OrderDetailForm& f) {
    auto dialog = f.createDialog(nullptr);
    dialog->show();
    expectFixedAtItsLayoutsSize(*dialog);
    const auto& view = static_cast<OrderDetailView&>(*dialog);
    const QWidget* page = view.pageControl()->currentWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_GE(page->width(), page->minimumSizeHint().width());
    EXPECT_GE(page->height(), page->minimumSizeHint().height());
    if (const QString dir = qEnvironmentVariable("PCP_SCREENSHOT_DIR"); !dir.isEmpty()) {
      EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QStringLiteral("detalhe.png"))));
    }
  });
}

// Every look name of the detail form's table: the window's own parts are
// widgets or actions of the real window, the pages' controls are not (their
// pages build them), a virtual name's grid part is a grid, no name is given
// to two parts, and every control a rule records is one of the table's.
TEST_F(DetailFixture, EveryLookNameIsAPartOfTheWindow) {
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  openLine();
  editOrder(1, [&](OrderDetailForm& f) {
    auto dialog = f.createDialog(nullptr);
    const QWidget& view = *dialog;
    const auto isPartOfWindow = [&](const QString& name) {
      return view.objectName() == name || view.findChild<QWidget*>(name) || view.findChild<QAction*>(name);
    };
    QStringList names;
    QStringList missing;
    for (const char* name : detail::looks::windowParts()) {
      names << QLatin1String(name);
      if (!isPartOfWindow(names.last())) missing << names.last();
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
    QStringList claimedByWindow;
    for (const char* name : detail::looks::pageParts()) {
      names << QLatin1String(name);
      if (isPartOfWindow(names.last())) claimedByWindow << names.last();
    }
    EXPECT_TRUE(claimedByWindow.isEmpty()) << claimedByWindow.join(", ").toStdString();
    const QStringList grids = detail::grids::all();
    for (const char* name : detail::looks::kVirtual) {
      names << QLatin1String(name);
      EXPECT_TRUE(grids.contains(names.last().section('.', 0, 0))) << name;
    }
    QStringList all = names;
    EXPECT_EQ(all.removeDuplicates(), 0) << "a name given to two parts";

    QStringList outsideTable;
    for (const QString& recorded : f.controls().names()) {
      const bool gridLook = grids.contains(recorded.section('.', 0, 0)) && recorded.contains('.');
      if (!names.contains(recorded) && !gridLook) outsideTable << recorded;
    }
    EXPECT_TRUE(outsideTable.isEmpty()) << outsideTable.join(", ").toStdString();
  });
}

// A plugged page's widget sits in its tab and takes the looks the form
// records; the person's tab change reaches the form; every tool-bar command
// runs through the form's registry, disabled while nothing registered it;
// closing the window writes the page's pending row, or stays open when the
// page refuses it.
TEST_F(DetailFixture, PagesAndCommandsPlugIntoTheWindow) {
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, QUANTIDADE_PRODUZIR) "
                     "VALUES (11, 1, 5)"));
  editors.item = {};
  openLine();
  QStringList log;
  auto plugged = std::make_unique<StandInPage>(detail::DetailPage::ItensProduzir, log, connection);
  StandInPage& page = *plugged;
  form->addPage(std::move(plugged));
  int liberou = 0;
  form->registerCommand("B_LiberarProgramacao", [&] { ++liberou; });
  editOrder(1, [&](OrderDetailForm& f) {
    auto dialog = f.createDialog(nullptr);
    auto& view = static_cast<OrderDetailView&>(*dialog);
    dialog->show();
    QWidget* itens = view.page(detail::DetailPage::ItensProduzir);
    auto* addItem = itens->findChild<QPushButton*>("b_addItem");
    ASSERT_NE(addItem, nullptr);
    // No item editor is plugged in: the button that opens it is disabled.
    EXPECT_FALSE(addItem->isEnabled());

    view.pageControl()->setCurrentWidget(view.page(detail::DetailPage::Sobra));
    EXPECT_EQ(f.paginaAtiva(), detail::DetailPage::Sobra);
    EXPECT_EQ(log.last(), "onPaginaAtiva:TabSobra");

    auto* fechar = view.findChild<QAction*>("b_encerrarOpTendal");
    EXPECT_FALSE(fechar->isEnabled());
    EXPECT_FALSE(view.findChild<QAction*>("B_Pausar")->isEnabled());
    auto* liberar = view.findChild<QAction*>("B_LiberarProgramacao");
    EXPECT_TRUE(liberar->isEnabled());
    EXPECT_EQ(liberar->text(), "&Liberar OP");
    liberar->trigger();
    EXPECT_EQ(liberou, 1);

    page.itens.edit();
    page.itens.setFieldValue("QUANTIDADE_PRODUZIR", -1);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(person.lastText().toStdString(), "Quantidade negativa");
    page.itens.setFieldValue("QUANTIDADE_PRODUZIR", 8);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
  });
  EXPECT_DOUBLE_EQ(value("SELECT QUANTIDADE_PRODUZIR FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = 11").toDouble(), 8);
}

// One window per kind of line; with PCP_SCREENSHOT_DIR set each is saved
// there. The hanging line on the first stock version has no page control:
// its production closing is on the tool bar.
TEST_F(DetailFixture, TheDetailWindowOnEachKindOfLine) {
  struct Case {
    qlonglong linha;
    const char* origem;
    const char* arquivo;
    bool paginas;
  } const cases[] = {{kLinhaDesossa, "P", "detalhe-desossa.png", true},
                     {kLinhaIndustrializados, "I", "detalhe-industrializados.png", true},
                     {kLinhaOutraEmpresa, "T", "detalhe-tendal.png", false}};
  run(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET VERSAO_CONTROLE_ESTOQUE = 1"));
  qlonglong id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arquivo);
    addOrder(OrderRow::of(++id).comLinha(c.linha).comOrigem(QString::fromLatin1(c.origem))
                 .comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    openLine(c.linha);
    editOrder(id, [&](OrderDetailForm& f) {
      auto dialog = f.createDialog(nullptr);
      const auto& view = static_cast<OrderDetailView&>(*dialog);
      dialog->show();
      expectFixedAtItsLayoutsSize(*dialog);
      EXPECT_EQ(view.pageControl()->isVisible(), c.paginas);
      EXPECT_EQ(view.findChild<QAction*>("b_encerrarOpTendal")->isVisible(), !c.paginas);
      if (const QString dir = qEnvironmentVariable("PCP_SCREENSHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QString::fromLatin1(c.arquivo))));
      }
    });
  }
}

}  // namespace
}  // namespace pcp::test
