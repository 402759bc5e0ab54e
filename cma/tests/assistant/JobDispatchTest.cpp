/*
 * Follows a job event from a sender through the event port to the assistant's receiveMain, which
 * offers it to the jobs registered for that event and hands the answer back in the reply. Scripted
 * jobs record the request they read and answer what the test has set, so port result, reply slots,
 * execute indicator and log can be compared separately. The second fixture is about order and
 * ownership: a job may decline an event, the job list is asked before the bulk list, and the bulk
 * list's objects belong to someone else.
 */
#include "cma/assistant/ClientInterface.h"
#include "cma/tests/support/JobFixture.h"

#include "contsrv/content/ContSrvResult.h"
#include "syssrv/evtsrv/EventResult.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// This number has to stay out of the registrations below, since the tests expect dispatch to find
// no job for it.
constexpr unsigned int kNoReceiver = 5;
// The scripted mix store returns this after its result code; it only has to be recognisable in the
// second reply slot.
constexpr unsigned int kOutcome = 0x5A;

// The list kind changes how a job is run: jobs under Store get the execute indicator written
// around them, while those under Jobs leave it untouched.
const JobRegistration dispatchJobs[] = {
    {EvtTyp_ReflectOfMulti, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_GetProgramNumberForAppointPart, JobListKind::Jobs, makeJob<ScriptedJob>},
    // The base job: it answers 0 and does nothing.
    {EvtTyp_ReflectOfSystem, JobListKind::Jobs, makeJob<JobReceiver>},
    {EvtTyp_StoreOfVoice, JobListKind::Store, makeJob<ScriptedJob>},
    {EvtTyp_StoreOfMix, JobListKind::Store, makeJob<ScriptedJob>},
};

