#pragma once

class QWidget;

namespace NS_Utilities_vst_rack_qx {

// A control that leaves its window without applying anything: a close button, Cancel. It takes
// the focus when it is pressed, and a field of the editor that loses the focus to it drops the
// entry being typed, as Escape does; losing the focus to anything else finishes the entry. So the
// press, which comes before the window closes, never writes what was typed.
void markLeavingControl(QWidget* control);

// Whether the widget was marked as a leaving control.
bool isLeavingControl(const QWidget* widget);

} // namespace NS_Utilities_vst_rack_qx
