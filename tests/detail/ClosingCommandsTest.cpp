// Closing and reactivating production from the order's closing page: the
// checks in their order with their texts, the closing date's rules, the
// yield rows written and deleted, and the input consumption.

#include <gtest/gtest.h>

#include "ClosingPageFixture.h"
#include "db/DbError.h"
#include "detail/OrderDetailLookNames.h"

namespace pcp::test {
namespace {

namespace looks = detail::looks;

// The inputs page as the closing sees it: it recalculates when told, and
// hears every reopen of Q_Status.
class InputsPageStandIn : public detail::OrderDetailPage, public detail::InsumosOperations {
 public:
  // The log is held by reference, so the list passed in must outlive the page.
  InputsPageStandIn(QStringList& log, const db::Connection& connection) : log_(log), connection_(connection) {}
  detail::DetailPage page() const override { return detail::DetailPage::Insumos; }
  QWidget* createView(QWidget*) override { return nullptr; }
  void onStatus(detail::OrderDetailForm&) override { log_ << QStringLiteral("onStatus"); }
  void atualizaInsumos(bool encerrando) override {
    // QString::arg on a bool gives 1 or 0, so "atualizaInsumos:1:tx" means called while closing
    // and inside an open transaction.
    log_ << QStringLiteral("atualizaInsumos:%1:%2").arg(encerrando).arg(connection_.inTransaction() ? "tx" : "-");
    if (encerrando) {
      db::Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_TABELA_PCP, "
                                                     "ORIGEM) VALUES (1, 'A')"));
      // The throw comes after the insert, so a closing that fails here must also undo that
      // inserted row.
      if (falha) throw db::DbError(QStringLiteral("ORA-00001: unique constraint violated"));
    }
  }
  bool falha = false;

 private:
  QStringList& log_;
  db::Connection connection_;
};

// Every test starts from a released order 1 with yield rows, 50 produced and 5 pieces, whose last
// weighing falls on 14 March.
class ClosingCommands : public ClosingPageFixture {
 protected:
  ClosingCommands() {
    addReleasedOrderWithYield(kDiaFechamento.addDays(-1));
    run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET QUANTIDADE_PRODUZIDA = 50, PECAS_PRODUZIDAS = 5");
  }

