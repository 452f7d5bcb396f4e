/*
 * Configures the single-choice search dialog in two variants, which differ in operator order,
 * ROWID visibility and single-row acceptance. When the modal is accepted, Open returns the result
 * column of the row the person is on.
 */
#include "framework/search/SearchForm.h"

namespace pcp::framework {

namespace {

SearchDialogBase::Behaviour behaviourOf(SearchForm::Variant variant) {
  using enum SearchOperator;
  if (variant == SearchForm::Variant::PesquisaGlobal2) {
    return {.operators = {Contendo, Iniciado, Finalizado, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente},
            .hidesRowid = false,
            .acceptsSingleRow = false};
  }
  return {.operators = {Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente},
          .hidesRowid = true,
          .acceptsSingleRow = true};
}

}  // namespace

SearchForm::SearchForm(ui::Interaction& interaction, db::Connection connection, Variant variant)
    : SearchDialogBase(interaction, std::move(connection), behaviourOf(variant)), variant_(variant) {}

QString SearchForm::formName() const {
  return variant_ == Variant::PesquisaGlobal2 ? QStringLiteral("TF_PesquisaGlobal2")
                                              : QStringLiteral("TF_PesquisaGlobal5");
}

QVariant SearchForm::Open(const SearchCall& call) {
  struct CloseRows {
    SearchForm& form;
    // The guard closes the rows on every exit from Open, after the result has been read, including
    // when runSearch throws.
    ~CloseRows() { form.closeRows(); }
  } closeRows{*this};
  if (!runSearch(call)) return {};
  // A current row outside the dataset, as in an empty list, yields Null through resultValue's
  // range check.
  return resultValue(rows()->currentRow());
}

void SearchForm::setCurrentRow(int row) {
  // Rows outside the open dataset are ignored.
  if (row >= 0 && row < rowCount()) rows()->moveTo(row);
}

}  // namespace pcp::framework
