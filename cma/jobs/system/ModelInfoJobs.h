#pragma once

#include "cma/jobs/JobReceiver.h"

#include <array>

namespace CMA_vst_rack_qx {

class CoreModel;

// The three counts a model-information job answers; false when the model set lacks the model.
using ModelCounts = std::array<unsigned int, 3>;
using ModelCountsOf = bool (*)(CoreModel& models, ModelCounts& counts);

bool systemModelCounts(CoreModel& models, ModelCounts& counts);
bool multiModelCounts(CoreModel& models, ModelCounts& counts);
bool voiceModelCounts(CoreModel& models, ModelCounts& counts);
bool waveModelCounts(CoreModel& models, ModelCounts& counts);

// Answers the sizes of one served model: three u32 behind the result slot of the reply, in this
// machine's order. No request. JOB::Result_Done; JOB::Result_Failed without a reply holder or a
// model.
template <ModelCountsOf CountsOf> class ModelInfoJob : public JobReceiver {
public:
    using JobReceiver::JobReceiver;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
};

// Audio-input parts, micro tunings, quick setups.
class GetSystemModelInfo : public ModelInfoJob<systemModelCounts> {
public:
    using ModelInfoJob::ModelInfoJob;
};
// Parts, audio-input parts, insertion blocks.
class GetMultiModelInfo : public ModelInfoJob<multiModelCounts> {
public:
    using ModelInfoJob::ModelInfoJob;
};
// Parts, elements, insertion blocks.
class GetVoiceModelInfo : public ModelInfoJob<voiceModelCounts> {
public:
    using ModelInfoJob::ModelInfoJob;
};
// Parts, elements, keybanks.
class GetWaveModelInfo : public ModelInfoJob<waveModelCounts> {
public:
    using ModelInfoJob::ModelInfoJob;
};

} // namespace CMA_vst_rack_qx
