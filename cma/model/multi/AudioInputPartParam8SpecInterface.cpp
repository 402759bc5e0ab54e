#include "cma/model/multi/AudioInputPartParam8SpecInterface.h"

#include "cma/model/multi/MultiParamSpecs.h"

#include "cma/model/ModelParameters.h"

namespace CMA_vst_rack_qx {

namespace {
const ParamSpecValueList<unsigned char> kADOutputSelects(aDPartOutputSelectValueTable);
const ParamSpecValueList<unsigned char> kHBusOutputSelects(hBusPartOutputSelectValueTable);
} // namespace

AudioInputPartParam8SpecInterface::AudioInputPartParam8SpecInterface()
    : ParamSpecListInterface(multiAudioInputPartParam8Spec) {}

bool AudioInputPartParam8SpecInterface::isADPart() {
    ModelSrv_vst_rack_qx::ModelPart* node = block_ ? block_->getParentNode() : nullptr;
    return node != nullptr && node->getId() == 0;
}

const ParamSpecValueList<unsigned char>*
AudioInputPartParam8SpecInterface::valueList(unsigned int index) {
    if (index != OutputSelectIndex)
        return nullptr;
    return isADPart() ? &kADOutputSelects : &kHBusOutputSelects;
}

unsigned char AudioInputPartParam8SpecInterface::maximum(unsigned int index) {
    const ParamSpecValueList<unsigned char>* list = valueList(index);
    return list ? list->values[list->count - 1] : ParamSpecListInterface::maximum(index);
}

} // namespace CMA_vst_rack_qx
