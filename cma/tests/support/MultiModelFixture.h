#pragma once

#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

namespace cma_test {

// A multi of the served sizes (16 parts, 2 audio-input parts, 2 insertion blocks), served in
// this process.
class MultiModelTest : public ::testing::Test {
protected:
    using Multi = CMA_vst_rack_qx::MultiParameterModel;

    void SetUp() override { ASSERT_EQ(model.startAsLocalServer("", false), 1u); }

    Multi::PartNode& part(unsigned int p) { return *model.part(p); }

    template <typename Block> static unsigned char valueOf(Block& block, unsigned int index) {
        unsigned char value = 0;
        EXPECT_EQ(block.get(value, index, false), 1u);
        return value;
    }

    // The name of the stored value, as the block writes it out.
    template <typename Block> static std::string nameOf(Block& block, unsigned int index) {
        auto* spec = block.getSpec();
        return spec->nameFromValue(index, 255, ModelSrv_vst_rack_qx::StringFormat_Void,
                                   valueOf(block, index));
    }

    // Hands bank, program to part p, forced.
    void selectVoice(unsigned int p, unsigned char msb, unsigned char lsb, unsigned char program) {
        part(p).voice.set(msb, 0, true);
        part(p).voice.set(lsb, 1, true);
        part(p).voice.set(program, 2, true);
    }

    // An updater that the block deletes with itself.
    template <typename Block> RecordingUpdater<unsigned char>* watch(Block& block) {
        auto* updater = new RecordingUpdater<unsigned char>;
        block.subscribe(updater, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
        return updater;
    }

    EvtSrv_vst_rack_qx::EventPortManager manager;
    Multi model{&manager, CMA_vst_rack_qx::MultiModelSpec{16, 2, 2}};
};

} // namespace cma_test
