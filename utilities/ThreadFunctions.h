#pragma once

namespace NS_Utilities_vst_rack_qx {

// Whether the calling thread is the Qt thread: false while no application object exists,
// otherwise whether the caller runs on the application object's thread. Any thread may ask;
// work that touches Qt objects is posted to the Qt thread when this answers false.
bool mainThreadRunning();

// Blocks the calling thread for that many milliseconds (nothing for 0 or less).
void milisecondDelay(int milliseconds);

} // namespace NS_Utilities_vst_rack_qx
