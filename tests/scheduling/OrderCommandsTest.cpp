// The scheduling screen's commands on orders and mother orders: deleting and
// creating mother orders, editing routed by the kind of row, and the copy
// dialog's hand-over.

#include "OrderFixture.h"
#include "db/DbError.h"
#include "services/ClausulaIn.h"

namespace pcp::test {
namespace {

class MotherOrders : public OrderFixture {
 protected:
  // A mother with three orders on the deboning line.
  void addMotherWithThreeOrders() {
    addMother(50, kLinhaDesossa, dia(15));
    for (qlonglong id : {1, 2, 3}) addOrder(OrderRow::of(id).comProgramacao(dia(15)).comMae(50));
  }
  // Counts the orders still tied to mother 50.
  QVariant ordersOfMother() { return value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP_MAE = 50"); }
  // Counts mother 50's own row: 1 while it exists, 0 once it is deleted.
  QVariant mothers() { return value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP_MAE WHERE ID_TABELA_PCP_MAE = 50"); }
};

// After a Yes, deleting mother 50 removes only the mother row. Its three orders stay listed with
// their mother link cleared, and no form opens.
TEST_F(MotherOrders, DeletingAMotherKeepsItsOrdersWithoutMother) {
  addMotherWithThreeOrders();
  auto& s = showWithForms(kLinhaDesossa);
  s.MainTable().moveTo(rowOf(50, true));
  // The answer is queued before the click, because the screen asks its question during
  // B_ExcluiClick.
  person.answerYesNo(true);
  ASSERT_TRUE(s.B_ExcluiClick());

  EXPECT_EQ(person.shown().first(), (ShownText{ShownText::YesNo, QString::fromUtf8("Deseja excluir a OP Mãe 50?")}));
  EXPECT_EQ(mothers().toInt(), 0);
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP IN (1, 2, 3) "
                  "AND ID_TABELA_PCP_MAE IS NULL")
                .toInt(),
            3);
  EXPECT_LT(rowOf(50, true), 0);
  EXPECT_GE(rowOf(1), 0);
  EXPECT_TRUE(person.modalFormsOpened().isEmpty());
}

TEST_F(MotherOrders, AnsweringNoDeletesNothing) {
  addMotherWithThreeOrders();
  auto& s = showWithForms(kLinhaDesossa);
  s.MainTable().moveTo(rowOf(50, true));
  person.answerYesNo(false);
  s.B_ExcluiClick();
  EXPECT_EQ(mothers().toInt(), 1);
  EXPECT_EQ(ordersOfMother().toInt(), 3);
}

TEST_F(MotherOrders, AFailedMotherDeleteChangesNothing) {
  addMotherWithThreeOrders();
  QSqlQuery trigger(plant.database());
  // The trigger aborts every delete on the mother table, so the screen's delete fails partway
  // through its own step.
  ASSERT_TRUE(
      trigger.exec("CREATE TRIGGER ZELTA_PCP__TG_TESTE_MAE BEFORE DELETE ON ZELTA_PCP__TABELA_PCP_MAE "
                   "BEGIN SELECT RAISE(ABORT, 'exclusao recusada'); END"));
  auto& s = showWithForms(kLinhaDesossa);
  s.MainTable().moveTo(rowOf(50, true));
  person.answerYesNo(true);
  // The failure reaches the caller as db::DbError. The checks after it show the mother and its
  // links intact, no transaction left open, and the mother still listed.
  EXPECT_THROW(s.B_ExcluiClick(), db::DbError);

  EXPECT_EQ(mothers().toInt(), 1);
  EXPECT_EQ(ordersOfMother().toInt(), 3);
  EXPECT_FALSE(connection.inTransaction());
  EXPECT_GE(rowOf(50, true), 0);
}

TEST_F(MotherOrders, ANewMotherTakesTheLineTheUserAndTheServerTime) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  auto& s = showWithForms(kLinhaMiudos);
  QVariantMap defaults;
  // Records the defaults the form got before any typing, then fills the fields the save needs and
  // saves.
  person.answerModal([&defaults](ui::ModalForm& modal) {
    auto& form = dynamic_cast<framework::DetailForm&>(modal);
    db::Dataset& mae = *form.MainTable();
    for (const char* field : {"ID_TABELA_PCP_MAE", "ID_LINHA_PRODUCAO", "DESCRICAO_LINHA", "CODIGO_EMPRESA",
                              "TIPO_PROCESSO", "POSSUI_ETAPAS_PRODUCAO", "USUARIO_CRIACAO", "DATA_CRIACAO"}) {
      defaults.insert(field, mae.fieldValue(field));
    }
    mae.setFieldValue("DESCRICAO", "Lote da semana");
    mae.setFieldValue("DATA_PROGRAMACAO", dia(15));
    mae.setFieldValue("ID_FAMILIA", 1);
    form.B_GravaClick();
    return true;
  });
  ASSERT_TRUE(s.btnOPMaeClick());

