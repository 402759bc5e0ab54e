#include "cma/assistant/ModelSetAccess.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"

namespace CMA_vst_rack_qx {

namespace {

CoreModel* modelsOf(Assistant* assistant) {
    return assistant != nullptr ? assistant->getCoreModel() : nullptr;
}

} // namespace

AdditionalParameterModel* additionalModelOf(Assistant* assistant) {
    CoreModel* models = modelsOf(assistant);
    return models != nullptr ? models->additional() : nullptr;
}

MultiParameterModel* multiModelOf(Assistant* assistant) {
    CoreModel* models = modelsOf(assistant);
    return models != nullptr ? models->multi() : nullptr;
}

SystemParameterModel* systemModelOf(Assistant* assistant) {
    CoreModel* models = modelsOf(assistant);
    return models != nullptr ? models->system() : nullptr;
}

InsertionUnitManagementTool* insertionUnitToolOf(Assistant* assistant) {
    CoreModel* models = modelsOf(assistant);
    return models != nullptr ? models->insUnitTool() : nullptr;
}

} // namespace CMA_vst_rack_qx
