#pragma once

#include "cma/model/voice/VoiceTypeLookup.h"
#include "cma/send/MeassageSpecInterface.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

// A block the instrument holds once for the multi and once inside the edited voice: in the multi
// state it goes to the multi address; in the voice state to the normal-voice or drum-voice
// address by the type of the first part's voice (nothing for another type); never in any other
// state. initAssistant() must have been given the assistant whose model set holds the voices.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char* const (&NormalTable)[N], const unsigned char* const (&DrumTable)[N],
          const unsigned char (&SpecTable)[N]>
class CommonParamsSysExSpecIFaceTableForAllMode : public MeassageSpecInterface<T> {
public:
    CommonParamsSysExSpecIFaceTableForAllMode() : MeassageSpecInterface<T>(SpecTable) {}

    unsigned int parameterSum() override { return N; }
    void init(ModelSrv_vst_rack_qx::ModelPart*, unsigned int state) override {
        voiceType = state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice
                        ? voiceTypeOfMultiPart(this->assistant, 0)
                        : VoiceType_Normal;
    }
    bool isCommandToModeExists(unsigned int state) override {
        if (state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice) {
            return voiceType == VoiceType_Normal || voiceType == VoiceType_Drum;
        }
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
    }
    const unsigned char* address(unsigned int state, unsigned int index) override {
        if (!isCommandToModeExists(state) || index >= N) {
            return nullptr;
        }
        if (state == StmcSrv_vst_rack_qx::StateTyp_GeneralMulti) {
            return MultiTable[index];
        }
        return voiceType == VoiceType_Normal ? NormalTable[index] : DrumTable[index];
    }

protected:
    unsigned char voiceType = VoiceType_Normal;
};

} // namespace CMA_vst_rack_qx
