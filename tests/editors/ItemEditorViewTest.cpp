// The item editor's window renders the editor and forwards what the person
// types: leaving the product edit runs its exit, F3 clicks an enabled search
// button, and the window shows everything its pages hold.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "ItemEditorFixture.h"
#include "editors/item/ItemEditorLooks.h"
#include "editors/item/ItemEditorView.h"
#include "support/WindowFits.h"

namespace pcp::test {
namespace {

namespace looks = editors::item::looks;
using editors::item::ItemEditorForm;
using editors::item::ItemEditorView;

class ItemEditorWindow : public ItemEditorFixture {};


TEST_F(ItemEditorWindow, LeavingTheProductEditFillsTheItemAndF3SearchesOnlyWhenAllowed) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    auto dialog = editor.createDialog(nullptr);
    auto& view = static_cast<ItemEditorView&>(*dialog);
    dialog->show();
    typeInto(view.editorOf(QStringLiteral("CODIGO_PRODUTO")), QStringLiteral("1001"));
    EXPECT_EQ(editor.MainTable()->text(QStringLiteral("NOME_PRODUTO")), QStringLiteral("Picanha"));
    EXPECT_EQ(static_cast<QLineEdit*>(view.editorOf(QStringLiteral("ID_ORDEM_VENDA")))->text(), QStringLiteral("500"));

    // The page the person turned to stays while fields are left; the next
    // opening shows the first one again.
    view.pages()->setCurrentIndex(1);
    typeInto(view.editorOf(QStringLiteral("DIAS_CONGELAMENTO")), QStringLiteral("3"));
    EXPECT_EQ(view.pages()->currentIndex(), 1);

    // The sales order's search is disabled: F3 in its edit opens nothing.
    editor.setOrdemVendaEnabled(false);
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    person.clear();
    QApplication::sendEvent(view.editorOf(QStringLiteral("ID_ORDEM_VENDA")), &f3);
    EXPECT_TRUE(person.modalFormsOpened().isEmpty());
  });
}

// Every control a rule of the editor records is a part of its window, but
// for the label layouts' controls, whose page comes with the label layouts.
TEST_F(ItemEditorWindow, EveryLookTheEditorRecordsIsAPartOfTheWindow) {
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    auto dialog = editor.createDialog(nullptr);
    const QStringList laterPage{looks::kLayoutInterna, looks::kLayoutInternaSearch, looks::kPainelReprocesso};
    for (const QString& name : editor.controls().names()) {
      if (laterPage.contains(name)) continue;
      EXPECT_TRUE(dialog->findChild<QWidget*>(name) || dialog->findChild<QAction*>(name)) << name.toStdString();
    }
  });
}

// With PCP_SCREENSHOT_DIR set both pages are saved there.
TEST_F(ItemEditorWindow, TheEditorOpensFixedAtItsLayoutsSizeOnBothPages) {
  run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET POSSUI_ETAPAS_PRODUCAO = 1 WHERE ID_LINHA_PRODUCAO = 10"));
  openOrder();
  newItem([&](ItemEditorForm& editor) {
    typeProduct(editor, QStringLiteral("1001"));
    editor.MainTable()->setFieldValue(QStringLiteral("DATA_ETIQUETA"), QDate(2024, 3, 15));
    editor.AdrockDBDateTimeEdit3Exit();
    auto dialog = editor.createDialog(nullptr);
    auto& view = static_cast<ItemEditorView&>(*dialog);
    dialog->show();
    expectFixedAtItsLayoutsSize(*dialog);
    EXPECT_EQ(view.findChild<QLabel*>(looks::kDataValidade)->text(), QStringLiteral("13/06/2024"));
    const QString dir = qEnvironmentVariable("PCP_SCREENSHOT_DIR");
    const std::pair<int, const char*> kPaginas[] = {{0, "item-detalhes.png"}, {1, "item-parametros.png"}};
    for (const auto& [pagina, arquivo] : kPaginas) {
      view.pages()->setCurrentIndex(pagina);
      QApplication::processEvents();
      const QWidget* page = view.pages()->currentWidget();
      EXPECT_GE(page->width(), page->minimumSizeHint().width());
      EXPECT_GE(page->height(), page->minimumSizeHint().height());
      if (!dir.isEmpty()) {
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QString::fromLatin1(arquivo))));
      }
    }
  });
}

}  // namespace
}  // namespace pcp::test
