/*
 * Checks that the assistant holds its job receivers in a fixed order and that bank and program
 * values written to a multi part load a stored voice into that part. The first test reduces the
 * receiver lists to event types and compares them position by position. The second stores one
 * part's voice through a job, selects it from another part and reads a single voice parameter to
 * see whether a load took place.
 */
#include "cma/tests/support/ContentJobsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace StmcSrv_vst_rack_qx;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr unsigned int kVoiceVolume = 23; // voice common "param8"

std::vector<unsigned int> eventsOf(const std::vector<JobReceiver*>& list) {
    std::vector<unsigned int> events;
    for (const JobReceiver* job : list) {
        events.push_back(job->getEventType());
    }
    return events;
}

class AssistantJobsWiringTest : public ContentJobsTest {};

TEST_F(AssistantJobsWiringTest, TheAssistantBuildsEveryJobInItsListsOrder) {
    // Order counts as well as content: comparing vectors, like ElementsAreArray below, fails on a
    // swapped, missing or added job.
    EXPECT_EQ(eventsOf(assistant->getJobReceiveHolder()),
              (std::vector<unsigned int>{EvtTyp_StoreOfVoice, EvtTyp_StoreOfMix,
                                         EvtTyp_StoreOfMixVoice, EvtTyp_StoreOfSystem}));
    EXPECT_THAT(assistant->getBulkReceiver(), IsEmpty());
    const unsigned int jobList[] = {
        EvtTyp_ReflectOfWaveform,
        EvtTyp_UserWaveformReload,
        EvtTyp_ReflectOfVoice,
        EvtTyp_ReflectOfMulti,
        EvtTyp_ReflectOfMultiCommonBlock,
        EvtTyp_ReflectOfMultiPartBlock,
        EvtTyp_ReflectOfDemoCommonBlock,
        EvtTyp_ReflectOfDemoPartBlock,
        EvtTyp_ReflectOfSystem,
        EvtTyp_ReflectOfVoiceAtPreStore,
        EvtTyp_RecallCompareOfVoiceAtPreStore,
        EvtTyp_ReflectOfMultiAtPreStore,
        EvtTyp_RecallCompareOfMultiAtPreStore,
        EvtTyp_GetProgramNumberForAppointPart,
        EvtTyp_ExecInsEffAllOff,
        EvtTyp_ExecArpSwAllOff,
        EvtTyp_GetInfoFromMultiModel,
        EvtTyp_GetInfoFromVoiceModel,
        EvtTyp_GetInfoFromWaveModel,
        EvtTyp_GetInfoFromSystemModel,
        EvtTyp_RecallCompareOfVoice,
        EvtTyp_RecallCompareOfMulti,
        EvtTyp_JobVoiceInit_Normal,
        EvtTyp_JobVoiceInit_Drum,
        EvtTyp_JobMixInit,
    };
    EXPECT_THAT(eventsOf(assistant->getJobList()), ElementsAreArray(jobList));
}

TEST_F(AssistantJobsWiringTest, AProgramChangeLoadsThePartsStoredVoice) {
    enter(StateTyp_GeneralMulti);
    voice(5).common.param8.set(101, kVoiceVolume, false);
    // The slots are part, bank MSB, bank LSB and program, so part 5's voice with volume 101 is
    // stored as 63/9/12. Without a successful store the last step would have nothing to load,
    // hence the ASSERT.
    ASSERT_EQ(job(EvtTyp_StoreOfMixVoice, {5, 63, 9, 12}), JOB::Result_Done);
    // Part 7 starts from 3, so a later 101 shows that the stored voice arrived.
    voice(7).common.param8.set(3, kVoiceVolume, false);
    multi().part(7)->voice.set(63, 0, false);
    multi().part(7)->voice.set(9, 1, false);
    // While the console writes a whole multi, a program number loads nothing.
    EXPECT_EQ(assistant->enableMultiParamCorrectAndProgramChange(false), 1u);
    multi().part(7)->voice.set(11, 2, false);
    EXPECT_EQ(valueOf(voice(7).common.param8, kVoiceVolume), 3);
    EXPECT_EQ(assistant->enableMultiParamCorrectAndProgramChange(true), 1u);
    // Program 12 differs from the 11 already held, which makes this a real change; 63/9/12 now
    // names the voice stored above.
    multi().part(7)->voice.set(12, 2, false);
    EXPECT_EQ(valueOf(voice(7).common.param8, kVoiceVolume), 101);
}

} // namespace
} // namespace cma_test
