#include "cma/model/system/SystemAudioInputPartParam8SpecInterface.h"

#include "cma/model/ModelParameters.h"
#include "cma/model/system/SystemParamSpecTables.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr ParamSpecValueList<unsigned char> kADPartOutputs{systemADPartOutputSelectValueTable};
constexpr ParamSpecValueList<unsigned char> kHBusPartOutputs{systemHBusPartOutputSelectValueTable};

} // namespace

SystemAudioInputPartParam8SpecInterface::SystemAudioInputPartParam8SpecInterface()
    : ParamSpecListInterface(systemAudioInputPartParam8Spec) {}

void SystemAudioInputPartParam8SpecInterface::init(Block* block) {
    block_ = block;
}

unsigned char SystemAudioInputPartParam8SpecInterface::maximum(unsigned int index) {
    const ParamSpecValueList<unsigned char>* list = valueList(index);
    if (list == nullptr || list->count == 0)
        return ParamSpecListInterface::maximum(index);
    return list->values[list->count - 1];
}

const ParamSpecValueList<unsigned char>*
SystemAudioInputPartParam8SpecInterface::valueList(unsigned int index) {
    if (index != OutputSelectIndex || block_ == nullptr)
        return nullptr;
    ModelSrv_vst_rack_qx::ModelPart* part = block_->getParentNode();
    switch (part ? part->getId() : ModelSrv_vst_rack_qx::ModelPartId_Void) {
    case ADPartId:
        return &kADPartOutputs;
    case HBusPartId:
        return &kHBusPartOutputs;
    default:
        return nullptr;
    }
}

} // namespace CMA_vst_rack_qx
