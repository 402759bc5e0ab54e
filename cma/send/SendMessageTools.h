#pragma once

#include "cma/send/addresses/FavoriteTargetTable.h"
#include "cma/sysex/SysExMessageBuffer.h"
#include "cma/sysex/TGInterfaceBuffer.h"

#include <cstddef>
#include <cstdint>

namespace CMA_vst_rack_qx {

class ActionStateManagementTool;
class DeviceIdManagementTool;
class MultiParameterModel;
class RecevedMidiCtrlManagementTool;
class SendMessageBridge;

// The toolbox through which the model assistant, its jobs, the received-message handlers and the
// updaters send everything but the block updaters' own parameter changes: fixed system-exclusive
// messages, the identity reply, channel and controller messages as tone-generator MIDI commands,
// tone-generator interface commands and bulks, and notifications. It keeps one message buffer,
// one short-message buffer and three tone-generator buffers, so its operations must not overlap
// each other or an updater's send (no lock is taken). The bridge and the tools are not owned.
//
// Device-number rule: every system-exclusive operation sends nothing while the setting is above
// 16 (17 = off) and otherwise uses the device nibble setting & 0x0F (16 = all gives 0).
class SendMessageTools {
public:
    SendMessageTools(SendMessageBridge* bridge, ActionStateManagementTool* actionState,
                     RecevedMidiCtrlManagementTool* midiCtrl, DeviceIdManagementTool* deviceId);
    virtual ~SendMessageTools();
    SendMessageTools(const SendMessageTools&) = delete;
    SendMessageTools& operator=(const SendMessageTools&) = delete;

    // Finish the message in buffer (F7, length, envelope of kind 8 or 9) and hand it to the
    // bridge's channel or common operation.
    virtual void sendMIDIChannelMessage(SysExMessageBuffer& buffer, unsigned int part);
    virtual void sendMIDICommonMessage(SysExMessageBuffer& buffer);

    // Pass a tone-generator command to the bridge; the buffer form passes its entries and then
    // empties the buffer.
    void sendTgCommand(std::uint32_t command, const unsigned char* data);
    void sendTgCommand(std::uint32_t command, TGInterfaceBuffer& buffer);
    // A tone-generator query through the bridge: true when its answer came back into reply;
    // false without a bridge.
    bool queryTgCommand(std::uint32_t command, const unsigned char* request, unsigned char* reply,
                        std::size_t length);

    // A parameter change at ah am al with d1 to d4, stopping at the first byte of 0x80 or above
    // (d1 >= 0x80: no data byte).
    void sendSysEx(unsigned char ah, unsigned char am, unsigned char al, unsigned char d1,
                   unsigned char d2, unsigned char d3, unsigned char d4);
    // Fixed parameter changes (address in brackets).
    void sendSysExPartSetControl(unsigned char part);      // 0D 00 00
    void sendSysExMasterNumberSelect(unsigned char value); // 0A 00 00
    void sendSysExModeChange(unsigned char mode);          // 0A 00 01
    void sendSysExCompareMode(unsigned char value);        // 0A 00 02
    void sendSysExSampleAuditionMode(unsigned char value); // 0A 00 03
    void sendSysExQuickSetupNumber(unsigned char value);   // 70 02 00
    void sendSysExGeneralOperateStoreInformationMessage(unsigned char a, unsigned char b,
                                                        unsigned char c); // 70 00 00
    void sendSysExGeneralOperateCopyMixVoice(unsigned char value);        // 70 00 03
    // 70 00 04 and 70 00 05 without data; each is skipped once after notifyModeChange(true).
    void sendSysExGeneralOperateChangeMix();
    void sendSysExGeneralOperateChangeVoice();
    void sendSysExGeneralOperateModeChange(unsigned char mode); // 70 06 00
    void sendSysExGeneralOperateStoreSystem();                  // 70 00 07
    // The favourite flag of a stored voice: 71 t program flag, t the favourite target of the
    // bank (MSB, LSB); nothing for a bank select without a bank or a program beyond the bank.
    // Banks gives the multi model's bank tables: the static getBankSelectIndx and the program
    // counts voiceProgramNumberSum.
    template <typename Banks = MultiParameterModel>
    void sendSysExFavoriteOperateFavoriteFlag(unsigned char msb, unsigned char lsb,
                                              unsigned char program, unsigned char flag) {
        unsigned int index = 0;
        unsigned int count = 0;
        if (!Banks::getBankSelectIndx(msb, lsb, index, count, false) ||
            index >= sizeof kFavoriteTargetTable ||
            program >= Banks::voiceProgramNumberSum[index]) {
            return;
        }
        sendFixed(0x71, kFavoriteTargetTable[index], program, &flag, 1);
    }
    // The universal identity reply for the clavier type (member code 0635, 0636, 0637, 0639 for
    // 0 to 3, else 00 00) and the first version byte.
    void sendSysExIdentityReply(unsigned char clavierType, unsigned char version);
    // Announces that the next change-mix or change-voice command is implied by a mode change.
    void notifyModeChange(bool announced);

