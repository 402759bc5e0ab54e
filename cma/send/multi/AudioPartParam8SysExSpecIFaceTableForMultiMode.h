#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/MeassageSpecInterface.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace CMA_vst_rack_qx {

// An audio-input part block, sent in the voice and multi states: the multi table's address in
// the multi state, the voice table's (the system's audio-input constants) in the voice state,
// each with 0x40 + the audio-input part's number (the id of the block's parent node) in the
// middle byte.
template <typename T, unsigned int N, const unsigned char* const (&MultiTable)[N],
          const unsigned char* const (&VoiceTable)[N], const unsigned char (&SpecTable)[N]>
class AudioPartParam8SysExSpecIFaceTableForMultiMode : public MeassageSpecInterface<T> {
public:
    AudioPartParam8SysExSpecIFaceTableForMultiMode() : MeassageSpecInterface<T>(SpecTable) {}

    unsigned int parameterSum() override { return N; }
    void init(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int) override {
        audioPart = static_cast<unsigned char>(parentNodeIndex(part) & 0x3F);
    }
    bool isCommandToModeExists(unsigned int state) override {
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralMulti ||
               state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
    }
    const unsigned char* address(unsigned int state, unsigned int index) override {
        if (index >= N) {
            return nullptr;
        }
        if (state == StmcSrv_vst_rack_qx::StateTyp_GeneralMulti) {
            return MultiTable[index];
        }
        return state == StmcSrv_vst_rack_qx::StateTyp_GeneralVoice ? VoiceTable[index] : nullptr;
    }
    unsigned char addressMid(unsigned int, unsigned int) override {
        return static_cast<unsigned char>(0x40 + audioPart);
    }

private:
    unsigned char audioPart = 0;
};

} // namespace CMA_vst_rack_qx
