// The closing commands' dialogs as the planner meets them: the closing date,
// the inputs without stock, the user approval and the partial closings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMutex>
#include <QSqlQuery>
#include <QStandardItemModel>

#include "SchedulingFixture.h"
#include "db/Dataset.h"
#include "editors/ApprovalDialog.h"
#include "editors/ClosingDateDialog.h"
#include "editors/InputsWithoutStockDialog.h"
#include "editors/PartialClosingDialog.h"
#include "module/Refusal.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/ReleaseApproval.h"
#include "support/StatementFaults.h"

namespace pcp::test {
namespace {

class ClosingDialogs : public SchedulingFixture {
 protected:
  ClosingDialogs() : SchedulingFixture(PlantDb::Storage::TempFile) {}
};

// With the field disabled, editing is ignored and the 14 March date stays. Once enabled, the OK
// press on an empty date is refused, and that refusal is the only text shown. A later OK on 13
// March returns true, and exec reports that. A cancel answer makes exec return false.
TEST_F(ClosingDialogs, TheClosingDateIsConfirmedOnlyWithADate) {
  editors::ClosingDateDialog dialog(person);
  dialog.setDataEncerramento(QDate(2024, 3, 14));
  dialog.setDataEnabled(false);
  // The field is disabled, so this edit is dropped and the 14 March date set above remains.
  dialog.editarData(QDate(2024, 3, 1));
  EXPECT_EQ(dialog.dataEncerramento(), QDate(2024, 3, 14)) << "a locked date stays";

  dialog.setDataEnabled(true);
  // The answer runs inside exec, and the test expects exec to give back what it returns. An OK on
  // the empty date returns false and shows its message; the OK on 13 March then returns true.
  person.answerModal([&](ui::ModalForm& form) {
    auto& d = dynamic_cast<editors::ClosingDateDialog&>(form);
    d.editarData(QDate());
    EXPECT_FALSE(d.B_OkClick());
    d.editarData(QDate(2024, 3, 13));
    return d.B_OkClick();
  });
  EXPECT_TRUE(dialog.exec());
  EXPECT_EQ(dialog.dataEncerramento(), QDate(2024, 3, 13));
  // Only the refused empty date produced a message; the accepted 13 March shows nothing.
  EXPECT_EQ(person.shown().size(), 1);
  EXPECT_EQ(person.lastText(), "É Necessário Informar uma Data de Encerramento para a Ordem de Produção!");

  person.answerModal([](ui::ModalForm& form) {
    dynamic_cast<editors::ClosingDateDialog&>(form).B_CancelarClick();
    return false;
  });
  EXPECT_FALSE(dialog.exec());
  person.expectAllAnswersUsed();
}

// Table 1 needs 12.5 KG of SAL against 10 in stock, and table 2 needs 3 of TRIPA against none. The
// dialog reads only the rows of the table it is asked about.
TEST_F(ClosingDialogs, TheInputsWithoutStockListShowsWhatTheClosingLeftShort) {
  run("INSERT INTO ZELTA_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE (ID_TABELA_PCP, CODIGO_MATERIAL, DESCRICAO, "
      "CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, QTDE, QTDE_ESTOQUE) VALUES "
      "(1, 'SAL', 'Sal', 5, 'KG', 12.5, 10), (2, 'TRIPA', 'Tripa', 5, 'KG', 3, 0)");
  editors::InputsWithoutStockDialog dialog(connection, person);
  QStandardItemModel grid;
  // No row belongs to table 3, so the check reports false and the dataset stays empty for the
  // export below.
  EXPECT_FALSE(dialog.VerificaInsumosSemEstoque(3));
  dialog.btnExportaExcelClick(grid);  // an empty list exports nothing: no file is asked for
  // Table 1 has exactly one row, SAL, so the check reports true and the dataset holds that row
  // only.
  ASSERT_TRUE(dialog.VerificaInsumosSemEstoque(1));
  db::Dataset& rows = dialog.Q_InsumosSemEstoque();
  EXPECT_EQ(rows.recordCount(), 1);
  // The difference is derived as 12.5 needed minus 10 in stock, giving 2.5, shown with a decimal
  // comma and five places.
  EXPECT_EQ(rows.displayText(QStringLiteral("DIFERENCA")), "2,50000");
  EXPECT_EQ(rows.displayText(QStringLiteral("QTDE")), "12,50000");
  person.expectAllAnswersUsed();
}

// The approving user types his own database password; it is tried on a
// connection of its own and goes nowhere else.
class UserApproval : public ClosingDialogs {
 protected:
  // Sets up the user SUPERVISOR with the known password and logs the module in as PLANEJADOR. From
  // then on, every Qt message is captured so the test can search the log for the password.
  // Server-side support is installed here, before any dialog of the test opens a connection.
  UserApproval() {
    plantdb::installServerSideOnNewConnections();
    QSqlDatabase db = plant.database();
    plantdb::createUser(db, QStringLiteral("SUPERVISOR"), kSenha, 31, {1, 1});
    logInAs(QStringLiteral("PLANEJADOR"));
    // The previous handler is kept so the destructor can put it back. Without that, later tests
    // would keep logging into this fixture's static list.
    previousHandler = qInstallMessageHandler(&UserApproval::capture);
  }
  ~UserApproval() override { qInstallMessageHandler(previousHandler); }

