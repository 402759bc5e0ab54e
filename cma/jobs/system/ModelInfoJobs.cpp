/*
 * Answers how many parts, elements or similar items a model holds. Each count function takes three
 * numbers from one model, and the shared job template, given that function as its argument, writes
 * them to the reply in the order the function set them.
 */
#include "cma/jobs/system/ModelInfoJobs.h"

#include "cma/jobs/JobTools.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/model/wave/WaveParameterModel.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

bool systemModelCounts(CoreModel& models, ModelCounts& counts) {
    SystemParameterModel* system = models.system();
    if (system == nullptr) {
        return false;
    }
    counts = {system->getAudioInputPartSum(), system->getMicroTuningSum(),
              system->getQuickSetupSum()};
    return true;
}

bool multiModelCounts(CoreModel& models, ModelCounts& counts) {
    MultiParameterModel* multi = models.multi();
    if (multi == nullptr) {
        return false;
    }
    counts = {multi->partSum, multi->audioInputPartSum, multi->insBlockSum};
    return true;
}

bool voiceModelCounts(CoreModel& models, ModelCounts& counts) {
    VoiceParameterModelMap* voices = models.voice();
    if (voices == nullptr) {
        return false;
    }
    counts = {voices->getPartSum(), voices->getElementSum(), voices->getInsBlockSum()};
    return true;
}

bool waveModelCounts(CoreModel& models, ModelCounts& counts) {
    WaveParameterModel* wave = models.waveform();
    if (wave == nullptr) {
        return false;
    }
    counts = {wave->getPartSum(), wave->getElementSum(), wave->getKeybankSum()};
    return true;
}

template <ModelCountsOf CountsOf>
unsigned int ModelInfoJob<CountsOf>::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                                               EvtSrv_vst_rack_qx::MemoryHolder* out) {
    CoreModel* models = getTools() != nullptr ? getTools()->getCoreModel() : nullptr;
    ModelCounts counts{};
    // The counts are fetched before the first write, so on failure no count reaches the reply. The
    // null tests must stay ahead of CountsOf, which takes the model set by reference.
    if (out == nullptr || models == nullptr || !CountsOf(*models, counts)) {
        return JOB::Result_Failed;
    }
    for (unsigned int count : counts) {
        out->writeU32(count);
    }
    return JOB::Result_Done;
}

// The body of execEvent is visible only in this source file, so each count function that a job
// class uses needs its instantiation here; without it, linking fails.
template class ModelInfoJob<systemModelCounts>;
template class ModelInfoJob<multiModelCounts>;
template class ModelInfoJob<voiceModelCounts>;
template class ModelInfoJob<waveModelCounts>;

} // namespace CMA_vst_rack_qx
