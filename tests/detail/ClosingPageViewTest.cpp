// The closing page through the real windows: from the scheduling window's
// "Altera" to a closed order with its yield and back, and a month-end
// closing recorded in the partial closing dialog. With PCP_SCREENSHOT_DIR
// set the page is saved there (fechamento.png).

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <memory>

#include "ClosingPageFixture.h"
#include "db/DatasetModel.h"
#include "detail/OrderDetailLookNames.h"
#include "detail/OrderDetailView.h"
#include "editors/ClosingDialogFactories.h"
#include "scheduling/SchedulingView.h"

namespace pcp::test {
namespace {

using framework::BrowseCommand;

// The first tool button whose text matches exactly, ampersand mnemonic included, is returned; null
// when there is none.
QToolButton* buttonWithText(const QWidget& window, const QString& text) {
  for (QToolButton* b : window.findChildren<QToolButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

// The cell of a grid's column, by the field it shows.
QModelIndex cellOf(const QTreeView& grid, int row, const QString& field) {
  // Columns are matched by their header text, such as "Quantidade Produzida". An invalid index is
  // returned when no header matches.
  QAbstractItemModel* model = grid.model();
  for (int c = 0; c < model->columnCount(); ++c) {
    if (model->headerData(c, Qt::Horizontal).toString() == field) return model->index(row, c);
  }
  return {};
}

// The real closing dialogs are plugged in, and product 101 is added next to the released order
// whose 1000 kg were weighed on 10 March at 8:00.
class ClosingWindows : public ClosingPageFixture {
 protected:
  ClosingWindows() {
    editors::plugClosingDialogs(pluggedForms);
    pluggedForms.consumption = {};  // as the module has it until the consumption list comes
    addProduto(101, "101", "A");
    addReleasedOrderWithYield(QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
  }

  // The scheduling window on the deboning line, the detail window opening
  // on order 1 through "Altera"; `whileShown` plays the person in it.
  void alterOrder(const std::function<void(detail::OrderDetailView&, detail::ClosingPage&)>& whileShown) {
    // The page has to be plugged in before the screen is moved into the window on the next line,
    // because after that move the fixture no longer holds the screen.
    openClosingLine();
    scheduling::SchedulingView window(std::move(screen));
    window.resize(1280, 680);
    window.show();
    window.screen().selecionarLinha(kLinhaDesossa);
    window.showTab(scheduling::SchedulingTab::Programadas);
    QApplication::processEvents();
    // The main table's cursor is put on order 1, which is the row that "Altera" opens.
    ASSERT_TRUE(window.screen().MainTable().locate(QStringLiteral("ID_TABELA_PCP"), 1));
    bool shown = false;
    // The answer is registered before the trigger, because "Altera" opens the detail form as a
    // modal. The shown flag proves that the modal was reached.
    person.answerModal([&](ui::ModalForm& modal) {
      shown = true;
      auto dialog = modal.createDialog(nullptr);
      auto& view = static_cast<detail::OrderDetailView&>(*dialog);
      dialog->show();
      view.pageControl()->setCurrentWidget(view.page(detail::DetailPage::Fechamento));
      QApplication::processEvents();
      whileShown(view, *page);
      return false;
    });
    window.action(BrowseCommand::Altera)->trigger();
    EXPECT_TRUE(shown);
  }
};

TEST_F(ClosingWindows, FromTheSchedulingWindowToAClosedOrderAndBack) {
  addItem(11, 1, 101);
  // The box was produced on 10 March at 9:00, and the closing dialog is expected to propose 10
  // March.
  addCaixa(1, 1, 101, 200, kLoteProducao, QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
  alterOrder([&](detail::OrderDetailView& view, detail::ClosingPage& p) {
    QWidget* fechamento = view.page(detail::DetailPage::Fechamento);
    EXPECT_TRUE(fechamento->isVisible());
    namespace looks = detail::looks;
    for (const char* name : {looks::kEncerrarFechamento, looks::kConsumoInsumos, looks::kFechamentoPaginas,
                             looks::kFechamentoAutomaticoBox, looks::kFechamentoManualBox, looks::kFechamentoSplitter}) {
      EXPECT_NE(fechamento->findChild<QWidget*>(QLatin1String(name)), nullptr) << name << " is built by the page";
    }
    // No consumption list is plugged in: its button stays off.
    EXPECT_FALSE(fechamento->findChild<QPushButton*>(looks::kConsumoInsumos)->isEnabled());
    EXPECT_TRUE(fechamento->findChild<QGroupBox*>("gbFechamentoAutomatico")->isVisible());
    EXPECT_TRUE(fechamento->findChild<QGroupBox*>("gbFechamentoManual")->isVisible());
    auto* manual = fechamento->findChild<QTreeView*>("EncerramentoManual");
    ASSERT_NE(manual, nullptr);
    // The person types the produced weight of the manual item.
    const QModelIndex quantidade = cellOf(*manual, 0, "Quantidade Produzida");
    ASSERT_TRUE(quantidade.isValid());
    manual->setCurrentIndex(quantidade);
    // Only the focused item's figures take typing; a yield row's never.
    QStyleOptionViewItem option;
    // The unique_ptr deletes the editor built on the focused item's cell. The yield row's call
    // below is expected to return null, so there is nothing to own there.
    const std::unique_ptr<QWidget> itemEditor(manual->itemDelegate()->createEditor(manual, option, quantidade));
    EXPECT_NE(itemEditor, nullptr);
    const QModelIndex rendimento = cellOf(*manual, 1, "Quantidade Produzida");
    manual->setCurrentIndex(rendimento);
    EXPECT_EQ(manual->itemDelegate()->createEditor(manual, option, rendimento), nullptr);
    manual->setCurrentIndex(quantidade);
    // The value is typed with a decimal comma, as the person types it, and is read back from the
    // database as 50.5.
    EXPECT_TRUE(manual->model()->setData(quantidade, QStringLiteral("50,5"), Qt::EditRole));
    if (const QString dir = qEnvironmentVariable("PCP_SCREENSHOT_DIR"); !dir.isEmpty()) {
      EXPECT_TRUE(view.grab().save(QDir(dir).filePath(QStringLiteral("fechamento.png"))));
    }

    auto* encerrar = fechamento->findChild<QPushButton*>("b_EncerrarFechamento");
    ASSERT_NE(encerrar, nullptr);
    EXPECT_EQ(encerrar->text(), "&Encerrar Produção");
    EXPECT_TRUE(encerrar->isEnabled());
    // The person answers yes to the confirmation, and the closing date dialog is accepted with Ok.
    person.answerYesNo(true);
    person.answerModal([](ui::ModalForm& modal) {
      EXPECT_EQ(modal.formName(), "TF_ProgramacaoOrdemProducaoDetalheEncerramento");
      auto dialog = modal.createDialog(nullptr);
      dialog->show();
      EXPECT_EQ(dialog->findChild<QDateEdit*>("edtDataEncerramento")->date(), QDate(2024, 3, 10));
      buttonWithText(*dialog, "&Ok")->click();
      return dialog->result() == QDialog::Accepted;
    });
    encerrar->click();
    // C marks the order as closed. On failure, the texts shown to the person are printed.
    EXPECT_EQ(column(1, "SITUACAO"), "C") << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(value("SELECT QUANTIDADE_PRODUZIDA FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = 12").toDouble(), 50.5);
    // W 1000, output 200 + 50.5: 'R' 100, 'D' 649.5.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(SEQUENCIAL_PRODUTO || '=' || PESO) FROM (SELECT * FROM "
                    "ZELTA_PCP.TABELA_PCP_RENDIMENTO ORDER BY SEQUENCIAL_PRODUTO)"),
              "301=100.0,302=649.5");
    // Once the order is closed, the button offers reactivation, and the manual list holds the item
    // plus its two yield rows.
    EXPECT_EQ(encerrar->text(), "&Reativar Produção");
    EXPECT_EQ(p.Q_FechamentoManual.recordCount(), 3);

    // The second click reactivates the order: it goes back to A and its yield rows are deleted.
    encerrar->click();
    EXPECT_EQ(column(1, "SITUACAO"), "A") << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP_RENDIMENTO").toInt(), 0);
    EXPECT_EQ(encerrar->text(), "&Encerrar Produção");
  });
}

// The month-end closing records a closing row of type E on 31 March, while the order itself stays
// open (A).
TEST_F(ClosingWindows, AMonthEndClosingIsRecordedInThePartialClosingDialog) {
  allowPartialClosing();
  alterOrder([&](detail::OrderDetailView& view, detail::ClosingPage&) {
    auto* encerrar = view.page(detail::DetailPage::Fechamento)->findChild<QPushButton*>("b_EncerrarFechamento");
    person.answerModal([&](ui::ModalForm& modal) {
      EXPECT_EQ(modal.formName(), "TF_ProgramacaoOrdemProducaoDetalheEncerrar");
      auto dialog = modal.createDialog(nullptr);
      dialog->show();
      // The radio button is picked by its position in the dialog.
      dialog->findChildren<QRadioButton*>().at(1)->setChecked(true);  // "Em Elaboração"
      dialog->findChild<QDateEdit*>("edtDataEncerramento")->setDate(QDate(2024, 3, 31));
      person.answerYesNo(true);
      dialog->findChild<QToolButton*>("btnEncerrar")->click();
      // After "Encerrar", the dialog's grid holds the one closing row that was just recorded.
      EXPECT_EQ(dialog->findChild<QTableView*>("cxGrid1")->model()->rowCount(), 1);
      if (const QString dir = qEnvironmentVariable("PCP_SCREENSHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QStringLiteral("fechamento-parcial.png"))));
      }
      return false;
    });
    encerrar->click();
  });
  EXPECT_EQ(value("SELECT TIPO_ENCERRAMENTO || ' ' || DATA_ENCERRAMENTO FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO"),
            "E 2024-03-31 00:00:00")
      << person.shownTexts().join("\n").toStdString();
  EXPECT_EQ(column(1, "SITUACAO"), "A");
}

}  // namespace
}  // namespace pcp::test
