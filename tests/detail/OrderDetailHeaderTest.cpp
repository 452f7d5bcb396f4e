// The order detail form's header: what a new and an edited order may change,
// the family, line, operation and reception handlers, the situation rules
// and the close question.

#include <gtest/gtest.h>

#include "DetailFixture.h"
#include "db/DbError.h"
#include "module/LanguageDispatcher.h"

namespace pcp::test {
namespace {

using detail::OrderDetailForm;

const QString kDia = QStringLiteral("2024-03-15 00:00:00");

class OrderDetailHeaderTest : public DetailFixture {
 protected:
  // Adds an order programmed on the same midnight used across these tests.
  void addDayOrder(qlonglong id) { addOrder(OrderRow::of(id).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0)))); }
};

// Samples enabled states for three openings: order 1 with a family, order 2 with its family
// cleared, and a new order. The family counts only when both DBEdit1 and b_familia are enabled.
// The line counts when either DBEdit6 or b_linha is, so false means both are disabled. An edited
// order enables only a missing family; a new order also enables the operation and the date.
TEST_F(OrderDetailHeaderTest, NewOrderChoosesFamilyOperationAndDayAnEditedOneOnlyAMissingFamily) {
  addDayOrder(1);
  addDayOrder(2);
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = NULL WHERE ID_TABELA_PCP = 2"));
  openLine();
  struct Seen {
    bool familia, operacao, data, linha;
  };
  auto look = [](OrderDetailForm& f) {
    const auto& c = f.controls();
    return Seen{c.isEnabled("DBEdit1") && c.isEnabled("b_familia"), c.isEnabled("cxDBRadioGroup1"),
                c.isEnabled("AdrockDBDateTimeEdit1"), c.isEnabled("DBEdit6") || c.isEnabled("b_linha")};
  };
  // Value-initialised, so any flag not sampled reads false.
  Seen withFamily{}, withoutFamily{}, novo{};
  editOrder(1, [&](OrderDetailForm& f) { withFamily = look(f); });
  editOrder(2, [&](OrderDetailForm& f) { withoutFamily = look(f); });
  newOrder([&](OrderDetailForm& f) { novo = look(f); });

  EXPECT_FALSE(withFamily.familia);
  EXPECT_TRUE(withoutFamily.familia);
  EXPECT_FALSE(withFamily.operacao);
  EXPECT_FALSE(withFamily.data);
  EXPECT_TRUE(novo.familia);
  EXPECT_TRUE(novo.operacao);
  EXPECT_TRUE(novo.data);
  for (const Seen& s : {withFamily, withoutFamily, novo}) EXPECT_FALSE(s.linha);  // the line is the screen's
}

