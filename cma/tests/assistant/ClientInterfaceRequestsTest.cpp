/*
 * Checks the requests that the client interface sends to the assistant's jobs as events. A
 * scripted job stands behind each event type; it records the slots of the requests it receives and
 * gives a fixed answer, so a test can compare what was sent with what came back. A call that waits
 * returns the job's answer, while one that does not wait returns the success code of a send.
 * Further tests cover arguments refused before sending, comparison flags written to the additional
 * model, and a process without an assistant.
 */
#include "cma/assistant/ClientInterface.h"
#include "cma/tests/support/JobFixture.h"

#include "syssrv/evtsrv/EventResult.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using ::testing::IsEmpty;
using Slots = std::vector<std::uint32_t>;

constexpr unsigned int kDelivered = EvtSrv_vst_rack_qx::EvtResult_Success;
constexpr unsigned int kNotConnected = EvtSrv_vst_rack_qx::EvtResult_NotConnected;
// What every job of these tests answers, so that a returned job code is told from a send result.
constexpr unsigned int kJobAnswer = JOB::Result_WrongState;

// A job for every event the client interface sends.
const JobRegistration requestJobs[] = {
    {EvtTyp_StoreOfSystem, JobListKind::Store, makeJob<ScriptedJob>},
    {EvtTyp_StoreOfMix, JobListKind::Store, makeJob<ScriptedJob>},
    {EvtTyp_StoreOfMixVoice, JobListKind::Store, makeJob<ScriptedJob>},
    {EvtTyp_StoreOfVoice, JobListKind::Store, makeJob<ScriptedJob>},
    {EvtTyp_ReflectOfMulti, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_ReflectOfVoice, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_ReflectOfVoiceAtPreStore, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_ReflectOfMultiCommonBlock, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_ReflectOfMultiPartBlock, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_ReflectOfDemoCommonBlock, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_ReflectOfDemoPartBlock, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_RecallCompareOfMultiAtPreStore, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_RecallCompareOfVoiceAtPreStore, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_GetProgramNumberForAppointPart, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_UserWaveformReload, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_JobVoiceInit_Normal, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_JobVoiceInit_Drum, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_JobMixInit, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_JobMixBulk, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_JobNormalVoiceBulk, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_JobDrumVoiceBulk, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_JobAllBulk, JobListKind::Jobs, makeJob<ScriptedJob>},
};

class ClientInterfaceRequestsTest : public AssistantJobsTest {
protected:
    // requestJobs is passed to the base and walked again here, so an event added to the array gets
    // both its job and its answer without another change.
    ClientInterfaceRequestsTest() : AssistantJobsTest(requestJobs) {
        for (const JobRegistration& r : requestJobs) {
            scriptedJob(*assistant, r.eventType)->answer = kJobAnswer;
        }
    }

    // The slots of the last request the job of eventType received, or nothing.
    Slots lastRequest(unsigned int eventType) {
        ScriptedJob* job = scriptedJob(*assistant, eventType);
        // back() on an empty vector is undefined, hence the test. An empty result can also be a
        // request without fields, as storeUtility sends, so a caller that must tell the two apart
        // has to count requests as well.
        return job->rawSlots.empty() ? Slots{} : job->rawSlots.back();
    }
    unsigned int requestsOf(unsigned int eventType) {
        return static_cast<unsigned int>(scriptedJob(*assistant, eventType)->rawSlots.size());
    }
    unsigned char additionalValue(ModelParams<unsigned char>& block, unsigned int index) {
        return valueOf(block, index);
    }

    ClientInterface client{manager.get(), nullptr};
};

// One call and what it must produce: the event whose job receives it, the fields in order without
// the event type, and the value handed back to the caller.
struct RequestCase {
    const char* what;
    std::function<unsigned int(ClientInterface&)> call;
    unsigned int event;
    Slots slots;
    unsigned int result;
};

