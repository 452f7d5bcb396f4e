// The filter builder against a real plant database: criteria typed as the
// person types them, the rows the screen's dataset shows afterwards.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "framework/filter/FiltroGlobal2.h"
#include "support/PlantDbFixture.h"
#include "support/ScriptedInteraction.h"
#include "support/WindowFits.h"

namespace pcp::framework {
namespace {

using db::FieldType;

// The dataset's starting query. Tests compare against it to prove that a cancelled or failed
// filter put the text back unchanged.
const QString kPlainQuery = QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM FILTRO_CORTE");

class FilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSqlQuery sql(plant.database());
    ASSERT_TRUE(sql.exec("CREATE TABLE FILTRO_CORTE (ID INTEGER PRIMARY KEY, NOME TEXT, VALOR REAL, DATA TEXT)"));
    // Rows picked for edge cases: a quote in a name, accented letters, a literal percent sign, a
    // row with NULL value and date, and times at the very start, middle and end of a day.
    const char* rows[] = {
        "(1, 'Alça', 1.5, '2024-03-05 00:00:00')",
        "(2, 'D''Ávila', 2, '2024-03-05 17:30:00')",
        "(3, 'Picanha', 1234.5, '2024-03-06 08:00:00')",
        "(4, 'Alcatra 50%', NULL, NULL)",
        "(5, 'Fraldinha', 10, '2024-03-07 23:59:59')",
    };
    for (const char* row : rows) ASSERT_TRUE(sql.exec(QStringLiteral("INSERT INTO FILTRO_CORTE VALUES ") + row));
    // The fixture's connection is adopted by name, so the dataset reads the same database the rows
    // were written to.
    connection = db::Connection::adopt(plant.connectionName());
    table = std::make_unique<db::Dataset>(connection, kPlainQuery);
    // These field types decide how the filter reads typed values, for example numbers with a
    // decimal comma and dates written day/month/year.
    table->addFields({{"ID", FieldType::Integer},
                      {"NOME", FieldType::Text},
                      {"VALOR", FieldType::Number},
                      {"DATA", FieldType::DateTime}});
    table->open();
  }

  // Runs the filter with the person confirming these criteria.
  bool filter(const QList<Criterio>& criteria) {
    // The scripted person confirms the modal with these criteria set on the form, so Filtro runs
    // as if they had been typed and accepted.
    interaction.answerModal([criteria](ui::ModalForm& form) {
      static_cast<TF_FiltroGlobal2&>(form).setCriterios(criteria);
      return true;
    });
    // A new dialog is built on each call, so criteria never carry over from one case to the next.
    TF_FiltroGlobal2 dialog(interaction);
    return dialog.Filtro(*table);
  }

  QList<qlonglong> ids() {
    QList<qlonglong> found;
    const int id = table->fieldIndex("ID");
    // Collects ID values in the dataset's row order, so the expected lists also check ordering.
    for (int row = 0; row < table->recordCount(); ++row) found << table->value(row, id).toLongLong();
    return found;
  }

  test::PlantDb plant;
  db::Connection connection;
  std::unique_ptr<db::Dataset> table;
  test::ScriptedInteraction interaction;
};

// Builds a criterion joined with kConectorE; the second value is only given for operators such as
// kEntre.
Criterio where(const QString& campo, const QString& op, const QString& v1 = {}, const QString& v2 = {}) {
  return Criterio{kConectorE, campo, op, v1, v2};
}

struct OperatorCase {
  const char* name;
  Criterio criterio;
  QList<qlonglong> expected;
};

