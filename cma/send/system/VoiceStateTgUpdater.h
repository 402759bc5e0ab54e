#pragma once

#include "cma/assistant/Assistant.h"

#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

// A transmitting updater over UpdaterToSendMeassage (value type T) whose tone-generator commands
// go out in the voice state only: the system's master blocks and audio-input part drive the tone
// generator only while the multi's own blocks do not. Its parameter changes follow its spec
// interface. The tone-generator switch is restored before every change returns.
template <typename Base, typename T> class VoiceStateTgUpdater : public Base {
public:
    using Base::Base;

protected:
    void execUpdate(ModelSrv_vst_rack_qx::ModelPart* part, const T& value,
                    unsigned int index) override {
        const bool sendTg = this->sendTgCommands;
        this->sendTgCommands = sendTg && this->assistant->isStateVoice();
        this->sendMessageToNormal(part, value, index);
        this->sendTgCommands = sendTg;
    }
};

} // namespace CMA_vst_rack_qx
