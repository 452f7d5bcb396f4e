/*
 * Fills the runtime's search-dialog slot table with one factory per slot, and gives screens typed
 * access to the shared single-choice dialog. Two slots build only named placeholders.
 * PesquisaGlobal2 and PesquisaGlobal5 build SearchForm variants that use the default connection.
 */
#include "framework/search/SearchDialogs.h"

#include <stdexcept>

namespace pcp::framework {

SearchDialogFactories searchDialogFactories() {
  using module::SearchDialogSlot;
  SearchDialogFactories factories;
  factories[size_t(SearchDialogSlot::PesquisaGlobal)] = [](ui::Interaction&) {
    return std::make_unique<UnusedSearchDialog>(QStringLiteral("TF_PesquisaGlobal"));
  };
  factories[size_t(SearchDialogSlot::PesquisaGlobal2)] = [](ui::Interaction& interaction) {
    return std::make_unique<SearchForm>(interaction, db::Connection(), SearchForm::Variant::PesquisaGlobal2);
  };
  factories[size_t(SearchDialogSlot::PesquisaGlobal5)] = [](ui::Interaction& interaction) {
    return std::make_unique<SearchForm>(interaction);
  };
  factories[size_t(SearchDialogSlot::PesquisaGlobal5Report)] = [](ui::Interaction&) {
    return std::make_unique<UnusedSearchDialog>(QStringLiteral("TF_PesquisaGlobal5Report"));
  };
  return factories;
}

SearchForm& pesquisaGlobal5() {
  // The slot object is downcast, so a null result covers both a slot left empty and a slot holding
  // some other type.
  auto* dialog = dynamic_cast<SearchForm*>(module::moduleObjects().searchDialog(module::SearchDialogSlot::PesquisaGlobal5));
  if (!dialog) throw std::logic_error("F_PesquisaGlobal5 does not exist: the module has not been loaded");
  return *dialog;
}

}  // namespace pcp::framework