class JobDispatchTest : public AssistantJobsTest {
protected:
    // Subscribes in the constructor's body, because additional() belongs to the base class, which
    // is complete by then.
    JobDispatchTest() : AssistantJobsTest(dispatchJobs) {
        additional().dialogResult.param8.subscribe(&execute, false,
                                                   ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }
    // The recorder is a member of this class and is destroyed before the base class is, so it must
    // leave the model here; otherwise the model would keep a pointer to a dead object.
    ~JobDispatchTest() override { additional().dialogResult.param8.unsubscribe(&execute, false); }

    // The recorder sees the whole parameter block, so other indices are filtered out. The order is
    // kept: a run starts with 0 and ends with 1 for success or 2 for failure, and a store that was
    // merely accepted stays at 0.
    std::vector<unsigned char> executeWrites() const {
        std::vector<unsigned char> values;
        for (const auto& call : execute.calls) {
            if (call.index == ADD::DialogResult_Execute) {
                values.push_back(call.value);
            }
        }
        return values;
    }

    ChangeOriginRecorder execute;
};

TEST_F(JobDispatchTest, AnEventFromAClientThreadReachesItsJobAndTheReplyCarriesTheResult) {
    ScriptedJob* reflect = scriptedJob(*assistant, EvtTyp_ReflectOfMulti);
    ScriptedJob* number = scriptedJob(*assistant, EvtTyp_GetProgramNumberForAppointPart);
    ASSERT_NE(reflect, nullptr);
    ASSERT_NE(number, nullptr);
    // Both scripts are complete before the client thread starts, so no job can run with half of
    // its answer set.
    reflect->answer = JOB::Result_OutOfRange;
    number->replyValues = {0x3F0805};

    ClientInterface client(manager.get(), nullptr);
    struct Answers {
        unsigned int reflect;
        unsigned int number;
        unsigned int content;
    };
    // std::launch::async forces a second thread. A deferred call would run inside get() on this
    // thread, and wait_for would then report deferred instead of ready.
    auto sent = std::async(std::launch::async, [&] {
        Answers answers{};
        // Every thread but the loop's holds the manager's mutex around a send.
        manager->lock();
        answers.reflect = client.reflectMulti(200, true);
        answers.number = client.getVoiceContentsNumber(3, 7, answers.content);
        manager->unlock();
        return answers;
    });
    ASSERT_EQ(sent.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "the client thread did not come back";
    const Answers answers = sent.get();

    // The job's code, not the send result; the job read the request the client wrote.
    EXPECT_EQ(answers.reflect, JOB::Result_OutOfRange);
    ASSERT_EQ(reflect->requests.size(), 1u);
    // The 200 and the true of the client's call arrive as the second and third words.
    EXPECT_THAT(reflect->requests[0], ElementsAre(1u, 200u, 1u));
    EXPECT_THAT(reflect->withReply, ElementsAre(true));
    // The job's own values follow the result slot.
    EXPECT_EQ(answers.number, JOB::Result_Done);
    EXPECT_EQ(answers.content, 0x3F0805u);
    EXPECT_THAT(number->requests[0], ElementsAre(1u, 3u, 7u));
}

// One event and all that it should leave behind. The field storeAnswer matters only for events
// with a scripted job, slots is the whole reply, and execute is the exact sequence of indicator
// writes, so an empty list means that none took place.
struct DispatchCase {
    const char* what;
    unsigned int event;
    unsigned int storeAnswer;
    unsigned int portResult;
    std::vector<std::uint32_t> slots;
    std::vector<unsigned char> execute;
    bool logged;
};

TEST_F(JobDispatchTest, StoreJobsAnswerUnderTheExecuteIndicatorAndUnknownEventsAreLogged) {
    // Delivery and outcome are separate results. A store that fails was still delivered, so its
    // port result is success while slot 0 holds the content service's code. Only an event without
    // a receiver fails at the port, and its result slot then reads 0.
    const std::vector<DispatchCase> cases = {
        {"no receiver",
         kNoReceiver,
         0,
         EvtSrv_vst_rack_qx::EvtResult_NotConnected,
         {0},
         {0, 2},
         true},
        {"the base job",
         EvtTyp_ReflectOfSystem,
         0,
         EvtSrv_vst_rack_qx::EvtResult_Success,
         {0},
         {},
         false},
        {"a voice store that succeeds",
         EvtTyp_StoreOfVoice,
         JOB::Result_Done,
         EvtSrv_vst_rack_qx::EvtResult_Success,
         {JOB::Result_Done},
         {0, 1},
         false},
        {"a voice store the content service fails",
         EvtTyp_StoreOfVoice,
         ContSrv_vst_rack_qx::ContSrvResult_NoSuchFile,
         EvtSrv_vst_rack_qx::EvtResult_Success,
         {ContSrv_vst_rack_qx::ContSrvResult_NoSuchFile},
         {0, 2},
         true},
        {"a mix store, completed elsewhere",
         EvtTyp_StoreOfMix,
         JOB::Result_Accepted,
         EvtSrv_vst_rack_qx::EvtResult_Success,
         {JOB::Result_Accepted, kOutcome},
         {0},
         false},
    };
    RawJobSender sender(manager.get());
    ASSERT_EQ(sender.connected, EvtSrv_vst_rack_qx::EvtResult_Success);
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (ScriptedJob* store = scriptedJob(*assistant, c.event);
            store != nullptr && c.event != EvtTyp_ReflectOfSystem) {
            // Both fields are rewritten for each case because the same voice store job serves two
            // of them, first with Result_Done and then with the content service's failure.
            store->answer = c.storeAnswer;
            store->replyValues = c.event == EvtTyp_StoreOfMix ? std::vector<std::uint32_t>{kOutcome}
                                                              : std::vector<std::uint32_t>{};
        }
        // The recorder lives through the whole loop, so the writes of the previous case have to go
        // first. The diagnostics object is rebuilt on every pass, which lets each case count its
        // own lines.
        execute.calls.clear();
        CollectedDiagnostics diagnostics;

        EXPECT_EQ(sender.send(c.event), c.portResult);
        EXPECT_EQ(sender.replySlots(), c.slots);
        EXPECT_EQ(executeWrites(), c.execute);
        if (c.logged) {
            // This has to be an ASSERT, since the checks that follow index both lines.
            ASSERT_EQ(CollectedDiagnostics::lines().size(), 2u);
            EXPECT_THAT(CollectedDiagnostics::lines()[0], HasSubstr("Assistant:"));
            EXPECT_THAT(CollectedDiagnostics::lines()[0], HasSubstr("receiveMain"));
            EXPECT_EQ(CollectedDiagnostics::lines()[1], "The event(job) Unknown error. \n");
        } else {
            EXPECT_THAT(CollectedDiagnostics::lines(), IsEmpty());
        }
    }
}

TEST_F(JobDispatchTest, WithoutAReplyTheDispatchResultStillComesBack) {
    // These calls go directly to receiveMain with no port in between. Without a reply the job's
    // own answer has nowhere to go, but the return value still tells whether a job was found.
    EvtSrv_vst_rack_qx::MemoryHolder payload(JobEventPayloadSize);
    writeJobPayload(EvtTyp_ReflectOfMulti, payload, {21, 300, 0});
    EXPECT_EQ(assistant->receiveMain("", EvtTyp_ReflectOfMulti, &payload, nullptr),
              EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_EQ(assistant->receiveMain("", kNoReceiver, nullptr, nullptr),
              EvtSrv_vst_rack_qx::EvtResult_NotConnected);
    ScriptedJob* reflect = scriptedJob(*assistant, EvtTyp_ReflectOfMulti);
    EXPECT_THAT(reflect->withReply, ElementsAre(false));
    // 300 does not fit into one byte, so this also shows that request words keep wider values.
    EXPECT_THAT(reflect->requests[0], ElementsAre(21u, 300u, 0u));
}

// A job that never takes an event.
class DecliningJob : public JobReceiver {
public:
    using JobReceiver::JobReceiver;
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder*,
                           EvtSrv_vst_rack_qx::MemoryHolder*) override {
        // The count shows that the job was really asked and turned the event down, rather than
        // being skipped.
        ++offered;
        return JOB::Result_NotHandled;
    }
    unsigned int offered = 0;
};

// Within a list, jobs are offered an event in the order of registration. For the mix bulk the
// declining job comes first and the scripted one second. For the normal voice bulk the declining
// job is alone, so the event has to move on to the bulk list.
const JobRegistration decliningJobs[] = {
    {EvtTyp_JobMixBulk, JobListKind::Jobs, makeJob<DecliningJob>},
    {EvtTyp_JobMixBulk, JobListKind::Jobs, makeJob<ScriptedJob>},
    {EvtTyp_JobNormalVoiceBulk, JobListKind::Jobs, makeJob<DecliningJob>},
    // Not the assistant's to make: ignored.
    {EvtTyp_JobAllBulk, JobListKind::Bulk, makeJob<ScriptedJob>},
};

class JobListsTest : public AssistantJobsTest {
protected:
    JobListsTest() : AssistantJobsTest(decliningJobs) {}
};

TEST_F(JobListsTest, ADecliningJobPassesTheEventOnAndTheJobListComesBeforeTheBulkList) {
    // These two jobs are owned by the test and are only lent to the assistant through its bulk
    // list.
    ScriptedJob mixBulk(assistant->getJobTools(), EvtTyp_JobMixBulk);
    ScriptedJob voiceBulk(assistant->getJobTools(), EvtTyp_JobNormalVoiceBulk);
    voiceBulk.answer = JOB::Result_Failed;
    assistant->getBulkReceiver() = {&mixBulk, &voiceBulk};
    EXPECT_THAT(assistant->getJobReceiveHolder(), IsEmpty());
    std::vector<JobReceiver*> found;
    // This event was registered under the Bulk kind, for which the assistant makes no job, so the
    // lookup finds nothing.
    EXPECT_FALSE(assistant->getJobReceiver(EvtTyp_JobAllBulk, found));
    ASSERT_TRUE(assistant->getJobReceiver(EvtTyp_JobMixBulk, found));
    auto* declining = dynamic_cast<DecliningJob*>(found[0]);
    ASSERT_NE(declining, nullptr);

    RawJobSender sender(manager.get());
    // The declining job passes the event to the scripted one in the same list, which answers
    // Result_Done. The search ends there, so mixBulk in the bulk list never sees the event.
    EXPECT_EQ(sender.send(EvtTyp_JobMixBulk), EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_EQ(sender.replySlots(), std::vector<std::uint32_t>{JOB::Result_Done});
    EXPECT_EQ(declining->offered, 1u);
    EXPECT_THAT(mixBulk.requests, IsEmpty());

    // Here nobody in the job list takes the event. Result_Failed was scripted on voiceBulk alone,
    // so the reply shows which job answered.
    EXPECT_EQ(sender.send(EvtTyp_JobNormalVoiceBulk), EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_EQ(sender.replySlots(), std::vector<std::uint32_t>{JOB::Result_Failed});
    EXPECT_EQ(voiceBulk.requests.size(), 1u);
    // The bulk list is the library's: the assistant empties it and deletes nothing of it.
    assistant.reset();
    EXPECT_EQ(voiceBulk.requests.size(), 1u);
}

TEST_F(JobListsTest, ABulkJobIsFoundOnlyOnceTheBulkLibraryHasRegisteredIt) {
    std::vector<JobReceiver*> found;
    EXPECT_FALSE(assistant->getJobReceiver(EvtTyp_JobDrumVoiceBulk, found));
    EXPECT_THAT(found, IsEmpty());
    ScriptedJob drums(assistant->getJobTools(), EvtTyp_JobDrumVoiceBulk);
    // Registration is a plain push into the list that the assistant exposes; the next lookup reads
    // that list again, and no further call is needed.
    assistant->getBulkReceiver().push_back(&drums);
    ASSERT_TRUE(assistant->getJobReceiver(EvtTyp_JobDrumVoiceBulk, found));
    EXPECT_EQ(found, std::vector<JobReceiver*>{&drums});
}

} // namespace
} // namespace cma_test
