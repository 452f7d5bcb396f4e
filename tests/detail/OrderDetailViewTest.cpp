// The order detail dialog renders the form and forwards what the person
// types: leaving an editor writes its field and runs the field's check.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "DetailFixture.h"
#include "detail/OrderDetailView.h"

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

}  // namespace
}  // namespace pcp::test