  // The returned reference points at the page the form now owns; it stays valid only while the
  // form keeps the page.
  InputsPageStandIn& openWithInputsPage() {
    openClosingLine();
    auto page = std::make_unique<InputsPageStandIn>(pageLog, connection);
    InputsPageStandIn& inputs = *page;
    form->addPage(std::move(page));
    return inputs;
  }
  // Runs the closing page's button with the form shown on order 1.
  bool clickClosing(detail::ClosingPage& p) {
    // Reports true when the click went through and false when it stopped on a refusal, as the
    // cases below compare; exceptions do not reach the test.
    return guarded([&] { p.b_EncerrarFechamentoClick(); });
  }
  QVariant stored(const QString& column) { return this->column(1, column); }
  int yieldRows() { return value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP_RENDIMENTO WHERE ID_TABELA_PCP = 1").toInt(); }

  QStringList pageLog;
};

TEST_F(ClosingCommands, ClosingWritesTheYieldAndReactivatingDeletesIt) {
  openWithInputsPage();
  whileClosing(1, [&](detail::ClosingPage& p) {
    person.answerYesNo(true);
    pageLog.clear();
    ASSERT_TRUE(clickClosing(p)) << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(person.shownTexts(), QStringList{"Deseja Encerrar a Ordem de Produção? "});
    EXPECT_EQ(closingDate.proposta, QDate(2024, 3, 14)) << "the last weighing's day";
    EXPECT_EQ(closingDate.editavel, true);
    EXPECT_EQ(stored("SITUACAO"), "C");
    EXPECT_EQ(stored("DATA_ENCERRAMENTO").toString(), "2024-03-14 00:00:00");
    // W 1000: 'R' 100 kg; 'D' 1000 - 50 - 100.
    db::Query rows(connection, "SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, PESO FROM ZELTA_PCP.TABELA_PCP_RENDIMENTO "
                               "WHERE ID_TABELA_PCP = 1 ORDER BY SEQUENCIAL_PRODUTO");
    rows.exec();
    QStringList written;
    while (rows.next()) written << QStringLiteral("%1 %2 %3").arg(rows.text("SEQUENCIAL_PRODUTO"), rows.text("QUANTIDADE"), rows.text("PESO"));
    EXPECT_EQ(written, (QStringList{"301 0 100", "302 0 850"}));
    EXPECT_EQ(p.form().controls()[looks::kEncerrarFechamento].caption, "&Reativar Produção");
    // The recalculation runs first and inside the closing's transaction; the pages reread the
    // status last, after it.
    EXPECT_EQ(pageLog.first(), "atualizaInsumos:1:tx") << "inside the closing's transaction";
    EXPECT_EQ(pageLog.last(), "onStatus");
    EXPECT_TRUE(p.form().MainTable()->isEditing());

    person.clear();
    pageLog.clear();
    ASSERT_TRUE(clickClosing(p)) << person.shownTexts().join("\n").toStdString();
    // Reactivation asks nothing, so the single Yes queued above was used up by the closing.
    EXPECT_TRUE(person.shownTexts().isEmpty());
    EXPECT_EQ(stored("SITUACAO"), "A");
    EXPECT_TRUE(stored("DATA_ENCERRAMENTO").isNull());
    EXPECT_EQ(yieldRows(), 0);
    EXPECT_EQ(p.form().controls()[looks::kEncerrarFechamento].caption, "&Encerrar Produção");
    EXPECT_EQ(pageLog.last(), "onStatus");
  });
  person.expectAllAnswersUsed();
}

// A hanging line on the first stock version has no page control: its tool
// bar closes production as the page's button does, and shows its caption.
TEST_F(ClosingCommands, TheHangingLinesToolBarClosesProduction) {
  // A 'T' process line with stock control version 1 hides the page control, so closing is reached
  // only through the kEncerrarOpTendal toolbar command.
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET TIPO_PROCESSO = 'T' WHERE ID_LINHA_PRODUCAO = 10");
  run("UPDATE ZELTA.CONFIG_ZELTA SET VERSAO_CONTROLE_ESTOQUE = 1");
  openClosingLine();
  whileClosing(1, [&](detail::ClosingPage& p) {
    detail::OrderDetailForm& f = p.form();
    ASSERT_FALSE(f.pages().pageControlVisible);
    EXPECT_TRUE(f.controls().isVisible(looks::kEncerrarOpTendal));
    person.answerYesNo(true);
    EXPECT_TRUE(guarded([&] { EXPECT_TRUE(f.runCommand(looks::kEncerrarOpTendal)); }));
    EXPECT_EQ(stored("SITUACAO"), "C") << person.shownTexts().join("\n").toStdString();
    EXPECT_EQ(f.controls()[looks::kEncerrarOpTendal].caption, "&Reativar Produção");
  });
}

TEST_F(ClosingCommands, AFailedClosingIsUndoneAndThePagesHearOfIt) {
  InputsPageStandIn& inputs = openWithInputsPage();
  inputs.falha = true;
  whileClosing(1, [&](detail::ClosingPage& p) {
    person.answerYesNo(true);
    pageLog.clear();
    // Called without guarded so the DbError from the inputs page reaches the test.
    EXPECT_THROW(p.b_EncerrarFechamentoClick(), db::DbError);
    // The rollback undoes both the status change and the input row the page inserted before it
    // threw.
    EXPECT_EQ(stored("SITUACAO"), "A");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO").toInt(), 0);
    EXPECT_EQ(pageLog.last(), "onStatus") << "the pages read the order again after the rollback";
    EXPECT_EQ(p.form().MainTable()->text("SITUACAO"), "A");
    EXPECT_EQ(p.form().controls()[looks::kEncerrarFechamento].caption, "&Encerrar Produção");
  });
}

// The external processing page posts its return items' pending edit; the
// items are then read as stored.
class ReturnItemsStandIn : public detail::OrderDetailPage, public detail::BeneficiamentoOperations {
 public:
  // Posting sets the consumption type 'C' on every return item, so the check that follows finds
  // none left empty.
  ReturnItemsStandIn(QStringList& log, const db::Connection& connection) : log_(log), connection_(connection) {}
  detail::DetailPage page() const override { return detail::DetailPage::BeneficiamentoEx; }
  QWidget* createView(QWidget*) override { return nullptr; }
  void postaRetornoPendente() override {
    log_ << QStringLiteral("postaRetornoPendente");
    db::Query::execute(connection_, QStringLiteral("UPDATE ZELTA_NFE.ITEM_NOTA SET TIPO_RETORNO_PRODUCAO_EXTERNA = 'C'"));
  }

