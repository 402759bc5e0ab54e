// Hands arbitrary MIDI streams to the model assistant's receive operations, as the console
// passes what arrives from the instrument or a host, with the whole model set, its updaters, the
// controllers and the control-change handlers behind them. The first input byte picks the state
// (bits 0-1), the change origin (bits 2-3) and the form of the rest (bit 4):
// - a MIDI stream with running status, system-exclusive messages (GM on among them), system
//   common and real-time bytes, framed as a receiving port frames it;
// - or records of four raw bytes (operation, then three arguments) that reach the operations
//   unframed, so that channels, numbers and values beyond MIDI's ranges arrive too.
// Either way only the first few program changes of an input reach the assistant (see below).
// After each input every parameter the messages can reach must lie within its range, the change
// origin and the action status must be back where they were, and no voice model may have been
// made for a part the model set does not have. The model set is made once; after each input its
// models are set back to their start images. Every model's ranges are checked once at the start
// and then after each input in the models it left changed.
#include "fuzz/CoreModelStartState.h"
#include "fuzz/ParamBlockFuzz.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/send/SendMessageBridge.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;

struct Served {
    SendMessageBridge bridge;
    Assistant assistant{krqx::fuzz::quickManager(),
                        CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true},
                        &bridge};
    // The models as the instrument starts: every part receiving, initial voices.
    static CoreModel& started(Assistant& assistant) {
        CoreModel& models = *assistant.getCoreModel();
        models.voice()->initialize();
        models.multi()->initialize(false);
        models.arpeggio()->initialize(false, false, false);
        return models;
    }
    krqx::fuzz::ModelStartState start{
        [&models = started(assistant)] { return krqx::fuzz::liveModels(models); }};
};

const unsigned int states[] = {
    StmcSrv_vst_rack_qx::StateTyp_GeneralVoice, StmcSrv_vst_rack_qx::StateTyp_GeneralMulti,
    StmcSrv_vst_rack_qx::StateTyp_GeneralDemo, StmcSrv_vst_rack_qx::StateTyp_GeneralMain};
// The console's, the knobs', the console's voice change and one that never plays the arpeggio.
const unsigned int origins[] = {7, 37, 4, 10};

// At most this many program changes of an input reach the assistant. A program change that the
// part takes loads a whole voice (about 1,300 values, each corrected, stored and announced to
// its updaters: 1.6 ms under the sanitizers), and a campaign grows inputs that carry dozens of
// them (running status makes each one a single byte), which then took three quarters of its
// time. What one program change reaches, one input with a few of them reaches too; the ones
// after the limit are dropped as a part that does not receive program changes drops them.
constexpr unsigned int programChangesPerInput = 4;

// Passes a program change on while the input has not used up its share.
class ProgramChanges {
public:
    explicit ProgramChanges(Assistant& assistant) : assistant_(assistant) {}

    void receive(unsigned char channel, unsigned char program, unsigned int origin) {
        if (passed_ < programChangesPerInput) {
            ++passed_;
            assistant_.receiveProgramChange(channel, program, origin);
        }
    }

private:
    Assistant& assistant_;
    unsigned int passed_ = 0;
};

// Frames a byte stream into messages, as a receiving port does, and hands each on.
class StreamFeeder {
public:
    StreamFeeder(Assistant& assistant, unsigned int origin)
        : assistant_(assistant), programChanges_(assistant), origin_(origin) {}

    void feed(const std::uint8_t* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            byte(data[i]);
        }
    }

private:
    void byte(std::uint8_t b) {
        if (b >= 0xF8) {
            // Real time: between any two bytes, changing nothing else.
            assistant_.receiveRealTimeMessage(b, 3);
            return;
        }
        if (inSysEx_) {
            sysEx_.push_back(b);
            if (b == 0xF7) {
                finishSysEx();
            }
            if (b < 0x80 || b == 0xF7) {
                return;
            }
            // Any other status ends the message unfinished.
            sysEx_.clear();
            inSysEx_ = false;
        }
        if (b == 0xF0) {
            inSysEx_ = true;
            sysEx_.assign(1, b);
            running_ = 0;
            return;
        }
        if (b >= 0xF1) {
            const std::uint8_t common[1] = {b};
            assistant_.receiveSystemCommon(common, 1, 0);
            running_ = 0;
            return;
        }
        if (b >= 0x80) {
            running_ = b;
            count_ = 0;
            return;
        }
        if (running_ == 0) {
            return;
        }
        data_[count_++] = b;
        const unsigned int kind = running_ & 0xF0;
        const unsigned int needed = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        if (count_ == needed) {
            channelMessage(running_, data_[0], data_[1]);
            count_ = 0;
        }
    }

    void finishSysEx() {
        // Handed over from a block of exactly its length.
        std::vector<std::uint8_t> message(sysEx_);
        assistant_.receiveSystemExclusive(static_cast<unsigned int>(message.size()), message.data(),
                                          origin_, 0);
        sysEx_.clear();
        inSysEx_ = false;
    }

    void channelMessage(std::uint8_t status, std::uint8_t a, std::uint8_t b) {
        const std::uint8_t channel = status & 0x0F;
        switch (status & 0xF0) {
        case 0x80:
            assistant_.receiveNoteOff(channel, a, b, origin_);
            break;
        case 0x90:
            assistant_.receiveNoteOn(channel, a, b, origin_);
            break;
        case 0xA0:
            assistant_.receivePolyAfter(channel, a, b);
            break;
        case 0xB0:
            assistant_.receiveControlChange(a, b, origin_, channel);
            break;
        case 0xC0:
            programChanges_.receive(channel, a, origin_);
            break;
        case 0xD0:
            assistant_.receiveAfterTouch(channel, a);
            break;
        default:
            assistant_.receivePitchBend(channel, a, b, origin_);
            break;
        }
    }

    Assistant& assistant_;
    ProgramChanges programChanges_;
    unsigned int origin_;
    std::uint8_t running_ = 0;
    std::uint8_t data_[2] = {};
    unsigned int count_ = 0;
    bool inSysEx_ = false;
    std::vector<std::uint8_t> sysEx_;
};

