#pragma once

#include "cma/model/CoreModelServer.h"
#include "cma/model/CoreModelSpec.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/additional/AdditionalParameterUpdater.h"
#include "cma/tests/support/EventPortEnvironment.h"
#include "cma/tests/support/TransmissionFixture.h"

#include "cma/tests/support/ParameterChangeMessage.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cma_test {

using krqx::test::Bytes;
using krqx::test::parameterChange;

// One stored value of a block.
template <typename T>
T storedOf(ModelSrv_vst_rack_qx::ModelLeavesBase<T>& block, unsigned int index) {
    T value{};
    block.get(value, index, false);
    return value;
}

using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMain;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

// What a block's transmitter was handed while a test watched it: the block, the element and
// value, the change origin in force and how many parameter changes and tone-generator commands
// had left before. index
// Initialized marks the block's initialise notification.
struct Handed {
    std::string block;
    unsigned int index;
    unsigned int value;
    unsigned int origin;
    std::size_t messagesBefore;
    std::size_t tgBefore;
    static constexpr unsigned int Initialized = ~0u;
};

// Stands in for a block's transmitter: subscribed first, it is the updater a re-send reaches.
template <typename T> class TransmitterProbe : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    TransmitterProbe(std::string block, std::vector<Handed>& log,
                     const GroupIdManagementTool& origins,
                     const krqx::test::RecordingSendMessageBridge& bridge)
        : block_(std::move(block)), log_(log), origins_(origins), bridge_(bridge) {}

    void update(ModelSrv_vst_rack_qx::ModelPart*, const T& value, unsigned int index) override {
        log_.push_back(
            {block_, index, value, origins_.current(), bridge_.sent.size(), bridge_.tg.size()});
    }
    using ModelSrv_vst_rack_qx::ModelUpdater<T>::update;
    void initialize(ModelSrv_vst_rack_qx::ModelPart*) override {
        log_.push_back({block_, Handed::Initialized, 0, origins_.current(), bridge_.sent.size(),
                        bridge_.tg.size()});
    }

private:
    std::string block_;
    std::vector<Handed>& log_;
    const GroupIdManagementTool& origins_;
    const krqx::test::RecordingSendMessageBridge& bridge_;
};

// The served model set with the additional updater subscribed as the assistant subscribes it,
// over a recording bridge, in the multi state with device number "all" (device byte 0x10).
class AdditionalUpdaterTest : public ::testing::Test {
protected:
    AdditionalUpdaterTest() {
        assistant.setCoreModel(models.get());
        updater = std::make_unique<AdditionalParameterUpdater>(&assistant, nullptr,
                                                               assistant.getSysExMessageBuffer(),
                                                               assistant.getSendMessageTools());
        updater->subscribe(additional());
    }
    ~AdditionalUpdaterTest() override {
        for (auto& end : watches) {
            end();
        }
        updater.reset();
        assistant.setCoreModel(nullptr);
    }

    AdditionalParameterModel& additional() { return *models->additional(); }
    MultiParameterModel& multi() { return *models->multi(); }
    VoiceParameterModel& voice(unsigned int part) { return *models->voice(part); }
    ModelParams<unsigned char>& multiBlock() { return additional().multi.param8; }
    ModelParams<unsigned char>& mutePart(unsigned int p) {
        return additional().multi.parts[p].param8;
    }
    ModelParams<unsigned char>& voicePart(unsigned int p) {
        return additional().voice.parts[p].param8;
    }
    ModelParams<unsigned char>& efSwitch() { return additional().efSwitch.param8; }

    // Puts a probe first on block (before anything else subscribes there) for the test's length.
    template <typename T> void watch(ModelParams<T>& block, std::string name) {
        auto probe = std::make_shared<TransmitterProbe<T>>(std::move(name), handed,
                                                           assistant.groups(), bridge);
        block.subscribe(probe.get(), false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
        watches.push_back([&block, probe] { block.unsubscribe(probe.get(), false); });
    }
    // The user's edit (forced, so that an unchanged value is passed on too).
    static void edit(ModelParams<unsigned char>& block, unsigned int index, unsigned char value) {
        block.set(value, index, true);
    }
    // The same under another change origin.
    void editFrom(unsigned int origin, ModelParams<unsigned char>& block, unsigned int index,
                  unsigned char value) {
        assistant.groups().setup(origin);
        edit(block, index, value);
        assistant.groups().returns();
    }
    // Starts a test's record afresh after its set-up.
    void clearRecords() {
        bridge.clear();
        handed.clear();
    }
    // The blocks handed over, by name, in order.
    std::vector<std::string> handedBlocks() const {
        std::vector<std::string> names;
        for (const Handed& h : handed) {
            names.push_back(h.block);
        }
        return names;
    }

    InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    krqx::test::RecordingSendMessageBridge bridge;
    TestAssistant assistant{&manager, &bridge};
    std::unique_ptr<CoreModelServer> models = std::make_unique<CoreModelServer>(
        &manager, CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true});
    std::unique_ptr<AdditionalParameterUpdater> updater;
    std::vector<Handed> handed;
    std::vector<std::function<void()>> watches;
};

} // namespace cma_test
