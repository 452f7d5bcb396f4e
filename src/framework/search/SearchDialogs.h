#pragma once
// The module-wide search dialogs, as the runtime creates them at load (in
// module::SearchDialogSlot order) and frees them at LibExit. A screen reaches
// the shared single-choice dialog with pesquisaGlobal5().

#include <array>
#include <functional>
#include <memory>

#include "framework/search/SearchForm.h"
#include "module/ModuleObjects.h"

namespace pcp::framework {

// TF_PesquisaGlobal and TF_PesquisaGlobal5Report: created and freed with the
// others, opened by no screen of this module.
class UnusedSearchDialog : public module::ModuleWideObject {
 public:
  explicit UnusedSearchDialog(QString formName) : formName_(std::move(formName)) {}
  const QString& formName() const { return formName_; }

 private:
  QString formName_;
};

// The factories for the runtime's search-dialog slots (its
// SearchDialogFactory type).
using SearchDialogFactories =
    std::array<std::function<std::unique_ptr<module::ModuleWideObject>(ui::Interaction&)>, module::kSearchDialogCount>;
SearchDialogFactories searchDialogFactories();

// F_PesquisaGlobal5, the shared instance. Throws when the module has not
// created it.
SearchForm& pesquisaGlobal5();

}  // namespace pcp::framework