    // Channel messages, sent as tone-generator MIDI commands routed by origin. The channel is
    // the low four bits of ch.
    void sendNoteOff(unsigned char ch, unsigned char note, unsigned char velocity,
                     unsigned int origin);
    void sendNoteOn(unsigned char ch, unsigned char note, unsigned char velocity,
                    unsigned int origin);
    void receiveProgramChange(unsigned char ch, unsigned char program, unsigned int origin);
    void sendControlChange(unsigned char controller, unsigned char value, unsigned int origin,
                           unsigned char ch);
    void sendControlChangeSosutenutoPedal(unsigned char ch);
    // Fine and coarse tuning back to centre on one channel, or on all sixteen.
    void sendRPNReset(unsigned char ch);
    void sendCtrlChangeReset(unsigned char ch);
    void sendCtrlChangeReset();
    // Every controller of the channel to its reset value and the pitch bend to centre.
    void sendControllerResetOn(unsigned char ch);

    // Tone-generator interface commands.
    void sendSetTempo(unsigned short tempo);
    void sendMeasureTiming();
    void sendDamp(unsigned char value);
    void sendSetBoxControlValue(unsigned char value);
    void sendAudioInPartMute(unsigned char audioPart, unsigned char mute);
    void sendhBusMonitorInMute(unsigned char audioPart, unsigned char mute);
    void sendBulkTriggerToNormalVoice(unsigned char part);
    void sendBulkTriggerToDrumVoice(unsigned char part);
    // One command per note of every note pitch offset table (2560 commands).
    void initNotePitchOffsetTableNumber();
    // Store commands; the bulk forms only while a tone-generator bulk runs (false otherwise).
    bool storeTgBulkVoice(unsigned char number, bool drum);
    bool storeTgBulkWaveform(unsigned char a, unsigned char b);
    void storeTgPresetWaveform(unsigned char a, unsigned char b, unsigned short waveform);
    void storeTgUserWaveform(unsigned char a, unsigned char b, unsigned short waveform);
    void sendTgBulkUserWaveform(unsigned char a, unsigned char b, const unsigned char* data);
    // Asks the tone generator for two meter values; a receiver that does not answer leaves
    // (a << 8 | b, c << 8 | 1).
    void sendGetZlmValue(unsigned short& first, unsigned short& second, unsigned char a,
                         unsigned char b, unsigned char c);

    // Tone-generator bulks: the updaters collect entries into the voice or waveform buffer
    // between start and finish; the senders hand over what was collected (entries counted into
    // bits 16 and up of the command) while the bulk status is set and the buffer is not empty.
    void startAsSendTgBulk();
    void finishAsSendTgBulk();
    void sendTgBulkCategoryEffect(std::uint32_t id);
    void sendTgBulkCategoryInsertion(std::uint32_t id);
    void sendTgBulkCategoryVoice(std::uint32_t id);
    void sendTgBulkVoice(std::uint32_t id, std::uint32_t category);
    void sendTgBulkWaveform(std::uint32_t id);
    TGInterfaceBuffer& commonTgiBuffer() { return commonTgi; }
    TGInterfaceBuffer& voiceTgiBuffer() { return voiceTgi; }
    TGInterfaceBuffer& waveformTgiBuffer() { return waveformTgi; }

    // The received-MIDI tool held for the assistant.
    RecevedMidiCtrlManagementTool* midiCtrlTool() const { return midiCtrl; }

    // Notifications.
    void sendPopupPleaseKeepPowerOn(bool on);
    void sendPopupMixingVoiceFull();

private:
    bool deviceStatus(unsigned char& kindAndDevice) const;
    void sendFixed(unsigned char ah, unsigned char am, unsigned char al, const unsigned char* data,
                   unsigned int count);
    void sendShort(unsigned char status, unsigned char data1, unsigned char data2,
                   std::uint32_t route);
    void sendTgBulk(TGInterfaceBuffer& buffer, std::uint32_t command);
    bool tgBulkRunning() const;

    SendMessageBridge* bridge;
    ActionStateManagementTool* actionState;
    RecevedMidiCtrlManagementTool* midiCtrl;
    DeviceIdManagementTool* deviceId;
    TGInterfaceBuffer commonTgi;
    TGInterfaceBuffer voiceTgi;
    TGInterfaceBuffer waveformTgi;
    SysExMessageBuffer message;
    unsigned char shortMessage[3] = {0, 0, 0};
    bool modeChangeAnnounced = false;
};

} // namespace CMA_vst_rack_qx
