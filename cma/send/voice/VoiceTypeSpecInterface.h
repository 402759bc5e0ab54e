#pragma once

#include "cma/model/voice/VoiceTypeLookup.h"
#include "cma/send/MeassageSpecInterface.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

// A voice block, sent in the voice and multi states at the normal-voice or the drum-voice
// address by the type of the changed voice, read again before every message (nothing for
// another type). M is the extent of the address tables.
template <typename T, unsigned int M, const unsigned char* const (&NormalTable)[M],
          const unsigned char* const (&DrumTable)[M]>
class VoiceTypeSpecInterface : public MeassageSpecInterface<T> {
public:
    using MeassageSpecInterface<T>::MeassageSpecInterface;

    unsigned int parameterSum() override { return M; }
    void init(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int) override {
        voiceType = readVoiceType(part);
    }
    bool isCommandToModeExists(unsigned int state) override {
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice ||
               state == StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
    }
    const unsigned char* address(unsigned int state, unsigned int index) override {
        if (!isCommandToModeExists(state) || index >= M) {
            return nullptr;
        }
        if (voiceType == VoiceType_Normal) {
            return NormalTable[index];
        }
        return voiceType == VoiceType_Drum ? DrumTable[index] : nullptr;
    }

protected:
    // The type that decides the address; by default the one of the voice holding the block.
    virtual unsigned char readVoiceType(ModelSrv_vst_rack_qx::ModelPart* part) {
        return voiceTypeOfPart(part);
    }

    unsigned char voiceType = VoiceType_Unknown;
};

} // namespace CMA_vst_rack_qx
