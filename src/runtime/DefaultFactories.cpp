// The classes the module's lifetime creates; later layers plug in here:
//   - the search dialogs (framework): searchDialogs, in SearchDialogSlot order;
//   - the accounting inconsistency list (accounting): inconsistencyList; until
//     it is plugged in, the error box records and cleans up without showing
//     anything;
//   - the scheduling screen (scheduling): schedulingScreen, with the forms
//     it opens on its rows (detail: the order detail form), on the tab the
//     host's OPENING TAB session parameter names, if any; the detail form
//     gets the editors src/editors offers;
//   - the documents a cost closing posts (integration): the screen's
//     webhooks, waiting in the Qt wait window.

#include "detail/OrderDetailFactory.h"
#include "editors/ClosingDialogFactories.h"
#include "editors/EditorFactories.h"
#include "framework/search/SearchDialogs.h"
#include "integration/WebhookPoster.h"
#include "integration/WebhookWaitView.h"
#include "module/ModuleObjects.h"
#include "runtime/ModuleFactories.h"
#include "scheduling/SchedulingFactory.h"

namespace pcp::module {

ModuleFactories defaultModuleFactories() {
  ModuleFactories factories;
  factories.searchDialogs = framework::searchDialogFactories();
  factories.schedulingScreen = [](const db::Connection& connection, ui::Interaction& interaction) {
    scheduling::SchedulingForms forms;
    forms.orderDetail = [editors = editors::orderDetailEditors()](scheduling::SchedulingScreen& screen) {
      return detail::createOrderDetail(screen, editors);
    };
    forms.webhooks = [](scheduling::SchedulingScreen& screen) {
      return integration::createWebhookPosting(screen.connection(), integration::dialogWebhookWait());
    };
    editors::plugClosingDialogs(forms);
    const auto& dataModule = moduleObjects().dataModuleLibrary;
    const QString openingTab = dataModule ? dataModule->parameters().value(QStringLiteral("OPENING TAB")) : QString();
    return scheduling::createSchedulingScreen(connection, interaction, std::move(forms),
                                              scheduling::openingTabFromParameter(openingTab));
  };
  return factories;
}

}  // namespace pcp::module
