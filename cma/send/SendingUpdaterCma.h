#pragma once

#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/Assistant.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/send/MeassageSpecInterface.h"
#include "cma/send/ModelUpdaterCma.h"
#include "cma/send/SendMessageBridge.h"
#include "cma/send/addresses/TGInterfaceTable.h"
#include "cma/sysex/SysExConstants.h"
#include "cma/sysex/SysExMessageBuffer.h"
#include "cma/sysex/SysExPartIndex.h"
#include "cma/sysex/TGInterfaceBuffer.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// What every sending updater shares: the model assistant it reads (state, device number,
// change-origin id, action status), its switches and masks, the bridge, its spec interface
// (addresses per state), its tone-generator table and the buffers messages and entries are
// built in. Nothing of it is owned; the assistant must outlive the updater and not be null. T is
// the type the updater watches, S the value type of its spec interface.
//
// The rules that every sending updater follows, with g the change-origin id in force:
// - tone-generator step unless g is 40 (an answer to a request);
// - MIDI step when no suppress bit is set in the action status and g is 36 or more and neither
//   38 (a value from the instrument) nor 39 (a derived change or a job suspending output);
// - edit-flag step unless a suppress bit is set or g is 39 or 40.
template <typename T, typename S = T> class SendingUpdaterCma : public ModelUpdaterCma<T> {
public:
    SendingUpdaterCma(Assistant* assistant, SendMessageBridge* bridge,
                      MeassageSpecInterface<S>* spec, TGInterfaceTableRef tgiTable,
                      TGInterfaceBuffer* tgBuffer, SysExMessageBuffer* sysExBuffer)
        : assistant(assistant), bridge(bridge), spec(spec), tgiTable(tgiTable), tgBuffer(tgBuffer),
          sysExBuffer(sysExBuffer) {
        if (spec != nullptr) {
            spec->initAssistant(assistant);
        }
    }

    bool sendTgCommands = true;
    bool sendMidi = true;
    std::uint32_t suppressMask = ActionStatus_Execut_Reflect;
    std::uint32_t bulkMask = ActionStatus_Execut_SendTgiBulk;

protected:
    unsigned int originId() const { return assistant->getGroupIdTool()->current(); }
    bool suppressed() const { return assistant->getActionStateTool()->check(suppressMask); }
    bool inBulk() const { return assistant->getActionStateTool()->check(bulkMask); }

    bool tgStepAllowed() const { return sendTgCommands && originId() != GroupId_RequestAnswer; }
    bool midiStepAllowed() const {
        const unsigned int g = originId();
        return sendMidi && !suppressed() && g >= 36 && g != GroupId_FromInstrument &&
               g != GroupId_Derived;
    }
    bool editFlagStepAllowed() const {
        const unsigned int g = originId();
        return !suppressed() && g != GroupId_Derived && g != GroupId_RequestAnswer;
    }

    // Looks the parameter up for the current state. False when no message is to be built: the
    // device number is off, or the parameter has no address in this state.
    bool lookUp(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int index, unsigned int& state) {
        if (spec == nullptr || sysExBuffer == nullptr || !assistant->checkDeviceId()) {
            return false;
        }
        state = assistant->currentState();
        spec->init(part, state);
        return spec->isCommandToParameterExists(state, index);
    }
    unsigned char parameterChangeStatus() const {
        return static_cast<unsigned char>(kSysExKindParameterChange |
                                          (assistant->getDeviceId() & 0x0F));
    }
    // Builds the parameter change of index with value (already converted) in the SysEx buffer.
    void buildParameterChange(unsigned int state, unsigned int index, unsigned int value) {
        sysExBuffer->setHeader(parameterChangeStatus(), spec->addressHigh(state, index),
                               spec->addressMid(state, index), spec->addressLow(state, index));
        spec->setValue(state, index, sysExBuffer, value);
    }
    // Finishes the message and hands it to the bridge: as a channel message when it addresses a
    // part, which no parameter change of this library does, else as a common message.
    void handOver() {
        if (bridge == nullptr) {
            return;
        }
        sysExBuffer->terminate();
        unsigned char part = 0xFF;
        if (checkSysExPartIndx(sysExBuffer->message(), sysExBuffer->messageLength(), part)) {
            sysExBuffer->addMIDIData(kMidiChannelMessage);
            bridge->sendMIDIChannelMessage(*sysExBuffer, part);
        } else {
            sysExBuffer->addMIDIData(kMidiCommonMessage);
            bridge->sendMIDICommonMessage(*sysExBuffer);
        }
    }
    // Hands the collected tone-generator entries to the bridge and empties the buffer.
    void sendTgEntries(std::uint32_t command) {
        if (bridge != nullptr) {
            bridge->sendTgCommand(command, tgBuffer->entries());
        }
        tgBuffer->empty();
    }

    Assistant* assistant;
    SendMessageBridge* bridge;
    MeassageSpecInterface<S>* spec;
    TGInterfaceTableRef tgiTable;
    TGInterfaceBuffer* tgBuffer;
    SysExMessageBuffer* sysExBuffer;
};

} // namespace CMA_vst_rack_qx
