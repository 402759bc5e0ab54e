#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/send/system/SystemParameterUpdater.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"
#include "cma/tests/support/SystemModelFixture.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace cma_test {

// The system and additional models, served in this process; the other models are absent.
class SystemAndAdditionalModelSet : public CMA_vst_rack_qx::CoreModel {
public:
    explicit SystemAndAdditionalModelSet(EvtSrv_vst_rack_qx::EventPortManager* manager)
        : systemModel(manager), additionalModel(manager) {
        additionalModel.startAsLocalServer("", false);
        additionalModel.initialize(false);
    }
    ~SystemAndAdditionalModelSet() override {
        additionalModel.stop();
        systemModel.stop();
    }

    CMA_vst_rack_qx::MultiParameterModel* multi() override { return nullptr; }
    CMA_vst_rack_qx::VoiceParameterModelMap* voice() override { return nullptr; }
    CMA_vst_rack_qx::VoiceParameterModel* voice(unsigned int) override { return nullptr; }
    CMA_vst_rack_qx::WaveParameterModel* waveform() override { return nullptr; }
    CMA_vst_rack_qx::ArpeggioParameterModel* arpeggio() override { return nullptr; }
    CMA_vst_rack_qx::SystemParameterModel* system() override { return &systemModel; }
    CMA_vst_rack_qx::AdditionalParameterModel* additional() override { return &additionalModel; }
    CMA_vst_rack_qx::InsertionUnitManagementTool* insUnitTool() override { return nullptr; }
    void enableVoiceTypeChange(bool) override {}
    void changeState(unsigned int, unsigned int) override {}
    unsigned int currentState() override { return 0; }

    ServedSystemModel systemModel;
    CMA_vst_rack_qx::AdditionalParameterModel additionalModel;
};

// A recording bridge that also keeps the order in which tone-generator commands ('T') and
// parameter changes ('M') arrive.
class OrderedRecordingBridge : public krqx::test::RecordingSendMessageBridge {
public:
    void sendTgCommand(std::uint32_t command, const unsigned char* data) override {
        order += 'T';
        RecordingSendMessageBridge::sendTgCommand(command, data);
    }
    void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder& holder) override {
        order += 'M';
        RecordingSendMessageBridge::sendMIDICommonMessage(holder);
    }
    void forget() {
        clear();
        order.clear();
    }

    std::string order;
};

// The model assistant over the recording bridge, in the state a test asks for.
class SystemTestAssistant : public CMA_vst_rack_qx::Assistant {
public:
    SystemTestAssistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
                        CMA_vst_rack_qx::SendMessageBridge* bridge)
        : Assistant(manager, nullptr, 16, nullptr, bridge) {
        setState(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    }
    void setState(unsigned int state) { getGeneralStateTool()->changeState(state); }
};

// The system updater built as the model assistant builds it and subscribed to a served system
// model, with the additional model attached for the edit flag and the effect bypass.
class SystemUpdaterTest : public ::testing::Test {
protected:
    SystemUpdaterTest() {
        assistant.setCoreModel(&models);
        updater.subscribe(system());
        additional().utility.param8.set(0, CMA_vst_rack_qx::ADD::Utility_ModeEdit, true);
        bridge.forget();
    }
    ~SystemUpdaterTest() override {
        updater.unsubscribe(system());
        assistant.setCoreModel(nullptr);
    }

    CMA_vst_rack_qx::SystemParameterModel& system() { return models.systemModel; }
    CMA_vst_rack_qx::AdditionalParameterModel& additional() { return models.additionalModel; }
    unsigned char modeEdit() {
        return storedValue(additional().utility.param8, CMA_vst_rack_qx::ADD::Utility_ModeEdit);
    }
    void setState(unsigned int state) { assistant.setState(state); }
    // Runs f under the change-origin id.
    template <typename F> void withOrigin(unsigned int id, F&& f) {
        assistant.getGroupIdTool()->setup(id);
        f();
        assistant.getGroupIdTool()->returns();
    }

    EvtSrv_vst_rack_qx::EventPortManager manager;
    OrderedRecordingBridge bridge;
    SystemTestAssistant assistant{&manager, &bridge};
    SystemAndAdditionalModelSet models{&manager};
    CMA_vst_rack_qx::SystemParameterUpdater updater{
        &assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
        assistant.getSysExMessageBuffer(), assistant.getSendMessageTools()};
};

} // namespace cma_test
