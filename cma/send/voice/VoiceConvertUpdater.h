#pragma once

#include "cma/send/EditFlagSetters.h"
#include "cma/send/voice/VoicePartSetControl.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// What every transmitting converter of a voice block adds to its framework updater Base (whose
// parameter changes carry values of type V): in the multi state each parameter change is
// preceded by the part-set control naming the voice's part, and a passed-on edit marks that
// part's voice as edited.
template <typename Base, typename V> class VoiceConvertUpdater : public Base {
public:
    using Base::Base;

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    // The part (0 to 15) whose voice holds part.
    unsigned int getPartNumber(Part* part) { return voicePartNumber(part); }

    void sendMidiMessageIntroduction(Part* part, V, unsigned int,
                                     unsigned char kindAndDevice) override {
        sendVoicePartSetControl(this->assistant, this->bridge, this->sysExBuffer, part,
                                kindAndDevice);
    }
    void execEditFlag(Part* part, unsigned int) override {
        setVoicePartEditFlag(this->assistant, getPartNumber(part));
    }
};

// A voice converter that also sends tone-generator commands: they address the voice's part
// (the category command OR-ed with the part number).
template <typename Base, typename V>
class VoiceTgConvertUpdater : public VoiceConvertUpdater<Base, V> {
public:
    using VoiceConvertUpdater<Base, V>::VoiceConvertUpdater;

protected:
    std::uint32_t tgCommandOption(ModelSrv_vst_rack_qx::ModelPart* part) override {
        return this->getPartNumber(part);
    }
};

} // namespace CMA_vst_rack_qx
