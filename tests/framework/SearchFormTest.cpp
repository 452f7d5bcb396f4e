// The search dialogs: word search with bound values, typed comparisons,
// automatic acceptance of a single row, ROWID kept out of sight and the
// results of the single and multiple selection.

#include <gtest/gtest.h>

#include "BrowseFixture.h"
#include "framework/search/MultiSelectSearchForm.h"
#include "framework/search/SearchForm.h"
#include "module/Refusal.h"
#include "support/ScriptedInteraction.h"

namespace pcp::framework {
namespace {

using test::FormsDb;

SearchCall productCall() {
  // The bound limit of 100 keeps row 200 out, leaving six rows; the types make Código and Valor
  // compare as numbers.
  return {.sql = QStringLiteral("SELECT ID \"Código\", NOME \"Descrição\", VALOR \"Valor\" "
                                "FROM ZELTA_PCP.TESTE_FORM WHERE ID < :LIMITE"),
          .binds = {{QStringLiteral("LIMITE"), 100}},
          .types = {{QStringLiteral("Código"), db::FieldType::Integer}, {QStringLiteral("Valor"), db::FieldType::Number}}};
}

class SearchFormTest : public ::testing::Test {
 protected:
  // Both forms share the person's scripted answers and the same connection; the rows exist before
  // any test opens a form.
  SearchFormTest() : search(person, db.connection()), multi(person, db.connection()) {
    db.addRow(1, QStringLiteral("Alfa"), 1.5);
    db.addRow(2, QStringLiteral("O'Brien"), 2.0);
    db.addRow(3, QStringLiteral("50% off"), 3.0);
    db.addRow(4, QStringLiteral("50 por cento"), 4.0);
    db.addRow(9, QStringLiteral("Nove"), 9.0);
    db.addRow(10, QStringLiteral("Dez"), 10.0);
    db.addRow(200, QStringLiteral("Fora do limite"), 0.0);
  }

  // Types text and searches on a column; returns whether the dialog closed.
  template <typename Form>
  void typeAndSearch(Form& form, const QString& field, SearchOperator op, const QString& text) {
    form.setSearchField(field);
    form.setSearchOperator(op);
    form.setSearchText(text);
    // Field, operator and text are set first, and Localizar runs the search with them.
    form.Localizar();
  }

