#include "cma/send/multi/MultiConverterRules.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/send/EditFlagSetters.h"

namespace CMA_vst_rack_qx {
namespace {} // namespace

bool effectSwitchOn(Assistant* assistant, unsigned int index) {
    AdditionalParameterModel* additional = additionalModelOf(assistant);
    unsigned char on = 0;
    if (additional != nullptr) {
        additional->efSwitch.param8.get(on, index, false);
    }
    return on == 1;
}

void setMultiEditFlagOutsideVoice(Assistant* assistant) {
    if (assistant != nullptr && !assistant->isStateVoice()) {
        setMultiEditFlag(assistant);
    }
}

void setSharedBlockEditFlag(Assistant* assistant) {
    if (assistant == nullptr) {
        return;
    }
    if (assistant->isStateVoice()) {
        setVoicePartEditFlag(assistant, 0);
    } else {
        setMultiEditFlag(assistant);
    }
}

} // namespace CMA_vst_rack_qx
