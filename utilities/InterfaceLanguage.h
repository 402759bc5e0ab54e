#pragma once

namespace NS_Utilities_vst_rack_qx {

// Whether the user interface is Japanese: false until the device memory API has loaded a
// translation of the user interface; the menu style and editor windows choose fonts by it.
// Written once at start-up.
bool isLanguageJp();
void setIsLanguageJp(bool japanese);

} // namespace NS_Utilities_vst_rack_qx
