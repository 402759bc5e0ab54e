#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/voice/VoiceConvertUpdater.h"

namespace CMA_vst_rack_qx {

// A converter of an element (or drum key) block: its tone-generator entries carry the element
// or key index in the second code byte, in place of the code's own byte.
template <typename Base, typename T>
class VoiceElementConvertUpdater : public VoiceTgConvertUpdater<Base, T> {
public:
    using VoiceTgConvertUpdater<Base, T>::VoiceTgConvertUpdater;

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    // The index of the element (or key) whose block part is.
    unsigned char getElementNumber(Part* part) {
        return static_cast<unsigned char>(parentNodeIndex(part));
    }

    bool drawUpTgIParameterCode(Part* part, T value, unsigned int index) override {
        const unsigned char* code = this->tgiTable.code(index);
        if (code == nullptr || this->tgBuffer == nullptr) {
            return false;
        }
        this->tgBuffer->addParameInterface(code[0], getElementNumber(part), code[2], code[3],
                                           value);
        return true;
    }
};

} // namespace CMA_vst_rack_qx
