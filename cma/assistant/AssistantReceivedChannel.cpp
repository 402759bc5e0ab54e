// Received channel messages: program changes load the part's voice from its bank, control changes
// reach the controllers and the control-change handlers, the rest goes to the tone generator or
// is left alone.
#include "cma/assistant/Assistant.h"

#include "cma/assistant/ModelSetAccess.h"
#include "cma/assistant/OriginScope.h"
#include "cma/assistant/ZlmMonitorManagementTool.h"
#include "cma/assistant/controlchange/ConvertControlChangeToModel.h"
#include "cma/assistant/controllers/PhysycalControllerBase.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

namespace {

// Multi part "param8".
constexpr unsigned int ReceiveProgramChangeIndex = 26;
// Like the other receive switches of the part, 0 keeps the message out and any other value lets it
// in.
constexpr unsigned int ReceiveAfterTouchIndex = 27;
constexpr unsigned int ReceivePitchBendIndex = 28;
// Multi part "voice".
constexpr unsigned int BankSelectMsbIndex = 0;
constexpr unsigned int BankSelectLsbIndex = 1;
constexpr unsigned int ProgramNumberIndex = 2;

// The console's own voice change; its program changes carry GroupId_VoiceChange.
constexpr unsigned int GroupId_ConsoleVoiceChange = 4;
// Origins whose control changes never play the arpeggio functions.
constexpr unsigned int GroupId_NoArpeggio = 10;

constexpr unsigned char ControlChangeStatus = 0xB0;
// First value that is no data byte: 0x7F passes isDataByte, 0x80 does not.
constexpr unsigned char MidiDataLimit = 0x80;
// The tone generator's code of the pitch bend among the physical controllers.
constexpr unsigned char PitchBendCode = 0;
// Continue, as a sequencer sends it, and the kind under which it restarts the arpeggio.
constexpr unsigned char RealTimeContinue = 0xFB;
constexpr unsigned int RealTimeKindSequencer = 3;
constexpr std::uint32_t tgArpeggioContinue = 0xF4200100u;

// The voice mode searches only the first 15 rows of the bank table, while multi and demo search
// all voiceBankSelSum rows.
constexpr unsigned int VoiceBanksOfVoiceState = 15;

bool isDataByte(unsigned char byte) {
    return byte < MidiDataLimit;
}

// The row of (msb, lsb) among the first rows of the voice banks, or rows when it is none.
unsigned int voiceBankRow(unsigned char msb, unsigned char lsb, unsigned int rows) {
    // The caller's rows must not exceed the table's length, since nothing here checks it. The
    // first matching row wins, and the result equals rows exactly when there is no match.
    for (unsigned int row = 0; row < rows; ++row) {
        if (MultiParameterModel::voiceBankSelTable[row][0] == msb &&
            MultiParameterModel::voiceBankSelTable[row][1] == lsb) {
            return row;
        }
    }
    return rows;
}

bool switchOff(MultiParameterModel::PartNode& part, unsigned int index) {
    return valueOf(part.param8, index) == 0;
}

} // namespace

// Notes are not acted on here, and no state changes.
unsigned int Assistant::receiveNoteOn(unsigned char, unsigned char, unsigned char, unsigned int) {
    return ReceiveResult_NoHandler;
}

unsigned int Assistant::receiveNoteOff(unsigned char, unsigned char, unsigned char, unsigned int) {
    return ReceiveResult_NoHandler;
}

unsigned int Assistant::receivePolyAfter(unsigned char, unsigned char, unsigned char) {
    return ReceiveResult_NoHandler;
}

unsigned int Assistant::receiveAfterTouch(unsigned char channel, unsigned char) {
    MultiParameterModel* multi = multiModelOf(this);
    // The channel is tested before it is used as a part number, so an out-of-range channel ends as
    // a null part and is refused below.
    MultiParameterModel::PartNode* part =
        multi != nullptr && channel < MidiChannelCount ? multi->part(channel) : nullptr;
    // In the voice mode the part's switch is not consulted and the answer is always NoHandler.
    if (!(isStateMulti() || isStateDemo()) || part == nullptr) {
        return ReceiveResult_NoHandler;
    }
    // Never applied: 1 only tells that the part keeps it out.
    return switchOff(*part, ReceiveAfterTouchIndex) ? ReceiveResult_Handled
                                                    : ReceiveResult_NoHandler;
}

