// The classes the module's lifetime creates. Layers that are still to come
// plug in here:
//   - the search dialogs (framework): searchDialogs, in SearchDialogSlot order;
//     until then the four slots stay empty;
//   - the accounting inconsistency list (accounting): inconsistencyList; until
//     then the error box records and cleans up without showing anything;
//   - the scheduling screen (scheduling): schedulingScreen; until then a
//     placeholder window says the screen is not there yet.

#include "module/runtime/ModuleFactories.h"
#include "module/runtime/PlaceholderSchedulingScreen.h"

namespace pcp::module {

ModuleFactories defaultModuleFactories() {
  ModuleFactories factories;
  factories.schedulingScreen = [](const db::Connection&, ui::Interaction&) { return createPlaceholderSchedulingScreen(); };
  return factories;
}

}  // namespace pcp::module