  // Static because qInstallMessageHandler takes a plain function pointer. The mutex guards the
  // list because Qt may call the handler from any thread.
  static void capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    QMutexLocker lock(&logMutex);
    logged << message;
  }
  // Plays the person: a user and a password typed, OK pressed (and pressed
  // again after a refusal, as the dialog stays open, with `second`).
  void type(const QString& user, const QString& password, std::optional<QString> second = {}) {
    // Captured by value because the answer runs later, inside exec, after type has returned.
    person.answerModal([=](ui::ModalForm& form) {
      auto& d = dynamic_cast<editors::ApprovalDialog&>(form);
      EXPECT_EQ(d.userName(), "PLANEJADOR") << "Edit1 starts with the database user";
      d.setUserName(user);
      d.setPassword(password);
      if (d.B_OkClick()) return true;
      // With no second password, a refusal cancels, so exec reports false.
      if (!second) return false;
      d.setPassword(*second);
      return d.B_OkClick();
    });
  }
  // Asks the server which user the test's own connection runs as. The tests use it to show that
  // the approval did not switch the module's login.
  QString moduleUser() { return value("SELECT USER FROM DUAL").toString(); }
  // Whether any cell of any table of the plant holds the text.
  bool storedAnywhere(const QString& text) {
    // Each cell is compared through toString, so the text also counts when it sits inside a longer
    // value.
    const DatabaseSnapshot everything = snapshotDatabase(plant.database(), {});
    for (const auto& [table, rows] : everything.tables) {
      for (const QVariantList& row : rows) {
        for (const QVariant& cell : row) {
          if (cell.toString().contains(text)) return true;
        }
      }
    }
    return false;
  }

