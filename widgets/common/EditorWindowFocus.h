#pragma once

class QWidget;

namespace ControlFocus {

// Gives the keyboard focus to the nearest editor window (a widget that implements
// IEditorExtensions_vst_rack_qx), starting with the control itself and going up through its
// parents, so that keys after a wheel step reach the window's shortcuts; nothing when there is
// none.
void giveToEditorWindow(QWidget* control);

} // namespace ControlFocus
