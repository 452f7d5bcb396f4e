#pragma once
// TF_PesquisaGlobal5: the single-choice search dialog every code field of the
// module uses (see SearchCall.h for the call). One shared instance lives for
// the module's lifetime; tests make their own with a scripted person.
//
// TF_PesquisaGlobal2, an older variant created with it, differs only in its
// operator list, shows ROWID and never accepts a single row by itself.

#include <QVariant>

#include "framework/search/SearchDialogBase.h"

namespace pcp::framework {

class SearchForm : public SearchDialogBase {
  Q_OBJECT

 public:
  enum class Variant { PesquisaGlobal5, PesquisaGlobal2 };

  explicit SearchForm(ui::Interaction& interaction, db::Connection connection = {},
                      Variant variant = Variant::PesquisaGlobal5);

  // The value of column resultField of the row accepted, typed; Null when the
  // person cancelled or accepted an empty list.
  QVariant Open(const SearchCall& call);

  // The row the person is on (the grid's current row).
  void setCurrentRow(int row);

  QString formName() const override;
  std::unique_ptr<QDialog> createDialog(QWidget* parent) override;

 private:
  Variant variant_;
};

using TF_PesquisaGlobal5 = SearchForm;

}  // namespace pcp::framework
