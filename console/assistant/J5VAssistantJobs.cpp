#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "console/assistant/CJ5VJobAssistant.h"
#include "console/assistant/J5VAssistantPrivate.h"

// Store, initialise and reflect jobs go through the job assistant. The voice contents of the
// banks, song copies and the reflection of a voice file are read and written with the content
// service's voice files, which join with the editor's project files; until then they fail here
// and the contents stay as they are.

bool J5VAssistant_vst_rack_qx::getBankVoiceParam(J5VRawData&, VoiceBank::Bank, int) {
    return false;
}

bool J5VAssistant_vst_rack_qx::setBankVoiceParam(const char*, const J5VRawData&, VoiceBank::Bank,
                                                 int) {
    return false;
}

bool J5VAssistant_vst_rack_qx::storeMixVoice(int part, VoiceBank::Bank bank, int number) {
    return d && d->jobs && d->jobs->storeMixVoice(part, bank, number);
}

bool J5VAssistant_vst_rack_qx::storeVoice(VoiceBank::Bank bank, int number) {
    return d && d->jobs && d->jobs->storeVoice(bank, number);
}

bool J5VAssistant_vst_rack_qx::mixInit(bool all, bool gm, bool common, bool* parts,
                                       bool* audioInputs) {
    return d && d->jobs && d->jobs->mixInit(all, gm, common, parts, audioInputs);
}

bool J5VAssistant_vst_rack_qx::voiceInitNormal(int part, bool all, bool withWave, bool common,
                                               bool* elements) {
    return d && d->jobs && d->jobs->voiceInitNormal(part, all, withWave, common, elements);
}

bool J5VAssistant_vst_rack_qx::voiceInitDrum(int part, bool all, bool withWave, bool common,
                                             bool* keys) {
    return d && d->jobs && d->jobs->voiceInitDrum(part, all, withWave, common, keys);
}

bool J5VAssistant_vst_rack_qx::reflectPresetMulti(int number, bool wait) {
    return d && d->jobs && d->jobs->reflectPresetMulti(number, wait);
}

bool J5VAssistant_vst_rack_qx::reflectInitialMulti(int number, bool wait) {
    return d && d->jobs && d->jobs->reflectInitialMulti(number, wait);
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
