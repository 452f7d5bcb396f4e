#pragma once
// What the later layers plug into the module's lifetime: the search dialogs,
// the accounting inconsistency list the error box opens, and the scheduling
// screen. defaultModuleFactories() (DefaultFactories.cpp) is the one place
// that names them; an empty factory leaves its slot empty.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "db/Connection.h"
#include "module/ErrorBox.h"
#include "module/Interaction.h"
#include "module/ModuleObjects.h"

namespace pcp::module {

// Creates one search dialog, hidden; it reaches the database through
// dataBase() when it is used.
using SearchDialogFactory = std::function<std::unique_ptr<ModuleWideObject>(ui::Interaction&)>;

// Creates a new scheduling screen (TF_ProgramacaoOrdemProducao), not shown.
// The runtime shows it modal or modeless and decides when it is freed.
using SchedulingScreenFactory =
    std::function<std::unique_ptr<QWidget>(const db::Connection& connection, ui::Interaction& interaction)>;

struct ModuleFactories {
  // In SearchDialogSlot order.
  std::array<SearchDialogFactory, kSearchDialogCount> searchDialogs;
  ErrorBox::InconsistencyList inconsistencyList;
  SchedulingScreenFactory schedulingScreen;
};

ModuleFactories defaultModuleFactories();

}  // namespace pcp::module
