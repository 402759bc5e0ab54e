/*
 * Forwards voice, mix, song and reflect requests to the job assistant in d->jobs and hands its yes
 * or no straight back. The && chains test d, then d->jobs, so without a job assistant a request
 * answers false and no job is started. Voice contents change form on the way, between J5VRawData
 * outside and the content service's Data inside. The program change at the end takes another road,
 * through the model assistant.
 */
#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "cma/assistant/Assistant.h"
#include "cma/receive/ReceiveResult.h"
#include "console/assistant/CJ5VJobAssistant.h"
#include "console/assistant/J5VAssistantPrivate.h"
#include "console/assistant/J5VRawDataBlocks.h"
#include "contsrv/files/Data.h"

// Store, initialise and reflect jobs and the voices stored in the banks go through the job
// assistant.

bool J5VAssistant_vst_rack_qx::getBankVoiceParam(J5VRawData& out, VoiceBank::Bank bank,
                                                 int number) {
    ContSrv_vst_rack_qx::Data voice;
    // On failure out keeps what the caller had in it. consentImages relies on the false: a slot
    // that cannot be read, like one of size 0, leaves its hash at the start value.
    if (!d || !d->jobs || !d->jobs->getVoiceParam(voice, bank, number))
        return false;
    J5VRawDataBlocks::rawOf(voice, out);
    return true;
}

bool J5VAssistant_vst_rack_qx::setBankVoiceParam(const char* name, const J5VRawData& data,
                                                 VoiceBank::Bank bank, int number) {
    // dataOf runs only after both pointers have passed, since && stops at the first null.
    return d && d->jobs &&
           d->jobs->setVoiceParam(name, *J5VRawDataBlocks::dataOf(data), bank, number);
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

bool J5VAssistant_vst_rack_qx::copySong(int from, int to) {
    return d && d->jobs && d->jobs->copySong(from, to);
}

bool J5VAssistant_vst_rack_qx::reflectVoiceFile(int part) {
    return d && d->jobs && d->jobs->reflectVoiceFile(part);
}

bool J5VAssistant_vst_rack_qx::reflectSongMultiJob(int number) {
    return d && d->jobs && d->jobs->reflectSongMulti(number);
}

// The console's own voice change: the program change takes the part's bank select as it stands
// and loads the part's voice, the voice being the change's (not the user's edit).
bool J5VAssistant_vst_rack_qx::voiceChangeWithoutExcludingVoice(int part, int program) {
    constexpr int kPartCount = 16;
    constexpr int kProgramCount = 128;
    constexpr unsigned int kConsoleVoiceChange = 4;
    CMA_vst_rack_qx::Assistant* assistant = modelAssistant();
    // The range check has to come before the narrowing casts below: program 256 would turn into 0
    // as an unsigned char and select a program nobody asked for.
    if (!assistant || part < 0 || part >= kPartCount || program < 0 || program >= kProgramCount)
        return false;
    // Only ReceiveResult_Handled counts as success; any other result of the program change reads
    // as false.
    return assistant->receiveProgramChange(static_cast<unsigned char>(part),
                                           static_cast<unsigned char>(program),
                                           kConsoleVoiceChange) ==
           static_cast<unsigned int>(CMA_vst_rack_qx::ReceiveResult_Handled);
}
