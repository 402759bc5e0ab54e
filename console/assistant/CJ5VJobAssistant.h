#pragma once

#include "console/types/VoiceBank.h"

#include <memory>

namespace CMA_vst_rack_qx {
class Assistant;
class ClientInterface;
class JobVoiceInitDrum;
class JobVoiceInitNormal;
} // namespace CMA_vst_rack_qx
namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

// Turns the editor's store, initialise and reflect requests into jobs of the model assistant:
// the voice initialisers are called directly on the caller's thread, the other jobs go through
// a client interface of the model assistant's port. Each answers true when the job was done.
class CJ5VJobAssistant {
public:
    // Both voice initialisers must be registered with the model assistant.
    CJ5VJobAssistant(CMA_vst_rack_qx::Assistant* modelAssistant,
                     EvtSrv_vst_rack_qx::EventPortManager* manager);
    ~CJ5VJobAssistant();
    CJ5VJobAssistant(const CJ5VJobAssistant&) = delete;
    CJ5VJobAssistant& operator=(const CJ5VJobAssistant&) = delete;

    // User banks 1 to 3 and the user drum bank; the mixing voices as well for a part's voice.
    bool storeVoice(VoiceBank::Bank bank, int number);
    bool storeMixVoice(int part, VoiceBank::Bank bank, int number);
    // parts holds 16 flags, audioInputs 2 (either may be null: none selected).
    bool mixInit(bool all, bool gm, bool common, const bool* parts, const bool* audioInputs);
    // elements holds 8 flags, keys 73 (null: none selected).
    bool voiceInitNormal(int part, bool all, bool withWave, bool common, const bool* elements);
    bool voiceInitDrum(int part, bool all, bool withWave, bool common, const bool* keys);
    bool reflectPresetMulti(int number, bool wait);
    bool reflectInitialMulti(int number, bool wait);

private:
    std::unique_ptr<CMA_vst_rack_qx::ClientInterface> model;
    CMA_vst_rack_qx::JobVoiceInitNormal* normalInit = nullptr;
    CMA_vst_rack_qx::JobVoiceInitDrum* drumInit = nullptr;
};
