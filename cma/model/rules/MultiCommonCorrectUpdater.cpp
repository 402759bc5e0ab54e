#include "cma/model/rules/MultiCommonCorrectUpdater.h"

#include "cma/model/multi/MultiParameterModel.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int MainCategoryIndex = 0;
constexpr unsigned int SubCategoryIndex = 1;
} // namespace

MultiCommonCorrectUpdater::MultiCommonCorrectUpdater(MultiParameterModel& multi) : multi_(multi) {
    watch(multi_.common.param8);
}

void MultiCommonCorrectUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* /*block*/,
                                     const unsigned char& /*value*/, unsigned int index) {
    if (index != MainCategoryIndex)
        return;
    unsigned char sub = 0;
    multi_.common.param8.get(sub, SubCategoryIndex, false);
    multi_.common.param8.set(sub, SubCategoryIndex, false);
}

} // namespace CMA_vst_rack_qx
