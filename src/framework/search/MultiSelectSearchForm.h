#pragma once
// TF_PesquisaMultiplaSelecao5: the search dialog that picks several rows. A
// caller makes its own instance for one call.
//
//   MultiSelectSearchForm search(interaction);
//   if (const auto codes = search.Open(call)) for (const QString& code : *codes) ...

#include <QList>
#include <QStringList>
#include <optional>

#include "framework/search/SearchDialogBase.h"

namespace pcp::framework {

class MultiSelectSearchForm : public SearchDialogBase {
  Q_OBJECT

 public:
  explicit MultiSelectSearchForm(ui::Interaction& interaction, db::Connection connection = {});

  // nullopt when the person cancelled; otherwise the text of column
  // resultField of every selected row, in row order (empty when none was
  // selected).
  std::optional<QStringList> Open(const SearchCall& call);

  // The rows the person selected in the grid.
  const QList<int>& selectedRows() const { return selected_; }
  void setSelectedRows(QList<int> rows);
  // B_SelecionarTudo: every row.
  void B_SelecionarTudoClick();

  QString formName() const override { return QStringLiteral("TF_PesquisaMultiplaSelecao5"); }
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;

 Q_SIGNALS:
  void selectionChanged();

 private:
  QList<int> selected_;
};

using TF_PesquisaMultiplaSelecao5 = MultiSelectSearchForm;

}  // namespace pcp::framework