 private:
  QStringList& log_;
  db::Connection connection_;
};

TEST_F(ClosingCommands, ExternalProcessingReturnsNeedTheirConsumptionType) {
  run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET TIPO_PROCESSO = 'B' WHERE ID_LINHA_PRODUCAO = 10");
  // Builds the chain the check follows: a fiscal note with one item, an entry note 5 on it, and a
  // return record tying order 1 to that entry.
  run("INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL) VALUES (1)");
  run("INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL) VALUES (1, 1, '201')");
  run("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (5, 1, 1)");
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_RET_BENEFICIAMENTO (ID_TABELA_PCP_RET_BENEFI, ID_TABELA_PCP, "
      "SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 1, 5)");
  openClosingLine();
  whileClosing(1, [&](detail::ClosingPage& p) {
    ASSERT_TRUE(p.form().pages().isVisible(detail::DetailPage::BeneficiamentoEx));
    EXPECT_FALSE(clickClosing(p));
    EXPECT_EQ(person.shownTexts(),
              QStringList{"Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o "
                          "Tipo Consumo. Por favor verifique!"});
  });
  openClosingLine();
  form->addPage(std::make_unique<ReturnItemsStandIn>(pageLog, connection));
  person.clear();
  whileClosing(1, [&](detail::ClosingPage& p) {
    person.answerYesNo(false);
    // Answering No stops the closing without a refusal, so the click still reports true; posting
    // happens before the question.
    EXPECT_TRUE(clickClosing(p));
    EXPECT_EQ(pageLog, QStringList{"postaRetornoPendente"});
    EXPECT_EQ(person.shownTexts(), QStringList{"Deseja Encerrar a Ordem de Produção? "});
  });
}

TEST_F(ClosingCommands, TheClosingDateKeepsToTheLastProduction) {
  struct Case {
    const char* name;
    QString regra;
    int igualProgramacao;
    bool semProducao;
    QDate data;  // the person's date; invalid keeps the proposed one
    QDate proposta;
    bool editavel;
    QString refusal;
  } const cases[] = {
      {"M: not before the last production", "M", 0, false, QDate(2024, 3, 13), QDate(2024, 3, 14), true,
       "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> 14/03/2024"},
      {"M: on a later day", "M", 0, false, QDate(2024, 3, 16), QDate(2024, 3, 14), true, ""},
      {"I: only on the last production's day", "I", 0, false, QDate(2024, 3, 16), QDate(2024, 3, 14), false,
       "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> 14/03/2024"},
      {"I: on that day", "I", 0, false, QDate(), QDate(2024, 3, 14), false, ""},
      {"production day is the scheduled day", "M", 1, false, QDate(2024, 3, 14), QDate(2024, 3, 15), false,
       "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> 15/03/2024"},
      {"no production at all: the scheduled day", "I", 0, true, QDate(2024, 3, 16), QDate(2024, 3, 15), false,
       "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> 15/03/2024"},
  };
  openClosingLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reopens the order, since a previous case may have closed it.
    run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'A', DATA_ENCERRAMENTO = NULL");
    run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET VALIDA_DATA_ENCERRAMENTO_OP = :R, DATA_PRODUCAO_IGUAL_PROGRAM = :I "
        "WHERE ID_LINHA_PRODUCAO = 10",
        {{"R", c.regra}, {"I", c.igualProgramacao}});
    // The weighings deleted here are never put back, so this case has to stay last.
    if (c.semProducao) run("DELETE FROM ZELTA_PEC.PESAGEM_DESOSSA");
    screen->AtualizaGrid();
    // The record is reset so each case sees only the proposal and editability from its own click;
    // an invalid data keeps the proposed date.
    closingDate = ClosingDateRecord{};
    closingDate.data = c.data;
    whileClosing(1, [&](detail::ClosingPage& p) {
      person.clear();
      person.answerYesNo(true);
      const bool closed = clickClosing(p);
      EXPECT_EQ(closingDate.proposta, c.proposta);
      EXPECT_EQ(closingDate.editavel, c.editavel);
      EXPECT_EQ(closed, c.refusal.isEmpty());
      EXPECT_EQ(stored("SITUACAO"), c.refusal.isEmpty() ? "C" : "A");
      if (!c.refusal.isEmpty()) {
        EXPECT_EQ(person.lastText(), c.refusal);
      }
    });
  }
}