// Four raw bytes per call: the operation, then its arguments as they come.
void feedRaw(Assistant& assistant, unsigned int origin, const std::uint8_t* data,
             std::size_t size) {
    ProgramChanges programChanges(assistant);
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        const std::uint8_t a = data[i + 1];
        const std::uint8_t b = data[i + 2];
        const std::uint8_t c = data[i + 3];
        switch (data[i] % 6) {
        case 0:
            assistant.receiveControlChange(a, b, origin, c);
            break;
        case 1:
            programChanges.receive(c, a, origin);
            break;
        case 2:
            assistant.receivePitchBend(c, a, b, origin);
            break;
        case 3:
            assistant.receiveAfterTouch(c, a);
            break;
        case 4:
            assistant.receiveRealTimeMessage(a, b);
            break;
        default:
            assistant.cycleZlmMonitoring();
            break;
        }
    }
}

// The blocks of every model that changed (all of them where changed answers true for every
// model): a block's range follows its tables and the values of its own model alone.
template <typename Changed> void checkRanges(Assistant& assistant, Changed changed) {
    using krqx::fuzz::checkStoredValues;
    CoreModel& models = *assistant.getCoreModel();
    MultiParameterModel& multi = *models.multi();
    if (changed(&multi)) {
        checkStoredValues(multi.common.param8);
        for (unsigned int p = 0; p < multi.partSum; ++p) {
            checkStoredValues(multi.part(p)->voice);
            checkStoredValues(multi.part(p)->param8);
        }
    }
    VoiceParameterModelMap& voices = *models.voice();
    for (unsigned int p = 0; p < voices.getPartSum(); ++p) {
        if (changed(models.voice(p))) {
            checkStoredValues(models.voice(p)->common.param8);
        }
    }
    if (changed(models.system())) {
        checkStoredValues(models.system()->system().param8);
    }
    ArpeggioParameterModel& arpeggio = *models.arpeggio();
    if (changed(&arpeggio)) {
        checkStoredValues(arpeggio.common().param8);
        for (unsigned int p = 0; p < ArpeggioParameterModel::PartSum; ++p) {
            checkStoredValues(arpeggio.part(p)->param8);
        }
    }
    AdditionalParameterModel& additional = *models.additional();
    if (changed(&additional)) {
        for (unsigned int p = 0; p < AdditionalParameterModel::PartSum; ++p) {
            checkStoredValues(additional.asgnSw.part(p)->param8);
        }
        for (unsigned int m = 0; m < AdditionalParameterModel::MonitorSum; ++m) {
            checkStoredValues(additional.zlm.monitor(m)->param8);
        }
    }
}

void checkState(Assistant& assistant) {
    VoiceParameterModelMap& voices = *assistant.getCoreModel()->voice();
    for (unsigned int p = voices.getPartSum(); p < 256; ++p) {
        if (voices.holds(p)) {
            std::abort();
        }
    }
    if (assistant.getGroupIdTool()->current() != GroupId_UserEdit ||
        assistant.getActionStateTool()->check(~0u)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Served* served = [] {
        auto* made = new Served;
        checkRanges(made->assistant, [](const ModelSrv_vst_rack_qx::ModelPart*) { return true; });
        return made;
    }();
    if (size == 0) {
        return 0;
    }
    Assistant& assistant = served->assistant;
    const std::uint8_t control = data[0];
    assistant.getGeneralStateTool()->changeState(states[control & 3]);
    const unsigned int origin = origins[(control >> 2) & 3];
    if (control & 0x10) {
        feedRaw(assistant, origin, data + 1, size - 1);
    } else {
        StreamFeeder(assistant, origin).feed(data + 1, size - 1);
    }
    const krqx::fuzz::ModelStartState& start = served->start;
    start.checkSameModels();
    checkRanges(assistant, [&start](const ModelSrv_vst_rack_qx::ModelPart* model) {
        return start.changed(model);
    });
    checkState(assistant);
    served->start.restore();
    return 0;
}
