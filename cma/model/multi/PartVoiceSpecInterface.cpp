#include "cma/model/multi/PartVoiceSpecInterface.h"

#include "cma/model/multi/MultiParamSpecs.h"
#include "cma/specs/ValueNameStrings.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

PartVoiceSpecInterface::PartVoiceSpecInterface() : ParamSpecInterface(multiPartVoiceSpec) {}

const char* PartVoiceSpecInterface::nameFromIndex(unsigned int index, unsigned char selector,
                                                  unsigned char format, unsigned int valueIndex) {
    if (index == ProgramNumberIndex && (format & ModelSrv_vst_rack_qx::StringFormat_WithUnit)) {
        constexpr unsigned int count = sizeof ProgramNumberWithUnitStrings / sizeof(const char*);
        return valueIndex < count ? ProgramNumberWithUnitStrings[valueIndex] : "";
    }
    return ParamSpecInterface::nameFromIndex(index, selector, format, valueIndex);
}

} // namespace CMA_vst_rack_qx
