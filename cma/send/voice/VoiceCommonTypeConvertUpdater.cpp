/*
 * Picks one of two bulk triggers from the new type value alone and addresses it to the part whose
 * voice holds the changed block; the parameter index plays no role.
 */
#include "cma/send/voice/VoiceCommonTypeConvertUpdater.h"

#include "cma/send/SendMessageTools.h"
#include "cma/send/voice/VoicePartSetControl.h"

namespace CMA_vst_rack_qx {

void VoiceCommonTypeConvertUpdater::update(ModelSrv_vst_rack_qx::ModelPart* part,
                                           const unsigned char& value, unsigned int) {
    if (tools == nullptr) {
        return;
    }
    const auto p = static_cast<unsigned char>(voicePartNumber(part));
    if (value != 0) {
        tools->sendBulkTriggerToDrumVoice(p);
    } else {
        tools->sendBulkTriggerToNormalVoice(p);
    }
}

} // namespace CMA_vst_rack_qx
