#pragma once
// The module-wide objects, each in one global reference. The runtime creates
// them at the first DBSync, in this order, and LibExit frees them in the same
// order, clearing each reference before freeing its object.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "db/Connection.h"
#include "module/ErrorBox.h"
#include "module/LibraryDataModule.h"

namespace pcp::module {

// Base of the search dialogs, which the framework defines; the module only
// holds them. A screen gets its typed dialog with dynamic_cast.
class ModuleWideObject {
 public:
  virtual ~ModuleWideObject() = default;
};

// The search dialogs, in creation (and release) order.
enum class SearchDialogSlot { PesquisaGlobal, PesquisaGlobal2, PesquisaGlobal5, PesquisaGlobal5Report };
inline constexpr std::size_t kSearchDialogCount = 4;

struct ModuleObjects {
  // F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report.
  std::array<std::unique_ptr<ModuleWideObject>, kSearchDialogCount> searchDialogs;
  std::unique_ptr<ErrorBox> erro;                          // F_Erro
  std::unique_ptr<LibraryDataModule> dataModuleLibrary;    // DataModule_Library

  // F_ProgramacaoOrdemProducao: the last scheduling screen created. Not an
  // owner; empty once that screen is gone.
  QPointer<QWidget> programacaoOrdemProducao;

  ModuleWideObject* searchDialog(SearchDialogSlot slot) const { return searchDialogs[std::size_t(slot)].get(); }
};

ModuleObjects& moduleObjects();

// Data_Base: the one connection every query of the module runs on. Throws
// DbError before DBSync.
db::Connection dataBase();

}  // namespace pcp::module
