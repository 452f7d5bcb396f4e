#pragma once

#include <QWidget>
#include <memory>

namespace pcp::module {

// Stands where the scheduling screen will be: a main window that says the
// screen is not available yet, translated like every screen.
std::unique_ptr<QWidget> createPlaceholderSchedulingScreen();

}  // namespace pcp::module
