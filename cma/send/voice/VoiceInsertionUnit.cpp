/*
 * Finds the insertion unit held by a voice block's part, going from the assistant through its
 * model set to the unit tool and asking that tool by part number.
 */
#include "cma/send/voice/VoiceInsertionUnit.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/CoreModel.h"
#include "cma/send/voice/VoicePartSetControl.h"

namespace CMA_vst_rack_qx {

InsertionUnitManagementTool* insertionUnitTool(Assistant* assistant) {
    CoreModel* models = assistant != nullptr ? assistant->getCoreModel() : nullptr;
    return models != nullptr ? models->insUnitTool() : nullptr;
}

bool voiceInsertionUnit(Assistant* assistant, ModelSrv_vst_rack_qx::ModelPart* part,
                        unsigned char& unit) {
    InsertionUnitManagementTool* tool = insertionUnitTool(assistant);
    // The search writes to a local, so the caller's unit changes only on success.
    unsigned char found = 0;
    if (tool == nullptr || !tool->seekUsed(voicePartNumber(part), found)) {
        return false;
    }
    unit = found;
    return true;
}

} // namespace CMA_vst_rack_qx