  // Searched for in every table and in the captured log once the approvals are done.
  inline static const QString kSenha = QStringLiteral("Ceu-Azul-42");
  inline static QMutex logMutex;
  // Shared with the static capture handler. It is read only under logMutex.
  inline static QStringList logged;
  QtMessageHandler previousHandler = nullptr;
};

// First the lowercase user with a wrong password is refused, and the dialog stays open. The second
// try with the real password is accepted, and the user comes back upper-cased. The module
// connection stays PLANEJADOR, and no connection named with "permissao" remains.
TEST_F(UserApproval, AcceptsALowerCaseUserWithHisOwnPasswordAndLeavesTheModuleAlone) {
  editors::ApprovalDialog dialog(connection, person);
  type("supervisor", "senha errada", kSenha);
  EXPECT_TRUE(dialog.exec());
  EXPECT_TRUE(dialog.Conectou());
  EXPECT_EQ(dialog.usuario(), "SUPERVISOR");
  EXPECT_EQ(person.shownTexts(), QStringList{"Senha e usuário não combinam !"});
  EXPECT_EQ(moduleUser(), "PLANEJADOR");
  EXPECT_EQ(QSqlDatabase::connectionNames().filter("permissao").size(), 0) << "the test connection is gone";

  // Another user's password does not pass for the supervisor's.
  person.clear();
  type("supervisor", "senha-planejador");
  EXPECT_FALSE(dialog.exec());
  EXPECT_EQ(person.shownTexts(), QStringList{"Senha e usuário não combinam !"});
  person.expectAllAnswersUsed();

  // The password must not reach any table cell or any logged message.
  EXPECT_FALSE(storedAnywhere(kSenha));
  QMutexLocker lock(&logMutex);
  EXPECT_TRUE(logged.filter(kSenha).isEmpty()) << logged.join('\n').toStdString();
}

// Each case sets SUPERVISOR's permission row and asks aprovarPorUsuario for a kind of action. The
// call either returns the approving user or throws a Refusal with the expected text. "A" covers
// disabling ('D'), but "L" alone does not.
TEST_F(UserApproval, TheCallerChecksTheApprovingUsersPermission) {
  struct Case {
    const char* name;
    const char* permissao;  // of SUPERVISOR; null: none
    QChar tipo;
    QString refusal;
  };
  const std::vector<Case> cases{
      {"release allowed", "L", 'L', {}},
      {"everything allowed", "A", 'D', {}},
      {"release only, disabling asked", "L", 'D', "Usuário sem permissão para Desabilitar a Programação!"},
      {"no permission", nullptr, 'L', "Usuário sem permissão para realizar a Liberação da Programação!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared on every pass so that only the current case's row, or none, exists.
    run("DELETE FROM ZELTA_PCP.PARAMETRO_USUARIO_LIBERACAO");
    if (c.permissao) {
      run("INSERT INTO ZELTA_PCP.PARAMETRO_USUARIO_LIBERACAO (USUARIO, TIPO_PERMISSAO) VALUES ('SUPERVISOR', :T)",
          {{"T", QString::fromLatin1(c.permissao)}});
    }
    editors::ApprovalDialog dialog(connection, person);
    type("supervisor", kSenha);
    // An unexpected throw fails the text comparison against the empty refusal. An unexpected
    // return fails the isEmpty check.
    try {
      EXPECT_EQ(scheduling::aprovarPorUsuario(connection, dialog, c.tipo), "SUPERVISOR");
      EXPECT_TRUE(c.refusal.isEmpty());
    } catch (const module::Refusal& refusal) {
      EXPECT_EQ(refusal.text(), c.refusal);
    }
  }
  editors::ApprovalDialog cancelled(connection, person);
  // The dialog closes without OK being pressed, as if the person cancelled. The caller turns that
  // into a warning Refusal.
  person.answerModal([](ui::ModalForm&) { return false; });
  try {
    scheduling::aprovarPorUsuario(connection, cancelled, 'L');
    ADD_FAILURE() << "not refused";
  } catch (const module::Refusal& refusal) {
    EXPECT_EQ(refusal.text().toStdString(), "ATENÇÃO! Informe usuário e senha corretamente!");
    EXPECT_EQ(refusal.box(), module::Refusal::Box::Warning);
  }
}

// The detail form's closing page as the dialog sees it.
class TestHost : public scheduling::PartialClosingHost {
 public:
  // The list shows the closings newest first. SITUACAO reads "Em Elaboração" for type 'E' and
  // "Finalizada" for any other type. Both dates are shown as dd/MM/yyyy, and the id is kept
  // hidden.
  explicit TestHost(const db::Connection& connection)
      : encerramentos(connection, QStringLiteral("SELECT ID_TABELA_PCP_ENCERRAMENTO, DATA_ENCERRAMENTO, "
                                                 "USUARIO_ENCERRAMENTO, CASE WHEN TIPO_ENCERRAMENTO = 'E' THEN "
                                                 "'Em Elaboração' ELSE 'Finalizada' END SITUACAO, DATA_FECHAMENTO, "
                                                 "USUARIO_FECHAMENTO FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO "
                                                 "ORDER BY ID_TABELA_PCP_ENCERRAMENTO DESC")) {
    using db::FieldDef;
    using db::FieldType;
    const QString day = QStringLiteral("dd/MM/yyyy");
    encerramentos.addFields({FieldDef("ID_TABELA_PCP_ENCERRAMENTO", FieldType::Integer).asHidden(),
                             {"DATA_ENCERRAMENTO", FieldType::DateTime, QString(), day},
                             {"USUARIO_ENCERRAMENTO", FieldType::Text},
                             {"SITUACAO", FieldType::Text},
                             {"DATA_FECHAMENTO", FieldType::DateTime, QString(), day},
                             {"USUARIO_FECHAMENTO", FieldType::Text}});
  }
  // Always order 1, matching the order and closing rows the tests insert.
  qlonglong idTabelaPcp() const override { return 1; }
  db::Dataset& Q_Encerramento() override { return encerramentos; }
  // Reopening reloads the list from the database, so each call shows up as "reabrir" in the log.
  void reabrirEncerramentos() override {
    calls << "reabrir";
    encerramentos.reopen();
  }
  // Only recorded, nothing is written, so the list keeps the one row the test inserted.
  void inserirEncerramentoParcial(const QString& tipo, const QDate& data) override {
    calls << QStringLiteral("inserir %1 %2").arg(tipo, data.toString(Qt::ISODate));
  }
  // Always reports success, so the dialog goes on as if the order was closed.
  bool encerrarReabrirOP(const QDate& data) override {
    calls << QStringLiteral("encerrar %1").arg(data.toString(Qt::ISODate));
    return true;
  }
  // QString::arg on a bool prints it as a number, so false is logged as "insumos 0".
  void atualizaInsumos(bool encerrando) override { calls << QStringLiteral("insumos %1").arg(encerrando); }
  // Logs the id of the list's current row, which is 4, the only row in the test.
  void excluirEncerramentoAtual() override {
    calls << QStringLiteral("excluir %1").arg(encerramentos.integer("ID_TABELA_PCP_ENCERRAMENTO"));
  }

  db::Dataset encerramentos;
  QStringList calls;
};

// The server clock is fixed at 31 March, so the dialog proposes type 'F' on that day. Closing with
// 'F' asks nothing and goes straight to the host. Each Yes/No answer is queued before its click. A
// No leaves the host untouched, while a Yes updates the inputs and then records or deletes. Every
// action that goes through ends by reading the list again.
TEST_F(ClosingDialogs, ThePartialClosingDialogAsksBeforeRecordingOrDeletingAndReadsTheListAgain) {
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(QDateTime(QDate(2024, 3, 15), QTime())));
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, DATA_ENCERRAMENTO, "
      "USUARIO_ENCERRAMENTO, TIPO_ENCERRAMENTO) VALUES (4, 1, '2024-02-29 00:00:00', 'PLANEJADOR', 'E')");
  QSqlDatabase db = plant.database();
  plantdb::fixServerClock(db, QDateTime(QDate(2024, 3, 31), QTime(17, 0)));
  TestHost host(connection);
  editors::PartialClosingDialog dialog(connection, person, host);
  person.answerModal([&](ui::ModalForm&) {
    EXPECT_EQ(dialog.tipoEncerramento(), "F");
    EXPECT_EQ(dialog.dataEncerramento(), QDate(2024, 3, 31));
    EXPECT_EQ(host.encerramentos.recordCount(), 1);
    dialog.btnEncerrarClick();  // 'F': asks nothing
    dialog.setTipoEncerramento("E");
    person.answerYesNo(false);
    dialog.btnEncerrarClick();
    person.answerYesNo(true);
    dialog.btnEncerrarClick();
    person.answerYesNo(false);
    dialog.btnExcluirClick();
    person.answerYesNo(true);
    dialog.btnExcluirClick();
    return false;
  });
  // The answer returns false, so the dialog ends without an accept once the script has run.
  dialog.exec();
  person.expectAllAnswersUsed();
  // The first "reabrir" comes before any click, from the dialog loading its list. Neither No
  // answer adds a call.
  EXPECT_EQ(host.calls, (QStringList{"reabrir", "encerrar 2024-03-31", "reabrir", "insumos 0", "inserir E 2024-03-31",
                                     "reabrir", "insumos 0", "excluir 4", "reabrir"}));
  EXPECT_EQ(person.shownTexts(), (QStringList{"Deseja encerrar a Ordem de Produção?", "Deseja encerrar a Ordem de Produção?",
                                              "Deseja Excluir o Encerramento?", "Deseja Excluir o Encerramento?"}));
}

