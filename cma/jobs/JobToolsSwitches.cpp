// Switches the jobs turn off, the change origin and action status they work under, the edit
// flags they leave, and the messages and stop events they send.
#include "cma/jobs/JobTools.h"

#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/send/SendMessageTools.h"

#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <optional>

namespace CMA_vst_rack_qx {

namespace {

// Switches are turned off by writing 0 into the parameter blocks of the live models, while job
// status goes to actions_, MIDI grouping to groups_, outgoing messages to messages_ and stop
// events to mmsPort_. Where one of these pointers is null, the work that depends on it is skipped,
// so callers need no check of their own. Some calls form brackets the caller has to close:
// suspendOutputMidi with resumeOutputMidi, and a changeStatus call given true with the same call
// given false.
constexpr unsigned int muteSwitchIndex = 0;
// Position in the system param8 block of the value both changeoverControllerReset overloads
// announce.
constexpr unsigned int controllerResetIndex = 2;
// Announced instead of the stored value when the caller does not ask to keep it.
constexpr unsigned char controllerResetOn = 1;
// The assignable-function entries the global switch-off reaches.
constexpr unsigned int assignableEntriesTurnedOff = 5;

} // namespace

// Folds two cases into one null result, no model set at all and a set that has no such model, so a
// caller tests once. The three accessors that follow work the same way.
MultiParameterModel* JobTools::multiModel() const {
    return models_ != nullptr ? models_->multi() : nullptr;
}

ArpeggioParameterModel* JobTools::arpeggioModel() const {
    return models_ != nullptr ? models_->arpeggio() : nullptr;
}

SystemParameterModel* JobTools::systemModel() const {
    return models_ != nullptr ? models_->system() : nullptr;
}

AdditionalParameterModel* JobTools::additionalModel() const {
    return models_ != nullptr ? models_->additional() : nullptr;
}

void JobTools::turnoffAllInsertionSwitch() {
    MultiParameterModel* multi = multiModel();
    if (multi == nullptr) {
        return;
    }
    // The bound is the live multi's own part count, and an index without a node is passed over
    // rather than ending the loop.
    for (unsigned int p = 0; p < multi->partSum; ++p) {
        if (MultiParameterModel::PartNode* node = multi->part(p)) {
            // The value comes first and the index second: 0 is the "off" being written, and the
            // trailing false is a separate option, not the switch value.
            node->param8.set(0, MultiParameterModel::PartNode::InsertionSwitchIndex, false);
        }
    }
}

// Counts parts with the multi model but writes to the arpeggio model, so nothing is changed unless
// both exist. The null test on the node covers a part the multi has and the arpeggio model does
// not.
void JobTools::turnoffAllArpeggioSwitch() {
    MultiParameterModel* multi = multiModel();
    ArpeggioParameterModel* arpeggio = arpeggioModel();
    if (multi == nullptr || arpeggio == nullptr) {
        return;
    }
    for (unsigned int p = 0; p < multi->partSum; ++p) {
        if (ArpeggioParameterModel::PartNode* node = arpeggio->part(p)) {
            node->param8.set(0, ArpeggioParameterModel::PartParam_Switch, false);
        }
    }
}

void JobTools::turnoffMultiMutoSoloSwitch() {
    AdditionalParameterModel* additional = additionalModel();
    if (additional == nullptr) {
        return;
    }
    // Solo is a single value for the whole multi, whereas mute is one switch per part, hence the
    // loop after it.
    additional->multi.param8.set(0, ADD::Multi_SoloSwitch, false);
    for (unsigned int p = 0; p < AdditionalParameterModel::PartSum; ++p) {
        // The node is used without a null test, so this relies on part(p) giving a node for each p
        // below PartSum.
        additional->multi.part(p)->param8.set(0, muteSwitchIndex, false);
    }
}

// Same split as for the multi, one level down: one solo value for the part and one mute switch per
// element. A part without a voice node is left alone.
void JobTools::turnoffVoiceMutoSoloSwitch(unsigned int part) {
    AdditionalParameterModel* additional = additionalModel();
    AdditionalParameterModel::VoiceNode::PartNode* node =
        additional != nullptr ? additional->voice.part(part) : nullptr;
    if (node == nullptr) {
        return;
    }
    node->param8.set(0, ADD::VoicePart_SoloSwitch, false);
    for (unsigned int e = 0; e < AdditionalParameterModel::ElementSum; ++e) {
        node->element(e)->param8.set(0, muteSwitchIndex, false);
    }
}

// Clears both switches of one part's entry; a part that has no entry is ignored.
void JobTools::turnoffAssignableFuncSwitch(unsigned int part) {
    AdditionalParameterModel* additional = additionalModel();
    auto* entry = additional != nullptr ? additional->asgnSw.part(part) : nullptr;
    if (entry == nullptr) {
        return;
    }
    entry->param8.set(0, ADD::AsgnSw_Switch1, false);
    entry->param8.set(0, ADD::AsgnSw_Switch2, false);
}

// Runs the one-part overload for entries 0 to 4. Entries from 5 upwards keep their switches.
void JobTools::turnoffAssignableFuncSwitch() {
    for (unsigned int part = 0; part < assignableEntriesTurnedOff; ++part) {
        turnoffAssignableFuncSwitch(part);
    }
}

// With keep, the stored value is announced again and nothing else happens. Without it, the "on"
// value is announced, a controller reset goes out with no part named, and the assignable switches
// are cleared as well.
void JobTools::changeoverControllerReset(bool keep) {
    SystemParameterModel* system = systemModel();
    if (system == nullptr) {
        return;
    }
    ModelParams<unsigned char>& block = system->system().param8;
    if (keep) {
        announceToFirst(block, controllerResetIndex, valueOf(block, controllerResetIndex));
        return;
    }
    announceToFirst(block, controllerResetIndex, controllerResetOn);
    if (messages_ != nullptr) {
        messages_->sendCtrlChangeReset();
    }
    // Runs even when messages_ is null, so the models are brought to the reset state although no
    // message could be sent.
    turnoffAssignableFuncSwitch();
}

// One-part form of the reset: the message carries the part number and one assignable entry is
// cleared. The announcement still concerns the shared system block, and unlike the other overload
// the work runs inside a suspended output group.
void JobTools::changeoverControllerReset(unsigned int part, bool keep) {
    SystemParameterModel* system = systemModel();
    if (system == nullptr) {
        return;
    }
    // Entered after the null check on the system model, so the early return cannot leave a group
    // open. Both branches below run on to the resume at the end.
    suspendOutputMidi(GroupId_Derived);
    ModelParams<unsigned char>& block = system->system().param8;
    if (keep) {
        announceToFirst(block, controllerResetIndex, valueOf(block, controllerResetIndex));
    } else {
        announceToFirst(block, controllerResetIndex, controllerResetOn);
        if (messages_ != nullptr) {
            messages_->sendCtrlChangeReset(static_cast<unsigned char>(part));
        }
        turnoffAssignableFuncSwitch(part);
    }
    resumeOutputMidi();
}

void JobTools::suspendOutputMidi() {
    suspendOutputMidi(GroupId_FromInstrument);
}

// Sets the group id that applies until resumeOutputMidi. Since returns() takes no id, each call
// here needs its own matching resume.
void JobTools::suspendOutputMidi(unsigned int id) {
    if (groups_ != nullptr) {
        groups_->setup(id);
    }
}

void JobTools::resumeOutputMidi() {
    if (groups_ != nullptr) {
        groups_->returns();
    }
}

// Without actions_ the change is dropped silently, and hasStatus then answers false for each bit.
void JobTools::setStatus(unsigned int bit, bool on) {
    if (actions_ == nullptr) {
        return;
    }
    if (on) {
        actions_->on(bit);
    } else {
        actions_->off(bit);
    }
}

bool JobTools::hasStatus(unsigned int bit) const {
    return actions_ != nullptr && actions_->check(bit);
}

// The two buffers are emptied on both edges, when the status goes on and when it goes off, so what
// one sending phase collected does not run into the next.
void JobTools::changeStatusSendTgiType(bool on) {
    setStatus(ActionStatus_Execut_SendTgiBulk, on);
    if (messages_ != nullptr) {
        messages_->commonTgiBuffer().empty();
        messages_->voiceTgiBuffer().empty();
    }
}

// Has its own status bit and its own buffer, so waveform sending can be switched without touching
// the common and voice buffers.
void JobTools::changeStatusSendTgiTypeToWaveform(bool on) {
    setStatus(ActionStatus_Execut_SendTgiBulkWave, on);
    if (messages_ != nullptr) {
        messages_->waveformTgiBuffer().empty();
    }
}

void JobTools::changeStatusReflectMasterExecut(bool on) {
    setStatus(ActionStatus_Execut_ReflectMaster, on);
    if (models_ != nullptr) {
        // Inverted on purpose: true turns the system parameter correction off while the master is
        // reflected. The closing call with false is what brings the correction back.
        models_->enableSystemParamCorrect(!on);
    }
}

// Sets just the status bit, with no side effect on the models. reflectMultiFromTemporaryModel
// raises it before the recall and lowers it after the last voice.
void JobTools::changeStatusReflectMultiExecut(bool on) {
    setStatus(ActionStatus_Execut_ReflectMulti, on);
}

void JobTools::changeStatusReflectVoiceExecut(bool on) {
    setStatus(ActionStatus_Execut_ReflectVoice, on);
}

void JobTools::changeStatusReflectWaveformExecut(bool on) {
    setStatus(ActionStatus_Execut_ReflectWave, on);
}

// Reads the same bit its changeStatus counterpart writes, as do the queries after it, so false can
// also mean that there is no actions_ to hold the status.
bool JobTools::isStatusSendTgiType() const {
    return hasStatus(ActionStatus_Execut_SendTgiBulk);
}

bool JobTools::isStatusSendTgiTypeToWaveform() const {
    return hasStatus(ActionStatus_Execut_SendTgiBulkWave);
}

bool JobTools::isStatusReflectMasterExecut() const {
    return hasStatus(ActionStatus_Execut_ReflectMaster);
}

bool JobTools::isStatusReflectMultiExecut() const {
    return hasStatus(ActionStatus_Execut_ReflectMulti);
}

bool JobTools::isStatusReflectVoiceExecut() const {
    return hasStatus(ActionStatus_Execut_ReflectVoice);
}

bool JobTools::isStatusReflectWaveformExecut() const {
    return hasStatus(ActionStatus_Execut_ReflectWave);
}

// The part is ignored: program change and voice common correction are switched on models_ with no
// part named, so a call made for one part is not limited to it.
void JobTools::enableProgramChangeFromParamUpdate(unsigned int /*part*/, bool on) {
    if (models_ != nullptr) {
        models_->enableProgramChange(on);
        models_->enableVoiceCommonParamCorrect(on);
    }
}

void JobTools::enableExecMultiPartVoiceConvertUpdater(bool /*on*/) {}

// The edit mark lives in the additional model, not in the multi model it describes, so clearing it
// leaves the multi's own parameters untouched.
void JobTools::clearEditFlagToMulti() {
    if (AdditionalParameterModel* additional = additionalModel()) {
        additional->multi.param8.set(EditFlag_Off, ADD::Multi_ModeEditCompare, false);
    }
}

void JobTools::setEditFlagToMulti() {
    if (AdditionalParameterModel* additional = additionalModel()) {
        additional->multi.param8.set(EditFlag_On, ADD::Multi_ModeEditCompare, false);
    }
}

void JobTools::clearEditFlagToVoice(unsigned int part) {
    AdditionalParameterModel* additional = additionalModel();
    if (auto* node = additional != nullptr ? additional->voice.part(part) : nullptr) {
        node->param8.set(EditFlag_Off, ADD::VoicePart_ModeEditCompare, false);
    }
}

// Each part carries its own mark, separate from the one for the multi. A part without a voice node
// is ignored.
void JobTools::setEditFlagToVoice(unsigned int part) {
    AdditionalParameterModel* additional = additionalModel();
    if (auto* node = additional != nullptr ? additional->voice.part(part) : nullptr) {
        node->param8.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
    }
}

// False covers both a missing messages_ and a refusal by the message tools; the caller cannot tell
// them apart.
bool JobTools::storeTgBulkWaveform(unsigned char part, unsigned char element) {
    return messages_ != nullptr && messages_->storeTgBulkWaveform(part, element);
}

void JobTools::storeTgPresetWaveform(unsigned char part, unsigned char element,
                                     unsigned short number) {
    if (messages_ != nullptr) {
        messages_->storeTgPresetWaveform(part, element, number);
    }
}

void JobTools::storeTgUserWaveform(unsigned char part, unsigned char element,
                                   unsigned short number) {
    if (messages_ != nullptr) {
        messages_->storeTgUserWaveform(part, element, number);
    }
}

void JobTools::sendTgBulkWaveform(unsigned int part) {
    if (messages_ != nullptr) {
        messages_->sendTgBulkWaveform(part);
    }
}

void JobTools::sendTgBulkUserWaveform(unsigned char part, unsigned char element,
                                      const unsigned char* data) {
    if (messages_ != nullptr) {
        messages_->sendTgBulkUserWaveform(part, element, data);
    }
}

void JobTools::sendBulkTriggerToNormalVoice(unsigned char part) {
    if (messages_ != nullptr) {
        messages_->sendBulkTriggerToNormalVoice(part);
    }
}

void JobTools::sendBulkTriggerToDrumVoice(unsigned char part) {
    if (messages_ != nullptr) {
        messages_->sendBulkTriggerToDrumVoice(part);
    }
}

// Sends while the current group id is GroupId_UserEdit and otherwise stays silent. The result
// tells the caller which it was: 1 for sent, 0 for not sent.
unsigned int JobTools::sendSysExGeneralOperateStoreInformationMessage(unsigned char a,
                                                                      unsigned char b,
                                                                      unsigned char c) {
    if (messages_ == nullptr || currentGroupId() != GroupId_UserEdit) {
        return 0;
    }
    messages_->sendSysExGeneralOperateStoreInformationMessage(a, b, c);
    return 1;
}

void JobTools::sendSysExGeneralOperateCopyMixVoice(unsigned char a) {
    if (messages_ != nullptr) {
        messages_->sendSysExGeneralOperateCopyMixVoice(a);
    }
}

void JobTools::sendSysExGeneralOperateChangeMix() {
    if (messages_ != nullptr) {
        messages_->sendSysExGeneralOperateChangeMix();
    }
}

// Outside the voice state the request is dropped without any sign to the caller.
void JobTools::sendSysExGeneralOperateChangeVoice() {
    if (messages_ != nullptr && isStateVoice()) {
        messages_->sendSysExGeneralOperateChangeVoice();
    }
}

// Bound to GroupId_UserEdit like the store information message, with the same 1 or 0 as result.
unsigned int JobTools::sendSysExGeneralOperateStoreSystem() {
    if (messages_ == nullptr || currentGroupId() != GroupId_UserEdit) {
        return 0;
    }
    messages_->sendSysExGeneralOperateStoreSystem();
    return 1;
}

void JobTools::sendSysExModeChange(unsigned char mode) {
    if (messages_ != nullptr) {
        messages_->sendSysExModeChange(mode);
    }
}

// Shared path of both stop events. A null request is replaced by an empty payload, and wait
// decides whether a reply holder is passed along.
void JobTools::sendMmsStop(unsigned int eventType, bool wait,
                           EvtSrv_vst_rack_qx::MemoryHolder* request) {
    if (mmsPort_ == nullptr) {
        return;
    }
    // Declared outside the if because request may point into it: it has to live until
    // sendClientPort has returned.
    std::optional<EvtSrv_vst_rack_qx::MemoryHolder> empty;
    if (request == nullptr) {
        request = &empty.emplace(JobEventPayloadSize);
    }
    std::optional<EvtSrv_vst_rack_qx::MemoryHolder> reply;
    // The reply holder exists just when wait is true; otherwise the port gets a null reply
    // pointer. Its content is never read here, so callers learn nothing from the answer.
    if (wait) {
        reply.emplace(JobEventPayloadSize);
    }
    mmsPort_->sendClientPort(mmsClientPortIndex_, eventType, request, wait ? &*reply : nullptr,
                             EvtSrv_vst_rack_qx::EvtBehave_Void);
}

void JobTools::sendMmsEventPortStopArpeggio(bool wait, EvtSrv_vst_rack_qx::MemoryHolder* request) {
    sendMmsStop(EvtTyp_StopArpeggio, wait, request);
}

void JobTools::sendMmsEventPortStopAllPlay(bool wait, EvtSrv_vst_rack_qx::MemoryHolder* request) {
    sendMmsStop(EvtTyp_StopAll, wait, request);
}

} // namespace CMA_vst_rack_qx
