#include "cma/receive/operations/ReceiveGeneralOperateStoreInformationMessage.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/AssistantJobEvents.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceTypeLookup.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/operations/ReceiveOperationTools.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <span>

namespace CMA_vst_rack_qx {

namespace {

using Banks = MultiParameterModel;

constexpr unsigned char UserBankMsb = 0x3F;

// The rows of the voice bank table a voice of each type may be stored into: the user banks, and
// in the multi state the mixing-voice bank for a normal voice.
constexpr unsigned int kNormalUserRows[] = {8, 9, 10};
constexpr unsigned int kNormalMixRows[] = {8, 9, 10, 15};
constexpr unsigned int kDrumUserRows[] = {14};

std::span<const unsigned int> destinationRows(unsigned char voiceType, bool multi) {
    switch (voiceType) {
    case VoiceType_Normal:
        if (multi) {
            return kNormalMixRows;
        }
        return kNormalUserRows;
    case VoiceType_Drum:
        return kDrumUserRows;
    default:
        return {};
    }
}

// A destination (bank LSB, program) that a voice of voiceType may be stored into.
bool acceptsDestination(unsigned char voiceType, bool multi, std::uint8_t lsb,
                        std::uint8_t program) {
    for (unsigned int row : destinationRows(voiceType, multi)) {
        if (Banks::voiceBankSelTable[row][0] == UserBankMsb &&
            Banks::voiceBankSelTable[row][1] == lsb) {
            return program < Banks::voiceProgramNumberSum[row];
        }
    }
    return false;
}

} // namespace

int ReceiveGeneralOperateStoreInformationMessage::parameterChange(Assistant* assistant,
                                                                  const std::uint8_t* /*address*/,
                                                                  const std::uint8_t* data) {
    const bool multi = assistant->isStateMulti();
    if (!multi && !assistant->isStateVoice()) {
        return ReceiveResult_RefusedState;
    }
    if (!hasDataBytes(data, 3)) {
        return ReceiveResult_RefusedContent;
    }
    const std::uint8_t part = data[0];
    const std::uint8_t lsb = data[1];
    const std::uint8_t program = data[2];
    // The voice map makes a voice for any part it is asked for: only the sixteen parts are.
    if ((!multi && part != 0) || part >= AdditionalParameterModel::PartSum) {
        return ReceiveResult_RefusedContent;
    }
    // A part without a voice has the unknown type and accepts no destination.
    if (!acceptsDestination(voiceTypeOfMultiPart(assistant, part), multi, lsb, program)) {
        return ReceiveResult_RefusedContent;
    }
    EvtSrv_vst_rack_qx::MemoryHolder payload(JobEventPayloadSize);
    if (multi) {
        payload.writeU32(part);
    }
    payload.writeU8(UserBankMsb);
    payload.writeU8(lsb);
    payload.writeU8(program);
    postAssistantJob(assistant, multi ? EvtTyp_StoreOfMixVoice : EvtTyp_StoreOfVoice, payload);
    return ReceiveResult_Handled;
}

int ReceiveGeneralOperateStoreInformationMessage::request(Assistant* assistant,
                                                          const std::uint8_t* /*address*/) {
    return assistant->isStateVoice() || assistant->isStateMulti() ? ReceiveResult_Handled
                                                                  : ReceiveResult_RefusedState;
}

} // namespace CMA_vst_rack_qx
