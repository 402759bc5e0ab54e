#include "cma/model/rules/MasterEqCorrectUpdater.h"

#include "cma/effects/MasterEqNode.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace CMA_vst_rack_qx {

MasterEqCorrectUpdater::MasterEqCorrectUpdater(CoreModel* models)
    : multiEq_(models->multi()->masterEq), systemEq_(models->system()->master().eq) {
    watch(multiEq_.getParam8());
    watch(systemEq_.getParam8());
}

void MasterEqCorrectUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* block,
                                  const unsigned char& value, unsigned int index) {
    if (index != MasterEqNode::kLowShape || value != MasterEqNode::kPeak)
        return;
    ModelParams<unsigned char>* eq = nullptr;
    if (block == &multiEq_.getParam8())
        eq = &multiEq_.getParam8();
    else if (block == &systemEq_.getParam8())
        eq = &systemEq_.getParam8();
    if (eq == nullptr)
        return;
    unsigned char frequency = 0;
    eq->get(frequency, MasterEqNode::kLowFrequency, false);
    if (frequency < MasterEqNode::kLowestPeakFrequency)
        eq->set(MasterEqNode::kLowestPeakFrequency, MasterEqNode::kLowFrequency, false);
}

} // namespace CMA_vst_rack_qx
