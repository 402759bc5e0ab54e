#include "cma/send/multi/MultiEffectConvertUpdaters.h"

#include "cma/assistant/InsertionUnitManagementTool.h"

namespace CMA_vst_rack_qx {

bool MultiAdInsParam16ConvertUpdater::drawUpTgIParameterCode(ModelSrv_vst_rack_qx::ModelPart* part,
                                                             unsigned short value,
                                                             unsigned int index) {
    InsertionUnitManagementTool* tool = insertionUnitToolOf(assistant);
    if (tool == nullptr || !tool->seekUsed(AudioInputOwner, unit_)) {
        return false;
    }
    return SwitchedEffectConvertUpdater::drawUpTgIParameterCode(part, value, index);
}

unsigned char MultiAdInsParam16ConvertUpdater::tgiParamCode2(unsigned int) {
    InsertionUnitManagementTool* tool = insertionUnitToolOf(assistant);
    return tool != nullptr ? tool->tgiParameterCode(unit_) : 0;
}

} // namespace CMA_vst_rack_qx