// Not a check: with PCP_SCREENSHOT_DIR set, writes the four dialogs as PNG
// files there, for the docs.
TEST_F(ClosingDialogs, WritesScreenshotsWhenAsked) {
  const QString folder = qEnvironmentVariable("PCP_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "PCP_SCREENSHOT_DIR not set";
  // Gives the partial-closing list two rows, one closed and costed and one still open. The
  // shortage list gets two rows for table 1.
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem("I"));
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, DATA_ENCERRAMENTO, "
      "USUARIO_ENCERRAMENTO, TIPO_ENCERRAMENTO, DATA_FECHAMENTO, USUARIO_FECHAMENTO) VALUES "
      "(4, 1, '2024-02-29 00:00:00', 'PLANEJADOR', 'E', '2024-03-02 10:00:00', 'CUSTOS'), "
      "(5, 1, '2024-03-31 00:00:00', 'PLANEJADOR', 'F', NULL, NULL)");
  run("INSERT INTO ZELTA_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE (ID_TABELA_PCP, CODIGO_MATERIAL, DESCRICAO, "
      "CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, QTDE, QTDE_ESTOQUE) VALUES "
      "(1, 'SAL', 'Sal refinado', 5, 'KG', 12.5, 10), (1, 'TRIPA', 'Tripa natural 32/34', 5, 'M', 340, 120.25)");
  // Builds the real widget without a parent and shows it. It processes events so the widget is
  // laid out and painted, then grabs it into a PNG file in the folder.
  const auto save = [&](ui::ModalForm& form, const char* file) {
    const auto view = form.createDialog(nullptr);
    view->show();
    QApplication::processEvents();
    EXPECT_TRUE(view->grab().save(folder + QLatin1Char('/') + QLatin1String(file), "PNG")) << file;
  };
  QSqlDatabase db = plant.database();
  plantdb::fixServerClock(db, QDateTime(QDate(2024, 3, 31), QTime(17, 0)));
  editors::ClosingDateDialog date(person);
  date.setDataEncerramento(QDate(2024, 3, 14));
  save(date, "closing-date.png");
  editors::InputsWithoutStockDialog shortage(connection, person);
  shortage.VerificaInsumosSemEstoque(1);
  save(shortage, "inputs-without-stock.png");
  editors::ApprovalDialog approval(connection, person);
  // FormShow fills the dialog's fields before the picture is taken.
  approval.FormShow();
  save(approval, "user-approval.png");
  TestHost host(connection);
  editors::PartialClosingDialog partial(connection, person, host);
  partial.FormShow();
  save(partial, "partial-closing.png");
}

}  // namespace
}  // namespace pcp::test
