// The model assistant's modes: main (none yet), voice, multi and demo.
#include "cma/assistant/Assistant.h"

#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobTools.h"
#include "cma/jobs/ModelValues.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/jobs/voice/VoiceReflect.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"

#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

using namespace StmcSrv_vst_rack_qx;

namespace {

// Handed to sendSysExModeChange only when the state being left is none of the three modes; a
// change from one mode to another sends EvtTyp_StopAll instead.
constexpr unsigned char ModeMessage_Voice = 0;
constexpr unsigned char ModeMessage_Multi = 5;
constexpr unsigned char ModeMessage_Demo = 6;
// The tone-generator command that lets a part go quiet while the voice mode plays part 1 alone.
constexpr std::uint32_t tgPartOff = 0xF4000001u;
// The MIDI command "reset all controllers" of one channel.
constexpr std::uint32_t tgMidiCommon = 0x01000003u;
// The low four bits are free for the channel: channel 3 gives 0xB0 | 3 = 0xB3.
constexpr unsigned char controlChange = 0xB0;
constexpr unsigned char resetAllControllers = 121;

// Multi part "param8".
constexpr unsigned int partSwitchIndex = 0;
constexpr unsigned int voiceWithArpIndex = 19;
// Both ends belong to the range, so a loop over it must test with <=; it covers 41 - 24 + 1 = 18
// elements.
constexpr unsigned int firstReceiveSwitch = 24;
constexpr unsigned int lastReceiveSwitch = 41;
constexpr unsigned int masterEffectTypeIndex = 0;

// Leaves a compare mode as the edit-flag rule allows: comparing steps to edited, then edited to
// not edited.
void leaveCompare(ModelParams<unsigned char>& block, unsigned int index, bool force) {
    // Two separate tests, not an else: the second reads the value again, so a comparing block
    // passes through edited and ends at not edited within one call. With an else it would stop at
    // edited. A block already at not edited is not written.
    if (valueOf(block, index) == EditFlag_Compare) {
        block.set(EditFlag_On, index, force);
    }
    if (valueOf(block, index) == EditFlag_On) {
        block.set(EditFlag_Off, index, force);
    }
}

template <typename T> void announceAllToFirst(ModelParams<T>& block, unsigned int count) {
    // The count is capped by the block's own size, so a larger count cannot index past its end.
    for (unsigned int i = 0; i < count && i < block.getElementSum(); ++i) {
        announceToFirst(block, i, valueOf(block, i));
    }
}

} // namespace

// Leaves the old mode, switches, then enters the new one. The exit step still sees the old state
// in generalState_, and the entry step already sees the new one, which matters to anything they
// call that asks isStateVoice() or isStateMulti(). Asking for the current state does nothing at
// all.
void Assistant::changeState(unsigned int state, unsigned int other) {
    const unsigned int old = generalState_.current();
    if (state == old) {
        return;
    }
    // Everything up to returns() runs under the derived origin. The two calls are a pair, so a
    // return added between them would leave that origin in force.
    groupId_.setup(GroupId_Derived);
    bool first = false;
    if (old == StateTyp_GeneralVoice) {
        exitStateVoice(other);
    } else if (old == StateTyp_GeneralMulti) {
        exitStateMulti(other);
    } else if (old != StateTyp_GeneralDemo) {
        // Reached when the old state is no mode at all. Leaving the demo mode matches none of
        // these branches and so has no exit step.
        first = true;
        sendTools_.notifyModeChange(true);
    }
    generalState_.changeState(state);
    // The demo mode has no entry step; for it only the state itself changes here.
    if (state == StateTyp_GeneralVoice) {
        entryStateVoice(other);
    } else if (state == StateTyp_GeneralMulti) {
        entryStateMulti(other);
    }
    groupId_.returns();

    if (first) {
        // Only a mode has a mode message; the send tools keep to the device number.
        if (state == StateTyp_GeneralVoice) {
            sendTools_.sendSysExModeChange(ModeMessage_Voice);
        } else if (state == StateTyp_GeneralMulti) {
            sendTools_.sendSysExModeChange(ModeMessage_Multi);
        } else if (state == StateTyp_GeneralDemo) {
            sendTools_.sendSysExModeChange(ModeMessage_Demo);
        }
    } else if (mmsPort_ != nullptr) {
        // The reply is only room for an answer and is never read. Without a port the change of
        // mode completes silently.
        EvtSrv_vst_rack_qx::MemoryHolder request(JobEventPayloadSize);
        EvtSrv_vst_rack_qx::MemoryHolder reply(JobEventPayloadSize);
        mmsPort_->sendClientPort(mmsClientPortIndex_, EvtTyp_StopAll, &request, &reply,
                                 EvtSrv_vst_rack_qx::EvtBehave_Void);
    }
}

