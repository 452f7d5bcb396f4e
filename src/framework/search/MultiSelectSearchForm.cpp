#include "framework/search/MultiSelectSearchForm.h"

#include <algorithm>

namespace pcp::framework {

namespace {

SearchDialogBase::Behaviour multiSelectBehaviour() {
  using enum SearchOperator;
  // A search that finds one row leaves it to the person to select it: taking
  // it at once would return an empty selection.
  return {.operators = {Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente},
          .hidesRowid = true,
          .acceptsSingleRow = false};
}

}  // namespace

MultiSelectSearchForm::MultiSelectSearchForm(ui::Interaction& interaction, db::Connection connection)
    : SearchDialogBase(interaction, std::move(connection), multiSelectBehaviour()) {
  // A new search or ordering shows other rows: the old selection means nothing.
  connect(this, &SearchDialogBase::rowsReplaced, this, [this] { setSelectedRows({}); });
}

std::optional<QStringList> MultiSelectSearchForm::Open(const SearchCall& call) {
  struct CloseRows {
    MultiSelectSearchForm& form;
    ~CloseRows() {
      form.selected_.clear();
      form.closeRows();
    }
  } closeRows{*this};
  selected_.clear();
  if (!runSearch(call)) return std::nullopt;
  QStringList texts;
  for (int row : selected_) texts << resultText(row);
  return texts;
}

void MultiSelectSearchForm::setSelectedRows(QList<int> rows) {
  const int count = rowCount();
  rows.removeIf([count](int row) { return row < 0 || row >= count; });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows == selected_) return;
  selected_ = std::move(rows);
  Q_EMIT selectionChanged();
}

void MultiSelectSearchForm::B_SelecionarTudoClick() {
  QList<int> all;
  for (int row = 0; row < rowCount(); ++row) all << row;
  setSelectedRows(std::move(all));
}

}  // namespace pcp::framework
