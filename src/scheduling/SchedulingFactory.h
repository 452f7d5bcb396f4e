#pragma once
// The scheduling screen as the module's runtime creates it: the headless
// screen inside its window, not shown yet.

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "db/Connection.h"
#include "module/Interaction.h"
#include "scheduling/SchedulingPorts.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::scheduling {

// The tab a host's OPENING TAB session parameter names: "genericas",
// "programadas", "industrializados" or "encomenda" (any letter case);
// nothing for anything else, and the screen opens as it always does.
std::optional<SchedulingTab> openingTabFromParameter(const QString& value);

// forms: the detail, mother-order and copy forms the screen opens on its
// rows; without them those commands do nothing. openingTab: once shown, the
// screen turns to that tab on the first line that has it (the host's
// screenshots of each tab); the processed-products tab then lists the two
// weeks around its day, so the picture shows orders under their mother
// orders rather than one day that may have none.
std::unique_ptr<QWidget> createSchedulingScreen(const db::Connection& connection, ui::Interaction& interaction,
                                                SchedulingForms forms = {},
                                                std::optional<SchedulingTab> openingTab = std::nullopt);

}  // namespace pcp::scheduling
