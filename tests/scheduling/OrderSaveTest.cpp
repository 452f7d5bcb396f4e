// Saving an order from the scheduling screen: the defaults of a new order,
// the checks every post runs, the columns a save never writes, and two
// planners saving the same order.

#include "OrderFixture.h"
#include "db/DbError.h"
#include "db/TransactionScope.h"

namespace pcp::test {
namespace {

// ---- Defaults of a new order -------------------------------------------------

struct DefaultsCase {
  const char* name;
  qlonglong line;
  int highestPriority;  // of the line's orders; 0: the line has none
  // Written to the company's FINALIZA_ORDEM_AUTOMATICO before the screen shows; the new order must
  // carry the same value.
  int finalizaParametro;
  qlonglong expectedPriority;
  // The origin the saved order must carry, which can differ from the "P" the form starts with.
  const char* expectedOrigin;
  QStringList setup{};  // SQL run before the screen shows
};

// Lets gtest print a case by its name.
void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

class OrderDefaults : public OrderFixture, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(OrderDefaults, NewOrderTakesTheLinePriorityAndCompanyDefaults) {
  const DefaultsCase& c = GetParam();
  for (const QString& sql : c.setup) run(sql);
  // The line's highest priority is on 10 Mar, and an order two lower sits on 15 Mar, the new
  // order's day. With 7 the new order gets 8, so the maximum is taken over the whole line, not
  // just the day.
  if (c.highestPriority > 0) {
    addOrder(OrderRow::of(1).comLinha(c.line).comPrioridade(c.highestPriority).comProgramacao(dia(10)));
    addOrder(OrderRow::of(2).comLinha(c.line).comPrioridade(c.highestPriority - 2).comProgramacao(dia(15)));
  }
  // Priority 50 on another company's line must not raise the new order's priority.
  addOrder(OrderRow::of(3).comLinha(kLinhaOutraEmpresa).comPrioridade(50).comProgramacao(dia(15)));
  run("UPDATE ZELTA_PCP.PARAMETROS SET FINALIZA_ORDEM_AUTOMATICO = :F WHERE CODIGO_EMPRESA = 1",
      {{"F", c.finalizaParametro}});
  auto& s = showWithForms(c.line);

  QVariantMap defaults;
  person.answerModal([&defaults](ui::ModalForm& modal) {
    auto& form = dynamic_cast<framework::DetailForm&>(modal);
    db::Dataset& row = *form.MainTable();
    for (const char* field : {"ID_TABELA_PCP", "SITUACAO", "OPERACAO", "LIBERADO", "PRIORIDADE", "ORIGEM",
                              "DATA_PROGRAMACAO", "QUANTIDADE", "FINALIZA_ORDEM_AUTOMATICO", "TURNO1", "TURNO4",
                              "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO", "DATA_ABERTURA", "CAMPO_RESOURCE"}) {
      defaults.insert(field, row.fieldValue(field));
    }
    row.setFieldValue("CODIGO_FAMILIA", 100);
    form.B_GravaClick();
    return true;
  });
  ASSERT_TRUE(s.B_NovoClick());

  // The order sequence stands at 1000, so the new order is 1001.
  EXPECT_EQ(defaults["ID_TABELA_PCP"].toLongLong(), 1001);
  EXPECT_EQ(defaults["SITUACAO"].toString(), "A");
  EXPECT_EQ(defaults["OPERACAO"].toString(), "P");
  EXPECT_EQ(defaults["LIBERADO"].toInt(), 0);
  EXPECT_EQ(defaults["PRIORIDADE"].toLongLong(), c.expectedPriority);
  EXPECT_EQ(defaults["ORIGEM"].toString(), "P");
  EXPECT_EQ(defaults["DATA_PROGRAMACAO"].toDateTime(), dia(15));
  EXPECT_EQ(defaults["QUANTIDADE"].toDouble(), 0);
  EXPECT_EQ(defaults["FINALIZA_ORDEM_AUTOMATICO"].toInt(), c.finalizaParametro);
  EXPECT_EQ(defaults["TURNO1"].toInt(), 0);
  EXPECT_EQ(defaults["TURNO4"].toInt(), 0);
  EXPECT_EQ(defaults["CODIGO_EMPRESA"].toLongLong(), 1);
  EXPECT_EQ(defaults["ID_LINHA_PRODUCAO"].toLongLong(), c.line);
  // The server's time of the insert (its clock runs on from 09:30).
  EXPECT_TRUE(defaults["DATA_ABERTURA"].toString().startsWith("15/03/2024 09:3"));
  // The next free planner row of its day on its line.
  EXPECT_EQ(defaults["CAMPO_RESOURCE"].toInt(), c.highestPriority > 0 ? 1 : 0);