// Answers 1 whether it worked or found a model lacking; changeState ignores the result and goes on
// to the next mode either way.
unsigned int Assistant::exitStateVoice(unsigned int /*other*/) {
    MultiParameterModel* multi = coreModel_ != nullptr ? coreModel_->multi() : nullptr;
    AdditionalParameterModel* additional =
        coreModel_ != nullptr ? coreModel_->additional() : nullptr;
    if (multi == nullptr || additional == nullptr) {
        return 1;
    }
    jobTools_->turnoffVoiceMutoSoloSwitch(0);
    // The edit voice is kept for the next voice mode.
    ModelParams<unsigned char>& voice = multi->part(0)->voice;
    // One index serves both blocks, so the ADD::Voice_ positions must match those of the part's
    // voice block. The end is inclusive, because the program number belongs to the saved voice
    // too.
    for (unsigned int i = ADD::Voice_BankSelectMsb; i <= ADD::Voice_ProgramNumber; ++i) {
        additional->voice.param8.set(valueOf(voice, i), i, false);
    }
    ModelParams<unsigned char>& part = additional->voice.part(0)->param8;
    leaveCompare(part, ADD::VoicePart_ModeEditCompare, true);
    multi->enableUpdate(true);
    coreModel_->voice(0)->enableUpdate(true);
    coreModel_->arpeggio()->enableUpdate(true);
    part.set(0, ADD::VoicePart_StoreCompareFlag, false);
    return 1;
}

// Sends the current system values out again without changing them. It uses coreModel_ and its
// system model unchecked, so the calling method must have tested both, as entryStateVoice does.
void Assistant::refreshSystemConverters() {
    SystemParameterModel* system = coreModel_->system();
    if (SystemParameterModel::AudioInputPartNode* input = system->audioInputPart(0)) {
        announceAllToFirst(input->param8, input->param8.getElementSum());
    }
    SystemParameterModel::MasterNode& master = system->master();
    announceAllToFirst<unsigned char>(master.eq.getParam8(), master.eq.getParam8().getElementSum());
    {
        // The hold lives until the closing brace and so spans the type, the single parameters and
        // the whole block. Moving an announcement out of the braces takes it out of the hold.
        TypeChangeHold hold(master.effect.getSpec());
        announceToAll(master.effect.getParam8(), masterEffectTypeIndex);
        ModelParams<unsigned short>& effect = master.effect.getParam16();
        for (unsigned int i = 0; i < effect.getElementSum(); ++i) {
            // Elements whose update is disabled in the spec are passed over one by one, but
            // announceWhole below is still called for the entire block.
            if (effect.getSpec()->isEnableUpdate(i)) {
                announceToAll(effect, i);
            }
        }
        announceWhole(effect);
    }
}

unsigned int Assistant::entryStateVoice(unsigned int /*other*/) {
    MultiParameterModel* multi = coreModel_ != nullptr ? coreModel_->multi() : nullptr;
    AdditionalParameterModel* additional =
        coreModel_ != nullptr ? coreModel_->additional() : nullptr;
    // The system model is tested here as well, since refreshSystemConverters uses it without a
    // check.
    if (multi == nullptr || additional == nullptr || coreModel_->system() == nullptr) {
        return 1;
    }
    // Starts at 1 because part 0 is the one that goes on playing. The part number travels in the
    // first byte: p = 3 sends {3, 0, 0, 0, 0, 0, 0, 0}.
    for (unsigned char p = 1; p < MidiChannelCount; ++p) {
        const unsigned char entry[8] = {p, 0, 0, 0, 0, 0, 0, 0};
        sendTools_.sendTgCommand(tgPartOff, entry);
    }
    // All insertion switches go off before part 0 gets its own back; in the reverse order the part
    // would lose it again.
    jobTools_->turnoffAllInsertionSwitch();
    ModelParams<unsigned char>& part = multi->part(0)->param8;
    part.set(1, MultiParameterModel::PartNode::InsertionSwitchIndex, true);
    part.set(1, partSwitchIndex, true);
    for (unsigned int i = firstReceiveSwitch; i <= lastReceiveSwitch; ++i) {
        part.set(1, i, true);
    }
    refreshSystemConverters();
    part.set(0, voiceWithArpIndex, false);
    jobTools_->turnoffAllArpeggioSwitch();
    jobTools_->turnoffMultiMutoSoloSwitch();
    // Drops a bank select still waiting on channel 0. Otherwise the next program change would move
    // the part away from the voice restored below.
    partBankSelect_[0].reset();
    // Stays off until the matching call with true at the end, so a return added in between would
    // leave it off.
    jobTools_->changeoverControllerReset(false);

    // The edit voice kept when the voice mode was left comes back, and is loaded.
    ModelParams<unsigned char>& saved = additional->voice.param8;
    const unsigned char msb = valueOf(saved, ADD::Voice_BankSelectMsb);
    const unsigned char lsb = valueOf(saved, ADD::Voice_BankSelectLsb);
    const unsigned char program = valueOf(saved, ADD::Voice_ProgramNumber);
    ModelParams<unsigned char>& voice = multi->part(0)->voice;
    // Bank and program are written one at a time and pass through mixed combinations, such as the
    // new MSB with the old LSB. Program changes are off meanwhile, and the complete voice is
    // loaded once, by the reflect call below.
    coreModel_->enableProgramChange(false);
    voice.set(msb, 0, true);
    voice.set(lsb, 1, true);
    voice.set(program, 2, true);
    coreModel_->enableProgramChange(true);
    VoiceReflect(jobTools_.get(), EvtTyp_ReflectOfVoice)
        .reflectVoiceContents(JobTools::getVoiceContentNumber(msb, lsb, program), 0, true);
    jobTools_->changeoverControllerReset(true);
    return 1;
}

