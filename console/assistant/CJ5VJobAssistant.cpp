/*
 * Packs flag arrays into bit masks, checks store slots and reduces the answer of each job to a
 * bool, which is true for kDone and for no other code. The constructor finds the two voice
 * initialisers among the model assistant's receivers, and the voiceInit methods later call through
 * those kept pointers.
 */
#include "console/assistant/CJ5VJobAssistant.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/ClientInterface.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/init/VoiceInit.h"

#include <cassert>
#include <vector>

namespace {

constexpr int kPartCount = 16;
constexpr int kElementCount = 8;
constexpr int kDrumKeyCount = 73;
// The jobs' answer when done.
constexpr unsigned int kDone = 1;

// The first receiver of the event that is of class Job.
template <typename Job> Job* findJob(CMA_vst_rack_qx::Assistant* assistant, unsigned int event) {
    // An event can have receivers of several classes; the cast passes over those that are not a
    // Job, and null comes back when none matches.
    std::vector<CMA_vst_rack_qx::JobReceiver*> found;
    assistant->getJobReceiver(event, found);
    for (CMA_vst_rack_qx::JobReceiver* receiver : found)
        if (auto* job = dynamic_cast<Job*>(receiver))
            return job;
    return nullptr;
}

} // namespace

// The initialisers are looked up once, so they must be registered before this object is built.
// Their pointers are borrowed and must stay valid as long as it is used.
CJ5VJobAssistant::CJ5VJobAssistant(CMA_vst_rack_qx::Assistant* modelAssistant,
                                   EvtSrv_vst_rack_qx::EventPortManager* manager)
    : assistant(modelAssistant),
      model(std::make_unique<CMA_vst_rack_qx::ClientInterface>(manager, "J5VJobAssistant")),
      normalInit(findJob<CMA_vst_rack_qx::JobVoiceInitNormal>(
          modelAssistant, CMA_vst_rack_qx::EvtTyp_JobVoiceInit_Normal)),
      drumInit(findJob<CMA_vst_rack_qx::JobVoiceInitDrum>(
          modelAssistant, CMA_vst_rack_qx::EvtTyp_JobVoiceInit_Drum)) {
    // With asserts compiled out, a missing initialiser leaves a null pointer here, which
    // voiceInitNormal and voiceInitDrum test and answer with false.
    assert(normalInit && "the normal-voice initialiser is registered");
    assert(drumInit && "the drum-voice initialiser is registered");
}

// Defined here, where ClientInterface is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
CJ5VJobAssistant::~CJ5VJobAssistant() = default;

bool CJ5VJobAssistant::storeVoice(VoiceBank::Bank bank, int number) {
    // The slot is tested first, so a refused one starts no job.
    return VoiceBank::storableSlot(bank, number, false) &&
           model->storeVoice(static_cast<unsigned char>(bank),
                             static_cast<unsigned char>(number)) == kDone;
}

bool CJ5VJobAssistant::storeMixVoice(int part, VoiceBank::Bank bank, int number) {
    return VoiceBank::storableSlot(bank, number, true) &&
           model->storeMixVoice(static_cast<unsigned int>(part), static_cast<unsigned char>(bank),
                                static_cast<unsigned char>(number)) == kDone;
}

bool CJ5VJobAssistant::mixInit(bool all, bool gm, bool common, const bool* parts,
                               const bool* audioInputs) {
    // Bit i stands for part i: flags for parts 0, 2 and 15 give 0x8005. Null parts end the loop
    // before its first pass.
    unsigned short partMask = 0;
    for (int part = 0; parts && part < kPartCount; ++part)
        if (parts[part])
            partMask = static_cast<unsigned short>(partMask | (1u << part));
    unsigned char inputMask = 0;
    if (audioInputs)
        inputMask = static_cast<unsigned char>((audioInputs[0] ? 1 : 0) | (audioInputs[1] ? 2 : 0));
    return model->jobMixInit(all, gm, common, partMask, inputMask) == kDone;
}

bool CJ5VJobAssistant::voiceInitNormal(int part, bool all, bool withWave, bool common,
                                       const bool* elements) {
    // Elements 0 and 3 give 0x09.
    unsigned char mask = 0;
    for (int element = 0; elements && element < kElementCount; ++element)
        if (elements[element])
            mask = static_cast<unsigned char>(mask | (1u << element));
    return normalInit && normalInit->initialize(static_cast<unsigned int>(part), all, withWave,
                                                common, mask) == kDone;
}

bool CJ5VJobAssistant::voiceInitDrum(int part, bool all, bool withWave, bool common,
                                     const bool* keys) {
    // The key flags travel as an array with its length, and a null array with length 0.
    return drumInit && drumInit->initialize(static_cast<unsigned int>(part), all, withWave, common,
                                            keys ? kDrumKeyCount : 0, keys) == kDone;
}

bool CJ5VJobAssistant::reflectPresetMulti(int number, bool wait) {
    return model->reflectPresetMulti(static_cast<unsigned short>(number), wait) == kDone;
}

bool CJ5VJobAssistant::reflectInitialMulti(int number, bool wait) {
    return model->reflectInitialMulti(static_cast<unsigned short>(number), wait) == kDone;
}