// Only the upper seven bits of the bend are used; the lower data byte is ignored.
unsigned int Assistant::receivePitchBend(unsigned char channel, unsigned char, unsigned char msb,
                                         unsigned int) {
    if (channel >= MidiChannelCount || !isDataByte(msb)) {
        return ReceiveResult_NoHandler;
    }
    // Only multi and demo obey the part's receive switch; in the voice mode the bend goes out for
    // each valid channel.
    if (isStateMulti() || isStateDemo()) {
        MultiParameterModel* multi = multiModelOf(this);
        MultiParameterModel::PartNode* part = multi != nullptr ? multi->part(channel) : nullptr;
        // A missing part is treated like one whose switch is off: the bend is swallowed.
        if (part == nullptr || switchOff(*part, ReceivePitchBendIndex)) {
            return ReceiveResult_Handled;
        }
    }
    // The bend travels in the shape of a control change, with the controller code in place of the
    // number. Channel 2 with msb 64 gives {0xB2, 0, 64}.
    const unsigned char bend[3] = {static_cast<unsigned char>(ControlChangeStatus | channel),
                                   PitchBendCode, msb};
    sendTools_.sendTgCommand(tgiMidiCommandOfPhyController(), bend);
    // NoHandler although the command was sent: as with after-touch, Handled here means that the
    // message was kept out.
    return ReceiveResult_NoHandler;
}

unsigned int Assistant::receiveProgramChange(unsigned char channel, unsigned char program,
                                             unsigned int groupId) {
    MultiParameterModel* multi = multiModelOf(this);
    AdditionalParameterModel* additional = additionalModelOf(this);
    if (channel >= MidiChannelCount || !isDataByte(program) || multi == nullptr ||
        additional == nullptr || multi->part(channel) == nullptr) {
        return ReceiveResult_NoHandler;
    }
    MultiParameterModel::PartNode& part = *multi->part(channel);
    const bool multiOrDemo = isStateMulti() || isStateDemo();
    // This return comes before the reset further down, so a refused program change leaves a
    // pending bank select waiting for the next one.
    if (multiOrDemo && (switchOff(part, ReceiveProgramChangeIndex) ||
                        valueOf(additional->multi.param8, ADD::Multi_ChangeDisturb) != 0)) {
        return ReceiveResult_Handled;
    }

    // A pending bank select moves the part to that bank, when it is one of the voice banks.
    if (multiOrDemo || (isStateVoice() && channel == 0)) {
        // Each half is taken on its own: with only an MSB pending, it is paired with the part's
        // present LSB. In the voice mode, channels other than 0 skip this step, but their pending
        // select is still cleared below.
        const BankSelectManagementTool& pending = partBankSelect_[channel];
        const unsigned char msb =
            pending.isMsbEffective() ? pending.getMsb() : valueOf(part.voice, BankSelectMsbIndex);
        const unsigned char lsb =
            pending.isLsbEffective() ? pending.getLsb() : valueOf(part.voice, BankSelectLsbIndex);
        const unsigned int rows =
            multiOrDemo ? MultiParameterModel::voiceBankSelSum : VoiceBanksOfVoiceState;
        // A pair that is no voice bank leaves the bank as it is, and the program number then
        // applies to the present bank.
        if (voiceBankRow(msb, lsb, rows) < rows) {
            part.voice.set(msb, BankSelectMsbIndex, true);
            part.voice.set(lsb, BankSelectLsbIndex, true);
        }
    }
    // A bank select serves one program change, whether or not its bank was found.
    partBankSelect_[channel].reset();

    // Holds until the method returns. The bank writes above come before it and so keep the origin
    // that was in force on entry; only the program number is written under this one.
    OriginScope origin(groupId_, groupId == GroupId_ConsoleVoiceChange ? GroupId_VoiceChange
                                                                       : GroupId_UserEdit);
    unsigned int rows = 0;
    // Looks the bank up afresh, since it may just have changed, and receives the table length in
    // rows. A bank not in the table leaves the program alone, yet the message still counts as
    // handled.
    const unsigned int row = part.currentBankSelectIndx(rows, !isStateVoice());
    if (row < rows) {
        // The table holds counts, so the last valid number is one less. In a bank of 64 programs,
        // program 100 becomes 63.
        const unsigned char last =
            static_cast<unsigned char>(MultiParameterModel::voiceProgramNumberSum[row] - 1);
        part.voice.set(program < last ? program : last, ProgramNumberIndex, true);
    }
    return ReceiveResult_Handled;
}

// Only asks; nothing is sent or changed, so it can run ahead of offerToControllers.
bool Assistant::anyControllerMatches(ControllerMap& controllers, unsigned char number,
                                     unsigned int state) {
    for (auto& [id, controller] : controllers) {
        const unsigned char assigned = controller->controlNumber(state);
        // 0 stands for a controller without an assignment, so control change 0 never matches one.
        if (assigned != 0 && assigned == number) {
            return true;
        }
    }
    return false;
}

bool Assistant::offerToControllers(ControllerMap& controllers, unsigned char number,
                                   unsigned char value, unsigned int groupId, unsigned char channel,
                                   unsigned int state, bool arpeggio) {
    bool taken = false;
    // Does not stop at the first match: several controllers may share one number, and each of them
    // gets the value.
    for (auto& [id, controller] : controllers) {
        const unsigned char assigned = controller->controlNumber(state);
        if (assigned == 0 || assigned != number) {
            continue;
        }
        if (arpeggio) {
            controller->paramChange(value, groupId, channel, state);
        } else {
            controller->sendTgMidi(value, groupId, channel, state);
        }
        taken = true;
    }
    return taken;
}