unsigned int Assistant::exitStateMulti(unsigned int /*other*/) {
    MultiParameterModel* multi = coreModel_ != nullptr ? coreModel_->multi() : nullptr;
    AdditionalParameterModel* additional =
        coreModel_ != nullptr ? coreModel_->additional() : nullptr;
    if (multi == nullptr || additional == nullptr) {
        return 1;
    }
    jobTools_->turnoffMultiMutoSoloSwitch();
    leaveCompare(additional->multi.param8, ADD::Multi_ModeEditCompare, false);
    // The number of voice parts comes from the voice model, not from the additional model, so a
    // part may be missing there and is tested for null.
    const unsigned int voices = coreModel_->voice()->getPartSum();
    for (unsigned int p = 0; p < voices; ++p) {
        if (AdditionalParameterModel::VoiceNode::PartNode* part = additional->voice.part(p)) {
            leaveCompare(part->param8, ADD::VoicePart_ModeEditCompare, false);
        }
    }
    multi->enableUpdate(true);
    // Runs over PartSum, independently of the count used above, and skips parts without a voice
    // model.
    for (unsigned int p = 0; p < AdditionalParameterModel::PartSum; ++p) {
        if (VoiceParameterModel* voice = coreModel_->voice(p)) {
            voice->enableUpdate(true);
        }
    }
    coreModel_->arpeggio()->enableUpdate(true);
    additional->multi.param8.set(0, ADD::Multi_StoreCompareFlag, false);
    const char noName[21] = {};
    multi->common.name.setToServer(noName, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                   multi->common.name.getRoot(), false);
    return 1;
}

// A missing additional model only skips the selection of a part; the bank selects are still
// cleared and the controllers still reset.
unsigned int Assistant::entryStateMulti(unsigned int /*other*/) {
    if (AdditionalParameterModel* additional =
            coreModel_ != nullptr ? coreModel_->additional() : nullptr) {
        additional->multi.param8.set(0, ADD::Multi_CurrentSelectPart, false);
        additional->multi.param8.set(1, ADD::Multi_CurrentSelectAudioInputPart, false);
    }
    for (unsigned int ch = 0; ch < MidiChannelCount; ++ch) {
        // Both kinds of pending bank select are forgotten, so a half-received one from before
        // cannot affect the first program change in this mode.
        partBankSelect_[ch].reset();
        sysExBankSelect_[ch].reset();
    }
    for (unsigned char ch = 0; ch < MidiChannelCount; ++ch) {
        // For channel 3 this is {0xB3, 121, 0}. The RPN reset is sent separately, after it, for
        // the same channel.
        const unsigned char reset[3] = {static_cast<unsigned char>(controlChange | ch),
                                        resetAllControllers, 0};
        sendTools_.sendTgCommand(tgMidiCommon, reset);
        sendTools_.sendRPNReset(ch);
    }
    return 1;
}

// Callers use it as a pair, false before a block of writes and true after it; after a lone false,
// program changes and parameter correction stay off.
unsigned int Assistant::enableMultiParamCorrectAndProgramChange(bool on) {
    MultiParameterModel* multi = coreModel_ != nullptr ? coreModel_->multi() : nullptr;
    if (multi == nullptr) {
        return 1;
    }
    coreModel_->enableMultiCommonParamCorrect(on);
    // Generic so that the effect nodes and the insertion blocks can share it. Turning on also
    // announces each node's parameters as a whole, after its type-change initialisation is enabled
    // again; turning off announces nothing.
    auto effect = [on](auto& node) {
        node.getSpec().enableInitAtChangeType(on);
        if (on) {
            announceWhole(node.getParam16());
        }
    };
    effect(multi->reverb);
    effect(multi->chorus);
    effect(multi->masterEffect);
    for (unsigned int i = 0; i < 2; ++i) {
        if (BlockNode* block = multi->insertion.block(i)) {
            effect(*block);
        }
    }
    coreModel_->enableMultiPartParamCorrect(on);
    coreModel_->enableProgramChange(on);
    return 1;
}

} // namespace CMA_vst_rack_qx
