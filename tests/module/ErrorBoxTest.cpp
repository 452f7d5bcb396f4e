/*
 * Drives the error box against a plant test database and a scripted person. Each raw error text is
 * worded by the database's error package, shown modally in the TF_Erro form's memo, and kept raw
 * for the copy command. Accounting failures instead hand recorded inconsistencies to a list
 * callback and then empty that table. When the box cannot work, or is asked again while its form
 * is open, the raw text falls back to a plain error box. Helpers query the database directly, so
 * expectations come from the same connection the box uses.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "db/Query.h"
#include "module/ErrorBox.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"

namespace pcp::module {
namespace {

class ErrorBoxTest : public ::testing::Test {
 protected:
  pcp::test::PlantDb plant;
  db::Connection connection = db::Connection::adopt(plant.connectionName());
  pcp::test::ScriptedInteraction person;
  // The box takes a provider of the connection rather than a connection;
  // WhenTheBoxItselfFailsAPlainBoxShowsTheRawText passes one that returns a default Connection.
  ErrorBox box{[this] { return connection; }, person};

  // The expected wording comes from the database's own function, not from a literal in the test.
  QString wordedByDatabase(const QString& text) {
    return db::Query::scalar(connection, QStringLiteral("SELECT ZELTA.PKG_ERRO.MENSAGEM_ERRO(:1) FROM DUAL"),
                             {{QStringLiteral("1"), text}})
        .toString();
  }
  int inconsistencyRows() {
    return db::Query::scalar(connection, QStringLiteral("SELECT COUNT(*) FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"))
        .toInt();
  }
  // Records one inconsistency row through the database package with fixed EMPRESA, CHAVE, ESPECIE
  // and DOCUMENTO binds, so the accounting test has a row for the list to see.
  void failAccounting(const QString& description) {
    db::Query::execute(connection,
                       QStringLiteral("BEGIN ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA("
                                      ":EMPRESA, :CHAVE, :ESPECIE, :DOCUMENTO, :DESCRICAO); END;"),
                       {{QStringLiteral("EMPRESA"), 1},
                        {QStringLiteral("CHAVE"), QStringLiteral("K1")},
                        {QStringLiteral("ESPECIE"), QStringLiteral("NF")},
                        {QStringLiteral("DOCUMENTO"), QStringLiteral("123")},
                        {QStringLiteral("DESCRICAO"), description}});
  }
};

TEST_F(ErrorBoxTest, ShowsWhatTheDatabaseWordsAndKeepsTheRawTextForCopying) {
  // Covers a unique-key message, a text the database has no wording for, and a two-line text, so
  // the memo and clipboard must keep line breaks.
  const QStringList rawTexts = {
      QStringLiteral("UNIQUE constraint failed: ZELTA_PCP__TABELA_PCP.ID_TABELA_PCP"),
      QStringLiteral("texto que o banco não conhece"),
      QStringLiteral("primeira linha\nsegunda linha"),
  };
  for (const QString& raw : rawTexts) {
    SCOPED_TRACE(raw.toStdString());
    QString shownInMemo;
    // The scripted answer builds the dialog itself to read the Memo1 text. It must be queued
    // before translate, which opens the form.
    person.answerModal([&](ui::ModalForm& form) {
      auto dialog = form.createDialog(nullptr);
      shownInMemo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
      return true;
    });
    box.translate(raw);
    EXPECT_EQ(person.modalFormsOpened().last(), QStringLiteral("TF_Erro"));
    EXPECT_EQ(box.message(), wordedByDatabase(raw));
    EXPECT_EQ(shownInMemo, box.message());
    EXPECT_EQ(box.technicalMessage(), raw);

    // The clipboard holds both texts under two fixed headings with a blank line between: for
    // message "b" and raw "a" it is heading one, "b", blank line, heading two, "a".
    box.copyTechnicalInformation();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n") + box.message() +
                  QStringLiteral("\n\n****** Mensagem Técnica ******\n") + raw);
  }
  EXPECT_TRUE(person.shown().isEmpty()) << "no plain box besides the error box";
}

TEST_F(ErrorBoxTest, AnUnknownUniqueKeyTextIsWordedNotShownRaw) {
  person.answerModal([](ui::ModalForm&) { return true; });
  box.translate(QStringLiteral("UNIQUE constraint failed: ZELTA_PCP__TABELA_PCP.ID_TABELA_PCP"));
  EXPECT_NE(box.message(), box.technicalMessage());
}

TEST_F(ErrorBoxTest, AccountingErrorsWithNothingRecordedShowNoWindowAndLeaveTheTableEmpty) {
  // A text containing CTB_ONLINE takes the accounting path. With no row recorded and no list set,
  // nothing is shown at all, not even the raw text.
  box.translate(QStringLiteral("ORA-20001: CTB_ONLINE falhou"));
  EXPECT_TRUE(person.modalFormsOpened().isEmpty());
  EXPECT_TRUE(person.shown().isEmpty());
  EXPECT_EQ(inconsistencyRows(), 0);
}

TEST_F(ErrorBoxTest, AccountingErrorsAreRecordedListedAndAlwaysCleanedUp) {
  // One pass uses a list that succeeds and one a list that throws. The table must be empty after
  // both, and only the throwing pass falls back to a plain error box with the raw text.
  for (bool listFails : {false, true}) {
    SCOPED_TRACE(listFails);
    person.clear();
    failAccounting(QStringLiteral("conta sem contrapartida"));
    int rowsListed = -1;
    // The callback counts rows while it runs, which proves the recorded row is still present
    // during listing and removed only afterwards.
    box.setInconsistencyList([&](const db::Connection&, ui::Interaction&) {
      rowsListed = inconsistencyRows();
      if (listFails) throw std::runtime_error("a lista falhou");
    });
    box.translate(QStringLiteral("CTB_ONLINE: lançamento rejeitado"));
    EXPECT_EQ(rowsListed, 1);
    EXPECT_EQ(inconsistencyRows(), 0);
    const QList<pcp::test::ShownText> plainBox = {
        {pcp::test::ShownText::Error, QStringLiteral("CTB_ONLINE: lançamento rejeitado")}};
    EXPECT_EQ(person.shown(), listFails ? plainBox : QList<pcp::test::ShownText>{});
  }
  // An empty callback clears the list. The final translate checks that no rows from either pass
  // remain.
  box.setInconsistencyList({});
  box.translate(QStringLiteral("CTB_ONLINE"));
  EXPECT_EQ(inconsistencyRows(), 0) << "nothing left over from the earlier attempts";
}

TEST_F(ErrorBoxTest, WhenTheBoxItselfFailsAPlainBoxShowsTheRawText) {
  // A provider that returns a default Connection makes the box fail before any form opens, so the
  // raw text goes to a plain error box.
  ErrorBox disconnected([] { return db::Connection(); }, person);
  disconnected.translate(QStringLiteral("ORA-03113: end-of-file on communication channel"));
  EXPECT_TRUE(person.modalFormsOpened().isEmpty());
  EXPECT_EQ(person.shown(), (QList<pcp::test::ShownText>{
                                {pcp::test::ShownText::Error, QStringLiteral("ORA-03113: end-of-file on communication channel")}}));
}

TEST_F(ErrorBoxTest, AnErrorWhileTheBoxIsOpenGoesToAPlainBox) {
  // The answer re-enters translate while the first form is still open. The nested error must not
  // replace the first technical message and is shown as a plain box.
  person.answerModal([&](ui::ModalForm&) {
    box.translate(QStringLiteral("segundo erro"));
    return true;
  });
  box.translate(QStringLiteral("primeiro erro"));
  EXPECT_EQ(box.technicalMessage(), QStringLiteral("primeiro erro"));
  EXPECT_EQ(person.shown(), (QList<pcp::test::ShownText>{{pcp::test::ShownText::Error, QStringLiteral("segundo erro")}}));
}

}  // namespace
}  // namespace pcp::module
