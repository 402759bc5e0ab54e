#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/send/multi/MultiParameterUpdater.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include "cma/tests/support/ParameterChangeMessage.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <memory>
#include <vector>

namespace cma_test {

// The served model set with the multi updater subscribed to its multi, and a model assistant in
// the multi state whose bridge records everything that leaves.
class MultiUpdaterTest : public ::testing::Test {
protected:
    using Bytes = std::vector<unsigned char>;

    MultiUpdaterTest() {
        assistant.setCoreModel(models.get());
        setState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
        // The served set starts with the parts' insertions and their units only.
        multi().initialize(true);
        updater.subscribeTo(multi());
    }
    ~MultiUpdaterTest() override {
        updater.unsubscribeFrom(multi());
        assistant.setCoreModel(nullptr);
    }

    CMA_vst_rack_qx::MultiParameterModel& multi() { return *models->multi(); }
    CMA_vst_rack_qx::AdditionalParameterModel& additional() { return *models->additional(); }
    CMA_vst_rack_qx::InsertionUnitManagementTool& units() { return *models->insUnitTool(); }
    CMA_vst_rack_qx::ModelParams<unsigned char>& part(unsigned int p) {
        return multi().part(p)->param8;
    }
    void setState(unsigned int state) { assistant.getGeneralStateTool()->changeState(state); }
    unsigned char multiEditFlag() {
        return valueOf(additional().multi.param8, CMA_vst_rack_qx::ADD::Multi_ModeEditCompare);
    }
    unsigned char voiceEditFlag(unsigned int p) {
        return valueOf(additional().voice.part(p)->param8,
                       CMA_vst_rack_qx::ADD::VoicePart_ModeEditCompare);
    }

    // A parameter change with device nibble 0.
    static Bytes change(unsigned char high, unsigned char mid, unsigned char low, Bytes data) {
        return krqx::test::parameterChange(high, mid, low, data);
    }
    // The data bytes of the tone-generator commands sent, in order, with their commands.
    std::vector<std::uint32_t> tgCommands() const {
        std::vector<std::uint32_t> out;
        for (const auto& c : bridge.tg) {
            out.push_back(c.command);
        }
        return out;
    }

    InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    std::unique_ptr<CMA_vst_rack_qx::CoreModelServer> models =
        std::make_unique<CMA_vst_rack_qx::CoreModelServer>(manager.get(),
                                                           servedCoreModelSpec(true));
    krqx::test::RecordingSendMessageBridge bridge;
    CMA_vst_rack_qx::Assistant assistant{manager.get(), nullptr, 16, nullptr, &bridge};
    CMA_vst_rack_qx::MultiParameterUpdater updater{
        &assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
        &assistant.getSendMessageTools()->voiceTgiBuffer(), assistant.getSysExMessageBuffer()};
};

} // namespace cma_test
