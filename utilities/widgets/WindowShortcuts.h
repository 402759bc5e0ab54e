#pragma once

class QKeySequence;
class QWidget;

namespace NS_Utilities_vst_rack_qx {

// A key that a host hands over (a plug-in host's key forwarding) reaches Qt's widgets as a sent
// event, which Qt's shortcut handling never sees: this runs the shortcut the key names in the
// window of focus, as Qt does for a key of the window system. The focus widget first may claim
// the key (a text field keeps its Backspace); otherwise the one enabled action of that window
// whose shortcut is keys runs: an action of a visible widget of the window, or of a menu that a
// visible menu bar of the window reaches. Several such actions are ambiguous and run none, as
// in Qt. Answers whether an action ran. Qt thread only.
bool triggerWindowShortcut(QWidget* focus, const QKeySequence& keys);

} // namespace NS_Utilities_vst_rack_qx
