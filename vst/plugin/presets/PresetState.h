#pragma once

#include "platform/vst3/abi/IBStream.h"

#include <variant>
#include <vector>

class VstIEditorConnect;

// What the controller's setState finds in a controller-state chunk of the plug-in's presets, and
// its hand-over to the editor. Reading and acting are apart so that a damaged chunk is refused
// whole before the editor (and through it the instrument) hears of it.
namespace PresetState {

struct VoiceSelection {
    Steinberg::int32 bank;
    Steinberg::int32 program;
};
struct UserBankVoice {
    Steinberg::int32 bank;
    Steinberg::int32 index;
    std::vector<char> data;
};
// Nothing (any other content, or a damaged chunk), a voice to select, or a voice for a bank.
using Content = std::variant<std::monostate, VoiceSelection, UserBankVoice>;

Content read(Steinberg::IBStream* state);

// A voice selection goes to the bridge's voiceChange, a user-bank voice to loadUserBankData;
// nothing, or no bridge, does nothing. True when the bridge was asked.
bool apply(const Content& content, VstIEditorConnect* bridge);

} // namespace PresetState
