#include "cma/model/rules/MultiPartCorrectUpdater.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/model/ParentNodeIndex.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"

namespace CMA_vst_rack_qx {

namespace {

struct PartToVoiceParam {
    unsigned int partIndex;
    unsigned int voiceCommonIndex;
};

// "Part Mode" → "Mono/Poly Mode", "Reverb Send" → "Reverb Send", "Chorus Send" → "Chorus Send".
constexpr PartToVoiceParam passedOn[] = {{2, 25}, {14, 35}, {15, 36}};

} // namespace

MultiPartCorrectUpdater::MultiPartCorrectUpdater(MultiParameterModel& multi,
                                                 VoiceParameterModelMap& voices,
                                                 GroupIdManagementTool* groupIds)
    : voices_(voices), groupIds_(groupIds) {
    for (unsigned int p = 0; p < multi.partSum; ++p) {
        if (MultiParameterModel::PartNode* part = multi.part(p))
            watch(part->param8);
    }
}

void MultiPartCorrectUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* block,
                                   const unsigned char& value, unsigned int index) {
    const PartToVoiceParam* target = nullptr;
    for (const PartToVoiceParam& entry : passedOn) {
        if (entry.partIndex == index)
            target = &entry;
    }
    if (target == nullptr)
        return;
    if (groupIds_ != nullptr)
        groupIds_->setup(GroupId_Derived);
    ModelParams<unsigned char>& common = voices_.parts(parentNodeIndex(block))->common.param8;
    if (ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>* first = common.firstUpdater())
        first->update(&common, value, target->voiceCommonIndex);
    if (groupIds_ != nullptr)
        groupIds_->returns();
}

} // namespace CMA_vst_rack_qx