  FormsDb db;
  test::ScriptedInteraction person;
  SearchForm search;
  MultiSelectSearchForm multi;
};

TEST_F(SearchFormTest, SingleRowFoundIsTakenAtOnce) {
  // The lambda acts for the person while the dialog is open; its return value is taken as whether
  // the dialog was accepted.
  person.answerModal([this](ui::ModalForm&) {
    EXPECT_EQ(search.rowCount(), 6);  // the caller's bound limit applies
    // Only O'Brien contains "brien", and a single row found is accepted by the form itself.
    typeAndSearch(search, QStringLiteral("Descrição"), SearchOperator::Contendo, QStringLiteral("brien"));
    return search.isAccepted();
  });
  const QVariant code = search.Open(productCall());
  EXPECT_EQ(code, QVariant(qlonglong(2)));
  // The rows are released when Open returns.
  EXPECT_EQ(search.rows(), nullptr);  // closed after the call
}

TEST_F(SearchFormTest, CancelReturnsNullEvenWithARowCurrent) {
  person.answerModal([this](ui::ModalForm&) {
    search.setCurrentRow(1);
    search.B_CancelaClick();
    return false;
  });
  EXPECT_TRUE(search.Open(productCall()).isNull());
}

TEST_F(SearchFormTest, AcceptReturnsTheResultColumnOfTheCurrentRow) {
  SearchCall call = productCall();
  // resultField counts columns from 1, so 2 is Descrição; current row 2 is the third row, id 3, so
  // the result is "50% off".
  call.resultField = 2;
  person.answerModal([this](ui::ModalForm&) {
    search.setCurrentRow(2);
    search.B_OKClick();
    return true;
  });
  EXPECT_EQ(search.Open(call).toString(), QStringLiteral("50% off"));
}

struct TextCase {
  const char* name;
  SearchOperator op;
  CaseMode caseMode;
  const char* text;
  QList<qlonglong> codes;
};

class SearchText : public SearchFormTest, public ::testing::WithParamInterface<TextCase> {
 protected:
  // Accented letters and letter case, compared as the plant's server does.
  SearchText() {
    db.addRow(20, QStringLiteral("Miúdos"), 0.0);
    db.addRow(21, QStringLiteral("Traseiro"), 0.0);
    db.addRow(22, QStringLiteral("Pá d'água"), 0.0);
    db.addRow(23, QStringLiteral("AÇÃO"), 0.0);
  }
};

TEST_P(SearchText, MatchesTheLiteralText) {
  const TextCase& c = GetParam();
  QList<qlonglong> found;
  person.answerModal([&](ui::ModalForm&) {
    search.setCaseMode(c.caseMode);
    typeAndSearch(search, QStringLiteral("Descrição"), c.op, QString::fromUtf8(c.text));
    // Collects the Código of every row left after the search.
    for (int row = 0; row < search.rowCount(); ++row) found << search.rows()->value(row, 0).toLongLong();
    return false;
  });
  search.Open(productCall());
  EXPECT_EQ(found, c.codes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchText,
    ::testing::Values(TextCase{"Quote", SearchOperator::Contendo, CaseMode::Maiusculas, "o'b", {2}},
                      TextCase{"Percent", SearchOperator::Iniciado, CaseMode::Maiusculas, "50%", {3}},
                      TextCase{"Underscore", SearchOperator::Contendo, CaseMode::Maiusculas, "_", {}},
                      TextCase{"Finalizado", SearchOperator::Finalizado, CaseMode::Minusculas, "OFF", {3}},
                      TextCase{"Equal", SearchOperator::Igual, CaseMode::Identico, "Dez", {10}},
                      TextCase{"Blanks", SearchOperator::Igual, CaseMode::Maiusculas, "  nove ", {9}},
                      TextCase{"AccentFoldsUp", SearchOperator::Contendo, CaseMode::Maiusculas, "miúd", {20}},
                      TextCase{"AccentFoldsDown", SearchOperator::Contendo, CaseMode::Minusculas, "AÇÃ", {23}},
                      TextCase{"AccentAndQuote", SearchOperator::Iniciado, CaseMode::Maiusculas, "pá d'á", {22}},
                      TextCase{"IdenticoKeepsCase", SearchOperator::Contendo, CaseMode::Identico, "traseiro", {}},
                      TextCase{"IdenticoSameCase", SearchOperator::Contendo, CaseMode::Identico, "Traseiro", {21}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchFormTest, NumbersCompareAsNumbers) {
  person.answerModal([this](ui::ModalForm&) {
    typeAndSearch(search, QStringLiteral("Código"), SearchOperator::Maior, QStringLiteral("3"));
    EXPECT_EQ(search.rowCount(), 3);  // 4, 9 and 10; as text "10" would not be greater than "3"
    // The comma is the decimal separator; values up to 1.5 leave only row 1, which is accepted, so
    // Open returns 1.
    typeAndSearch(search, QStringLiteral("Valor"), SearchOperator::MenorIgual, QStringLiteral("1,5"));
    return search.isAccepted();  // one row: taken
  });
  EXPECT_EQ(search.Open(productCall()), QVariant(qlonglong(1)));
}

TEST_F(SearchFormTest, TextThatIsNoNumberIsRefusedForANumberColumn) {
  person.answerModal([this](ui::ModalForm&) {
    // The refused search leaves the six rows in place.
    EXPECT_THROW(typeAndSearch(search, QStringLiteral("Código"), SearchOperator::Maior, QStringLiteral("abc")),
                 module::Refusal);
    EXPECT_EQ(search.rowCount(), 6);
    return false;
  });
  search.Open(productCall());
}

TEST_F(SearchFormTest, RepeatedSearchesKeepOneCondition) {
  person.answerModal([this](ui::ModalForm&) {
    typeAndSearch(search, QStringLiteral("Descrição"), SearchOperator::Contendo, QStringLiteral("50"));
    // The second text replaces the first: "e" alone gives O'Brien, 50 por cento, Nove and Dez,
    // which is 4, while both together would leave only 50 por cento.
    typeAndSearch(search, QStringLiteral("Descrição"), SearchOperator::Contendo, QStringLiteral("e"));
    EXPECT_EQ(search.rows()->sql().count(QStringLiteral("WHERE Upper")), 1);
    EXPECT_EQ(search.rowCount(), 4);
    // Clicking a title reorders by that column; "50 por cento" comes first in the new order.
    search.CliqueTitulo(QStringLiteral("Descrição"));
    EXPECT_EQ(search.rowCount(), 4);  // the condition stays under a new order
    EXPECT_EQ(search.rows()->text(QStringLiteral("Descrição")), QStringLiteral("50 por cento"));
    return false;
  });
  search.Open(productCall());
}

TEST_F(SearchFormTest, EmptyTextDoesNotSearch) {
  person.answerModal([this](ui::ModalForm&) {
    // With no text the search button is off, and calling Localizar anyway leaves the rows as they
    // were.
    EXPECT_FALSE(search.canSearch());
    search.Localizar();
    EXPECT_EQ(search.rowCount(), 6);
    return false;
  });
  search.Open(productCall());
}

TEST_F(SearchFormTest, RowidIsNeverOfferedNorShown) {
  // defaultField counts query columns from 1 with ROWID as 1, so 3 is Descrição; defaultOperator 1
  // selects Iniciado.
  SearchCall call{.sql = QStringLiteral("SELECT ROWID \"ROWID\", ID \"Código\", NOME \"Descrição\" FROM ZELTA_PCP.TESTE_FORM"),
                  .defaultField = 3,
                  .defaultOperator = 1};
  person.answerModal([this](ui::ModalForm&) {
    EXPECT_EQ(search.searchFields(), QStringList({QStringLiteral("Código"), QStringLiteral("Descrição")}));
    EXPECT_EQ(search.searchFields().value(search.searchField()), QStringLiteral("Descrição"));
    EXPECT_EQ(search.searchOperator(), SearchOperator::Iniciado);
    EXPECT_FALSE(search.rows()->field(0).visible);
    return false;
  });
  search.Open(call);
  person.answerModal([this](ui::ModalForm&) {
    multi.B_SelecionarTudoClick();
    EXPECT_FALSE(multi.searchFields().contains(QStringLiteral("ROWID")));
    EXPECT_FALSE(multi.rows()->field(0).visible);
    multi.B_OKClick();
    return true;
  });
  call.resultField = 2;
  // This query has no limit, so Select All returns all seven rows.
  EXPECT_EQ(multi.Open(call)->size(), 7);
}

TEST_F(SearchFormTest, MultipleSelectionReturnsSelectedRowsInRowOrder) {
  struct Case {
    const char* name;
    bool accept;
    std::function<void(MultiSelectSearchForm&)> select;
    std::optional<QStringList> expected;
  };
  // Some: rows 4 and 0 with 4 repeated give ids 9 and 1, returned once each in row order as 1 and
  // 9; Cancel gives nullopt, and an accepted empty selection gives an empty list.
  const Case cases[] = {
      {"Cancel", false, [](auto& f) { f.setSelectedRows({0, 1}); }, std::nullopt},
      {"None", true, [](auto&) {}, QStringList{}},
      {"Some", true, [](auto& f) { f.setSelectedRows({4, 0, 4}); }, QStringList{"1", "9"}},
      {"All", true, [](auto& f) { f.B_SelecionarTudoClick(); }, QStringList{"1", "2", "3", "4", "9", "10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    person.answerModal([&](ui::ModalForm&) {
      c.select(multi);
      // Closes with OK or Cancel to match the case.
      c.accept ? multi.B_OKClick() : multi.B_CancelaClick();
      return c.accept;
    });
    EXPECT_EQ(multi.Open(productCall()), c.expected);
  }
}

TEST_F(SearchFormTest, MultipleSelectionDoesNotTakeASingleRowByItself) {
  person.answerModal([this](ui::ModalForm&) {
    // One row found, yet the multiple selection stays open until rows are picked and confirmed.
    typeAndSearch(multi, QStringLiteral("Descrição"), SearchOperator::Contendo, QStringLiteral("brien"));
    EXPECT_FALSE(multi.isAccepted());
    multi.setSelectedRows({0});
    multi.B_OKClick();
    return true;
  });
  EXPECT_EQ(multi.Open(productCall()), QStringList{QStringLiteral("2")});
}

TEST_F(SearchFormTest, CallersSqlErrorsSurfaceBeforeTheDialogShows) {
  // The bad SQL throws from Open before any dialog opens.
  EXPECT_ANY_THROW(search.Open({.sql = QStringLiteral("SELECT NADA FROM ZELTA_PCP.NAO_EXISTE")}));
  EXPECT_TRUE(person.modalFormsOpened().isEmpty());
}

}  // namespace
}  // namespace pcp::framework
