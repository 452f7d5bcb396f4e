// The classes the module's lifetime creates; later layers plug in here:
//   - the search dialogs (framework): searchDialogs, in SearchDialogSlot order;
//   - the accounting inconsistency list (accounting): inconsistencyList,
//     shown only when the database recorded something;
//   - the scheduling screen (scheduling): schedulingScreen, with the forms
//     it opens on its rows (detail: the order detail form; editors: the
//     customer-order production details), on the tab the
//     host's OPENING TAB session parameter names, if any; the detail form
//     gets the editors src/editors offers; the mother-order form (editors) and the copy dialog (copy);
//   - the documents a cost closing posts (integration): the screen's
//     webhooks, waiting in the Qt wait window.

#include "accounting/InconsistencyList.h"
#include "copy/CopyDialogFactory.h"
#include "detail/OrderDetailFactory.h"
#include "editors/CustomerOrderDetails.h"
#include "editors/ClosingDialogFactories.h"
#include "editors/EditorFactories.h"
#include "editors/mother/MotherOrderFactory.h"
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
  factories.inconsistencyList = [](const db::Connection& connection, ui::Interaction& interaction) {
    accounting::showInconsistencies(connection, interaction);
  };
  factories.schedulingScreen = [](const db::Connection& connection, ui::Interaction& interaction) {
    scheduling::SchedulingForms forms;
    forms.orderDetail = [editors = editors::orderDetailEditors()](scheduling::SchedulingScreen& screen) {
      return detail::createOrderDetail(screen, editors);
    };
    forms.customerOrderDetails = editors::customerOrderDetailsFactory();
    forms.motherOrder = [](scheduling::SchedulingScreen& screen) { return editors::mother::createMotherOrder(screen); };
    forms.copyDialog = [](scheduling::SchedulingScreen& screen) { return copy::createCopyDialog(screen); };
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
