/*
 * Turns requests into system-exclusive messages, three-byte MIDI messages and tone-generator
 * commands, and hands them to one bridge; without a bridge they are dropped. Fixed
 * system-exclusive messages are built in one shared message and need a device number, or nothing
 * goes out. Single tone-generator entries pass through commonTgi, which is emptied after each
 * command. Bulk entries gather in voiceTgi and waveformTgi and leave with their count in the
 * command word, but only while a bulk status is set. A bulk therefore runs from startAsSendTgBulk
 * through the category senders and stores to finishAsSendTgBulk.
 */
#include "cma/send/SendMessageTools.h"

#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/Assistant.h"
#include "cma/assistant/DeviceIdManagementTool.h"
#include "cma/send/NotePitchOffsetTable.h"
#include "cma/send/SendMessageBridge.h"
#include "cma/send/addresses/TG.h"
#include "cma/send/addresses/TGInterfaceTables.h"
#include "cma/sysex/SysExConstants.h"

#include <cstring>

namespace CMA_vst_rack_qx {

namespace {
constexpr std::uint32_t kTgMidiInterfaceCommand = 0x01000000u;
constexpr std::uint32_t kTgQueryZlmValue = 0xF4308004u;
// The category words leave their low byte clear for the part or id that is ORed in, and bits 16
// and up take the entry count of a bulk. Part 3 of the multi part category gives 0xF0000203.
constexpr std::uint32_t kTgCategoryMultiPart = 0xF0000200u;
constexpr std::uint32_t kTgCategoryEffect = 0xF0000500u;
constexpr std::uint32_t kTgCategoryInsertion = 0xF0000600u;
constexpr std::uint32_t kTgCategoryVoice = 0xF0000700u;
constexpr std::uint32_t kTgCategoryWaveform = 0xF0000800u;
constexpr std::uint32_t kRouteReset = 3;
constexpr std::uint32_t kRouteController = 7;
constexpr std::uint32_t kRouteDirect = 0;
constexpr unsigned char kChannelMask = 0x0F;
constexpr unsigned int kBulkStatus =
    ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave;

// Controller reset values sent with the controller route, in this order.
constexpr unsigned char kControllerReset[][2] = {
    {0x00, 0x40}, {0x01, 0x00}, {0x02, 0x40}, {0x03, 0x00}, {0x04, 0x7F},
    {0x05, 0x00}, {0x06, 0x40}, {0x07, 0x7F}, {0x08, 0x40}, {0x09, 0x40},
    {0x0A, 0x40}, {0x0B, 0x40}, {0x0C, 0x7F}, {0x0D, 0x00}, {0x0E, 0x00},
};

// Fine tuning (RPN 0/1) and coarse tuning (RPN 0/2) back to centre.
constexpr unsigned char kRpnReset[][2] = {
    {0x64, 0x01}, {0x65, 0x00}, {0x06, 0x40}, {0x26, 0x00},
    {0x64, 0x02}, {0x65, 0x00}, {0x06, 0x40}, {0x26, 0x00},
};

// Indexed by clavierType; the identity reply carries the low byte first, so 0x0635 goes out as 35
// 06.
constexpr unsigned short kIdentityMemberCodes[4] = {0x0635, 0x0636, 0x0637, 0x0639};
} // namespace

SendMessageTools::SendMessageTools(SendMessageBridge* bridge_, ActionStateManagementTool* action,
                                   RecevedMidiCtrlManagementTool* ctrl,
                                   DeviceIdManagementTool* device)
    : bridge(bridge_), actionState(action), midiCtrl(ctrl), deviceId(device), commonTgi(12),
      voiceTgi(2052), waveformTgi(12), message(sysExHeaderFormat, 32) {}

SendMessageTools::~SendMessageTools() = default;

// The buffer is finished even when there is no bridge, so the caller finds it in the same
// condition either way.
void SendMessageTools::sendMIDIChannelMessage(SysExMessageBuffer& buffer, unsigned int part) {
    buffer.finish(kMidiChannelMessage);
    if (bridge != nullptr) {
        bridge->sendMIDIChannelMessage(buffer, part);
    }
}

void SendMessageTools::sendMIDICommonMessage(SysExMessageBuffer& buffer) {
    buffer.finish(kMidiCommonMessage);
    if (bridge != nullptr) {
        bridge->sendMIDICommonMessage(buffer);
    }
}

void SendMessageTools::sendTgCommand(std::uint32_t command, const unsigned char* data) {
    if (bridge != nullptr) {
        bridge->sendTgCommand(command, data);
    }
}

// Without a bridge the answer is false and reply keeps its contents, so a caller may read reply
// only after true.
bool SendMessageTools::queryTgCommand(std::uint32_t command, const unsigned char* request,
                                      unsigned char* reply, std::size_t length) {
    return bridge != nullptr && bridge->queryTgCommand(command, request, reply, length);
}

// Emptying comes after the call because the bridge reads the entries in place. It also happens
// without a bridge, so old entries can't slip into the next command.
void SendMessageTools::sendTgCommand(std::uint32_t command, TGInterfaceBuffer& buffer) {
    sendTgCommand(command, buffer.entries());
    buffer.empty();
}

// Builds the status byte that follows the manufacturer's part of the header: the parameter-change
// kind with the device number in the low four bits. On false kindAndDevice is left unset, so
// callers must stop there.
bool SendMessageTools::deviceStatus(unsigned char& kindAndDevice) const {
    unsigned char nibble = 0;
    if (deviceId == nullptr || !deviceId->checkAndGet(nibble)) {
        return false;
    }
    kindAndDevice = static_cast<unsigned char>(kSysExKindParameterChange | (nibble & 0x0F));
    return true;
}

// Common path of the fixed messages: header, count data bytes, then finish and send. The device
// check comes first, so a refused message leaves the shared buffer alone. With count 0 data is
// never read and may be null.
void SendMessageTools::sendFixed(unsigned char ah, unsigned char am, unsigned char al,
                                 const unsigned char* data, unsigned int count) {
    unsigned char kindAndDevice = 0;
    if (!deviceStatus(kindAndDevice)) {
        return;
    }
    message.setHeader(kindAndDevice, ah, am, al);
    for (unsigned int i = 0; i < count; ++i) {
        message.setData(data[i]);
    }
    sendMIDICommonMessage(message);
}

// Takes up to four data bytes and stops at the first one of 0x80 or more, which can't be a MIDI
// data byte and so serves as the end mark. The values 05, 10, 80, 00 send just 05 10; the last 00
// is not looked at.
void SendMessageTools::sendSysEx(unsigned char ah, unsigned char am, unsigned char al,
                                 unsigned char d1, unsigned char d2, unsigned char d3,
                                 unsigned char d4) {
    const unsigned char data[4] = {d1, d2, d3, d4};
    unsigned int count = 0;
    while (count < 4 && data[count] < 0x80) {
        ++count;
    }
    sendFixed(ah, am, al, data, count);
}

void SendMessageTools::sendSysExPartSetControl(unsigned char part) {
    sendFixed(0x0D, 0x00, 0x00, &part, 1);
}

void SendMessageTools::sendSysExMasterNumberSelect(unsigned char value) {
    sendFixed(0x0A, 0x00, 0x00, &value, 1);
}

void SendMessageTools::sendSysExModeChange(unsigned char mode) {
    sendFixed(0x0A, 0x00, 0x01, &mode, 1);
}

void SendMessageTools::sendSysExCompareMode(unsigned char value) {
    sendFixed(0x0A, 0x00, 0x02, &value, 1);
}

void SendMessageTools::sendSysExSampleAuditionMode(unsigned char value) {
    sendFixed(0x0A, 0x00, 0x03, &value, 1);
}

void SendMessageTools::sendSysExQuickSetupNumber(unsigned char value) {
    sendFixed(0x70, 0x02, 0x00, &value, 1);
}

void SendMessageTools::sendSysExGeneralOperateStoreInformationMessage(unsigned char a,
                                                                      unsigned char b,
                                                                      unsigned char c) {
    const unsigned char data[3] = {a, b, c};
    sendFixed(0x70, 0x00, 0x00, data, 3);
}

void SendMessageTools::sendSysExGeneralOperateCopyMixVoice(unsigned char value) {
    sendFixed(0x70, 0x00, 0x03, &value, 1);
}

// An announced mode change swallows this message once: the flag is cleared instead of sending, and
// the next call sends again. The flag is shared with sendSysExGeneralOperateChangeVoice, so
// whichever of the two comes first uses it up.
void SendMessageTools::sendSysExGeneralOperateChangeMix() {
    if (modeChangeAnnounced) {
        modeChangeAnnounced = false;
        return;
    }
    sendFixed(0x70, 0x00, 0x04, nullptr, 0);
}

void SendMessageTools::sendSysExGeneralOperateChangeVoice() {
    if (modeChangeAnnounced) {
        modeChangeAnnounced = false;
        return;
    }
    sendFixed(0x70, 0x00, 0x05, nullptr, 0);
}

void SendMessageTools::sendSysExGeneralOperateModeChange(unsigned char mode) {
    sendFixed(0x70, 0x06, 0x00, &mode, 1);
}

void SendMessageTools::sendSysExGeneralOperateStoreSystem() {
    sendFixed(0x70, 0x00, 0x07, nullptr, 0);
}

// Answers an identity request from a local copy of the reply template, with member code and
// version filled in. The device number is used only as a gate here; its value does not enter the
// reply.
void SendMessageTools::sendSysExIdentityReply(unsigned char clavierType, unsigned char version) {
    unsigned char kindAndDevice = 0;
    if (!deviceStatus(kindAndDevice)) {
        return;
    }
    unsigned char reply[sizeof SYSEX_ADDRESS_IDENTITY_REPLY];
    std::memcpy(reply, SYSEX_ADDRESS_IDENTITY_REPLY, sizeof reply);
    // A clavierType of 4 or more has no table entry and reports member code 0. Type 1 gives
    // 0x0636, sent as 36 06.
    const unsigned short member = clavierType < 4 ? kIdentityMemberCodes[clavierType] : 0;
    reply[8] = static_cast<unsigned char>(member & 0xFF);
    reply[9] = static_cast<unsigned char>(member >> 8);
    reply[10] = version & 0x7F;
    // setMessage takes the whole message together with its envelope kind, so this path goes
    // straight to the bridge instead of through sendMIDICommonMessage, which would finish the
    // buffer again.
    if (message.setMessage(reply, sizeof reply, kMidiCommonMessage) && bridge != nullptr) {
        bridge->sendMIDICommonMessage(message);
    }
}

// Passing true suppresses the next mix or voice change message; passing false withdraws an
// announcement that has not been used yet.
void SendMessageTools::notifyModeChange(bool announced) {
    modeChangeAnnounced = announced;
}

// Every short message leaves here as three bytes, with the route ORed into the low bits of the
// command: route 3 gives 0x01000003. The bytes sit in one member array that the next call
// overwrites.
void SendMessageTools::sendShort(unsigned char status, unsigned char data1, unsigned char data2,
                                 std::uint32_t route) {
    shortMessage[0] = status;
    shortMessage[1] = data1;
    shortMessage[2] = data2;
    sendTgCommand(kTgMidiInterfaceCommand | route, shortMessage);
}

// The route is the owner id derived from origin, so the receiver can tell whose note it is. The
// channel is cut to four bits, which makes channel 17 the same as channel 1.
void SendMessageTools::sendNoteOff(unsigned char ch, unsigned char note, unsigned char velocity,
                                   unsigned int origin) {
    sendShort(0x80 | (ch & kChannelMask), note, velocity, Assistant::ownerIdFromGroupId(origin));
}

void SendMessageTools::sendNoteOn(unsigned char ch, unsigned char note, unsigned char velocity,
                                  unsigned int origin) {
    sendShort(0x90 | (ch & kChannelMask), note, velocity, Assistant::ownerIdFromGroupId(origin));
}

// A program change has a single data byte; the third byte is filled with 0 because the command
// hands over three.
void SendMessageTools::receiveProgramChange(unsigned char ch, unsigned char program,
                                            unsigned int origin) {
    sendShort(0xC0 | (ch & kChannelMask), program, 0x00, Assistant::ownerIdFromGroupId(origin));
}

void SendMessageTools::sendControlChange(unsigned char controller, unsigned char value,
                                         unsigned int origin, unsigned char ch) {
    sendShort(0xB0 | (ch & kChannelMask), controller, value, Assistant::ownerIdFromGroupId(origin));
}

void SendMessageTools::sendControlChangeSosutenutoPedal(unsigned char ch) {
    sendShort(0xB0 | (ch & kChannelMask), 0x40, 0x00, kRouteDirect);
}

// The table order matters: controllers 0x64 and 0x65 select the parameter before 0x06 and 0x26
// write its value. In another order the value would land in whatever parameter was selected
// before. Data 40 00 is 64 * 128 = 8192, the centre.
void SendMessageTools::sendRPNReset(unsigned char ch) {
    for (const auto& cc : kRpnReset) {
        sendShort(0xB0 | (ch & kChannelMask), cc[0], cc[1], kRouteReset);
    }
}

void SendMessageTools::sendCtrlChangeReset(unsigned char ch) {
    sendRPNReset(ch);
}

// Covers all 16 channels with eight messages each, 128 in total.
void SendMessageTools::sendCtrlChangeReset() {
    for (unsigned char ch = 0; ch < 16; ++ch) {
        sendRPNReset(ch);
    }
}

// Sets expression (controller 0x0B) to full, then sends the reset pairs, then centres the pitch
// bend. The pairs use a route of their own, so their first bytes 0x00 to 0x0E are kept apart from
// the ordinary control changes sent with the reset route.
void SendMessageTools::sendControllerResetOn(unsigned char ch) {
    const unsigned char status = 0xB0 | (ch & kChannelMask);
    sendShort(status, 0x0B, 0x7F, kRouteReset);
    for (const auto& cc : kControllerReset) {
        sendShort(status, cc[0], cc[1], kRouteController);
    }
    // Pitch bend carries its low seven bits first: 00 40 is 64 * 128 = 8192, no bend.
    sendShort(0xE0 | (ch & kChannelMask), 0x00, 0x40, kRouteReset);
}

// The tempo travels in the first two code bytes, high byte first, and the entry's data is 0. A
// tempo of 1200 (0x04B0) goes out as 04 B0.
void SendMessageTools::sendSetTempo(unsigned short tempo) {
    commonTgi.addParameInterface(static_cast<unsigned char>(tempo >> 8),
                                 static_cast<unsigned char>(tempo & 0xFF), 0, 0, 0u);
    sendTgCommand(0xF4200001u, commonTgi);
}

void SendMessageTools::sendMeasureTiming() {
    commonTgi.addParameInterface(0, 0, 0, 0, 0u);
    sendTgCommand(0xF4200100u, commonTgi);
}

void SendMessageTools::sendDamp(unsigned char value) {
    commonTgi.addParameInterface(value, 0, 0, 0, 0u);
    sendTgCommand(0xF4000001u, commonTgi);
}

void SendMessageTools::sendSetBoxControlValue(unsigned char value) {
    commonTgi.addParameInterface(value, 0, 0, 0, 0u);
    sendTgCommand(0xF4000101u, commonTgi);
}

// The audio part is chosen by the low bits of the command word, while the entry holds only the
// mute value.
void SendMessageTools::sendAudioInPartMute(unsigned char audioPart, unsigned char mute) {
    commonTgi.addParameInterface(TG::AUDIO_INPUT_PART_MUTE, mute);
    sendTgCommand(tgiAudioInPartMuteTable.command | audioPart, commonTgi);
}

// Here the audio part sits in the third code byte instead of the command, and only its lowest bit
// counts: parts 0 and 2 address the same input.
void SendMessageTools::sendhBusMonitorInMute(unsigned char audioPart, unsigned char mute) {
    const unsigned char* code = TG::HBUS_MONITOR_IN_MUTE;
    commonTgi.addParameInterface(code[0], code[1], static_cast<unsigned char>(audioPart & 1),
                                 code[3], mute);
    sendTgCommand(tgihBusMonitorInMuteTable.command, commonTgi);
}

// Selects a voice for the part by bank MSB 0x3F, bank LSB 0x00 and a program number equal to the
// part. Each value is a command of its own, with the program number last, after the bank it
// belongs to.
void SendMessageTools::sendBulkTriggerToNormalVoice(unsigned char part) {
    const std::uint32_t command = kTgCategoryMultiPart | part;
    commonTgi.addParameInterface(TG::MP_BANK_SELECT_MSB, static_cast<unsigned char>(0x3F));
    sendTgCommand(command, commonTgi);
    commonTgi.addParameInterface(TG::MP_BANK_SELECT_LSB, static_cast<unsigned char>(0x00));
    sendTgCommand(command, commonTgi);
    commonTgi.addParameInterface(TG::MP_PROGRAM_NUMBER, part);
    sendTgCommand(command, commonTgi);
}

// Differs from the normal voice trigger only in bank LSB 0x7F, which selects the drum bank.
void SendMessageTools::sendBulkTriggerToDrumVoice(unsigned char part) {
    const std::uint32_t command = kTgCategoryMultiPart | part;
    commonTgi.addParameInterface(TG::MP_BANK_SELECT_MSB, static_cast<unsigned char>(0x3F));
    sendTgCommand(command, commonTgi);
    commonTgi.addParameInterface(TG::MP_BANK_SELECT_LSB, static_cast<unsigned char>(0x7F));
    sendTgCommand(command, commonTgi);
    commonTgi.addParameInterface(TG::MP_PROGRAM_NUMBER, part);
    sendTgCommand(command, commonTgi);
}

// Loads every offset table entry by entry, 20 * 128 = 2560 commands in one run. Table and note
// numbers travel as code bytes, so each command stands on its own.
void SendMessageTools::initNotePitchOffsetTableNumber() {
    for (unsigned int table = 0; table < kNotePitchOffsetTables; ++table) {
        for (unsigned int note = 0; note < kNotePitchOffsetNotes; ++note) {
            const signed char offset = NotePitchOffsetTable[table * kNotePitchOffsetNotes + note];
            // The signed offset goes out as its two's-complement byte: -1 becomes 0xFF.
            commonTgi.addParameInterface(
                TG::NOTE_PITCH_OFFSET_TABLE_NUMBER[0], static_cast<unsigned char>(table >> 8),
                static_cast<unsigned char>(table), static_cast<unsigned char>(note),
                static_cast<unsigned char>(offset));
            sendTgCommand(tgiNotePitchOffsetTable.command, commonTgi);
        }
    }
}

bool SendMessageTools::tgBulkRunning() const {
    return actionState != nullptr && actionState->check(kBulkStatus);
}

// Asks for the collected voice to be stored under number, which replaces the second code byte.
// False means that no bulk is running and nothing was sent; true means only that the command was
// issued, not that anything confirmed it.
bool SendMessageTools::storeTgBulkVoice(unsigned char number, bool drum) {
    if (!tgBulkRunning()) {
        return false;
    }
    const unsigned char* code = drum ? TG::VS_DRUM : TG::VS_NOMAL;
    commonTgi.addParameInterface(code[0], number, code[2], code[3], 0u);
    sendTgCommand(tgiVoiceStoreTable.command, commonTgi);
    return true;
}

// The same gate as for voices: outside a bulk nothing is sent and the answer is false. a and b
// take the place of the two middle code bytes.
bool SendMessageTools::storeTgBulkWaveform(unsigned char a, unsigned char b) {
    if (!tgBulkRunning()) {
        return false;
    }
    commonTgi.addParameInterface(TG::WS_COMMAND[0], a, b, TG::WS_COMMAND[3], 0u);
    sendTgCommand(tgiWaveStoreTable.command, commonTgi);
    return true;
}

// Needs no running bulk. The fourth code byte 0x01 marks the preset form, and the waveform number
// fills the first two data bytes, high byte first: 300 (0x012C) gives 01 2C 00 00.
void SendMessageTools::storeTgPresetWaveform(unsigned char a, unsigned char b,
                                             unsigned short waveform) {
    const unsigned char data[4] = {static_cast<unsigned char>(waveform >> 8),
                                   static_cast<unsigned char>(waveform & 0xFF), 0, 0};
    commonTgi.addParameInterface(TG::WS_COMMAND[0], a, b, 0x01, data);
    sendTgCommand(tgiWaveformStoreTable.command, commonTgi);
}

// The user form has 0x00 as its fourth code byte and zero data; the waveform number passed in is
// not used.
void SendMessageTools::storeTgUserWaveform(unsigned char a, unsigned char b, unsigned short) {
    commonTgi.addParameInterface(TG::WS_COMMAND[0], a, b, 0x00, 0u);
    sendTgCommand(tgiWaveformStoreTable.command, commonTgi);
}

// The data goes to the bridge as it stands, without a buffer or a bulk check. a fills bits 8 to 15
// and b the low seven bits, so a = 1 and b = 2 give 0xF1880182.
void SendMessageTools::sendTgBulkUserWaveform(unsigned char a, unsigned char b,
                                              const unsigned char* data) {
    sendTgCommand(0xF1880080u | ((static_cast<std::uint32_t>(a) << 8) & 0xFFFFu) | (b & 0x7Fu),
                  data);
}

void SendMessageTools::sendGetZlmValue(unsigned short& first, unsigned short& second,
                                       unsigned char a, unsigned char b, unsigned char c) {
    unsigned char record[4] = {a, b, c, 0x01};
    sendTgCommand(kTgQueryZlmValue, record);
    first = static_cast<unsigned short>(record[0] << 8 | record[1]);
    second = static_cast<unsigned short>(record[2] << 8 | record[3]);
}

// Opens a bulk: the status bit lets the bulk senders through, and all three buffers are emptied so
// that leftovers of earlier work don't count as entries of this one.
void SendMessageTools::startAsSendTgBulk() {
    if (actionState != nullptr) {
        actionState->on(ActionStatus_Execut_SendTgiBulk);
    }
    commonTgi.empty();
    voiceTgi.empty();
    waveformTgi.empty();
}

// Entries still waiting are discarded, not sent, so the last category sender has to run before
// this.
void SendMessageTools::finishAsSendTgBulk() {
    if (actionState != nullptr) {
        actionState->off(ActionStatus_Execut_SendTgiBulk);
    }
    commonTgi.empty();
    voiceTgi.empty();
    waveformTgi.empty();
}

// Sends what the buffer has gathered as one command and empties it. When no bulk is running the
// entries stay in the buffer, until a later send or the start or finish of a bulk clears them.
void SendMessageTools::sendTgBulk(TGInterfaceBuffer& buffer, std::uint32_t command) {
    const std::uint32_t entries = buffer.entryCount();
    if (entries == 0 || !tgBulkRunning()) {
        return;
    }
    // The count goes into bits 16 and up: three entries under 0xF0000700 make 0xF0030700. It has
    // to be taken before sending, which empties the buffer.
    sendTgCommand(command + (entries << 16), buffer);
}

// The effect, insertion and voice senders all drain voiceTgi, so entries of one category must be
// sent before those of the next are added, or they would go out under the wrong command.
void SendMessageTools::sendTgBulkCategoryEffect(std::uint32_t id) {
    sendTgBulk(voiceTgi, kTgCategoryEffect | id);
}

void SendMessageTools::sendTgBulkCategoryInsertion(std::uint32_t id) {
    sendTgBulk(voiceTgi, kTgCategoryInsertion | id);
}

void SendMessageTools::sendTgBulkCategoryVoice(std::uint32_t id) {
    sendTgBulk(voiceTgi, kTgCategoryVoice | id);
}

// For a category that the caller supplies as a full command word; id is ORed into it.
void SendMessageTools::sendTgBulkVoice(std::uint32_t id, std::uint32_t category) {
    sendTgBulk(voiceTgi, id | category);
}

void SendMessageTools::sendTgBulkWaveform(std::uint32_t id) {
    sendTgBulk(waveformTgi, kTgCategoryWaveform | id);
}

// Calls belong in pairs: the notice raised with true stays until a call with false asks for its
// removal.
void SendMessageTools::sendPopupPleaseKeepPowerOn(bool on) {
    if (bridge != nullptr) {
        bridge->sendBdaMessage(on ? 1 : 2);
    }
}

void SendMessageTools::sendPopupMixingVoiceFull() {
    if (bridge != nullptr) {
        bridge->sendBdaMessage(19);
    }
}

} // namespace CMA_vst_rack_qx
