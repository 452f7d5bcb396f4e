#pragma once
// The scheduling screen as the module's runtime creates it: the headless
// screen inside its window, not shown yet.

#include <QWidget>
#include <memory>

#include "db/Connection.h"
#include "module/Interaction.h"
#include "scheduling/SchedulingPorts.h"

namespace pcp::scheduling {

// forms: the detail, mother-order and copy forms the screen opens on its
// rows; without them those commands do nothing.
std::unique_ptr<QWidget> createSchedulingScreen(const db::Connection& connection, ui::Interaction& interaction,
                                                SchedulingForms forms = {});

}  // namespace pcp::scheduling
