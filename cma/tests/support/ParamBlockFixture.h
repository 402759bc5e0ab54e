#pragma once

#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelParams.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <string>
#include <utility>
#include <vector>

namespace cma_test {

// Records what a part hands its updaters.
template <typename T> class RecordingUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    using ModelSrv_vst_rack_qx::ModelUpdater<T>::update;
    void update(ModelSrv_vst_rack_qx::ModelPart*, const T& value, unsigned int index) override {
        values.emplace_back(index, value);
    }
    void update(ModelSrv_vst_rack_qx::ModelPart*, const char* text, unsigned int index) override {
        texts.emplace_back(index, text);
    }
    void initialize(ModelSrv_vst_rack_qx::ModelPart*) override { ++initializations; }

    std::vector<std::pair<unsigned int, T>> values;
    std::vector<std::pair<unsigned int, std::string>> texts;
    int initializations = 0;
};

// The names of a part's children, and of its elements, in order.
inline std::vector<std::string> childNames(ModelSrv_vst_rack_qx::ModelPart& part) {
    std::vector<std::string> names;
    part.getChildNames(names);
    return names;
}
inline std::vector<std::string> elementNames(ModelSrv_vst_rack_qx::ModelPart& part) {
    std::vector<std::string> names;
    part.getElementNames(names);
    return names;
}

// A root served in this process with whatever parts a test adds as members; stopped before its
// parts go.
class LocalRoot : public CMA_vst_rack_qx::CustomModelRoot {
public:
    explicit LocalRoot(EvtSrv_vst_rack_qx::EventPortManager* manager) : CustomModelRoot(manager) {}
    void start() { startAsLocalServer("", false); }
    ~LocalRoot() override { stop(); }
};

} // namespace cma_test
