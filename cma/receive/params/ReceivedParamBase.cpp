/*
 * Vets received data bytes before decoding and brackets packed bit writes with a temporary change
 * origin.
 */
#include "cma/receive/params/ReceivedParamBase.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/GroupIdManagementTool.h"

namespace CMA_vst_rack_qx {

bool ReceivedParamBase::acceptsData(const std::uint8_t* data, unsigned int needed) const {
    if (data == nullptr || size < needed)
        return false;
    // Covers bytes beyond needed too: with needed 1 and size 2, 0x05 0x80 is refused.
    for (unsigned int i = 0; i < size; ++i) {
        if (data[i] >= 0x80)
            return false;
    }
    return true;
}

void ReceivedParamBase::beginPackedWrites(Assistant* assistant) {
    assistant->getGroupIdTool()->setup(GroupId_FromInstrument);
}

// writeBits calls this before its last write, not after it.
void ReceivedParamBase::endPackedWrites(Assistant* assistant) {
    assistant->getGroupIdTool()->returns();
}

} // namespace CMA_vst_rack_qx
