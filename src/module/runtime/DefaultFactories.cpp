// The classes the module's lifetime creates. Layers that are still to come
// plug in here:
//   - the search dialogs (framework): searchDialogs, in SearchDialogSlot order
//     (framework::searchDialogFactories());
//   - the accounting inconsistency list (accounting): inconsistencyList; until
//     then the error box records and cleans up without showing anything;
//   - the scheduling screen (scheduling): schedulingScreen.

#include "framework/search/SearchDialogs.h"
#include "module/runtime/ModuleFactories.h"
#include "scheduling/SchedulingFactory.h"

namespace pcp::module {

ModuleFactories defaultModuleFactories() {
  ModuleFactories factories;
  factories.searchDialogs = framework::searchDialogFactories();
  factories.schedulingScreen = scheduling::createSchedulingScreen;
  return factories;
}

}  // namespace pcp::module
