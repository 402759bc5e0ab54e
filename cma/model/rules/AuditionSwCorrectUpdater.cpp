#include "cma/model/rules/AuditionSwCorrectUpdater.h"

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int AuditionSwitchFunctionIndex = 20;
constexpr unsigned int AuditionOnOffIndex = 0;
} // namespace

AuditionSwCorrectUpdater::AuditionSwCorrectUpdater(CoreModel* models)
    : additional_(*models->additional()) {
    watch(models->system()->system().param8);
}

void AuditionSwCorrectUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* /*block*/,
                                    const unsigned char& /*value*/, unsigned int index) {
    if (index == AuditionSwitchFunctionIndex)
        additional_.audition.param8.set(0, AuditionOnOffIndex, false);
}

} // namespace CMA_vst_rack_qx
