#pragma once

class QWidget;

namespace NS_Utilities_vst_rack_qx {

// The object name of the disabled cover that hideShowWidgets lays over a widget; a widget has
// at most one, among its direct children.
inline constexpr char DisabledCoverName[] = "1976_disabled_widget_name_1965";

// Covers, uncovers or destroys a panel (nothing for null):
// - hide, destroy: deletes the cover, then the widget once control is back in the event loop;
// - hide: lays the cover over the widget, showing a washed-out snapshot of it, and hides its
//   other children; nothing when the cover is already shown;
// - show, destroy: deletes the cover and shows the widget;
// - show: hides the cover and shows every other direct child.
void hideShowWidgets(bool hide, QWidget* widget, bool destroy);

// 1 plus the number of the widget's descendant widgets; for null, the number of all widgets of
// the application.
int numberOfWidgets(QWidget* widget);

// On the Qt thread, closes the active popup widget (an open menu or list) if there is one.
// True when no popup widget is active afterwards; from another thread it closes nothing and
// only reports.
bool cancelPopupWidgets();

// Whether an application-modal widget (a modal dialog) is active.
bool isActiveModalWidget();

} // namespace NS_Utilities_vst_rack_qx