// Indexes the handler table unchecked, so number must already be below ControlChangeNumberSum.
void Assistant::handleControlChange(unsigned char number, unsigned char value, unsigned int groupId,
                                    unsigned char channel) {
    const ControlChangeHandler handler = convertControlChangeToModel[number];
    // The handler decides whether the message goes on. Only ControlChange_Forward sends it
    // unchanged to the tone generator; for channel 2, volume 100, that is {0xB2, 7, 100}.
    if (handler(value, static_cast<unsigned char>(groupId), channel, this) !=
        ControlChange_Forward) {
        return;
    }
    const unsigned char message[3] = {static_cast<unsigned char>(ControlChangeStatus | channel),
                                      number, value};
    sendTools_.sendTgCommand(getTgiMidiCommand(groupId), message);
}

unsigned int Assistant::receiveControlChange(unsigned char number, unsigned char value,
                                             unsigned int groupId, unsigned char channel) {
    // Nothing from outside indexes a table before it is known to fit it.
    if (number >= ControlChangeNumberSum || !isDataByte(value) || channel >= MidiChannelCount) {
        return ReceiveResult_NoHandler;
    }
    OriginScope edit(groupId_, GroupId_UserEdit);
    // Read once, so that the test and all the offers below look at the same set of assignments.
    const unsigned int state = currentState();
    constexpr unsigned char Modulation = 1, Volume = 7, Expression = 11;
    constexpr unsigned char Sustain = 64, Sostenuto = 66;
    // Volume and expression, and the pedals, also reach the handler when a foot controller or the
    // foot switch plays them.
    if (((number == Volume || number == Expression) &&
         anyControllerMatches(footControllers_, number, state)) ||
        (number >= Sustain && number <= Sostenuto &&
         anyControllerMatches(footSwitchControllers_, number, state))) {
        // Leaves taken unset on purpose of the flow below: the matching controller is found again
        // by the offers, which set it, so the handler does not run a second time as long as the
        // assignment stays the same.
        handleControlChange(number, value, groupId, channel);
    }
    bool taken = false;
    if (number == Modulation) {
        // The handler is called directly and its answer dropped, so modulation is not forwarded
        // from here even when the handler asks for it. Setting taken keeps it from running again
        // at the end, while the controllers are still offered the value.
        convertControlChangeToModel[number](value, static_cast<unsigned char>(groupId), channel,
                                            this);
        taken = true;
    }
    for (ControllerMap* controllers :
         {&footControllers_, &footSwitchControllers_, &generalControllers_}) {
        // The offer stands to the left of the || so that it always runs. The other way round, a
        // first taker would keep the remaining groups from seeing the value.
        taken = offerToControllers(*controllers, number, value, groupId, channel, state, false) ||
                taken;
    }
    // Tests the sender's group from the argument, not the user-edit origin set above. Arpeggio
    // controllers get paramChange instead of sendTgMidi.
    if (groupId != GroupId_ConsoleVoiceChange && groupId != GroupId_NoArpeggio) {
        taken = offerToControllers(arpeggioControllers_, number, value, groupId, channel, state,
                                   true) ||
                taken;
    }
    // The fallback for a number that no controller is assigned to. From here the answer is Handled
    // in every case; NoHandler is left to arguments out of range.
    if (!taken) {
        handleControlChange(number, value, groupId, channel);
    }
    return ReceiveResult_Handled;
}

unsigned int Assistant::receiveSystemCommon(const unsigned char*, unsigned int, unsigned int) {
    return ReceiveResult_NoHandler;
}

unsigned int Assistant::receiveRealTimeMessage(unsigned char status, unsigned int kind) {
    // Both must fit: a continue of another kind, or another status of the sequencer kind, is left
    // alone.
    if (status != RealTimeContinue || kind != RealTimeKindSequencer) {
        return ReceiveResult_NoHandler;
    }
    const unsigned char entry[8] = {};
    sendTools_.sendTgCommand(tgArpeggioContinue, entry);
    return ReceiveResult_Handled;
}

unsigned int Assistant::receiveSysExBulk(const unsigned char*, const unsigned char*, unsigned int) {
    // Bulk dumps are the bulk-dump library's.
    return ReceiveResult_NoHandler;
}

void Assistant::cycleZlmMonitoring() {
    // Slots may be empty and are skipped; the monitors are taken by reference, so zlmMonitors_
    // keeps owning them.
    for (std::unique_ptr<ZlmMonitorManagementTool>& monitor : zlmMonitors_) {
        if (monitor) {
            monitor->execCycleMonitoring();
        }
    }
}

} // namespace CMA_vst_rack_qx