TEST_F(FilterTest, EachOperatorOnEachFieldTypeFindsTheRowsAPersonExpects) {
  using namespace operador;
  // Worked cases: "1,5" reads as 1.5, so only row 1 matches; "1.234,4" is 1234.4, so only row 3's
  // 1234.5 lies above it; equality on a date covers the whole day, so row 2's evening time still
  // matches; kMenorIgual reaches the day's end and takes row 3's morning; B to G on NOME takes
  // rows 2 and 5.
  const OperatorCase cases[] = {
      {"text with a quote", where("NOME", kIgual, "D'Ávila"), {2}},
      {"text differs", where("nome", kDiferente, "Picanha"), {1, 2, 4, 5}},
      {"text contains", where("NOME", kContendo, "atra"), {4}},
      {"typed percent is literal", where("NOME", kContendo, "50%"), {4}},
      {"typed underscore is literal", where("NOME", kContendo, "_"), {}},
      {"text starts", where("NOME", kIniciado, "Pic"), {3}},
      {"text ends", where("NOME", kFinalizado, "nha"), {3, 5}},
      {"contains keeps letter case", where("NOME", kContendo, "picanha"), {}},
      {"starts keeps letter case", where("NOME", kIniciado, "alç"), {}},
      {"starts with an accented letter", where("NOME", kIniciado, "Alç"), {1}},
      {"ends keeps letter case", where("NOME", kFinalizado, "NHA"), {}},
      {"text list with blanks and quotes", where("NOME", kDentro, " 'Picanha' , Fraldinha ,, "), {3, 5}},
      {"text between", where("NOME", kEntre, "B", "G"), {2, 5}},
      {"decimal comma", where("VALOR", kIgual, "1,5"), {1}},
      {"grouped thousands", where("VALOR", kMaior, "1.234,4"), {3}},
      {"number at least", where("VALOR", kMaiorIgual, "10"), {3, 5}},
      {"number between", where("VALOR", kEntre, "1,5", "10"), {1, 2, 5}},
      {"number list", where("VALOR", kDentro, "2, 10"), {2, 5}},
      {"number is null", where("VALOR", kNulo), {4}},
      {"integer below", where("ID", kMenor, "2"), {1}},
      {"integer at most", where("ID", kMenorIgual, "2"), {1, 2}},
      {"integer below a number past 64 bits", where("ID", kMenor, "99999999999999999999"), {1, 2, 3, 4, 5}},
      {"date equal takes the whole day", where("DATA", kIgual, "05/03/2024"), {1, 2}},
      {"date differs", where("DATA", kDiferente, "05/03/2024"), {3, 5}},
      {"date after the day", where("DATA", kMaior, "06/03/2024"), {5}},
      {"date from the day", where("DATA", kMaiorIgual, "07/03/2024"), {5}},
      {"date before the day", where("DATA", kMenor, "06/03/2024"), {1, 2}},
      {"date up to the end of the day", where("DATA", kMenorIgual, "06/03/2024"), {1, 2, 3}},
      {"date between with a time part", where("DATA", kEntre, "05/03/2024", "6/3/2024"), {1, 2, 3}},
      {"date list", where("DATA", kDentro, "05/03/2024, 07/03/2024"), {1, 2, 5}},
      {"date is null", where("DATA", kNulo), {4}},
  };
  for (const OperatorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(filter({c.criterio}));
    EXPECT_EQ(ids(), c.expected);
    // A valid criterion shows nothing to the person.
    EXPECT_TRUE(interaction.shown().isEmpty());
  }
}

TEST_F(FilterTest, ConnectorsJoinCriteriaAndTheFirstOneIsNeverWritten) {
  Criterio first = where("VALOR", operador::kMaior, "1");
  first.conector = QStringLiteral("??");
  Criterio second = where("NOME", operador::kIniciado, "F");
  ASSERT_TRUE(filter({first, second}));
  EXPECT_EQ(ids(), (QList<qlonglong>{5}));

  // With kConectorOu the two conditions are ORed: ID 1, or NOME starting with F, gives rows 1 and
  // 5.
  second.conector = kConectorOu;
  ASSERT_TRUE(filter({where("ID", operador::kIgual, "1"), second}));
  EXPECT_EQ(ids(), (QList<qlonglong>{1, 5}));
}

struct RefusedCase {
  const char* name;
  QList<Criterio> criteria;
  QString message;
};

TEST_F(FilterTest, RefusedCriteriaLeaveTheQueryAsItWas) {
  Criterio badConnector = where("ID", operador::kIgual, "1");
  // An empty connector is refused only when it stands after the first criterion.
  badConnector.conector = QString();
  const RefusedCase cases[] = {
      {"unknown field", {where("NAO_EXISTE", operador::kIgual, "1")}, kMsgErroCriterio},
      {"unreadable date", {where("DATA", operador::kIgual, "31/02/2024")}, kMsgDataInvalida},
      {"pattern on a date", {where("DATA", operador::kContendo, "03")}, kMsgDataInvalida},
      {"pattern on a number", {where("VALOR", operador::kContendo, "5")}, kMsgErroCriterio},
      {"text on a number", {where("VALOR", operador::kIgual, "abc")}, kMsgErroCriterio},
      {"empty list", {where("ID", operador::kDentro, " , ")}, kMsgErroCriterio},
      {"empty connector after the first", {where("ID", operador::kIgual, "1"), badConnector}, kMsgErroCriterio},
      {"unknown operator", {where("ID", QStringLiteral("PARECIDO"), "1")}, kMsgErroCriterio},
  };
  // A valid filter is applied first (VALOR > 1.9 gives rows 2, 3 and 5), so each refusal must keep
  // that filter and not fall back to the plain query.
  ASSERT_TRUE(filter({where("VALOR", operador::kMaior, "1,9")}));
  const QString filteredSql = table->sql();
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that each case's shown list holds only its own error.
    interaction.clear();
    EXPECT_FALSE(filter(c.criteria));
    EXPECT_EQ(interaction.shown(), (QList<test::ShownText>{{test::ShownText::Error, c.message}}));
    EXPECT_EQ(table->sql(), filteredSql);
    EXPECT_EQ(ids(), (QList<qlonglong>{2, 3, 5}));
  }
}

