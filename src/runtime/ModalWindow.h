#pragma once

class QWidget;

namespace pcp::module {

// Shows a window application-modal and returns when it is closed or hidden,
// as a dialog's exec() does for a window that is not a dialog.
void runModalWindow(QWidget& window);

}  // namespace pcp::module
