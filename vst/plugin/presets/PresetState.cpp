#include "vst/plugin/presets/PresetState.h"

#include "vst/plugin/VstIEditorConnect.h"
#include "vst/plugin/presets/VstJ5vPreset.h"
#include "vst/plugin/presets/VstJ5vUserBank.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace PresetState {

Content read(IBStream* state) {
    if (VstJ5vPreset::isJ5vPreset(state)) {
        VoiceSelection voice{};
        if (VstJ5vPreset(state).loadPreset(voice.bank, voice.program))
            return voice;
    } else if (VstJ5vUserBank::isJ5vUserBank(state)) {
        UserBankVoice voice{};
        int32 size = 0;
        if (VstJ5vUserBank(state).loadUserBank(voice.bank, voice.index, size, voice.data))
            return voice;
    }
    return std::monostate{};
}

bool apply(const Content& content, VstIEditorConnect* bridge) {
    if (!bridge)
        return false;
    if (const auto* voice = std::get_if<VoiceSelection>(&content)) {
        bridge->voiceChange(static_cast<unsigned>(voice->bank),
                            static_cast<unsigned>(voice->program));
        return true;
    }
    if (const auto* voice = std::get_if<UserBankVoice>(&content)) {
        bridge->loadUserBankData(static_cast<VoiceBank::Bank>(voice->bank),
                                 static_cast<unsigned>(voice->index), voice->data.data(),
                                 static_cast<unsigned>(voice->data.size()));
        return true;
    }
    return false;
}

} // namespace PresetState
