#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/send/SendMessageBridge.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <cstdint>

namespace krqx::bench {

// Counts what reaches the instrument: tone-generator commands, and channel and common messages.
class CountingBridge : public CMA_vst_rack_qx::SendMessageBridge {
public:
    void sendTgCommand(std::uint32_t, const unsigned char*) override { ++commands; }
    void sendMIDIChannelMessage(EvtSrv_vst_rack_qx::MemoryHolder&, unsigned int) override {
        ++messages;
    }
    void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder&) override { ++messages; }
    std::uint64_t commands = 0;
    std::uint64_t messages = 0;
};

// The model assistant serving its own model set, with the models as the instrument starts
// (every part receiving its own channel, initial voices), in the given general state.
struct InitialisedAssistant {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CountingBridge bridge;
    CMA_vst_rack_qx::Assistant assistant{
        &manager,
        CMA_vst_rack_qx::CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true},
        &bridge};
    explicit InitialisedAssistant(unsigned int state) {
        CMA_vst_rack_qx::CoreModel& models = *assistant.getCoreModel();
        models.voice()->initialize();
        models.multi()->initialize(false);
        models.arpeggio()->initialize(false, false, false);
        assistant.getGeneralStateTool()->changeState(state);
    }
};

} // namespace krqx::bench