TEST_F(ClientInterfaceRequestsTest, EveryRequestPutsOneFieldInEachSlotAndAnswersAsItWaits) {
    // A request built by hand for reflect: the event type comes first, then the fields. 0x3F0805
    // packs bank MSB 63, bank LSB 8 and program 5.
    EvtSrv_vst_rack_qx::MemoryHolder voiceReflect(JobEventPayloadSize);
    voiceReflect.writeU32(EvtTyp_ReflectOfVoice);
    voiceReflect.writeU32(0x3F0805);
    voiceReflect.writeU32(4);
    // The flag is written as 9 and reaches the job as 1, as the last row shows: a non-zero byte
    // counts as true.
    voiceReflect.writeU8(9);
    // The getVoiceContentsNumber row captures this by reference, so it must outlive the table.
    unsigned int number = 0;

    // Flags such as the one of reflectMultiCommon take a slot of their own as 0 or 1, but the wait
    // argument is not sent; it decides the expected result. The three whole-multi calls share one
    // event and differ in the first slot: 1, 21 or 22. storeVoice and storeMixVoice turn a bank
    // index into MSB and LSB: 14 gives 0x3F and 0x28, 15 gives 63 and 60. getVoiceContentsNumber
    // has no wait argument yet returns the job's answer, since its caller needs the number.
    const std::vector<RequestCase> cases = {
        {"reflectMulti waited",
         [](auto& c) { return c.reflectMulti(200, true); },
         EvtTyp_ReflectOfMulti,
         {1, 200, 1},
         kJobAnswer},
        {"reflectPresetMulti",
         [](auto& c) { return c.reflectPresetMulti(300, false); },
         EvtTyp_ReflectOfMulti,
         {21, 300, 1},
         kDelivered},
        {"reflectInitialMulti",
         [](auto& c) { return c.reflectInitialMulti(5, true); },
         EvtTyp_ReflectOfMulti,
         {22, 5, 1},
         kJobAnswer},
        {"reflectMultiCommon",
         [](auto& c) { return c.reflectMultiCommon(4, true, false); },
         EvtTyp_ReflectOfMultiCommonBlock,
         {4, 1, 1},
         kDelivered},
        {"reflectMultiPart",
         [](auto& c) { return c.reflectMultiPart(16, false, true); },
         EvtTyp_ReflectOfMultiPartBlock,
         {16, 0},
         kJobAnswer},
        {"reflectDemoCommon",
         [](auto& c) { return c.reflectDemoCommon(2, false); },
         EvtTyp_ReflectOfDemoCommonBlock,
         {2, 1},
         kDelivered},
        {"reflectDemoPart",
         [](auto& c) { return c.reflectDemoPart(3, true); },
         EvtTyp_ReflectOfDemoPartBlock,
         {3},
         kJobAnswer},
        {"getVoiceContentsNumber",
         [&](auto& c) { return c.getVoiceContentsNumber(3, 7, number); },
         EvtTyp_GetProgramNumberForAppointPart,
         {1, 3, 7},
         kJobAnswer},
        {"storeUtility",
         [](auto& c) { return c.storeUtility(); },
         EvtTyp_StoreOfSystem,
         {},
         kDelivered},
        {"reloadUserWaveform",
         [](auto& c) { return c.reloadUserWaveform(); },
         EvtTyp_UserWaveformReload,
         {},
         kDelivered},
        {"jobVoiceInitNormal",
         [](auto& c) { return c.jobVoiceInitNormal(1, 0, 1, 0x81); },
         EvtTyp_JobVoiceInit_Normal,
         {1, 0, 1, 0x81},
         kDelivered},
        {"jobVoiceInitDrum",
         [](auto& c) { return c.jobVoiceInitDrum(0, 1, 0, 1, 42); },
         EvtTyp_JobVoiceInit_Drum,
         {0, 1, 0, 1, 42},
         kDelivered},
        {"jobNormalVoiceBulk",
         [](auto& c) { return c.jobNormalVoiceBulk(); },
         EvtTyp_JobNormalVoiceBulk,
         {},
         kDelivered},
        {"jobDrumVoiceBulk",
         [](auto& c) { return c.jobDrumVoiceBulk(); },
         EvtTyp_JobDrumVoiceBulk,
         {},
         kDelivered},
        {"jobMixBulk", [](auto& c) { return c.jobMixBulk(); }, EvtTyp_JobMixBulk, {}, kDelivered},
        {"jobAllBulk", [](auto& c) { return c.jobAllBulk(); }, EvtTyp_JobAllBulk, {}, kDelivered},
        {"storeVoice into the user drum bank",
         [](auto& c) { return c.storeVoice(14, 5); },
         EvtTyp_StoreOfVoice,
         {0x3F, 0x28, 5},
         kDelivered},
        {"jobMixInit",
         [](auto& c) { return c.jobMixInit(0, 1, 1, 0x8001, 2); },
         EvtTyp_JobMixInit,
         {0, 1, 1, 0x8001, 2},
         kDelivered},
        {"storeMix waited",
         [](auto& c) { return c.storeMix(9, true, true); },
         EvtTyp_StoreOfMix,
         {9, 1},
         kJobAnswer},
        {"storeMixVoice into the mixing voices",
         [](auto& c) { return c.storeMixVoice(2, 15, 7); },
         EvtTyp_StoreOfMixVoice,
         {2, 63, 60, 7},
         kDelivered},
        {"beginComparisonOfVoice",
         [](auto& c) { return c.beginComparisonOfVoice(3, true); },
         EvtTyp_RecallCompareOfVoiceAtPreStore,
         {1, 3},
         kJobAnswer},
        {"reflectVoiceForComparison",
         [](auto& c) { return c.reflectVoiceForComparison(63, 8, 5, 2, false); },
         EvtTyp_ReflectOfVoiceAtPreStore,
         {63, 8, 5, 2, 1},
         kDelivered},
        {"finishComparisonOfVoice",
         [](auto& c) { return c.finishComparisonOfVoice(3, false); },
         EvtTyp_RecallCompareOfVoiceAtPreStore,
         {0, 3},
         kDelivered},
        {"changeComparisonOfMulti",
         [](auto& c) { return c.changeComparisonOfMulti(1, true); },
         EvtTyp_RecallCompareOfMultiAtPreStore,
         {1},
         kJobAnswer},
        {"reflect forwards a ready request",
         [&](auto& c) { return c.reflect(&voiceReflect); },
         EvtTyp_ReflectOfVoice,
         {0x3F0805, 4, 1},
         kDelivered},
    };
    // The rows share one client and its jobs, and some events come up more than once, so each row
    // compares with the count taken just before its call.
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned int before = requestsOf(c.event);
        EXPECT_EQ(c.call(client), c.result);
        EXPECT_EQ(requestsOf(c.event), before + 1);
        EXPECT_EQ(lastRequest(c.event), c.slots);
    }
}

