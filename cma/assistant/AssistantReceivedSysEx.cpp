// Received system-exclusive messages: the maker's parameter changes and requests, and the
// universal messages (master volume, GM on, identity request).
#include "cma/assistant/Assistant.h"

#include "cma/assistant/ModelSetAccess.h"
#include "cma/assistant/OriginScope.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobPayload.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/sysex/SysExConstants.h"

#include "contsrv/clients/Work.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstring>

namespace CMA_vst_rack_qx {

namespace {

// Byte positions of the maker's messages: F0 43 (kind | device) 7F (03 or 0B) address... F7.
constexpr unsigned int KindByte = 2;
constexpr unsigned int ModelHighByte = 3;
constexpr unsigned int ModelByte = 4;
constexpr unsigned int AddressByte = 5;
constexpr unsigned char ModelBothForms = 0x0B; // 03 and 0B, once bit 3 is set
constexpr unsigned char KindEditorChange = 0x40;

// Change origins the console gives received messages.
constexpr unsigned int GroupId_ReceivedAsEdit = 12;
constexpr unsigned int GroupId_ReceivedWhileOff = 27;
constexpr unsigned int GroupId_ReceivedEditorChange = 18;

// System "param8".
constexpr unsigned int MasterVolumeIndex = 0;
constexpr unsigned int LayerSwitchIndex = 6;
// Covers bytes 0 to 4 only. The value bytes after them vary from message to message, so they must
// stay out of the comparison.
constexpr unsigned int MasterVolumeCompared = 5; // leading bytes of the pattern
constexpr unsigned int MasterVolumeMsbByte = 6;
constexpr unsigned int IdentityDeviceByte = 2;

// The length must match exactly and the last byte must be the end mark. Between them only the
// first five bytes are compared, and byte 5, just before the MSB, is not looked at, so it has no
// influence on the match or on the volume.
bool isMasterVolume(unsigned int length, const unsigned char* bytes) {
    return length == sizeof SYSEX_ADDRESS_MASTER_VOLUME &&
           std::memcmp(bytes, SYSEX_ADDRESS_MASTER_VOLUME, MasterVolumeCompared) == 0 &&
           bytes[length - 1] == kSysExEnd;
}

// Nothing in this message varies, so the whole of it is compared, device byte and end mark
// included.
bool isGmModeOn(unsigned int length, const unsigned char* bytes) {
    return length == sizeof SYSEX_ADDRESS_GM_MODE_ON &&
           std::memcmp(bytes, SYSEX_ADDRESS_GM_MODE_ON, length) == 0;
}

bool isIdentityRequest(unsigned int length, const unsigned char* bytes) {
    if (length != sizeof SYSEX_ADDRESS_IDENTITY_REQUEST) {
        return false;
    }
    for (unsigned int i = 0; i < length; ++i) {
        // The low four bits of the received device byte are dropped before the comparison: 0x13 is
        // compared as 0x10. Every other byte has to match exactly.
        const unsigned char byte = i == IdentityDeviceByte ? bytes[i] & 0xF0 : bytes[i];
        if (byte != SYSEX_ADDRESS_IDENTITY_REQUEST[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// Answers "handled" whatever became of the message. The actual outcome, such as a refusal or an
// unknown format, is only available from takeSystemExclusive.
unsigned int Assistant::receiveSystemExclusive(unsigned int length, const unsigned char* bytes,
                                               unsigned int groupId, unsigned char /*source*/) {
    takeSystemExclusive(length, bytes, groupId);
    return ReceiveResult_Handled;
}

// Sorts a message in stages: frame, universal or maker's, model, device state, kind. The order
// decides the answer: a foreign model gives NoHandler even while reception is refused, and
// RefusedState is given only for messages that are known to be for this model.
int Assistant::takeSystemExclusive(unsigned int length, const unsigned char* bytes,
                                   unsigned int groupId) {
    // The length test has to come before the reads of bytes 0 and 1.
    if (bytes == nullptr || length < 2 || bytes[0] != kSysExStart) {
        return ReceiveResult_NoHandler;
    }
    // Universal messages leave here, so neither the device check nor the change origin below
    // applies to them.
    if (bytes[1] != kSysExMaker) {
        return takeUniversal(length, bytes) ? ReceiveResult_Handled : ReceiveResult_NoHandler;
    }
    // A message of five bytes or fewer has no address, so from here on at least one byte follows
    // the header. Setting bit 3 folds both model forms into one: 0x03 and 0x0B both become 0x0B.
    if (length <= AddressByte || bytes[ModelHighByte] != kSysExModelHigh ||
        (bytes[ModelByte] | 0x08) != ModelBothForms) {
        return ReceiveResult_NoHandler;
    }
    // Group id 27 passes even when the device check fails; every other id is refused then.
    if (!deviceId_.check() && groupId != GroupId_ReceivedWhileOff) {
        return ReceiveResult_RefusedState;
    }
    // Ids 12 and 27 are carried out as user edits. Any other id is kept as the origin of the
    // change.
    const bool asEdit = groupId == GroupId_ReceivedAsEdit || groupId == GroupId_ReceivedWhileOff;
    OriginScope received(groupId_, asEdit ? GroupId_UserEdit : groupId);
    const unsigned char* address = bytes + AddressByte;
    // Counts from the first address byte to the end of the message, the closing F7 included: a
    // message of 10 bytes leaves 5.
    const std::size_t rest = length - AddressByte;
    // The upper half of the byte is the kind and the lower half the device number, so 0x43 is
    // handled as kind 0x40.
    switch (bytes[KindByte] & 0xF0) {
    case kSysExKindParameterChange:
        return receiveSysExParameterChange(address, rest);
    case kSysExKindParameterRequest: {
        // Replaces the origin set above, so that what is sent in reply counts as an answer and not
        // as the received change.
        OriginScope answer(groupId_, GroupId_RequestAnswer);
        return requestSysExParameterChange(address, rest);
    }
    case KindEditorChange:
        // This kind is accepted from one origin only, and then runs as a user edit through the
        // same path as an ordinary parameter change.
        if (groupId == GroupId_ReceivedEditorChange) {
            OriginScope edit(groupId_, GroupId_UserEdit);
            return receiveSysExParameterChange(address, rest);
        }
        return ReceiveResult_NoHandler;
    default:
        // Bulk dumps and bulk requests are the bulk-dump library's.
        return ReceiveResult_NoHandler;
    }
}

unsigned int Assistant::receiveSystemExclusiveOtherThanOrvane(unsigned int length,
                                                              const unsigned char* bytes,
                                                              unsigned int /*groupId*/,
                                                              unsigned char /*source*/) {
    takeUniversal(length, bytes);
    return ReceiveResult_Handled;
}

// Returns true when the message was recognised, not when it had an effect: a master volume message
// without a system model, or a GM on that is ignored, still counts as taken.
bool Assistant::takeUniversal(unsigned int length, const unsigned char* bytes) {
    if (bytes == nullptr) {
        return false;
    }
    if (isMasterVolume(length, bytes)) {
        if (SystemParameterModel* system = systemModelOf(this)) {
            // Only the upper seven bits of the volume are used, as a value from 0 to 127.
            system->system().param8.set(
                static_cast<unsigned char>(bytes[MasterVolumeMsbByte] & 0x7F), MasterVolumeIndex,
                true);
        }
    } else if (isGmModeOn(length, bytes)) {
        receiveGmModeOn();
    } else if (isIdentityRequest(length, bytes)) {
        answerIdentityRequest();
    } else {
        return false;
    }
    return true;
}

// Turns the whole mix into a GM mix, then sets the master volume and the layer switch. It does
// nothing outside the multi and demo states, without either model, or while a comparison is
// running.
void Assistant::receiveGmModeOn() {
    AdditionalParameterModel* additional = additionalModelOf(this);
    SystemParameterModel* system = systemModelOf(this);
    if (!(isStateMulti() || isStateDemo()) || additional == nullptr || system == nullptr) {
        return;
    }
    // A mix under comparison, or kept for a store's comparison, is not to be lost.
    bool comparing =
        valueOf(additional->multi.param8, ADD::Multi_ModeEditCompare) == EditFlag_Compare;
    // Any one part under comparison is enough, so the search stops at the first.
    for (unsigned int p = 0; !comparing && p < AdditionalParameterModel::PartSum; ++p) {
        comparing = valueOf(additional->voice.part(p)->param8, ADD::VoicePart_ModeEditCompare) ==
                    EditFlag_Compare;
    }
    if (comparing || valueOf(additional->multi.param8, ADD::Multi_StoreCompareFlag) == 1) {
        return;
    }
    // All, GM, no common, no part mask, no audio-input parts: the whole mix as GM.
    EvtSrv_vst_rack_qx::MemoryHolder request(JobEventPayloadSize);
    writeJobPayload(EvtTyp_JobMixInit, request, {1, 1, 0, 0, 0});
    // Puts the position back to just behind the event header, where the payload values begin,
    // before the holder is handed on.
    request.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    receiveMain("", EvtTyp_JobMixInit, &request, nullptr);
    ModelParams<unsigned char>& block = system->system().param8;
    // The volume goes to the highest value its spec allows, not to a fixed number.
    block.set(block.getSpec()->maximum(MasterVolumeIndex), MasterVolumeIndex, false);
    block.set(0, LayerSwitchIndex, false);
}

// Replies even when its sources are absent: without an additional model the type stays 0, just as
// the version does without a client.
void Assistant::answerIdentityRequest() {
    unsigned char clavierType = 0;
    if (AdditionalParameterModel* additional = additionalModelOf(this)) {
        additional->system.param8.get(clavierType, ADD::System_ClavierType, false);
    }
    // Without a content-service client the version is unknown; 0 stands for it.
    unsigned char version = 0;
    if (work_ != nullptr) {
        work_->getVersionValue(version);
    }
    sendTools_.sendSysExIdentityReply(clavierType, version);
}

// The address and data are decoded by the holder, which also supplies the result. Without a holder
// the message counts as having no handler.
int Assistant::receiveSysExParameterChange(const unsigned char* message, std::size_t length) {
    if (!sysExHolder_) {
        return ReceiveResult_NoHandler;
    }
    return sysExHolder_->receivedParameterChange(this, message, length);
}

int Assistant::requestSysExParameterChange(const unsigned char* message, std::size_t length) {
    if (!sysExHolder_) {
        return ReceiveResult_NoHandler;
    }
    return sysExHolder_->receivedRequest(this, message, length);
}

} // namespace CMA_vst_rack_qx
