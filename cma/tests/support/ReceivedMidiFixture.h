#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/assistant/controllers/PhysycalControllerBase.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace cma_test {

// The origin the parameter models' knob converters give their control changes.
inline constexpr unsigned int kKnobOrigin = CMA_vst_rack_qx::GroupId_UserEdit;
// A change origin whose owner is the instrument's own panel.
inline constexpr unsigned int kPanelOrigin = 25;
// The command of the physical controllers' tone-generator messages.
inline constexpr std::uint32_t kPhysicalCommand = 0x01000007u;

// Multi part "param8".
inline constexpr unsigned int kReceiveChannel = 1;
inline constexpr unsigned int kReceiveControlChange = 24;

// The whole assistant over its served model set in a state set directly (no mode work), its
// bridge recording what leaves.
class ReceivedMidiTest : public ::testing::Test {
protected:
    // The multi and the arpeggio start as the instrument starts them (every part receiving).
    ReceivedMidiTest() {
        bridge.watchOrigins(assistant->getGroupIdTool());
        multi().initialize(false);
        arpeggio().initialize(false, false, false);
        setState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    }
    ~ReceivedMidiTest() override { assistant.reset(); }

    void setState(unsigned int state) {
        assistant->getGeneralStateTool()->changeState(state);
        bridge.clear();
    }

    CMA_vst_rack_qx::CoreModel& models() { return *assistant->getCoreModel(); }
    CMA_vst_rack_qx::MultiParameterModel& multi() { return *models().multi(); }
    CMA_vst_rack_qx::ArpeggioParameterModel& arpeggio() { return *models().arpeggio(); }
    CMA_vst_rack_qx::AdditionalParameterModel& additional() { return *models().additional(); }
    CMA_vst_rack_qx::ModelParams<unsigned char>& multiPart(unsigned int p) {
        return multi().part(p)->param8;
    }
    CMA_vst_rack_qx::ModelParams<unsigned char>& voiceCommon(unsigned int p) {
        return models().voice(p)->common.param8;
    }
    CMA_vst_rack_qx::ModelParams<unsigned char>& systemParams() {
        return models().system()->system().param8;
    }
    CMA_vst_rack_qx::ModelParams<unsigned char>& asgnSw(unsigned int p) {
        return additional().asgnSw.part(p)->param8;
    }

    // The controller under id, in whichever map holds it; null when none does.
    CMA_vst_rack_qx::PhysycalControllerBase* controller(unsigned char id) {
        for (auto* map :
             {&assistant->getGeneralControllers(), &assistant->getFootControllers(),
              &assistant->getArpeggioControllers(), &assistant->getFootSwitchControllers()}) {
            auto found = map->find(id);
            if (found != map->end()) {
                return found->second.get();
            }
        }
        return nullptr;
    }

    // The MIDI commands the bridge got, as (command, three bytes).
    struct MidiCommand {
        std::uint32_t command;
        std::vector<unsigned char> bytes;
        bool operator==(const MidiCommand&) const = default;
    };
    std::vector<MidiCommand> midiCommands() const {
        std::vector<MidiCommand> commands;
        for (const auto& tg : bridge.tg) {
            if ((tg.command >> 24) == 0x01) {
                commands.push_back({tg.command, tg.data});
            }
        }
        return commands;
    }

    InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    krqx::test::RecordingSendMessageBridge bridge;
    std::unique_ptr<CMA_vst_rack_qx::Assistant> assistant =
        std::make_unique<CMA_vst_rack_qx::Assistant>(manager.get(), servedCoreModelSpec(true),
                                                     &bridge);
};

} // namespace cma_test
