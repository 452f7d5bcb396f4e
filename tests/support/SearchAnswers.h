#pragma once
// The person answering a search dialog: the next modal form is the search,
// and the person picks the row whose first column is `code` (a Null code, or
// one not listed, cancels). `listed` receives the first column of every row
// offered; `meanwhile` runs while the dialog is open (another planner's work).

#include <QStringList>
#include <QVariant>
#include <functional>

#include "framework/search/SearchForm.h"
#include "support/ScriptedInteraction.h"

namespace pcp::test {

inline void answerSearchWith(ScriptedInteraction& person, framework::SearchForm& search, const QVariant& code,
                             QStringList* listed = nullptr, std::function<void()> meanwhile = {}) {
  person.answerModal([&search, code, listed, meanwhile](ui::ModalForm&) {
    db::Dataset* rows = search.rows();
    if (listed && rows) {
      for (int row = 0; row < rows->recordCount(); ++row) *listed << rows->value(row, 0).toString();
    }
    if (meanwhile) meanwhile();
    const int row = rows && !code.isNull() ? rows->findRow({rows->field(0).name}, {code}) : -1;
    if (row < 0) return false;
    search.setCurrentRow(row);
    search.B_OKClick();
    return search.isAccepted();
  });
}

}  // namespace pcp::test