// Order 1 has no family and QUANTIDADE 10. Each case first fills the family fields as if family
// 100 had been taken, then types a code and runs the exit. 999, 300 and 400 are refused with their
// messages, and all five family fields are cleared. 200 is taken: ID_FAMILIA 2, its description,
// PESO_TOTAL 10 × 3 = 30 and PESO_LIQUIDO half of that, 15.
TEST_F(OrderDetailHeaderTest, FamilyExit) {
  addDayOrder(1);
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = NULL, QUANTIDADE = 10 WHERE ID_TABELA_PCP = 1"));
  openLine();
  struct Case {
    const char* codigo;
    QString message;  // empty: taken
    QVariant idFamilia;
  } const cases[] = {
      {"999",
       "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!",
       {}},
      {"300",  // an offal family on a deboning line
       "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!",
       {}},
      {"400", "Atenção! Família Rendimento Inativa no sistema!", {}},
      {"200", {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codigo);
    // Clearing the person's record makes lastText hold only what this case showed.
    person.clear();
    editOrder(1, [&](OrderDetailForm& f) {
      db::Dataset& h = *f.MainTable();
      // A family that was there before leaves nothing behind when refused.
      h.setFieldValue("CODIGO_FAMILIA", 100);
      h.setFieldValue("DESCRICAO_FAMILIA", "Traseiro");
      h.setFieldValue("PESO_MEDIO", 2.5);
      h.setFieldValue("RENDIMENTO_TOTAL", 80);
      h.setFieldValue("ID_FAMILIA", 1);
      h.setFieldValue("CODIGO_FAMILIA", QString::fromLatin1(c.codigo));
      // accepted must be false exactly for the cases that expect a message.
      EXPECT_EQ(accepted([&] { f.runFieldExit("CODIGO_FAMILIA"); }), c.message.isEmpty());
      EXPECT_EQ(person.lastText(), c.message);
      if (c.message.isEmpty()) {
        EXPECT_EQ(h.fieldValue("ID_FAMILIA"), c.idFamilia);
        EXPECT_EQ(h.text("DESCRICAO_FAMILIA"), "Dianteiro");
        EXPECT_DOUBLE_EQ(h.number("PESO_TOTAL"), 30.0);    // 10 x 3
        EXPECT_DOUBLE_EQ(h.number("PESO_LIQUIDO"), 15.0);  // 50 %
      } else {
        for (const char* field : {"CODIGO_FAMILIA", "DESCRICAO_FAMILIA", "PESO_MEDIO", "RENDIMENTO_TOTAL", "ID_FAMILIA"}) {
          EXPECT_TRUE(h.isNull(field)) << field;
        }
      }
    });
  }
}

// Order 2 has no family but one item. The first b_familiaClick opens the search and takes answer
// 200, giving ID_FAMILIA 2. The second, now with a family and an item, shows the error instead of
// searching.
TEST_F(OrderDetailHeaderTest, FamilySearchRefusedOnceItemsExist) {
  addDayOrder(1);
  addDayOrder(2);
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = NULL WHERE ID_TABELA_PCP = 2"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP) VALUES (1, 2)"));
  openLine();
  editOrder(2, [&](OrderDetailForm& f) {
    // No family yet: the search opens and the choice is taken.
    answerSearch(200);
    f.b_familiaClick();
    EXPECT_EQ(f.MainTable()->fieldValue("ID_FAMILIA"), QVariant(2));
    f.b_familiaClick();
    EXPECT_EQ(person.shown().last(),
              (ShownText{ShownText::Error,
                         "Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla",
                         ".:: Advertência ::."}));
  });
}

TEST_F(OrderDetailHeaderTest, LineExit) {
  addDayOrder(1);
  run(QStringLiteral("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, ATIVA, "
                     "TIPO_PROCESSO) VALUES (40, 'Parada', 1, 0, 'D')"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) VALUES (40, 'PLANEJADOR')"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, ATIVA, "
                     "TIPO_PROCESSO, PESAGEM, FORMA_ENTRADA_PADRAO, PRODUCAO_CONJUNTA) VALUES (50, 'Miudos', 1, 1, 'M', 1, 'A', 1)"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO) VALUES (50, 'PLANEJADOR')"));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, PRIORIDADE) "
                     "VALUES (77, 1, 50, 6)"));
  openLine();
  struct Case {
    qlonglong linha;
    QString message;
  } const cases[] = {{40, "Linha desativada!"}, {99, "Linha não Cadastrada no  Sistema!"}};
  for (const Case& c : cases) {
    person.clear();
    editOrder(1, [&](OrderDetailForm& f) {
      f.MainTable()->setFieldValue("ID_LINHA_PRODUCAO", c.linha);
      EXPECT_FALSE(accepted([&] { f.DBEdit6Exit(); }));
      EXPECT_EQ(person.shown().last(), (ShownText{ShownText::Warning, c.message, "Atenção"}));
      EXPECT_TRUE(f.MainTable()->isNull("ID_LINHA_PRODUCAO"));
      EXPECT_TRUE(f.MainTable()->isNull("DESCRICAO_LINHA"));
    });
  }
  editOrder(1, [&](OrderDetailForm& f) {
    db::Dataset& h = *f.MainTable();
    EXPECT_EQ(h.text("ORIGEM"), "P");  // a deboning line gives origin P
    f.vid_linha_producao = kLinhaDesossa;
    h.setFieldValue("ID_LINHA_PRODUCAO", 50);
    EXPECT_TRUE(accepted([&] { f.DBEdit6Exit(); }));
    EXPECT_EQ(h.text("DESCRICAO_LINHA"), "Miudos");
    EXPECT_EQ(h.text("TIPO_PROCESSO"), "M");
    EXPECT_EQ(h.text("ORIGEM"), "M");
    EXPECT_EQ(h.text("FORMA_ENTRADA_PADRAO"), "A");
    EXPECT_EQ(f.vFormaEntradaPadrao.toString(), "A");
    EXPECT_EQ(h.integer("PRIORIDADE"), 7);  // after the line's highest, 6
    EXPECT_EQ(f.vid_linha_producao, 0);
  });
}

