/*
 * Gives leaves and nodes one common rule for the part that voice-block messages address.
 */
#include "cma/receive/SysExPartSetControl.h"

#include "cma/assistant/Assistant.h"

namespace CMA_vst_rack_qx {

std::uint8_t receivedPartSetControl(Assistant* assistant) {
    return assistant->isStateVoice() ? 0 : assistant->getPartSetControl();
}

} // namespace CMA_vst_rack_qx