TEST_F(FilterTest, ASecondFilterReplacesTheFirstAndKeepsOrderingAndTheScreensOwnParameters) {
  // The query has marker comments where the WHERE and ORDER BY go, plus a parameter the screen
  // owns. The filter's condition must land at the WHERE marker while EXCLUIDO stays bound.
  table->setSql(QStringLiteral("SELECT * FROM (SELECT ID, NOME, VALOR, DATA FROM FILTRO_CORTE WHERE ID <> :EXCLUIDO)\n"
                               "/* Clausula WHERE */\n"
                               "/* Clausula ORDER BY */\n"
                               "ORDER BY \"ID\" DESC"));
  table->setParam("EXCLUIDO", 5);
  table->open();

  ASSERT_TRUE(filter({where("VALOR", operador::kMaior, "1")}));
  // EXCLUIDO drops row 5, and row 4's NULL VALOR fails the condition, leaving 3, 2, 1 in
  // descending order.
  EXPECT_EQ(ids(), (QList<qlonglong>{3, 2, 1}));
  ASSERT_TRUE(filter({where("NOME", operador::kContendo, "l")}));
  // Row 4 is back and row 3 is gone (no "l" in its name), so the VALOR condition was replaced, not
  // kept.
  EXPECT_EQ(ids(), (QList<qlonglong>{4, 2, 1}));
  // A single "WHERE (" in the text shows the second condition replaced the first rather than being
  // added to it.
  EXPECT_EQ(table->sql().count(QStringLiteral("WHERE (")), 1);
  EXPECT_TRUE(table->sql().endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY \"ID\" DESC")));

  // Confirming no criteria takes the condition away and keeps the ordering.
  ASSERT_TRUE(filter({}));
  // Row 5 stays out because the screen's own EXCLUIDO parameter is still applied.
  EXPECT_EQ(ids(), (QList<qlonglong>{4, 3, 2, 1}));
}

// Without markers the whole union is filtered: the union gives rows 1, 2 and 5, VALOR < 5 drops
// row 5's value of 10, and the outer order stays descending.
TEST_F(FilterTest, AnOrderedUnionWithoutMarkersIsFilteredAsAWhole) {
  table->setSql(QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM FILTRO_CORTE WHERE ID < 3\n"
                               "UNION ALL\n"
                               "SELECT ID, NOME, VALOR, DATA FROM FILTRO_CORTE WHERE ID > 4\n"
                               "ORDER BY 1 DESC"));
  table->open();
  ASSERT_TRUE(filter({where("VALOR", operador::kMenor, "5")}));
  EXPECT_EQ(ids(), (QList<qlonglong>{2, 1}));
}

TEST_F(FilterTest, CancellingChangesNothing) {
  interaction.answerModal([](ui::ModalForm&) { return false; });
  TF_FiltroGlobal2 dialog(interaction);
  dialog.setCriterios({where("ID", operador::kIgual, "1")});
  EXPECT_FALSE(dialog.Filtro(*table));
  // ok() is false after a cancel, and the query text and row count are untouched.
  EXPECT_FALSE(dialog.ok());
  EXPECT_EQ(table->sql(), kPlainQuery);
  EXPECT_EQ(table->recordCount(), 5);
}