// Each case arranges one reason to refuse and expects exactly the texts shown, with the order left
// open, no yield rows and the header still editing.
TEST_F(ClosingCommands, ClosingIsRefusedWithTheReasonAndNothingWritten) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    QStringList shown;
  } const cases[] = {
      {"not released", [this] { run("UPDATE ZELTA_PCP.TABELA_PCP SET LIBERADO = 0"); },
       {"Operação não permitida! A Ordem de Produção >> 1 não está Liberada."}},
      {"cost-closed",
       [this] {
         run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FECHAMENTO = '2024-03-14 00:00:00', USUARIO_FECHAMENTO = 'PLANEJADOR'");
       },
       {"Operação não permitida! A Ordem de Produção >> 1 << está fechada."}},
      {"a reclassification with KG left to classify",
       [this] {
         run("UPDATE ZELTA_PCP.TABELA_PCP SET OPERACAO = 'C'");
         addCaixa(5, 1, 301, 40.25);  // the weighing's lot
         // The message's 90,25 equals the box's 40.25 plus the 50 the fixture stores as produced
         // quantity.
         run("UPDATE ZELTA_PEC.PESAGEM_DESOSSA SET ID_LOTE_ENTRADA = 5");
       },
       {"Atenção! Faltam itens a serem classificados! Foi consumido 1000 do produto origem e gerado 90,25 Kg dos "
        "produtos destino! Verifique"}},
      {"answered No", [this] { person.answerYesNo(false); },
       {"Deseja Encerrar a Ordem de Produção? "}},
  };
  openClosingLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes whatever the previous case arranged before this case arranges its own.
    run("UPDATE ZELTA_PCP.TABELA_PCP SET LIBERADO = 1, OPERACAO = 'P', DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL");
    run("DELETE FROM ZELTA_PCP.LOTE_ENTRADA");
    run("UPDATE ZELTA_PEC.PESAGEM_DESOSSA SET ID_LOTE_ENTRADA = NULL");
    person.clear();
    c.arrange();
    screen->AtualizaGrid();
    whileClosing(1, [&](detail::ClosingPage& p) {
      clickClosing(p);
      EXPECT_EQ(person.shownTexts(), c.shown);
      EXPECT_EQ(stored("SITUACAO"), "A");
      EXPECT_EQ(yieldRows(), 0);
      EXPECT_TRUE(p.form().MainTable()->isEditing());
    });
    // In the "answered No" case this fails if the queued answer was never asked for.
    person.expectAllAnswersUsed();
  }
}

// Counting back from kDiaFechamento, a closing 30 days old can still be reactivated and one 31
// days old cannot.
TEST_F(ClosingCommands, ReactivationKeepsToTheLinesWindow) {
  struct Case {
    const char* name;
    QDateTime encerramento;
    bool reativa;
  } const cases[] = {
      {"exactly 30 days after the closing", kDiaFechamento.addDays(-30), true},
      {"one day more", kDiaFechamento.addDays(-31), false},
  };
  openClosingLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'C', DATA_ENCERRAMENTO = :D", {{"D", c.encerramento}});
    // A yield row is stored so the test can see reactivation delete it: 0 rows when reactivated, 1
    // when refused.
    run("INSERT INTO ZELTA_PCP.TABELA_PCP_RENDIMENTO (ID_TABELA_PCP_RENDIMENTO, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, "
        "QUANTIDADE, PESO) VALUES (900, 301, 1, 0, 100)");
    screen->AtualizaGrid();
    person.clear();
    whileClosing(1, [&](detail::ClosingPage& p) {
      EXPECT_EQ(clickClosing(p), c.reativa);
      EXPECT_EQ(stored("SITUACAO"), c.reativa ? "A" : "C");
      EXPECT_EQ(yieldRows(), c.reativa ? 0 : 1);
      if (!c.reativa) {
        EXPECT_EQ(person.shownTexts(),
                  QStringList{"Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a "
                              "menos de 30 dias! Verifique no cadastro de Linha de Produção!"});
      }
    });
    // Clears the row a refused case keeps, so a later case can insert key 900 again.
    run("DELETE FROM ZELTA_PCP.TABELA_PCP_RENDIMENTO");
  }
}

