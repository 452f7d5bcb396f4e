// One order's road through the real windows on a demo plant: the runtime's
// scheduling window, "Novo", the header typed into the detail dialog's
// editors, saved, on the planner on its day, changed, deleted.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "db/Connection.h"
#include "db/Query.h"
#include "detail/OrderDetailView.h"
#include "runtime/ModuleFactories.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingView.h"
#include "scheduling/widgets/MonthPlanner.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::test {
namespace {

using framework::BrowseCommand;
using framework::DetailCommand;

// The demo plant is seeded around this day and the server clock is set to 9:00 on it. kDay is the
// day typed as 20/06/2025, and the planner must place the order there.
const QDate kToday(2025, 6, 16);
const QDate kDay(2025, 6, 20);

// Each test gets a new plant database holding 60 demo orders, with PLANEJADOR created and logged
// in, so the windows run as that user.
class OrderRoundTrip : public ::testing::Test {
 protected:
  OrderRoundTrip() {
    QSqlDatabase db = plant.database();
    plantdb::DemoOptions options;
    options.orders = 60;
    options.today = kToday;
    plantdb::seedDemoPlant(db, options);
    plantdb::createUser(db, QStringLiteral("PLANEJADOR"), QStringLiteral("senha-demo"), 901, {1, 1});
    plantdb::logIn(db, QStringLiteral("PLANEJADOR"), QStringLiteral("senha-demo"));
    plantdb::setServerClock(db, QDateTime(kToday, QTime(9, 0)));
  }

  QVariant scalar(const QString& sql, const QVariantMap& binds = {}) { return db::Query::scalar(connection, sql, binds); }

  // Plays the person in the detail dialog: types into the header editors,
  // leaves each one, and saves.
  void typeAndSave(const QList<QPair<QString, QString>>& typed) {
    // The answer is queued before the command that opens the dialog and runs when that dialog
    // appears. It returns true only if saving accepted the dialog.
    person.answerModal([typed](ui::ModalForm& modal) {
      auto dialog = modal.createDialog(nullptr);
      auto& view = static_cast<detail::OrderDetailView&>(*dialog);
      dialog->show();
      for (const auto& [field, text] : typed) {
        auto* editor = qobject_cast<QLineEdit*>(view.editorOf(field));
        // A missing or disabled editor fails with the field's name. A missing one is skipped, so
        // the remaining fields are still typed.
        EXPECT_TRUE(editor && editor->isEnabled()) << field.toStdString();
        if (!editor) continue;
        editor->setText(text);
        // The focus-out event writes the text to the field and runs the field's check, as leaving
        // the editor would.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(editor, &out);
      }
      view.action(DetailCommand::Grava)->trigger();
      return dialog->result() == QDialog::Accepted;
    });
  }

  PlantDb plant;
  // Declared after plant, so plant's connection exists by the time it is adopted; reordering these
  // members would break that.
  db::Connection connection = db::Connection::adopt(plant.connectionName());
  ScriptedInteraction person;
};

TEST_F(OrderRoundTrip, NewOrderIsPlannedChangedAndDeleted) {
  // Uses company 1's lowest active deboning line and the lowest active family whose type is
  // deboning or null, so the typed family fits the line.
  const qlonglong linha =
      scalar(QStringLiteral("SELECT MIN(ID_LINHA_PRODUCAO) FROM ZELTA_PCP.LINHA_PRODUCAO WHERE TIPO_PROCESSO = 'D' "
                            "AND ATIVA = 1 AND CODIGO_EMPRESA = 1"))
          .toLongLong();
  const QString familia =
      scalar(QStringLiteral("SELECT MIN(CODIGO_FAMILIA) FROM ZELTA_PCP.FAMILIA WHERE ATIVO = 1 "
                            "AND (TIPO_PROCESSO = 'D' OR TIPO_PROCESSO IS NULL)"))
          .toString();
  ASSERT_GT(linha, 0);
  ASSERT_FALSE(familia.isEmpty());
  // Grants the planner the line only when that pair is absent, so a grant from the demo data is
  // not duplicated.
  db::Query::execute(connection, QStringLiteral("INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) "
                     "SELECT :L, 'PLANEJADOR' WHERE NOT EXISTS (SELECT 1 FROM ZELTA_PCP.USUARIO_LINHA_PRODUCAO "
                     "WHERE ID_LINHA_PRODUCAO = :L AND USUARIO = 'PLANEJADOR')"),
      {{"L", linha}});

  auto window = module::defaultModuleFactories().schedulingScreen(connection, person);
  auto& view = static_cast<scheduling::SchedulingView&>(*window);
  window->show();
  scheduling::SchedulingScreen& screen = view.screen();
  // The line is selected before Novo, and the new order must take this line (checked below).
  screen.selecionarLinha(linha);
  view.showTab(scheduling::SchedulingTab::Programadas);
  ASSERT_EQ(screen.selectedLine(), linha);

  // New: the header typed in the dialog and saved.
  typeAndSave({{"CODIGO_FAMILIA", familia}, {"DESCRICAO", "Pedido de teste"}, {"DATA_PROGRAMACAO", "20/06/2025"}});
  view.action(BrowseCommand::Novo)->trigger();
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
  // MAX picks the newest order with this description, even if an older row with the same text
  // exists.
  const qlonglong id =
      scalar(QStringLiteral("SELECT MAX(ID_TABELA_PCP) FROM ZELTA_PCP.TABELA_PCP WHERE DESCRICAO = 'Pedido de teste'"))
          .toLongLong();
  ASSERT_GT(id, 0);
  // left(10) compares only the date part of the stored value, whatever its time text.
  EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_PROGRAMACAO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID"),
                   {{"ID", id}})
                .toString()
                .left(10),
            QStringLiteral("2025-06-20"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_LINHA_PRODUCAO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID"),
                   {{"ID", id}})
                .toLongLong(),
            linha);

  // On the planner, on its day.
  const QVariantList key{0LL, id};
  const QRect item = view.planner()->itemRect(key);
  EXPECT_TRUE(item.isValid());
  EXPECT_TRUE(view.planner()->dayRect(kDay).intersects(item));

  // Changed through the same dialog.
  const int row = screen.MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, key);
  ASSERT_GE(row, 0);
  screen.MainTable().moveTo(row);
  typeAndSave({{"DESCRICAO", "Pedido alterado"}});
  view.action(BrowseCommand::Altera)->trigger();
  EXPECT_EQ(scalar(QStringLiteral("SELECT DESCRICAO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID"), {{"ID", id}})
                .toString(),
            QStringLiteral("Pedido alterado"));

  // Deleted after the question.
  screen.MainTable().moveTo(screen.MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, key));
  // Answers yes to the delete question. The final check requires that question to be the only text
  // shown during the whole test.
  person.answerYesNo(true);
  view.action(BrowseCommand::Exclui)->trigger();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID"), {{"ID", id}})
                .toLongLong(),
            0);
  EXPECT_FALSE(view.planner()->itemRect(key).isValid());
  EXPECT_EQ(person.shownTexts(), QStringList{QStringLiteral("Deseja excluir registro?")});
}

}  // namespace
}  // namespace pcp::test
