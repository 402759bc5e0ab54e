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

    // While 0 every change of the leaf is ignored: a multi reflect switches it off, so that the
    // parts' voice selections read from a stored multi are not sent one by one.
    void setExecute(unsigned char execute) { execute_ = execute; }
    unsigned char getExecute() const { return execute_; }

protected:
    void execUpdate(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                    unsigned int index) override {
        if (execute_ == 0 || inBulk()) {
            return;
        }
        if (midiStepAllowed()) {
            sendMidiMessage(part, value, index);
        }
        if (editFlagStepAllowed()) {
            execEditFlag(part, index);
        }
    }

private:
    unsigned char execute_ = 1;
};

} // namespace CMA_vst_rack_qx
