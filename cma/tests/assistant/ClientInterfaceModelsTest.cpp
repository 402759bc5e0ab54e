/*
 * Checks how the client interface hands out parameter models in two settings. Where the process
 * already serves a model set, a create call returns the served root and adds a reference, which
 * destroy gives back. Where none is served, it builds a new client model whose dimensions come
 * from the counts that an assistant's job answers. The reference counts show who still holds a
 * model.
 */
#include "cma/assistant/ClientInterface.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/JobFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using ::testing::IsEmpty;

constexpr unsigned int kExistingProxy = 1;
constexpr unsigned int kNewClientModel = 2;

class ClientInterfaceProxiesTest : public AssistantJobsTest {
protected:
    ClientInterfaceProxiesTest() : AssistantJobsTest({}) {}
    CoreModel& served() { return *assistant->getCoreModel(); }
};

TEST_F(ClientInterfaceProxiesTest, InTheServingProcessTheServedRootsAreHandedOut) {
    ClientInterface client(manager.get(), nullptr);
    MultiParameterModel* multi = nullptr;
    const int before = served().multi()->getReferenceCount();
    EXPECT_EQ(client.createClientMultiParameterModel(multi), kExistingProxy);
    EXPECT_EQ(multi, served().multi());
    EXPECT_EQ(multi->getReferenceCount(), before + 1);
    client.destroyClientMultiParameterModel(multi);
    EXPECT_EQ(served().multi()->getReferenceCount(), before);

    std::vector<VoiceParameterModel*> voices;
    // 20 are asked for but 16 are served, so the answer is capped at 16 and the last valid index
    // is 15.
    EXPECT_EQ(client.createClientVoiceParameterModel(voices, 20), 16u);
    ASSERT_EQ(voices.size(), 16u);
    EXPECT_EQ(voices[15], served().voice(15));
    // A request for 0 voices lets go of those already in the vector; voice 15 is back to one
    // reference.
    EXPECT_EQ(client.createClientVoiceParameterModel(voices, 0), 0u);
    EXPECT_THAT(voices, IsEmpty());
    EXPECT_EQ(served().voice(15)->getReferenceCount(), 1);

    // The cache keeps one reference until it is emptied.
    EXPECT_EQ(client.getVceModel(4), served().voice(4));
    EXPECT_EQ(client.getVceModel(4), served().voice(4));
    EXPECT_EQ(client.getArpModel(), served().arpeggio());
    // One reference belongs to the served set and one to the cache; the second getVceModel call
    // added none.
    EXPECT_EQ(served().voice(4)->getReferenceCount(), 2);
    client.delAllModel();
    EXPECT_EQ(served().voice(4)->getReferenceCount(), 1);
    EXPECT_EQ(served().arpeggio()->getReferenceCount(), 1);
    EXPECT_EQ(client.createClientVoiceParameterModel(16), nullptr);
}

const JobRegistration countJobs[] = {
    {EvtTyp_GetInfoFromMultiModel, JobListKind::Jobs, makeJob<CountsJob>},
    {EvtTyp_GetInfoFromVoiceModel, JobListKind::Jobs, makeJob<CountsJob>},
    {EvtTyp_GetInfoFromSystemModel, JobListKind::Jobs, makeJob<CountsJob>},
};

// An assistant without a model set of its own: no model is served in the process, so the client
// interface makes client models shaped by what the assistant answers.
class ClientInterfaceNewModelsTest : public ::testing::Test {
protected:
    CountsJob& job(unsigned int eventType) {
        std::vector<JobReceiver*> found;
        assistant.getJobReceiver(eventType, found);
        // at(0) throws when no such job is registered and the cast throws for another type, so a
        // wrong setup cannot go on with a null job.
        return dynamic_cast<CountsJob&>(*found.at(0));
    }

    InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    Assistant assistant{&manager, nullptr, 16, nullptr, nullptr, countJobs};
    ClientInterface client{&manager, nullptr};
};

TEST_F(ClientInterfaceNewModelsTest, NewClientModelsTakeTheAnsweredShape) {
    // The first two counts become partSum and audioInputPartSum, 16 and 2, both different from the
    // default of 1.
    job(EvtTyp_GetInfoFromMultiModel).counts = {16, 2, 2};
    MultiParameterModel* multi = nullptr;
    EXPECT_EQ(client.createClientMultiParameterModel(multi), kNewClientModel);
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->partSum, 16u);
    EXPECT_EQ(multi->audioInputPartSum, 2u);
    EXPECT_EQ(multi->getReferenceCount(), 1);
    client.destroyClientMultiParameterModel(multi);

    // Parts, elements, insertion blocks: asked once for all the voices made in one call.
    job(EvtTyp_GetInfoFromVoiceModel).counts = {16, 73, 2};
    std::vector<VoiceParameterModel*> voices;
    EXPECT_EQ(client.createClientVoiceParameterModel(voices, 3), 3u);
    EXPECT_EQ(job(EvtTyp_GetInfoFromVoiceModel).asked, 1u);
    EXPECT_EQ(voices[2]->getElementSum(), 73u);
    EXPECT_EQ(voices[2]->getInsBlockSum(), 2u);
    // Voices made in one call are numbered by their place in the vector, so the third has part
    // index 2.
    EXPECT_EQ(voices[2]->getPartIndex(), 2u);
    EXPECT_EQ(client.destroyClientVoiceParameterModel(voices), 3u);
}

TEST_F(ClientInterfaceNewModelsTest, AnAnswerBeyondTheServedShapeLeavesTheDefaults) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> counts;
    };
    // An answer is taken whole or not at all: in the second row 2 audio input parts would fit, yet
    // the model keeps 1, and in the third the 16 parts are dropped for want of a third count.
    for (const Case& c : {Case{"outsized", {0x40000000, 2, 2}}, Case{"no parts", {0, 2, 2}},
                          Case{"cut short", {16, 2}}}) {
        SCOPED_TRACE(c.what);
        job(EvtTyp_GetInfoFromMultiModel).counts = c.counts;
        MultiParameterModel* multi = client.createClientMultiParameterModel();
        ASSERT_NE(multi, nullptr);
        EXPECT_EQ(multi->partSum, 1u);
        EXPECT_EQ(multi->audioInputPartSum, 1u);
        EXPECT_EQ(multi->insBlockSum, 2u);
        client.destroyClientMultiParameterModel(multi);
    }
    // The system model follows the same rule: after this answer it has no second micro tuning.
    job(EvtTyp_GetInfoFromSystemModel).counts = {2, 9, 3};
    SystemParameterModel* system = client.getSysModel();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->microTuning(1), nullptr);
}

} // namespace
} // namespace cma_test
