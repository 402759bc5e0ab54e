/*
 * Binds each event id the assistant answers to a job class and the list that will own the job. The
 * table holds only data and maker functions; no job exists until JobLists::build walks the lines
 * and calls each maker with the toolbox. Each id appears once, so line order sets creation and
 * search order, not which job wins.
 */
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobLists.h"
#include "cma/jobs/init/MultiInit.h"
#include "cma/jobs/init/VoiceInit.h"
#include "cma/jobs/multi/MixRecallCompare.h"
#include "cma/jobs/multi/MultiReflect.h"
#include "cma/jobs/multi/MultiStore.h"
#include "cma/jobs/system/AllOffJobs.h"
#include "cma/jobs/system/ModelInfoJobs.h"
#include "cma/jobs/system/SystemReflect.h"
#include "cma/jobs/system/SystemStore.h"
#include "cma/jobs/system/UserWaveformReload.h"
#include "cma/jobs/voice/VoiceRecallCompare.h"
#include "cma/jobs/voice/VoiceReflectAtPreStore.h"
#include "cma/jobs/voice/VoiceStore.h"

#include <vector>

namespace CMA_vst_rack_qx {

std::span<const JobRegistration> assistantJobRegistrations() {
    // One line per job, in the order of the assistant's lists: the job list first, then the
    // store list. The bulk jobs are appended by the bulk-dump library.
    constexpr JobListKind Jobs = JobListKind::Jobs;
    constexpr JobListKind Store = JobListKind::Store;
    // Static because the returned span only points into this vector: it is filled on the first
    // call and stays unchanged for later ones, whereas an ordinary local would leave the span
    // dangling. The id in a line is passed to the job's constructor and is what dispatch later
    // compares. For example, the EvtTyp_StoreOfMix line makes build call
    // makeJob<JobMixStore>(tools, 11) and append the result to the store list. A job that reads
    // its request through readJobPayload also needs a layout for its id, or the read answers
    // JOB::Result_OutOfRange.
    static const std::vector<JobRegistration> registrations = {
        {EvtTyp_ReflectOfWaveform, Jobs, makeJob<WaveformReflect>},
        {EvtTyp_UserWaveformReload, Jobs, makeJob<UserWaveformReload>},
        {EvtTyp_ReflectOfVoice, Jobs, makeJob<VoiceReflect>},
        {EvtTyp_ReflectOfMulti, Jobs, makeJob<MultiReflect>},
        {EvtTyp_ReflectOfMultiCommonBlock, Jobs, makeJob<MultiCommonReflect>},
        {EvtTyp_ReflectOfMultiPartBlock, Jobs, makeJob<MultiPartReflect>},
        {EvtTyp_ReflectOfDemoCommonBlock, Jobs, makeJob<DemoCommonReflect>},
        {EvtTyp_ReflectOfDemoPartBlock, Jobs, makeJob<DemoPartReflect>},
        {EvtTyp_ReflectOfSystem, Jobs, makeJob<SystemReflect>},
        {EvtTyp_ReflectOfVoiceAtPreStore, Jobs, makeJob<VoiceReflectAtPreStore>},
        {EvtTyp_RecallCompareOfVoiceAtPreStore, Jobs, makeJob<VoiceRecallCompareAtPreStore>},
        {EvtTyp_ReflectOfMultiAtPreStore, Jobs, makeJob<MultiReflectAtPreStore>},
        {EvtTyp_RecallCompareOfMultiAtPreStore, Jobs, makeJob<MultiRecallCompareAtPreStore>},
        {EvtTyp_GetProgramNumberForAppointPart, Jobs, makeJob<GetVceContNumberFromMltCont>},
        {EvtTyp_ExecInsEffAllOff, Jobs, makeJob<ExecInsEffAllOff>},
        {EvtTyp_ExecArpSwAllOff, Jobs, makeJob<ExecArpSwAllOff>},
        {EvtTyp_GetInfoFromMultiModel, Jobs, makeJob<GetMultiModelInfo>},
        {EvtTyp_GetInfoFromVoiceModel, Jobs, makeJob<GetVoiceModelInfo>},
        {EvtTyp_GetInfoFromWaveModel, Jobs, makeJob<GetWaveModelInfo>},
        {EvtTyp_GetInfoFromSystemModel, Jobs, makeJob<GetSystemModelInfo>},
        {EvtTyp_RecallCompareOfVoice, Jobs, makeJob<VoiceRecallCompare>},
        {EvtTyp_RecallCompareOfMulti, Jobs, makeJob<MixRecallCompare>},
        {EvtTyp_JobVoiceInit_Normal, Jobs, makeJob<JobVoiceInitNormal>},
        {EvtTyp_JobVoiceInit_Drum, Jobs, makeJob<JobVoiceInitDrum>},
        {EvtTyp_JobMixInit, Jobs, makeJob<JobMixInit>},
        {EvtTyp_StoreOfVoice, Store, makeJob<JobVoiceStore>},
        {EvtTyp_StoreOfMix, Store, makeJob<JobMixStore>},
        {EvtTyp_StoreOfMixVoice, Store, makeJob<JobMixVoiceStore>},
        {EvtTyp_StoreOfSystem, Store, makeJob<SystemStore>},
    };
    return registrations;
}

} // namespace CMA_vst_rack_qx
