/*
 * Sends changes of the global settings, putting an extra step before the ordinary send for two
 * kinds of index. execUpdate picks the path: the audio setup index goes to
 * updateTohBusMonitorSwitch, and the rest go to sendMessageToNormal, after a pedal release where
 * one is due. Both paths end in the same ordinary send.
 */
#include "cma/send/system/SystemParam8ConvertUpdater.h"

#include "cma/send/SendMessageTools.h"
#include "cma/send/addresses/SystemTgiTables.h"

namespace CMA_vst_rack_qx {
namespace {

constexpr unsigned char kSostenutoControlNumber = 64;

// The controllers whose control number, once set to 64, releases the sostenuto pedal first: RB,
// Assign1, Assign2, BC and the two assignable switches. FS, FC1 and FC2 do not.
bool releasesSostenutoAt64(unsigned int index) {
    switch (index) {
    case 33:
    case 35:
    case 36:
    case 37:
    case 40:
    case 41:
        return true;
    default:
        return false;
    }
}

} // namespace

SystemParam8ConvertUpdater::SystemParam8ConvertUpdater(Assistant* assistant,
                                                       MeassageSpecInterface<unsigned char>* spec,
                                                       TGInterfaceBuffer* tgBuffer,
                                                       SysExMessageBuffer* sysExBuffer,
                                                       SendMessageTools* sendTools)
    : SystemEditFlagUpdater(assistant, assistant->getSendMessageBridge(), spec,
                            tgiSystemParam8Table, tgBuffer, sysExBuffer),
      sendTools(sendTools) {}

void SystemParam8ConvertUpdater::execUpdate(Part* part, const unsigned char& value,
                                            unsigned int index) {
    if (index == kHBusAudioSetup) {
        updateTohBusMonitorSwitch(part, value, index);
        return;
    }
    // The release has to come before the send, while the old assignment still stands. In the voice
    // state, index 35 with value 64 calls the release and then the send; value 65 only sends.
    if (releasesSostenutoAt64(index) && value == kSostenutoControlNumber &&
        assistant->isStateVoice() && sendTools != nullptr) {
        sendTools->sendControlChangeSosutenutoPedal(0);
    }
    sendMessageToNormal(part, value, index);
}

void SystemParam8ConvertUpdater::updateTohBusMonitorSwitch(Part* part, unsigned char value,
                                                           unsigned int index) {
    // Without a buffer the monitor command is skipped, but the ordinary send below still runs.
    if (tgBuffer != nullptr) {
        tgBuffer->addParameInterface(tgihBusMonitorSwitchTable.code(0), value);
        sendTgEntries(tgihBusMonitorSwitchTable.command | tgCommandOption(part));
    }
    // The flag is shared by later sends, so its previous value is put back instead of a fixed
    // true; a converter that was already muted stays muted.
    const bool sendTg = sendTgCommands;
    sendTgCommands = false;
    sendMessageToNormal(part, value, index);
    sendTgCommands = sendTg;
}

} // namespace CMA_vst_rack_qx
