/*
 * Starts one voice model as a local server for each test, stops it afterwards, and gives tests
 * short helpers to set its type and read values back.
 */
#pragma once

#include "cma/model/voice/VoiceParameterModel.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"

#include <gtest/gtest.h>

namespace cma_test {

// The sizes of the served voices: 16 parts, 2 insertion blocks, 73 element slots.
inline constexpr CMA_vst_rack_qx::VoiceModelSpec kVoiceSpec{16, 2, 73};

// One voice model of part 3, served in this process.
class VoiceModelTest : public ::testing::Test {
protected:
    VoiceModelTest() { voice.startAsLocalServer("", false); }
    ~VoiceModelTest() override { voice.stop(); }

    void setType(unsigned char type) { voice.common.type.set(type, false); }
    unsigned char common(unsigned int index) { return get(voice.common.param8, index); }
    unsigned char element(unsigned int n, unsigned int index) {
        return get(voice.element(n)->param8, index);
    }
    unsigned short wave(unsigned int n) { return get(voice.element(n)->param16, 0); }
    template <typename T>
    static T get(ModelSrv_vst_rack_qx::ModelLeavesBase<T>& block, unsigned int index) {
        // Starts at zero, so the result is defined even if get leaves it unwritten.
        T v{};
        block.get(v, index, false);
        return v;
    }

    // Must stay declared before voice, which is constructed with its address; members are
    // destroyed in reverse order, so the manager also outlives the model.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CMA_vst_rack_qx::VoiceParameterModel voice{&manager, 3, kVoiceSpec};
};

} // namespace cma_test
