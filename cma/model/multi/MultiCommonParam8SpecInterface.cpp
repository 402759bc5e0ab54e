#include "cma/model/multi/MultiCommonParam8SpecInterface.h"

#include "cma/model/ModelParameters.h"
#include "cma/model/multi/MultiParamSpecs.h"

namespace CMA_vst_rack_qx {

MultiCommonParam8SpecInterface::MultiCommonParam8SpecInterface()
    : ParamSpecInterface(multiCommonParam8Spec) {}

unsigned char MultiCommonParam8SpecInterface::subCategoryMaximum() {
    unsigned char main = 0;
    if (block_ == nullptr || block_->get(main, MainCategoryIndex, false) != 1 ||
        main >= sizeof perfCateSubMaxValueTable)
        return ParamSpecInterface::maximum(SubCategoryIndex);
    return perfCateSubMaxValueTable[main];
}

unsigned int MultiCommonParam8SpecInterface::sum(unsigned int index) {
    if (index == SubCategoryIndex)
        return subCategoryMaximum() + 1u;
    return ParamSpecInterface::sum(index);
}

unsigned char MultiCommonParam8SpecInterface::maximum(unsigned int index) {
    if (index == SubCategoryIndex)
        return subCategoryMaximum();
    return ParamSpecInterface::maximum(index);
}

} // namespace CMA_vst_rack_qx
