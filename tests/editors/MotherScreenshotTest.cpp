// Not a check: with PCP_SCREENSHOT_DIR set, writes the mother-order form on
// its "Itens a Produzir" page and the copy dialog, on the demo plant, as PNG
// files there, for the docs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "copy/CopyDialog.h"
#include "db/Query.h"
#include "editors/mother/MotherOrderFactory.h"
#include "editors/mother/MotherOrderForm.h"
#include "framework/search/SearchForm.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingScreen.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::test {
namespace {

TEST(MotherScreenshots, WritesScreenshotsWhenAsked) {
  const QString folder = qEnvironmentVariable("PCP_SCREENSHOT_DIR");
  // Skips, rather than fails, when no folder is given.
  if (folder.isEmpty()) GTEST_SKIP() << "PCP_SCREENSHOT_DIR not set";
  PlantDb plant;
  QSqlDatabase db = plant.database();
  plantdb::DemoOptions options;
  options.orders = 600;
  // Seeds the demo plant with 600 orders.
  plantdb::seedDemoPlant(db, options);
  plantdb::createUser(db, QStringLiteral("PLANEJADOR"), QStringLiteral("senha-demo"), 901, {1, 1});
  // The planner created and logged in here is the user whose lines the query below joins on.
  plantdb::logIn(db, QStringLiteral("PLANEJADOR"), QStringLiteral("senha-demo"));
  const db::Connection connection = db::Connection::adopt(plant.connectionName());
  ScriptedInteraction person;

  // The deboning day with the most orders of one family that have items.
  db::Query day(connection, QStringLiteral(R"(
    SELECT T.ID_LINHA_PRODUCAO, T.ID_FAMILIA, SUBSTR(T.DATA_PROGRAMACAO, 1, 10) DIA, L.CODIGO_EMPRESA, COUNT(*) N
      FROM ZELTA_PCP.TABELA_PCP T
      JOIN ZELTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
      JOIN ZELTA_PCP.USUARIO_LINHA_PRODUCAO U ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO AND U.USUARIO = 'PLANEJADOR'
     WHERE L.TIPO_PROCESSO = 'D' AND T.ID_FAMILIA IS NOT NULL AND T.DATA_PROGRAMACAO IS NOT NULL
       AND EXISTS (SELECT 1 FROM ZELTA_PCP.ITEM_TABELA_PCP I WHERE I.ID_TABELA_PCP = T.ID_TABELA_PCP)
     GROUP BY T.ID_LINHA_PRODUCAO, T.ID_FAMILIA, SUBSTR(T.DATA_PROGRAMACAO, 1, 10), L.CODIGO_EMPRESA
     ORDER BY N DESC, DIA)"));
  // Groups by line, family, calendar day (the first ten characters of the date) and company, and
  // keeps groups with at least one item. Ordering by count descending and then by day puts the
  // largest group first, with the earliest day winning ties.
  day.exec();
  ASSERT_TRUE(day.next()) << "the demo plant has no deboning orders with items";
  const qlonglong linha = day.integer(QStringLiteral("ID_LINHA_PRODUCAO"));
  // DIA holds an ISO date string, so it is parsed back into a QDate.
  const QDate dia = QDate::fromString(day.text(QStringLiteral("DIA")), Qt::ISODate);
  // DIA and SEGUINTE bound the chosen day as the half-open range [day 00:00, next day 00:00),
  // which the UPDATE below uses.
  const QVariantMap binds{{QStringLiteral("LINHA"), linha},
                          {QStringLiteral("FAMILIA"), day.value(QStringLiteral("ID_FAMILIA"))},
                          {QStringLiteral("EMPRESA"), day.value(QStringLiteral("CODIGO_EMPRESA"))},
                          {QStringLiteral("DIA"), dia.startOfDay()},
                          {QStringLiteral("SEGUINTE"), dia.addDays(1).startOfDay()}};
  db::Query::execute(connection,
                     QStringLiteral("INSERT INTO ZELTA_PCP.TABELA_PCP_MAE (ID_TABELA_PCP_MAE, CODIGO_EMPRESA, DESCRICAO, "
                                    "ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, ID_FAMILIA, DATA_CRIACAO, USUARIO_CRIACAO) "
                                    "VALUES (9001, :EMPRESA, 'Desossa do dia', :LINHA, :DIA, :FAMILIA, :DIA, 'PLANEJADOR')"),
                     binds);
  // Attaches every order of that line, family and day to mother 9001, including orders without
  // items.
  db::Query::execute(connection,
                     QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = 9001 WHERE ID_LINHA_PRODUCAO = "
                                    ":LINHA AND ID_FAMILIA = :FAMILIA AND DATA_PROGRAMACAO >= :DIA "
                                    "AND DATA_PROGRAMACAO < :SEGUINTE"),
                     binds);
  // Sets the server clock to 9:00 on the chosen day.
  plantdb::setServerClock(db, QDateTime(dia, QTime(9, 0)));

  framework::SearchForm search(person, connection);
  scheduling::SchedulingScreen screen(connection, person);
  screen.FormShow();
  screen.selecionarLinha(linha);
  screen.selecionarAba(scheduling::SchedulingTab::Programadas);
  scheduling::SchedulingForms forms;
  forms.motherOrder = [&search](scheduling::SchedulingScreen& s) { return editors::mother::createMotherOrder(s, &search); };
  screen.setForms(std::move(forms));
  // The mother's row is found by the two column values, then made current so B_AlteraClick opens
  // it.
  const int row = screen.MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {1LL, 9001LL});
  ASSERT_GE(row, 0);
  screen.MainTable().moveTo(row);
  // Queued before B_AlteraClick, which opens the form modally. Returning false matches the mother
  // fixture's answer.
  person.answerModal([&](ui::ModalForm& form) {
    auto& mother = static_cast<editors::mother::MotherOrderForm&>(form);
    // The page is set before the window is built so the grab shows "Itens a Produzir".
    mother.setActivePage(editors::mother::MotherPage::ItensProduzir);
    auto dialog = form.createDialog(nullptr);
    dialog->show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/mae-itens-a-produzir.png"), "PNG"));
    return false;
  });
  screen.B_AlteraClick();

  copy::CopySettings settings;
  settings.idLinhaProducao = linha;
  copy::CopyDialog copyDialog(connection, person, settings, &search);
  // The copy's origin is the lowest-numbered order attached to mother 9001.
  const qlonglong origem =
      db::Query::scalar(connection, QStringLiteral("SELECT MIN(ID_TABELA_PCP) FROM ZELTA_PCP.TABELA_PCP "
                                                   "WHERE ID_TABELA_PCP_MAE = 9001"))
          .toLongLong();
  copyDialog.setOrdemOrigem(origem);
  copyDialog.FormShow();
  // Runs the exit handler as leaving the edit would, after the origin is set.
  copyDialog.EdOrdemOrigemExit();
  // The copy is programmed and produced three days after the chosen day, with slaughter two days
  // after, and two copies requested.
  copyDialog.setDataProgramacao(dia.addDays(3));
  copyDialog.setDataProducao(dia.addDays(3));
  copyDialog.setDataAbate(dia.addDays(2));
  copyDialog.setMaisDeUmaCopia(true);
  copyDialog.setQuantidade(2);
  auto dialog = copyDialog.createDialog(nullptr);
  dialog->show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/copiar-ordem.png"), "PNG"));
  // Nothing should have been shown; on failure the last text is printed.
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
}

}  // namespace
}  // namespace pcp::test
