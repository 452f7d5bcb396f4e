#pragma once
// Tool-bar layout and bulk enabling of a form's controls.

class QToolBar;
class QWidget;

namespace pcp::services {

// The dynamic property that gives a tool-bar action its place: an integer,
// 0 for the leftmost.
inline constexpr const char* kToolBarTagProperty = "tag";

// Orders the bar's actions (separators and widget actions included) by their
// "tag" property: for i from 0 to the number of actions - 1 the first action
// tagged i goes next. Actions without a tag in that range follow, in their
// present order. Hidden actions keep their place but take no room.
void OrganizaToolBar(QToolBar& toolBar);

// Enables or disables the editing controls inside the container, at any
// depth: line and text edits become read-only (not disabled, so their text
// can still be selected and copied); buttons, check and radio boxes, combo
// and spin boxes, date edits, sliders and grids (item views) are enabled or
// disabled. Labels and plain containers are left as they are.
void HabilitaControles(QWidget& container, bool enabled);

}  // namespace pcp::services