// UTILIZA_WF_PRODUCAO is switched on, and order 1 is stored in situation W. On a new order,
// operation 1 gives SITUACAO W and shows DBMemo1. Operation 2 gives A, renames the material and
// item pages "Origem" and "Destino", and hides DBMemo1. Running the exit again on order 1 leaves
// its W in place.
TEST_F(OrderDetailHeaderTest, OperationExit) {
  addDayOrder(1);
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET SITUACAO = 'W' WHERE ID_TABELA_PCP = 1"));
  run(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_WF_PRODUCAO = 1"));
  openLine();
  newOrder([&](OrderDetailForm& f) {
    f.selecionarOperacao(1);  // Reprocesso
    f.cxDBRadioGroup1Exit();
    EXPECT_EQ(f.MainTable()->text("SITUACAO"), "W");
    EXPECT_TRUE(f.controls().isVisible("DBMemo1"));
    f.selecionarOperacao(2);  // Reclassificação
    f.cxDBRadioGroup1Exit();
    EXPECT_EQ(f.MainTable()->text("SITUACAO"), "A");  // no approval to wait for
    EXPECT_EQ(f.pages().captionMateriaPrima, "Origem");
    EXPECT_EQ(f.pages().captionItensProduzir, "Destino");
    EXPECT_FALSE(f.controls().isVisible("DBMemo1"));
  });
  editOrder(1, [&](OrderDetailForm& f) {
    f.cxDBRadioGroup1Exit();
    EXPECT_EQ(f.MainTable()->text("SITUACAO"), "W");  // a production order waiting for approval keeps it
  });
}

TEST_F(OrderDetailHeaderTest, OperationChoicesFollowTheLine) {
  addDayOrder(1);
  struct Case {
    int producao, reprocesso, reclassificacao;
    QStringList values;
  } const cases[] = {{1, 1, 1, {"P", "R", "C"}}, {1, 0, 1, {"P", "C"}}, {0, 1, 0, {"R"}}};
  for (const Case& c : cases) {
    run(QStringLiteral("UPDATE ZELTA_PCP.LINHA_PRODUCAO SET OPERACAO_PRODUCAO = :P, OPERACAO_REPROCESSO = :R, "
                       "OPERACAO_RECLASSIFICACAO = :C WHERE ID_LINHA_PRODUCAO = 10"),
        {{"P", c.producao}, {"R", c.reprocesso}, {"C", c.reclassificacao}});
    openLine();
    QStringList values;
    QString operacao;
    newOrder([&](OrderDetailForm& f) {
      // Each entry of operacoes() is a pair whose second member is the stored value.
      for (const auto& item : f.operacoes()) values << item.second;
      operacao = f.MainTable()->text("OPERACAO");
    });
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(operacao, c.values.first());  // a new order takes the first one offered
  }
}

// Order 1 is not released; order 2 has LIBERADO 1. Every listed control is enabled on order 1 and
// disabled on order 2, except that b_modificaItem stays enabled on order 2. gravar returns false
// on order 2, and its stored DESCRICAO stays "Ordem 2".
TEST_F(OrderDetailHeaderTest, ReleasedOrderCannotBeChanged) {
  addDayOrder(1);
  addOrder(OrderRow::of(2).comLiberado(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  openLine();
  const QStringList editing{"Panel1", "B_Grava", "B_Novo", "b_addItem", "b_excluiMateria", "chkTurno1"};
  editOrder(1, [&](OrderDetailForm& f) {
    for (const QString& name : editing) EXPECT_TRUE(f.controls().isEnabled(name)) << name.toStdString();
  });
  editOrder(2, [&](OrderDetailForm& f) {
    for (const QString& name : editing) EXPECT_FALSE(f.controls().isEnabled(name)) << name.toStdString();
    EXPECT_TRUE(f.controls().isEnabled("b_modificaItem"));
    f.MainTable()->setFieldValue("DESCRICAO", "Mudou");
    EXPECT_FALSE(f.gravar());  // whatever the shortcut, nothing is saved
  });
  EXPECT_EQ(column(2, "DESCRICAO").toString(), "Ordem 2");
}

// Receptions 70 and 71 both come from entity 5 but belong to companies 1 and 2. The exit on 70
// fills NOME_FORNECEDOR. The exit on 71 warns and clears the name, while the typed id stays in the
// field.
TEST_F(OrderDetailHeaderTest, ReceptionOfAnotherCompanyIsNamed) {
  addDayOrder(1);
  run(QStringLiteral("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (5, 5, 'Fornecedor Sul')"));
  run(QStringLiteral("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE) VALUES (70, 1, 5)"));
  run(QStringLiteral("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE) VALUES (71, 2, 5)"));
  openLine();
  editOrder(1, [&](OrderDetailForm& f) {
    db::Dataset& h = *f.MainTable();
    h.setFieldValue("ID_RECEPCAO_PRODUTO", 70);
    f.runFieldExit("ID_RECEPCAO_PRODUTO");
    EXPECT_EQ(h.text("NOME_FORNECEDOR"), "Fornecedor Sul");
    h.setFieldValue("ID_RECEPCAO_PRODUTO", 71);
    f.runFieldExit("ID_RECEPCAO_PRODUTO");
    EXPECT_EQ(person.shown().last(),
              (ShownText{ShownText::Warning,
                         "Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!", "Atenção"}));
    EXPECT_TRUE(h.isNull("NOME_FORNECEDOR"));
    EXPECT_EQ(h.text("ID_RECEPCAO_PRODUTO"), "71");  // the id is kept
  });
}

// Each case starts from a fresh order 1 and reopened line, and ends by deleting every TABELA_PCP
// row so addDayOrder(1) can insert it again. Yes stores the new description and closes. No closes
// with the stored description unchanged. Cancel keeps the form open with the typed text. In all
// three, nothing is left pending on the screen's MainTable.
TEST_F(OrderDetailHeaderTest, CloseQuestionIsHonoured) {
  struct Case {
    ui::Answer answer;
    bool closes;
    QString stored;
  } const cases[] = {{ui::Answer::Yes, true, "Nova descrição"},
                     {ui::Answer::No, true, "Ordem 1"},
                     {ui::Answer::Cancel, false, "Ordem 1"}};
  for (const Case& c : cases) {
    addDayOrder(1);
    openLine();
    bool closes = false;
    // The answer is queued before opening, ready for the question FormCloseQuery asks.
    person.answerYesNoCancel(c.answer);
    editOrder(1, [&](OrderDetailForm& f) {
      f.MainTable()->setFieldValue("DESCRICAO", "Nova descrição");
      closes = f.FormCloseQuery();
      if (c.answer == ui::Answer::Cancel) {
        EXPECT_EQ(f.MainTable()->text("DESCRICAO"), "Nova descrição");
      }
    });
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(column(1, "DESCRICAO").toString(), c.stored);
    EXPECT_FALSE(screen->MainTable().updatesPending());  // nothing left to be written later
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
  }
}

// A released order cannot be saved by answering the close question either:
// what the show left pending is given up without asking.
TEST_F(OrderDetailHeaderTest, ClosingAReleasedOrderAsksNothingAndWritesNothing) {
  // On a released order, B_Grava is disabled. Closing after a DESCRICAO change returns true, shows
  // no message, leaves the stored description as it was and leaves nothing pending.
  addOrder(OrderRow::of(1).comLiberado(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  openLine();
  bool closes = false;
  editOrder(1, [&](OrderDetailForm& f) {
    EXPECT_FALSE(f.controls().isEnabled("B_Grava"));
    f.MainTable()->setFieldValue("DESCRICAO", "Nova descrição");
    closes = f.FormCloseQuery();
  });
  EXPECT_TRUE(closes);
  // On failure, the stream names the message that was shown.
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
  EXPECT_EQ(column(1, "DESCRICAO").toString(), "Ordem 1");
  EXPECT_FALSE(screen->MainTable().updatesPending());
}

TEST_F(OrderDetailHeaderTest, ShiftsFollowTheLineAndReachItems) {
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(
      QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP) VALUES (1, 1)"));
  openLine(kLinhaIndustrializados);
  editOrder(1, [&](OrderDetailForm& f) {
    EXPECT_TRUE(f.controls().isVisible("pnlTurnoProducao"));
    EXPECT_TRUE(f.controls().isVisible("chkTurno1"));
    EXPECT_FALSE(f.controls().isVisible("chkTurno2"));  // shift 2 does not exist
    EXPECT_TRUE(f.controls().isVisible("chkTurno3"));
    f.chkTurnoClick(3, true);
    EXPECT_EQ(f.MainTable()->integer("TURNO3"), 1);
  });
  EXPECT_EQ(value(QStringLiteral("SELECT TURNO3 FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = 1")).toInt(), 1);
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

TEST_F(DetailFixture, CloseOrderAsksAndShowsTheScreensFailure) {
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  openLine();
  QList<QChar> acoes;
  form->FecharReabrirOP = [&](QChar acao) {
    acoes << acao;
    throw db::DbError(QStringLiteral("ORA-20001: sem saldo"));
  };
  person.answerYesNo(false);
  person.answerYesNo(true);
  editOrder(1, [&](detail::OrderDetailForm& f) {
    EXPECT_TRUE(f.controls().isEnabled("B_Fechar"));
    f.B_FecharClick();  // No: nothing runs
    f.B_FecharClick();  // Yes: the failure is shown, not passed on
  });
  EXPECT_EQ(acoes, QList<QChar>{QLatin1Char('F')});
  EXPECT_EQ(person.shownTexts(), (QStringList{"Deseja Fechar a Ordem de Produção 1 ?", "Deseja Fechar a Ordem de Produção 1 ?",
                                              "Erro: ORA-20001: sem saldo"}));
}

// The command decides from the order's state, whatever language its caption
// and question are shown in.
TEST_F(DetailFixture, CloseOrReopenFollowsTheOrderInEveryLanguage) {
  // Order 2 has DATA_FECHAMENTO set and order 1 does not. In each language the caption and
  // question come in that language, while the action follows the order: 'F' for order 1 and 'R'
  // for order 2.
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  addOrder(OrderRow::of(2).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  run(QStringLiteral("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_FECHAMENTO = :D WHERE ID_TABELA_PCP = 2"),
      {{"D", QDateTime(QDate(2024, 3, 20), QTime(10, 0))}});
  // One dispatcher serves the whole test; setActiveLanguage switches it for each case before the
  // form opens.
  module::LanguageDispatcher dispatcher;
  openLine();
  const struct {
    module::Language language;
    qlonglong order;
    const char* caption;
    const char* question;
    QChar acao;
  } cases[] = {
      {module::Language::Portuguese, 1, "&Fechar", "Deseja Fechar a Ordem de Produção 1 ?", QLatin1Char('F')},
      {module::Language::Spanish, 1, "&Cerrar", "¿Desea cerrar la orden de producción 1?", QLatin1Char('F')},
      {module::Language::English, 1, "&Close", "Do you want to close production order 1?", QLatin1Char('F')},
      {module::Language::Portuguese, 2, "&Reabrir", "Deseja Reabrir a Ordem de Produção 2 ?", QLatin1Char('R')},
      {module::Language::Spanish, 2, "&Reabrir", "¿Desea reabrir la orden de producción 2?", QLatin1Char('R')},
      {module::Language::English, 2, "&Reopen", "Do you want to reopen production order 2?", QLatin1Char('R')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    dispatcher.setActiveLanguage(c.language);
    QList<QChar> acoes;
    // The closing is replaced for each case, so it records into that case's own acoes.
    form->FecharReabrirOP = [&](QChar acao) { acoes << acao; };
    // The count of texts shown before this case, so mid(shown, 1) picks exactly this case's
    // question.
    const qsizetype shown = person.shownTexts().size();
    person.answerYesNo(true);
    editOrder(c.order, [&](detail::OrderDetailForm& f) {
      EXPECT_EQ(f.controls()["B_Fechar"].caption, QString::fromUtf8(c.caption));
      f.B_FecharClick();
    });
    EXPECT_EQ(acoes, QList<QChar>{c.acao});
    EXPECT_EQ(person.shownTexts().mid(shown, 1), QStringList{QString::fromUtf8(c.question)});
  }
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

// A page as a later part of the form adds one: it hears the show, the
// situation rules and the save.
class RecordingPage : public detail::OrderDetailPage {
 public:
  // Overrides only page, createView and the three hooks it logs; any other hook keeps the base
  // class's behaviour. onSituacao logs "editavel" or "bloqueada" from its flag.
  explicit RecordingPage(QStringList& log) : log_(log) {}
  detail::DetailPage page() const override { return detail::DetailPage::ItensProduzir; }
  QWidget* createView(QWidget*) override { return nullptr; }  // never rendered here
  void onShow(detail::OrderDetailForm&) override { log_ << "show"; }
  void onSituacao(detail::OrderDetailForm&, bool editavel) override { log_ << (editavel ? "editavel" : "bloqueada"); }
  void onGrava(detail::OrderDetailForm&) override { log_ << "grava"; }

 private:
  // Held by reference, so each entry lands in the list the test inspects.
  QStringList& log_;
};

// Unreleased order 1 logs show, editavel and grava, and gravar returns true. Released order 2 logs
// only show and bloqueada: gravar returns false without reaching onGrava.
TEST_F(DetailFixture, PagesHearTheFormsSteps) {
  addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  addOrder(OrderRow::of(2).comLiberado(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  openLine();
  QStringList log;
  form->addPage(std::make_unique<RecordingPage>(log));
  editOrder(1, [&](detail::OrderDetailForm& f) { EXPECT_TRUE(f.gravar()); });
  EXPECT_EQ(log, (QStringList{"show", "editavel", "grava"}));
  log.clear();
  editOrder(2, [&](detail::OrderDetailForm& f) { EXPECT_FALSE(f.gravar()); });
  EXPECT_EQ(log, (QStringList{"show", "bloqueada"}));
}

}  // namespace
}  // namespace pcp::test

namespace pcp::test {
namespace {

// Opening a paused or cancelled order does not bring it back to life, and
// leaving an empty family code is no error: it only takes the family away.
TEST_F(DetailFixture, OpeningKeepsPausedAndCancelledOrders) {
  // For P and X in turn, opening keeps the stored SITUACAO and leaves recordChanged false. All
  // rows are then deleted so order 1 can be inserted again.
  for (const char* situacao : {"P", "X"}) {
    addOrder(OrderRow::of(1).comSituacao(QLatin1String(situacao)).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    openLine();
    editOrder(1, [&](detail::OrderDetailForm& f) {
      EXPECT_EQ(f.MainTable()->text("SITUACAO"), QLatin1String(situacao));
      EXPECT_FALSE(f.MainTable()->recordChanged());
    });
    run(QStringLiteral("DELETE FROM ZELTA_PCP.TABELA_PCP"));
  }
  addOrder(OrderRow::of(2).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  openLine();
  // On a new order, family 200 is taken first. Clearing the code and leaving the field is then
  // accepted, and it empties ID_FAMILIA and DESCRICAO_FAMILIA without any message.
  newOrder([&](detail::OrderDetailForm& f) {
    db::Dataset& h = *f.MainTable();
    h.setFieldValue("CODIGO_FAMILIA", 200);
    f.runFieldExit("CODIGO_FAMILIA");
    h.setFieldValue("CODIGO_FAMILIA", QVariant());
    EXPECT_TRUE(accepted([&] { f.runFieldExit("CODIGO_FAMILIA"); }));
    EXPECT_TRUE(h.isNull("ID_FAMILIA"));
    EXPECT_TRUE(h.isNull("DESCRICAO_FAMILIA"));
  });
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
}

}  // namespace
}  // namespace pcp::test
