/*
 * Tests the window that lists documents the accounting refused, and its printed report. SetUp
 * gives the connection company 1 and a fixed server clock; each test then notes refusals through
 * REGISTRA_INCONSISTENCIA and stores them with GRAVA_INCONSISTENCIA (refuse, then record) before
 * it opens or prints the list. showInconsistencies talks to the ScriptedInteraction: the
 * answerModal callback looks at the form and its dialog while the form is open, then returns false
 * as the form's answer. Print tests write PDFs into the temporary folder and read their text back.
 * One test runs the whole road through ModuleRuntime and CommandGuard.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPrinterInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "accounting/InconsistencyList.h"
#include "accounting/InconsistencyListView.h"
#include "db/DbError.h"
#include "framework/ReportFixture.h"
#include "db/Query.h"
#include "module/CommandGuard.h"
#include "module/ModuleObjects.h"
#include "plantdb/server/ServerClock.h"
#include "plantdb/server/Sqlite.h"
#include "runtime/ModuleRuntime.h"
#include "scheduling/widgets/FooterBar.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::accounting {
namespace {

// The text of a PDF with every run of blanks made one space, so a memo
// wrapped over lines still reads as one text.
QString pdfWords(const QString& path) { return framework::report::pdfText(path).simplified(); }

class InconsistencyListTest : public ::testing::Test {
 protected:
  // The fixed server clock makes both the period and the emission stamp in the report predictable;
  // the company row supplies the name the list shows in upper case.
  void SetUp() override {
    run("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico Um')");
    run("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
    plantdb::server::fixServerClock(plantdb::server::sqliteHandle(plant.database()),
                                    QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    // Print tests write into this folder, so without it they would fail for a reason unrelated to
    // the list.
    ASSERT_TRUE(folder.isValid());
  }

  void run(const char* sql) { db::Query::execute(connection, QString::fromUtf8(sql)); }

  // The accounting refused one document: the server notes it, then records it.
  void refuse(const QString& especie, const QString& documento, const QString& descricao) {
    // Company is always 1, the one SetUp selects, and the key is built from the document, so
    // document "100" gets key "CTB-100".
    db::Query::execute(connection,
                       QStringLiteral("BEGIN ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA("
                                      ":EMPRESA, :CHAVE, :ESPECIE, :DOCUMENTO, :DESCRICAO); END;"),
                       {{QStringLiteral("EMPRESA"), 1},
                        {QStringLiteral("CHAVE"), QStringLiteral("CTB-") + documento},
                        {QStringLiteral("ESPECIE"), especie},
                        {QStringLiteral("DOCUMENTO"), documento},
                        {QStringLiteral("DESCRICAO"), descricao}});
  }
  void record() { run("BEGIN ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;"); }

  // Builds numbered phrases of 28 characters ("conta000 sem contrapartida; ", then conta001 and
  // on) until there are at least 400 characters: 15 phrases give 420, and left(400) cuts that to
  // exactly 400. The numbers make every part distinct, so a cut or a repeated piece in a printout
  // does not match.
  static QString longDescription() {
    QString text;
    for (int i = 0; text.size() < 400; ++i) text += QStringLiteral("conta%1 sem contrapartida; ").arg(i, 3, 10, QLatin1Char('0'));
    return text.left(400);
  }

  // Members are built in this order, so the plant database exists before the connection adopts it
  // by name, and it outlives the connection.
  pcp::test::PlantDb plant;
  db::Connection connection = db::Connection::adopt(plant.connectionName());
  pcp::test::ScriptedInteraction person;
  QTemporaryDir folder;
};

// With nothing recorded, no form opens and no message is shown.
TEST_F(InconsistencyListTest, NothingRecordedOpensNoWindow) {
  showInconsistencies(connection, person);
  EXPECT_TRUE(person.modalFormsOpened().isEmpty());
  EXPECT_TRUE(person.shown().isEmpty());
}

// The callback copies what it reads into locals because the form exists only while the callback
// runs; the checks on them follow after showInconsistencies returns.
TEST_F(InconsistencyListTest, RecordedRowsOpenTheWindowWithCompanyPeriodAndCount) {
  refuse(QStringLiteral("NFS"), QStringLiteral("200"), QStringLiteral("centro de custo inativo"));
  refuse(QStringLiteral("NFE"), QStringLiteral("100"), longDescription());
  record();
  int listed = -1;
  QString footer;
  QString shownDescription;
  person.answerModal([&](ui::ModalForm& form) {
    auto& list = dynamic_cast<InconsistencyList&>(form);
    EXPECT_EQ(list.sEmpresaContabil(), QStringLiteral("FRIGORIFICO UM"));
    EXPECT_EQ(list.sPeriodoContabil(), QStringLiteral("17/12/2026 a 17/12/2026"));
    auto dialog = form.createDialog(nullptr);
    // The static_cast relies on createDialog returning an InconsistencyListView for this form.
    auto* view = static_cast<InconsistencyListView*>(dialog.get());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    listed = view->grid()->model()->rowCount();
    // The footer's record count is read at the CODIGO_EMPRESA column.
    footer = view->footer()->shownText(list.model().columnOf(QStringLiteral("CODIGO_EMPRESA")));
    // Same day: ordered by kind, so the invoice in comes first.
    db::Dataset& rows = list.Q_Inconsistencia();
    rows.first();
    EXPECT_EQ(rows.text(QStringLiteral("ESPECIE")), QStringLiteral("NFE"));
    // DESCRICAO holds the shortened grid text, checked after the call against the first
    // kShownDescription characters, while DESCRICAO_ERRO keeps all 400 and stays hidden in the
    // grid.
    shownDescription = rows.text(QStringLiteral("DESCRICAO"));
    EXPECT_EQ(rows.text(QStringLiteral("DESCRICAO_ERRO")).size(), 400);
    EXPECT_TRUE(view->grid()->isColumnHidden(list.model().columnOf(QStringLiteral("DESCRICAO_ERRO"))));
    EXPECT_EQ(view->printButton()->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(view->printButton()->toolTip(), QStringLiteral("Imprimir o relatório"));
    return false;
  });
  showInconsistencies(connection, person);
  EXPECT_EQ(person.modalFormsOpened(), QStringList{QStringLiteral("TF_ProcessarContabilizacaoInconsistencia")});
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(footer, QStringLiteral("Registros: 2"));
  EXPECT_EQ(shownDescription, longDescription().left(InconsistencyList::kShownDescription));
}

TEST_F(InconsistencyListTest, PrintedReportHoldsTheWholeDescriptionAndItsFrame) {
  refuse(QStringLiteral("NFE"), QStringLiteral("100"), longDescription());
  record();
  const QString pdf = folder.filePath(QStringLiteral("inconsistencias.pdf"));
  // Built directly with a PDF target, so nothing opens the dataset but the explicit open on the
  // next line.
  InconsistencyList list(connection, person, framework::report::pdfFile(pdf));
  list.Q_Inconsistencia().open();
  ASSERT_TRUE(list.B_ImprimeClick());
  const QString text = pdfWords(pdf);
  for (const char* expected : {"Relação Inconsistências Contabilização", "Empresa: FRIGORIFICO UM",
                               "Período: 17/12/2026 a 17/12/2026", "Espécie", "Documento", "Emissão:",
                               "17/12/2026 09:30:00", "Pag.: 1"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  }
  // Removing every space on both sides compares the description wherever the report wrapped it.
  QString squeezed = text;
  squeezed.remove(QLatin1Char(' '));
  QString whole = longDescription();
  whole.remove(QLatin1Char(' '));
  EXPECT_TRUE(squeezed.contains(whole)) << "all 400 characters, not the grid's 250";
}

TEST_F(InconsistencyListTest, APrinterlessWorkstationSavesThePdfThePersonChoosesOrNothing) {
  refuse(QStringLiteral("NFE"), QStringLiteral("100"), QStringLiteral("conta inexistente"));
  record();
  // The choice of file only comes up on a workstation with no printer, so the test does not run
  // anywhere else.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this workstation has a printer";
  InconsistencyList list(connection, person);
  list.Q_Inconsistencia().open();
  // An empty answer means the person cancelled: the print reports failure; the next answer names a
  // file, which then holds the text.
  person.answerFile(QString());
  EXPECT_FALSE(list.B_ImprimeClick());
  const QString pdf = folder.filePath(QStringLiteral("escolhido.pdf"));
  person.answerFile(pdf);
  EXPECT_TRUE(list.B_ImprimeClick());
  EXPECT_TRUE(pdfWords(pdf).contains(QStringLiteral("conta inexistente")));
}

// The whole road: a command fails on the server's on-line accounting, the
// module's error box records what it refused, lists it, and cleans it up.
TEST_F(InconsistencyListTest, AnAccountingRefusalThroughTheErrorBoxOpensTheList) {
  module::ModuleRuntime::Setup setup;
  setup.interaction = &person;
  setup.localClock = [] { return QDateTime::currentDateTime(); };
  module::ModuleRuntime runtime(std::move(setup));
  runtime.dbSync(plant.connectionName());
  int listed = -1;
  person.answerModal([&](ui::ModalForm& form) {
    EXPECT_EQ(form.formName(), QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
    listed = dynamic_cast<InconsistencyList&>(form).Q_Inconsistencia().recordCount();
    return false;
  });
  module::CommandGuard guard(connection, person);
  // The refusal is noted but not stored with record(); the DbError thrown next goes through the
  // guard to the error box, which must do the storing. A count of 1 in the list and an empty table
  // afterwards show it both listed and cleaned up.
  guard.run([this] {
    refuse(QStringLiteral("NFE"), QStringLiteral("100"), QStringLiteral("histórico contábil inexistente"));
    throw db::DbError(QStringLiteral("ORA-20100: CTB_ONLINE: lançamento rejeitado"));
  });
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(db::Query::scalar(connection, QStringLiteral("SELECT COUNT(*) FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO")).toInt(), 0);
  runtime.libExit();
}

// Not a check: with PCP_SCREENSHOT_DIR set, writes the window with a few
// refused documents as a PNG file there.
TEST_F(InconsistencyListTest, ScreenshotWrittenWhenAsked) {
  // This local folder hides the fixture's temporary one, so the picture is kept in the directory
  // asked for.
  const QString folder = qEnvironmentVariable("PCP_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "PCP_SCREENSHOT_DIR not set";
  refuse(QStringLiteral("NFE"), QStringLiteral("4512"), QStringLiteral("Conta contábil 3.1.02 sem contrapartida no histórico padrão"));
  refuse(QStringLiteral("NFS"), QStringLiteral("887"), QStringLiteral("Centro de custo 120 inativo para a conta 4.2.01"));
  refuse(QStringLiteral("REQ"), QStringLiteral("33"), longDescription());
  record();
  InconsistencyList list(connection, person);
  list.Q_Inconsistencia().open();
  auto dialog = list.createDialog(nullptr);
  dialog->show();
  // Lets the shown dialog lay itself out and paint before grab takes the picture.
  QApplication::processEvents();
  EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/inconsistencias.png"), "PNG"));
}

}  // namespace
}  // namespace pcp::accounting