TEST_F(ClientInterfaceRequestsTest, RefusedRequestsSendNothing) {
    EvtSrv_vst_rack_qx::MemoryHolder otherEvent(JobEventPayloadSize);
    otherEvent.writeU32(EvtTyp_ReflectOfMulti);
    EvtSrv_vst_rack_qx::MemoryHolder empty(JobEventPayloadSize);
    // Holds the event type and the first field but lacks the rest, which reflect answers in the
    // same way as a missing holder.
    EvtSrv_vst_rack_qx::MemoryHolder cut(JobEventPayloadSize);
    cut.writeU32(EvtTyp_ReflectOfVoice);
    cut.writeU32(0x3F0805);

    EXPECT_EQ(client.changeComparisonOfMulti(2, true), JOB::Result_OutOfRange);
    EXPECT_EQ(client.reflect(nullptr), JOB::Result_NoHolder);
    EXPECT_EQ(client.reflect(&empty), JOB::Result_NoHolder);
    EXPECT_EQ(client.reflect(&cut), JOB::Result_NoHolder);
    // A holder for the multi event is answered with Accepted, yet the loop below finds no request
    // for it.
    EXPECT_EQ(client.reflect(&otherEvent), JOB::Result_Accepted);
    // A bank beyond the table would be read past its end.
    EXPECT_EQ(client.storeVoice(16, 0), JOB::Result_OutOfRange);
    // Index 15 is still valid in the table test, so 16 is the first one refused; 200 lies far
    // outside and gets the same answer.
    EXPECT_EQ(client.storeMixVoice(0, 200, 0), JOB::Result_OutOfRange);
    for (unsigned int event :
         {EvtTyp_RecallCompareOfMultiAtPreStore, EvtTyp_ReflectOfVoice, EvtTyp_ReflectOfMulti,
          EvtTyp_StoreOfVoice, EvtTyp_StoreOfMixVoice}) {
        EXPECT_EQ(requestsOf(event), 0u) << event;
    }
}

TEST_F(ClientInterfaceRequestsTest, ComparisonsSetTheirFlagsInTheAdditionalModel) {
    auto& voicePart = additional().voice.part(3)->param8;
    auto& multi = additional().multi.param8;

    client.beginComparisonOfVoice(3, false);
    // The voice comparison marks the part in the model in addition to sending its event; begin
    // sets the flag to 1 and finish clears it.
    EXPECT_EQ(additionalValue(voicePart, ADD::VoicePart_StoreCompareFlag), 1);
    client.finishComparisonOfVoice(3, false);
    EXPECT_EQ(additionalValue(voicePart, ADD::VoicePart_StoreCompareFlag), 0);

    EXPECT_EQ(client.beginComparisonOfMulti(false), kDelivered);
    EXPECT_EQ(additionalValue(multi, ADD::Multi_StoreCompareFlag), 1);
    // For a multi the comparison works through the model: 12 is written as the program number, and
    // the answer is the success code although no request goes to the comparison job.
    EXPECT_EQ(client.reflectMultiForComparison(12, false), kDelivered);
    EXPECT_EQ(additionalValue(multi, ADD::Multi_ProgramNumber), 12);
    EXPECT_EQ(client.finishComparisonOfMulti(false), kDelivered);
    EXPECT_EQ(additionalValue(multi, ADD::Multi_StoreCompareFlag), 0);
    // None of the multi's helpers is an event.
    EXPECT_EQ(requestsOf(EvtTyp_RecallCompareOfMultiAtPreStore), 0u);
}

// No assistant is made here, so there is no port to connect to and waiting makes no difference:
// both forms of reflectMulti answer with the same code.
TEST(ClientInterfaceWithoutAssistantTest, EverySendAnswersNotConnected) {
    InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    ClientInterface client(&manager, nullptr);
    // Starts at 0 so that the 0xFFFFFFFF checked below must have been written by the failed call.
    unsigned int number = 0;
    EXPECT_EQ(client.reflectMulti(1, true), kNotConnected);
    EXPECT_EQ(client.reflectMulti(1, false), kNotConnected);
    EXPECT_EQ(client.storeMix(1, false, true), kNotConnected);
    EXPECT_EQ(client.getVoiceContentsNumber(0, 0, number), kNotConnected);
    EXPECT_EQ(number, 0xFFFFFFFFu);
    // These answer 1 whatever the send did.
    EXPECT_EQ(client.storeVoice(8, 0), kDelivered);
    EXPECT_EQ(client.jobVoiceInitNormal(1, 1, 1, 0xFF), kDelivered);
}

} // namespace
} // namespace cma_test
