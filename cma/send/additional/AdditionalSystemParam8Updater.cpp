/*
 * Passes the four input switches of the additional system block on to the send tools as mute
 * commands, two for audio input parts and two for bus monitors, each pair told apart by a first
 * argument of 0 or 1.
 */
#include "cma/send/additional/AdditionalSystemParam8Updater.h"

#include "cma/model/additional/AdditionalParamSpecs.h"

namespace CMA_vst_rack_qx {

void AdditionalSystemParam8Updater::update(ModelSrv_vst_rack_qx::ModelPart*,
                                           const unsigned char& value, unsigned int index) {
    if (tools_ == nullptr) {
        return;
    }
    // The stored value has the opposite sense of the command: 0 sends mute 1, and any other value
    // sends mute 0.
    const unsigned char mute = value == 0 ? 1 : 0;
    switch (index) {
    case ADD::System_MuteAdInputPart:
        tools_->sendAudioInPartMute(0, mute);
        break;
    case ADD::System_MuteHBusInput:
        tools_->sendAudioInPartMute(1, mute);
        break;
    case ADD::System_MuteHBusInputMainOutMonitor:
        tools_->sendhBusMonitorInMute(0, mute);
        break;
    case ADD::System_MuteHBusInputAsgnOutMonitor:
        tools_->sendhBusMonitorInMute(1, mute);
        break;
    default:
        break;
    }
}

} // namespace CMA_vst_rack_qx