// Another workstation closed the order while the form showed it open: the
// form shows it closed, nothing is written.
TEST_F(ClosingCommands, AFormBehindTheDatabaseShowsTheOrderAsStored) {
  openClosingLine();
  whileClosing(1, [&](detail::ClosingPage& p) {
    // The database changes after the form was opened, so the form still shows the order open when
    // the button is clicked.
    run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'C', DATA_ENCERRAMENTO = '2024-03-14 00:00:00'");
    EXPECT_FALSE(clickClosing(p));
    EXPECT_EQ(person.shownTexts(), QStringList{"Operação não permitida! A Ordem de Produção >> 1 << ja está encerrada. "
                                               "Por favor, verifique!"});
    EXPECT_EQ(p.form().MainTable()->text("SITUACAO"), "C");
    EXPECT_TRUE(p.form().MainTable()->isEditing());
    EXPECT_EQ(p.form().controls()[looks::kEncerrarFechamento].caption, "&Reativar Produção");
    EXPECT_EQ(yieldRows(), 0);
  });
}

// Each call is recorded as order, line, closing key and two dates. A line without partial closing
// passes key 0 with the order's own closing date; a partial line passes its current closing, key 7
// on 29 February.
TEST_F(ClosingCommands, TheInputConsumptionOpensOnTheClosing) {
  struct Case {
    const char* name;
    bool parcial;
    QString arrange;
    QString refusal;  // empty: opened
    QString call;
  } const cases[] = {
      {"not closed", false, "", "Atenção! A Ordem de Produção >> 1 << ainda não foi Encerrada!", ""},
      {"cost-closed", false,
       "UPDATE ZELTA_PCP.TABELA_PCP SET DATA_ENCERRAMENTO = '2024-03-14 00:00:00', DATA_FECHAMENTO = '2024-03-14 00:00:00'",
       "Operação não permitida! A Ordem de Produção >> 1 << está fechada.", ""},
      {"closed: the order's closing, key 0", false,
       "UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'C', DATA_ENCERRAMENTO = '2024-03-14 00:00:00'", "",
       "1 10 0 2024-03-14 2024-03-14"},
      {"partial line without a closing", true, "", "Atenção! A Ordem de Produção >> 1 << ainda nao foi encerrada.", ""},
      {"partial line: its current closing", true,
       "INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, DATA_ENCERRAMENTO, "
       "TIPO_ENCERRAMENTO) VALUES (7, 1, '2024-02-29 00:00:00', 'E')",
       "", "1 10 7 2024-02-29 2024-02-29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the order and removes partial closings so each case starts open with none recorded.
    run("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'A', DATA_ENCERRAMENTO = NULL, DATA_FECHAMENTO = NULL");
    run("DELETE FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO");
    run("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET PERMITE_FECHAR_OP_ELABORACAO = :P WHERE ID_LINHA_PRODUCAO = 10",
        {{"P", c.parcial ? 1 : 0}});
    if (!c.arrange.isEmpty()) run(c.arrange);
    // The form is opened after the arrangement so it reads the state this case set up.
    openClosingLine();
    consumption.calls.clear();
    person.clear();
    whileClosing(1, [&](detail::ClosingPage& p) {
      EXPECT_EQ(guarded([&] { p.SpeedButton2Click(); }), c.refusal.isEmpty());
      if (!c.refusal.isEmpty()) {
        EXPECT_EQ(person.shownTexts(), QStringList{c.refusal});
      }
      EXPECT_EQ(consumption.calls, c.call.isEmpty() ? QStringList{} : QStringList{c.call});
    });
  }
}

}  // namespace
}  // namespace pcp::test
