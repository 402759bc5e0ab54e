#pragma once

#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstring>
#include <string>

namespace cma_test {

// The editor's system model sizes: 2 audio-input parts, 8 micro tunings, 3 quick setups.
inline constexpr CMA_vst_rack_qx::SystemModelSpec kServedSystemSpec{0, 2, 8, 3};

// A system model served in this process; initialised when asked.
class ServedSystemModel : public CMA_vst_rack_qx::SystemParameterModel {
public:
    ServedSystemModel(EvtSrv_vst_rack_qx::EventPortManager* manager,
                      const CMA_vst_rack_qx::SystemModelSpec& spec = kServedSystemSpec,
                      bool initialized = true)
        : SystemParameterModel(manager, spec) {
        startAsLocalServer("", false);
        if (initialized)
            initialize(true);
    }
};

// The stored value of one parameter of a block (a plain read).
template <typename T> T storedValue(CMA_vst_rack_qx::ModelParams<T>& block, unsigned int index) {
    T value{};
    block.get(value, index, false);
    return value;
}

// The stored text of a name leaf.
template <class Leaf> std::string storedText(Leaf& leaf) {
    char text[64] = {};
    leaf.getFromServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), false);
    return text;
}

// Writes a whole name leaf.
template <class Leaf> void writeText(Leaf& leaf, const char* text, bool force = false) {
    char image[64] = {};
    std::strncpy(image, text, sizeof(image) - 1);
    leaf.setToServer(image, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), force);
}

} // namespace cma_test