  EXPECT_EQ(person.modalFormsOpened(), QStringList{"TF_ProgramacaoOrdemProducaoDetalheMae"});
  EXPECT_EQ(forms.mother->vTipo, "P");
  EXPECT_EQ(defaults["ID_TABELA_PCP_MAE"].toLongLong(), 501);
  EXPECT_EQ(defaults["ID_LINHA_PRODUCAO"].toLongLong(), kLinhaMiudos);
  EXPECT_EQ(defaults["DESCRICAO_LINHA"].toString(), "D Miudos");
  EXPECT_EQ(defaults["CODIGO_EMPRESA"].toLongLong(), 1);
  EXPECT_EQ(defaults["TIPO_PROCESSO"].toString(), "M");
  EXPECT_EQ(defaults["POSSUI_ETAPAS_PRODUCAO"].toInt(), 1);
  EXPECT_EQ(defaults["USUARIO_CRIACAO"].toString(), "PLANEJADOR");
  EXPECT_EQ(defaults["DATA_CRIACAO"].toDateTime().date(), QDate(2024, 3, 15));
  EXPECT_EQ(value("SELECT USUARIO_CRIACAO FROM ZELTA_PCP.TABELA_PCP_MAE WHERE ID_TABELA_PCP_MAE = 501").toString(),
            "PLANEJADOR");
  EXPECT_GE(rowOf(501, true), 0);
  // Q_TabelaMae ends with nothing pending, so the mother was written, not merely held.
  EXPECT_FALSE(s.Q_TabelaMae().updatesPending());
}

// Mother 50 and order 1 coexist here. Editing the mother row must open the mother form on mother
// 50 and write only to the mother table.
TEST_F(MotherOrders, EditingAMotherRowOpensTheMotherFormOnIt) {
  addMotherWithThreeOrders();
  auto& s = showWithForms(kLinhaDesossa);
  s.MainTable().moveTo(rowOf(50, true));
  Display display;
  answerForm(display, [](db::Dataset& mae) {
    EXPECT_EQ(mae.integer("ID_TABELA_PCP_MAE"), 50);
    mae.setFieldValue("DESCRICAO", "Mãe revista");
  });
  ASSERT_TRUE(s.B_AlteraClick());
  EXPECT_EQ(person.modalFormsOpened(), QStringList{"TF_ProgramacaoOrdemProducaoDetalheMae"});
  EXPECT_EQ(value("SELECT DESCRICAO FROM ZELTA_PCP.TABELA_PCP_MAE WHERE ID_TABELA_PCP_MAE = 50").toString(),
            QString::fromUtf8("Mãe revista"));
  // No order of the same number was touched.
  EXPECT_EQ(value("SELECT DESCRICAO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 1").toString(), "Ordem 1");
}

// ---- Copy ------------------------------------------------------------------------

class OrderCopy : public OrderFixture {};

TEST_F(OrderCopy, FromThePlannerWithoutAnOrderSelectedOpensNothing) {
  addMother(50, kLinhaDesossa, dia(15));
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  auto& s = showWithForms(kLinhaDesossa);
  // Nothing selected, then an order the screen does not list (a mother's number).
  for (const QList<qlonglong>& selected : {QList<qlonglong>{}, QList<qlonglong>{50}}) {
    // Cleared on each pass, so shown() holds only this pass's message.
    person.clear();
    s.MainTable().moveTo(rowOf(1));
    // The current row is order 1, but a copy from the planner goes by the planner selection. That
    // selection is empty or names no listed order, so the copy is refused.
    s.setPlannerSelection(selected);
    EXPECT_THROW(s.b_copiarClick(), module::Refusal);
    EXPECT_EQ(person.shown(),
              (QList<ShownText>{{ShownText::Error, QString::fromUtf8("Atenção! \r\rSelecione uma OP Válida...")}}));
    EXPECT_EQ(forms.copies.created, 0);
  }
}

// The current row is order 1, but the planner selection names order 2, so the dialog gets order 2
// as its source, visible, with its description. The answer true makes exec report OK, after which
// the screen reloads.
TEST_F(OrderCopy, FromThePlannerTakesTheSelectedItemsOrder) {
  addOrder(OrderRow::of(1).comProgramacao(dia(15)));
  addOrder(OrderRow::of(2).comProgramacao(dia(16)));
  auto& s = showWithForms(kLinhaDesossa);
  s.MainTable().moveTo(rowOf(1));
  s.setPlannerSelection({2});
  forms.copies.answer = true;
  const int loaded = s.ordersLoaded();
  ASSERT_TRUE(s.b_copiarClick());
  EXPECT_EQ(forms.copies.created, 1);
  EXPECT_EQ(forms.copies.ordemOrigem, std::optional<qlonglong>(2));
  EXPECT_EQ(forms.copies.origemVisible, std::optional<bool>(true));
  EXPECT_EQ(forms.copies.descricaoOrdem, "Ordem 2");
  EXPECT_GT(s.ordersLoaded(), loaded);
  // A reload forgets the selection: its rows are gone.
  EXPECT_TRUE(s.plannerSelection().isEmpty());
}

// Number 99 sits under key 11 before the copy, and afterwards only the ticked orders 1 and 3
// remain there. The copy therefore replaces the key's list. Current row 2 only supplies the
// description; no single source is set and the source field is hidden.
TEST_F(OrderCopy, FromTheProcessedTabListsOnlyTheTickedOrders) {
  addMother(50, kLinhaIndustrializados, dia(15));
  for (qlonglong id : {1, 2, 3}) {
    addOrder(OrderRow::of(id).comLinha(kLinhaIndustrializados).comOrigem("I").comProgramacao(dia(15)).comMae(50));
  }
  auto& s = showWithForms(kLinhaIndustrializados);
  services::InsereClausulaIn(connection, 11, 99LL);
  ASSERT_TRUE(s.marcarLinha(rowOf(1), true));
  ASSERT_TRUE(s.marcarLinha(rowOf(3), true));
  s.MainTable().moveTo(rowOf(2));
  ASSERT_TRUE(s.b_copiarClick());

  EXPECT_EQ(forms.copies.origemVisible, std::optional<bool>(false));
  EXPECT_FALSE(forms.copies.ordemOrigem.has_value());
  EXPECT_EQ(forms.copies.descricaoOrdem, "Ordem 2");
  db::Query listed(connection, "SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 11 ORDER BY NUMERO");
  listed.exec();
  QList<qlonglong> numbers;
  while (listed.next()) numbers << listed.integer("NUMERO");
  EXPECT_EQ(numbers, (QList<qlonglong>{1, 3}));
  // Ticks are not saved.
  EXPECT_FALSE(s.MainTable().updatesPending());
}

}  // namespace
}  // namespace pcp::test
