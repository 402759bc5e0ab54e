#include "console/assistant/J5VAssistant_vst_rack_qx.h"

// The job assistant that runs the store, initialise and reflect jobs through the model
// assistant's client interface joins with those jobs; until then every job fails here and the
// model and the contents stay as they are.

bool J5VAssistant_vst_rack_qx::getBankVoiceParam(J5VRawData&, VoiceBank::Bank, int) {
    return false;
}

bool J5VAssistant_vst_rack_qx::setBankVoiceParam(const char*, const J5VRawData&, VoiceBank::Bank,
                                                 int) {
    return false;
}

bool J5VAssistant_vst_rack_qx::storeMixVoice(int, VoiceBank::Bank, int) {
    return false;
}

bool J5VAssistant_vst_rack_qx::storeVoice(VoiceBank::Bank, int) {
    return false;
}

bool J5VAssistant_vst_rack_qx::mixInit(bool, bool, bool, bool*, bool*) {
    return false;
}

bool J5VAssistant_vst_rack_qx::voiceInitNormal(int, bool, bool, bool, bool*) {
    return false;
}

bool J5VAssistant_vst_rack_qx::voiceInitDrum(int, bool, bool, bool, bool*) {
    return false;
}

bool J5VAssistant_vst_rack_qx::reflectPresetMulti(int, bool) {
    return false;
}

bool J5VAssistant_vst_rack_qx::reflectInitialMulti(int, bool) {
    return false;
}

bool J5VAssistant_vst_rack_qx::copySong(int, int) {
    return false;
}

bool J5VAssistant_vst_rack_qx::reflectVoiceFile(int) {
    return false;
}

bool J5VAssistant_vst_rack_qx::reflectSongMultiJob(int) {
    return false;
}

// The model assistant takes program changes with the reception of channel messages.
bool J5VAssistant_vst_rack_qx::voiceChangeWithoutExcludingVoice(int, int) {
    return false;
}
