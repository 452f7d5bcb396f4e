#pragma once
// The scheduling screen as the module's runtime creates it: the headless
// screen inside its window, not shown yet.

#include <QWidget>
#include <memory>

#include "db/Connection.h"
#include "module/Interaction.h"

namespace pcp::scheduling {

std::unique_ptr<QWidget> createSchedulingScreen(const db::Connection& connection, ui::Interaction& interaction);

}  // namespace pcp::scheduling