TEST_F(FilterTest, AnOpenThatFailsAfterTheDryRunPutsThePreviousQueryBack) {
  // The handler is added while the table is closed and the table is then reopened, so the handler
  // only acts on opens made by the filter.
  table->close();
  // Reading rows can fail where the scratch query read none.
  table->afterOpen.add([](db::Dataset& d) {
    // Throws only for the filtered query, recognised by PCP_FILTRO in its text, and only once that
    // query holds rows.
    if (d.sql().contains(QStringLiteral("PCP_FILTRO")) && d.recordCount() > 0) throw std::runtime_error("leitura");
  });
  table->open();
  // The exception reaches the caller, but the dataset is open again on the plain query with all
  // five rows.
  EXPECT_THROW(filter({where("ID", operador::kIgual, "3")}), std::runtime_error);
  EXPECT_EQ(table->sql(), kPlainQuery);
  EXPECT_TRUE(table->isOpen());
  EXPECT_EQ(table->recordCount(), 5);
}

TEST_F(FilterTest, EditingRulesOfTheCriteriaRows) {
  TF_FiltroGlobal2 dialog(interaction);
  interaction.answerModal([](ui::ModalForm& form) {
    auto& f = static_cast<TF_FiltroGlobal2&>(form);
    // The field list follows the dataset's fields in their order.
    EXPECT_EQ(f.campos(), (QStringList{"ID", "NOME", "VALOR", "DATA"}));
    // A new criterion starts with kConectorE, the first field and kIgual, with both values empty.
    const int row = f.addCriterio();
    EXPECT_EQ(f.criterios().at(row), (Criterio{kConectorE, "ID", operador::kIgual, {}, {}}));

    f.setOperador(row, operador::kEntre);
    f.setValor1(row, "1");
    f.setValor2(row, "3");
    EXPECT_TRUE(f.valor1Editavel(row));
    EXPECT_TRUE(f.valor2Editavel(row));

    // An operator with one value clears valor2 and locks it, so the later setValor2 is ignored.
    // kNulo then clears and locks valor1 as well.
    f.setOperador(row, operador::kMaior);
    EXPECT_EQ(f.criterios().at(row).valor1, "1");
    EXPECT_EQ(f.criterios().at(row).valor2, "");
    EXPECT_FALSE(f.valor2Editavel(row));
    f.setValor2(row, "9");
    EXPECT_EQ(f.criterios().at(row).valor2, "");

    f.setOperador(row, operador::kNulo);
    EXPECT_EQ(f.criterios().at(row).valor1, "");
    EXPECT_FALSE(f.valor1Editavel(row));
    return false;
  });
  dialog.Filtro(*table);
  // Twelve operators are offered.
  EXPECT_EQ(filterOperators().size(), 12);
}

TEST_F(FilterTest, TheDialogEditsCriteriaThroughTheFormsRules) {
  interaction.answerModal([](ui::ModalForm& form) {
    const auto dialog = form.createDialog(nullptr);
    dialog->show();
    test::expectFixedAtItsLayoutsSize(*dialog);  // fixed-size
    EXPECT_EQ(dialog->windowTitle(), "Filtro");
    // The insert button adds a criterion row. Grid columns 1 to 4 hold the field, operator, valor1
    // and valor2 editors, and valor2 starts read-only.
    dialog->findChild<QPushButton*>("DBNavigator1_Insert")->click();
    auto* grid = dialog->findChild<QTableWidget*>("DBCtrlGrid1");
    const auto cell = [grid](int column) { return grid->cellWidget(0, column); };
    EXPECT_EQ(static_cast<QComboBox*>(cell(1))->currentText(), "ID");
    auto* valor1 = static_cast<QLineEdit*>(cell(3));
    auto* valor2 = static_cast<QLineEdit*>(cell(4));
    EXPECT_FALSE(valor1->isReadOnly());
    EXPECT_TRUE(valor2->isReadOnly());

    // Choosing kNulo locks valor1 at once. Changing the field to VALOR afterwards keeps the
    // operator, as the criterios check below shows.
    static_cast<QComboBox*>(cell(2))->setCurrentText(operador::kNulo);
    EXPECT_TRUE(valor1->isReadOnly());
    static_cast<QComboBox*>(cell(1))->setCurrentText("VALOR");
    dialog->findChild<QPushButton*>("B_OK")->click();
    return dialog->result() == QDialog::Accepted;
  });
  TF_FiltroGlobal2 dialog(interaction);
  ASSERT_TRUE(dialog.Filtro(*table));
  EXPECT_EQ(dialog.criterios(), (QList<Criterio>{{kConectorE, "VALOR", operador::kNulo, {}, {}}}));
  // Only row 4 has a NULL VALOR.
  EXPECT_EQ(ids(), (QList<qlonglong>{4}));
}

}  // namespace
}  // namespace pcp::framework
