#pragma once

#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/multi/MultiConverterRules.h"

namespace CMA_vst_rack_qx {

// A part's voice selection (bank select and program): only the parameter change and the edit
// mark; the tone generator learns of a voice through the voice bulk, so nothing at all happens
// while one is collected.
class MultiPartVoiceConvertUpdater
    : public MultiEditFlagConverter<UpdaterToSendMeassage<unsigned char, 3>> {
public:
    using MultiEditFlagConverter::MultiEditFlagConverter;

protected:
    void execUpdate(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                    unsigned int index) override {
        if (inBulk()) {
            return;
        }
        if (midiStepAllowed()) {
            sendMidiMessage(part, value, index);
        }
        if (editFlagStepAllowed()) {
            execEditFlag(part, index);
        }
    }
};

} // namespace CMA_vst_rack_qx