  // orderRow returns an empty map when the row is missing, hence this assert.
  const QVariantMap saved = orderRow(1001);
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_EQ(saved["PRIORIDADE"].toLongLong(), c.expectedPriority);
  EXPECT_EQ(saved["ORIGEM"].toString(), c.expectedOrigin);
  EXPECT_EQ(saved["FINALIZA_ORDEM_AUTOMATICO"].toInt(), c.finalizaParametro);
  // The family code 100 typed on the form is stored as family id 1.
  EXPECT_EQ(saved["ID_FAMILIA"].toLongLong(), 1);
  EXPECT_EQ(saved["DATA_PROGRAMACAO"].toString(), "2024-03-15 00:00:00");
  EXPECT_EQ(saved["LIBERADO"].toInt(), 0);
  EXPECT_EQ(saved["ATIVA_ENTRADA"].toInt(), 0);
  EXPECT_FALSE(saved["DATA_ABERTURA"].isNull());
  // The screen read the orders again and stands on the new one.
  EXPECT_EQ(s.MainTable().integer("ID_TABELA_PCP"), 1001);
  EXPECT_FALSE(s.MainTable().updatesPending());
  // After the save, the detail form was given situation "A" and had its operation control
  // disabled.
  EXPECT_EQ(forms.detail->situacaoAtual, "A");
  EXPECT_EQ(forms.detail->operacaoEnabled, std::optional<bool>(false));
}

INSTANTIATE_TEST_SUITE_P(Lines, OrderDefaults,
                         ::testing::Values(DefaultsCase{"DeboningLineWithPriority7", kLinhaDesossa, 7, 1, 8, "P"},
                                           DefaultsCase{"OffalLineWithoutOrders", kLinhaMiudos, 0, 0, 1, "M"},
                                           DefaultsCase{"ExternalProcessingLine",
                                                        60,
                                                        0,
                                                        0,
                                                        1,
                                                        "B",
                                                        {"INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, "
                                                         "DESCRICAO, CODIGO_EMPRESA, ATIVA, TIPO_PROCESSO) "
                                                         "VALUES (60, 'Beneficiamento', 1, 1, 'B')",
                                                         "INSERT INTO ZELTA_PCP.USUARIO_LINHA_PRODUCAO "
                                                         "(ID_LINHA_PRODUCAO, USUARIO) VALUES (60, 'PLANEJADOR')"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Checks before every post -------------------------------------------------

struct CheckCase {
  const char* name;
  qlonglong line;
  QStringList beforeShow;  // SQL run after order 1 exists, before the screen shows
  // SQL run after the screen shows, so the check must read the database at post time, not what the
  // screen read.
  QStringList afterShow;
  bool novo;  // a new order instead of editing order 1
  // What the person changes on the form before saving.
  std::function<void(db::Dataset&)> change;
  // The first message the save must show.
  ShownText expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

const QString kFamilia = QString::fromUtf8("ATENÇÃO: É necessário informar a família !");

class OrderChecks : public OrderFixture, public ::testing::WithParamInterface<CheckCase> {};

// A refused save leaves the form editing and writes nothing. Order 1's row, the order count and
// the screen's pending updates all stay as they were.
TEST_P(OrderChecks, RefuseWithTheirMessageAndWriteNothing) {
  const CheckCase& c = GetParam();
  addOrder(
      OrderRow::of(1).comLinha(c.line).comOrigem(c.line == kLinhaOutraEmpresa ? "T" : "P").comProgramacao(dia(15)));
  for (const QString& sql : c.beforeShow) run(sql);
  auto& s = showWithForms(c.line);
  for (const QString& sql : c.afterShow) run(sql);
  const QVariantMap before = orderRow(1);
  const QVariant ordersBefore = value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP");
  // Drops earlier messages, so first() is the save's own.
  person.clear();

  Display display;
  answerForm(display, c.change);
  // New-order cases go through B_NovoClick; the others edit order 1.
  if (c.novo) {
    ASSERT_TRUE(s.B_NovoClick());
  } else {
    s.MainTable().moveTo(rowOf(1));
    ASSERT_TRUE(s.B_AlteraClick());
  }

  EXPECT_TRUE(display.refused);
  EXPECT_TRUE(display.stillEditing);
  ASSERT_FALSE(person.shown().isEmpty());
  EXPECT_EQ(person.shown().first(), c.expected);
  EXPECT_EQ(orderRow(1), before);
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP"), ordersBefore);
  EXPECT_FALSE(s.MainTable().updatesPending());
}

// Each case breaks one rule of the post. InactiveLine deactivates the line only after the screen
// shows. SlaughterLotsWeighed unticks the lot flag while order 1 has a production lot with
// slaughter lot 33. ReceptionOfAnotherCompany points at a reception of company 2.
const CheckCase kChecks[] = {
    {"NewOrderWithoutFamily", kLinhaDesossa, {}, {}, true, [](db::Dataset&) {}, {ShownText::Error, kFamilia}},
    {"FamilyCodeCleared",
     kLinhaDesossa,
     {},
     {},
     false,
     [](db::Dataset& row) { row.setFieldValue("CODIGO_FAMILIA", QVariant()); },
     {ShownText::Error, kFamilia}},
    {"TendalOrderWithoutFamily",
     kLinhaOutraEmpresa,
     {"UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = NULL WHERE ID_TABELA_PCP = 1"},
     {},
     false,
     [](db::Dataset& row) { row.setFieldValue("DESCRICAO", "Outra"); },
     {ShownText::Error, kFamilia}},
    {"InactiveLine",
     kLinhaDesossa,
     {},
     {"UPDATE ZELTA_PCP.LINHA_PRODUCAO SET ATIVA = 0 WHERE ID_LINHA_PRODUCAO = 10"},
     false,
     [](db::Dataset& row) { row.setFieldValue("QUANTIDADE", 20); },
     {ShownText::Error, QString::fromUtf8("ATENÇÃO: A linha de produção informada está desativada !")}},
    {"GenericOrderNotUsed",
     kLinhaDesossa,
     {"UPDATE ZELTA_PCP.PARAMETROS SET USA_ORDEM_PRODUCAO_GENERICA = 0 WHERE CODIGO_EMPRESA = 1"},
     {},
     false,
     [](db::Dataset& row) { row.setFieldValue("DATA_PROGRAMACAO", QVariant()); },
     {ShownText::Error, QString::fromUtf8("ATENÇÃO: É necessário informar a data de programação !")}},
    {"SlaughterLotsWeighed",
     kLinhaDesossa,
     {"UPDATE ZELTA_PCP.TABELA_PCP SET LOTE_ABATE_ETIQUETA = 1 WHERE ID_TABELA_PCP = 1",
      "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES (7, 1)",
      "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO_LOTE (ID_ORDEM_PRODUCAO_LOTE, ID_ORDEM_PRODUCAO, ID_LOTE_ABATE) "
      "VALUES (1, 7, 33)"},
     {},
     false,
     [](db::Dataset& row) { row.setFieldValue("LOTE_ABATE_ETIQUETA", 0); },
     {ShownText::Warning,
      QString::fromUtf8("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas produzidas\", "
                        "existem Lotes de Abate informados na aba \"Pesagem Matéria-Prima\"")}},
    {"UnknownThirdParty",
     kLinhaDesossa,
     {},
     {},
     false,
     [](db::Dataset& row) { row.setFieldValue("CODIGO_ENTIDADE_TERC", 999); },
     {ShownText::Error, QString::fromUtf8("ATENÇÃO: A entidade terceira informada não está cadastrada !")}},
    {"ReceptionOfAnotherCompany",
     kLinhaDesossa,
     {"INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (5, 500, 'Fornecedor')",
      "INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE) VALUES (7, 2, 5)"},
     {},
     false,
     [](db::Dataset& row) { row.setFieldValue("ID_RECEPCAO_PRODUTO", 7); },
     {ShownText::Warning,
      QString::fromUtf8("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"),
      QString::fromUtf8("Atenção")}},
};

INSTANTIATE_TEST_SUITE_P(Cases, OrderChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// The slaughter-lot parameter is ticked again when its change is refused.
TEST_F(OrderFixture, RefusedSlaughterLotChangeTicksTheBoxAgain) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  run("UPDATE ZELTA_PCP.TABELA_PCP SET LOTE_ABATE_ETIQUETA = 1 WHERE ID_TABELA_PCP = 1");
  run("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES (7, 1)");
  // This lot row has no ID_LOTE_ABATE, yet the untick is still expected to be refused.
  run("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO_LOTE (ID_ORDEM_PRODUCAO_LOTE, ID_ORDEM_PRODUCAO) VALUES (1, 7)");
  auto& s = showWithForms(kLinhaDesossa);
  QVariant ticked;
  person.answerModal([&ticked](ui::ModalForm& modal) {
    auto& form = dynamic_cast<framework::DetailForm&>(modal);
    form.MainTable()->setFieldValue("LOTE_ABATE_ETIQUETA", 0);
    EXPECT_THROW(form.B_GravaClick(), module::Refusal);
    // Read after the refusal: the field must be back at 1.
    ticked = form.MainTable()->fieldValue("LOTE_ABATE_ETIQUETA");
    // Returning false leaves the form without saving.
    return false;
  });
  s.MainTable().moveTo(rowOf(1));
  s.B_AlteraClick();
  EXPECT_EQ(ticked.toInt(), 1);
}

// ---- What a save writes -----------------------------------------------------------

TEST_F(OrderFixture, ASaveNeverWritesReleaseFlowMotherOrClosingColumns) {
  addMother(50, kLinhaIndustrializados, dia(15));
  // The order carries release, mother, flow, sale and closing columns, all set before the screen
  // reads it.
  addOrder(OrderRow::of(1)
               .comLinha(kLinhaIndustrializados)
               .comOrigem("I")
               .comProgramacao(dia(15))
               .comLiberado(1)
               .comMae(50));
  run("UPDATE ZELTA_PCP.TABELA_PCP SET ATIVA_ENTRADA = 1, ATIVA_SAIDA = 1, ID_ORDEM_VENDA = 77, "
      "DATA_LIBERADO = '2024-03-14 10:00:00', USUARIO_LIBERADO = 'CHEFE', DATA_FECHAMENTO = '2024-03-16 10:00:00', "
      "USUARIO_FECHAMENTO = 'CUSTOS', DATA_FINALIZACAO_CONSUMO = '2024-03-16 09:00:00', "
      "USUARIO_FINALIZACAO_CONSUMO = 'ALMOX', DATA_ENCERRAMENTO = '2024-03-15 18:00:00' WHERE ID_TABELA_PCP = 1");
  // The form clears LIBERADO, the flow flags, the mother and the sale order, yet every one of
  // these columns must keep its stored value.
  const QStringList untouched{"LIBERADO",
                              "ATIVA_ENTRADA",
                              "ATIVA_SAIDA",
                              "ID_ORDEM_VENDA",
                              "ID_TABELA_PCP_MAE",
                              "DATA_LIBERADO",
                              "USUARIO_LIBERADO",
                              "DATA_FECHAMENTO",
                              "USUARIO_FECHAMENTO",
                              "DATA_FINALIZACAO_CONSUMO",
                              "USUARIO_FINALIZACAO_CONSUMO"};
  const QVariantMap before = orderRow(1);
  auto& s = showWithForms(kLinhaIndustrializados);

  Display display;
  answerForm(display, [](db::Dataset& row) {
    row.setFieldValue("DESCRICAO", "Nova descrição");
    row.setFieldValue("TURNO3", 1);
    for (const char* field : {"LIBERADO", "ATIVA_ENTRADA", "ATIVA_SAIDA"}) row.setFieldValue(field, 0);
    row.setFieldValue("ID_TABELA_PCP_MAE", QVariant());
    row.setFieldValue("ID_ORDEM_VENDA", QVariant());
  });
  s.MainTable().moveTo(rowOf(1));
  ASSERT_TRUE(s.B_AlteraClick());
  // On failure, prints the refusal's text.
  ASSERT_FALSE(display.refused) << person.lastText().toStdString();

  const QVariantMap after = orderRow(1);
  for (const QString& column : untouched) EXPECT_EQ(after[column], before[column]) << column.toStdString();
  EXPECT_EQ(after["DESCRICAO"].toString(), QString::fromUtf8("Nova descrição"));
  EXPECT_EQ(after["TURNO3"].toInt(), 1);
  // The closing date goes back through its text form unchanged.
  EXPECT_EQ(after["DATA_ENCERRAMENTO"].toString(), "2024-03-15 18:00:00");
}

// Orders of other origins show no shifts; their save leaves the stored ones.
TEST_F(OrderFixture, ASaveKeepsTheStoredShiftsOfOrdersOutsideProcessedProducts) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  run("UPDATE ZELTA_PCP.TABELA_PCP SET TURNO2 = 1 WHERE ID_TABELA_PCP = 1");
  auto& s = showWithForms(kLinhaDesossa);
  // moverOrdem posts the moved row from the screen with no form open. TURNO2 keeps its stored 1
  // and only the date changes.
  ASSERT_TRUE(s.moverOrdem(rowOf(1), dia(18)));
  const QVariantMap after = orderRow(1);
  EXPECT_EQ(after["TURNO2"].toInt(), 1);
  EXPECT_EQ(after["DATA_PROGRAMACAO"].toString(), "2024-03-18 00:00:00");
}

// Entity code 500 typed on the form is stored as its id 5 in ID_ENTIDADE_TERCEIRA.
TEST_F(OrderFixture, AKnownThirdPartyCodeIsStoredAsItsEntity) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  run("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (5, 500, 'Terceiro')");
  auto& s = showWithForms(kLinhaDesossa);
  Display display;
  answerForm(display, [](db::Dataset& row) { row.setFieldValue("CODIGO_ENTIDADE_TERC", 500); });
  s.MainTable().moveTo(rowOf(1));
  ASSERT_TRUE(s.B_AlteraClick());
  EXPECT_EQ(orderRow(1)["ID_ENTIDADE_TERCEIRA"].toLongLong(), 5);
}

// Mothers share the order numbers: a mother row saved or deleted as an order
// would hit the order of the same number.
TEST_F(OrderFixture, AMotherRowNeverReachesTheOrderStatements) {
  // Mother 1 and order 1 share the number 1.
  addMother(1, kLinhaDesossa, dia(15));
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  auto& s = showWithForms(kLinhaDesossa);
  const QVariantMap before = orderRow(1);
  db::Dataset& rows = s.MainTable();
  rows.moveTo(rowOf(1, true));
  rows.edit();
  rows.setFieldValue("DESCRICAO", "Nunca");
  // The post of the mother row is refused. cancel then ends the edit, so remove is tried on its
  // own.
  EXPECT_THROW(rows.post(), db::DatasetError);
  rows.cancel();
  EXPECT_THROW(rows.remove(), db::DatasetError);
  EXPECT_EQ(orderRow(1), before);
  EXPECT_FALSE(rows.updatesPending());
}

// ---- One writer per post -------------------------------------------------------------

// The form's save writes the row it holds. Any other post while the form
// shows (a command of the form posting inside a transaction of its own) is
// the screen's to write, in a savepoint of that transaction: the command's
// commit keeps it, and the display's end finds nothing left to give up.
TEST_F(OrderFixture, APostOutsideTheFormsSaveIsWrittenByTheScreen) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  auto& s = showWithForms(kLinhaDesossa);
  s.MainTable().moveTo(rowOf(1));
  bool shown = false;
  person.answerModal([&](ui::ModalForm& modal) {
    shown = true;
    auto& form = dynamic_cast<framework::DetailForm&>(modal);
    db::Dataset& row = *form.MainTable();
    // Stands for a command of the form that posts inside a transaction of its own.
    db::TransactionScope command(connection);
    row.setFieldValue("PRIORIDADE", 9);
    row.post();
    // At this post the form is not the writer, so the screen writes the row in a savepoint of the
    // command's transaction.
    EXPECT_FALSE(form.writesRow(row));
    command.commit();
    EXPECT_FALSE(row.updatesPending());
    // The form closes without saving, yet priority 9 stays because the commit already kept it.
    return false;
  });
  ASSERT_TRUE(s.B_AlteraClick());
  ASSERT_TRUE(shown);
  EXPECT_EQ(orderRow(1)["PRIORIDADE"].toInt(), 9);
}

// While its save runs the form holds the row, and only then.
TEST_F(OrderFixture, TheFormHoldsTheRowOnlyWhileItsSaveRuns) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  auto& s = showWithForms(kLinhaDesossa);
  s.MainTable().moveTo(rowOf(1));
  QList<bool> heldAtPost;
  person.answerModal([&](ui::ModalForm& modal) {
    auto& form = dynamic_cast<framework::DetailForm&>(modal);
    db::Dataset& row = *form.MainTable();
    // Records at each post whether the form held the row. A single true means the save posted once
    // and held the row during that post.
    const int watch = row.afterPost.add([&](db::Dataset& d) { heldAtPost << form.writesRow(d); });
    EXPECT_FALSE(form.writesRow(row));
    row.setFieldValue("PRIORIDADE", 4);
    form.B_GravaClick();
    // Removed before the lambda returns, because the watcher captures form and heldAtPost by
    // reference.
    row.afterPost.remove(watch);
    EXPECT_FALSE(form.writesRow(row));
    return true;
  });
  ASSERT_TRUE(s.B_AlteraClick());
  EXPECT_EQ(heldAtPost, QList<bool>{true});
  EXPECT_EQ(orderRow(1)["PRIORIDADE"].toInt(), 4);
}

// ---- Two planners on one order ------------------------------------------------------

class TwoPlanners : public OrderFixture {
 protected:
  // The database lives in a temporary file, so the second planner's connection works on the same
  // stored rows as the first.
  TwoPlanners() : OrderFixture(PlantDb::Storage::TempFile) {}
};

TEST_F(TwoPlanners, TheSecondSaveOfAnOrderIsRefusedAndTheFirstSurvives) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  auto& mine = showWithForms(kLinhaDesossa);
  scheduling::SchedulingScreen theirs(secondPlanner(), person);
  StandInForms theirForms;
  theirs.setForms(theirForms.factories(person));
  theirs.FormShow();
  theirs.selecionarLinha(kLinhaDesossa);
  theirs.selecionarAba(scheduling::SchedulingTab::Programadas);
  // TABELA_MAE 0 picks the order numbered 1, not a mother.
  const int theirRow = theirs.MainTable().findRow({"TABELA_MAE", "ID_TABELA_PCP"}, {0LL, 1LL});
  ASSERT_GE(theirRow, 0);

  db::Dataset& orders = mine.MainTable();
  orders.moveTo(rowOf(1));
  orders.edit();
  orders.setFieldValue("DESCRICAO", "Primeiro");
  // The first planner's post lands after the second planner read the row.
  orders.post();
  ASSERT_EQ(orderRow(1)["DESCRICAO"].toString(), "Primeiro");

  db::Dataset& stale = theirs.MainTable();
  stale.moveTo(theirRow);
  stale.edit();
  stale.setFieldValue("QUANTIDADE", 99);
  // The stale post is refused with StaleRowError, and the row goes back to the quantity it read,
  // 10.
  EXPECT_THROW(stale.post(), db::StaleRowError);
  EXPECT_FALSE(stale.updatesPending());
  EXPECT_EQ(stale.number("QUANTIDADE"), 10);

  // Their delete of the order they read is refused the same way.
  person.answerYesNo(true);
  // The delete of the row read before the first save is refused the same way, and order 1 keeps
  // the first planner's values.
  EXPECT_THROW(theirs.B_ExcluiClick(), db::StaleRowError);

  const QVariantMap saved = orderRow(1);
  EXPECT_EQ(saved["DESCRICAO"].toString(), "Primeiro");
  EXPECT_EQ(saved["QUANTIDADE"].toDouble(), 10);
}

}  // namespace
}  // namespace pcp::test
