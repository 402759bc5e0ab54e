#include "cma/model/voice/VoiceParameterModelMap.h"

#include "cma/model/voice/VoiceParameterModel.h"

namespace CMA_vst_rack_qx {

VoiceParameterModelMap::VoiceParameterModelMap(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                               const VoiceModelSpec& spec, bool createAll)
    : manager_(manager), spec_(spec) {
    if (!createAll)
        return;
    for (unsigned int part = 0; part < spec_.partSum; ++part)
        models_.emplace(part, new VoiceParameterModel(manager_, part, spec_));
}

VoiceParameterModelMap::~VoiceParameterModelMap() {
    for (auto& [part, model] : models_) {
        model->stop();
        ModelSrv_vst_rack_qx::ModelRoot::releaseModel(model);
    }
}

VoiceParameterModel* VoiceParameterModelMap::parts(unsigned int part) {
    auto found = models_.find(part);
    if (found != models_.end())
        return found->second;
    const VoiceModelSpec single{1, spec_.insBlockSum, spec_.elementSum};
    VoiceParameterModel* model = new VoiceParameterModel(manager_, part, single);
    models_.emplace(part, model);
    model->startAsLocalServer("", false);
    return model;
}

void VoiceParameterModelMap::startAsServer(const char** names, bool dynamic) {
    if (names == nullptr)
        return;
    for (auto& [part, model] : models_)
        if (part < spec_.partSum) {
            model->startAsServer(names[part], dynamic);
            model->initializeElementSlots();
        }
}

void VoiceParameterModelMap::startAsLocalServer(const char** names, bool dynamic) {
    if (names == nullptr)
        return;
    for (auto& [part, model] : models_)
        if (part < spec_.partSum) {
            model->startAsLocalServer(names[part], dynamic);
            model->initializeElementSlots();
        }
}

void VoiceParameterModelMap::start() {
    for (auto& [part, model] : models_) {
        model->startAsLocalServer("", false);
        model->initializeElementSlots();
    }
}

void VoiceParameterModelMap::initialize() {
    for (auto& [part, model] : models_)
        model->initialize(VoiceParameterModel::VoiceType_Normal, false);
}

} // namespace CMA_vst_rack_qx
