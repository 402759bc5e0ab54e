#pragma once

#include <Qt>

namespace NS_Utilities_vst_rack_qx {

// The keyboard modifiers held at this moment, read from the window system rather than from an
// event, as Qt modifier flags: Control (0x04000000), Shift (0x02000000) and Alt (0x08000000);
// other keys are ignored. 0 without a GUI application.
int modifierState();

// The flag of modifierState (and of the modifier flags passed with a command) that stands for the
// command key: Control.
inline constexpr unsigned kCommandKey = Qt::ControlModifier;

} // namespace NS_Utilities_vst_rack_qx
