#include "cma/model/multi/PartParam8SpecInterface.h"

#include "cma/model/multi/MultiParamSpecs.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/specs/ValueNameStrings.h"

namespace CMA_vst_rack_qx {

namespace {
const ParamSpecValueList<unsigned char> kReceiveChannels(partDeviceChannelValueTable);
const ParamSpecValueList<unsigned char> kOutputSelects(partOutputSelectValueTable);
} // namespace

PartParam8SpecInterface::PartParam8SpecInterface() : ParamSpecListInterface(multiPartParam8Spec) {}

const ParamSpecValueList<unsigned char>* PartParam8SpecInterface::valueList(unsigned int index) {
    switch (index) {
    case ReceiveChannelIndex:
        return &kReceiveChannels;
    case OutputSelectIndex:
        return &kOutputSelects;
    default:
        return nullptr;
    }
}

const char* PartParam8SpecInterface::nameFromIndex(unsigned int index, unsigned char selector,
                                                   unsigned char format, unsigned int valueIndex) {
    if (index == OutputSelectIndex && voiceType() == 1) {
        constexpr unsigned int count = sizeof DrumOutputSelectStrings / sizeof(const char*);
        return valueIndex < count ? DrumOutputSelectStrings[valueIndex] : "";
    }
    return ParamSpecListInterface::nameFromIndex(index, selector, format, valueIndex);
}

unsigned int PartParam8SpecInterface::voiceType() {
    auto* part =
        block_ ? dynamic_cast<MultiParameterModel::PartNode*>(block_->getParentNode()) : nullptr;
    if (part == nullptr)
        return 0;
    unsigned int count = 0;
    const unsigned int bank = part->currentBankSelectIndx(count, false);
    for (unsigned int drum : MultiParameterModel::drumBankSelIndx)
        if (bank == drum)
            return 1;
    return 0;
}

} // namespace CMA_vst_rack_qx
