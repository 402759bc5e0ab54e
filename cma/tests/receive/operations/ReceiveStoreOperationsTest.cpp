// Store announcements of the instrument become the assistant's store jobs, posted to its own
// event entry with their payloads; destinations that do not fit are refused.
#include "cma/assistant/AssistantJobEvents.h"
#include "cma/tests/support/OperationHandlerFixture.h"

namespace cma_test {
namespace {

using namespace StmcSrv_vst_rack_qx;
using Fields = std::vector<unsigned int>;

using ReceiveStoreOperationsTest = OperationHandlerTest;

TEST_F(ReceiveStoreOperationsTest, StoreAnnouncementPostsTheStoreOfTheEditedVoice) {
    // One announcement and its outcome. The data bytes are part, bank and program. Voice type 0 is
    // a normal voice and 1 a drum voice. The results are 1 when the store is posted, 24 when part,
    // destination or length do not fit, and 25 when the state takes no such store.
    struct Case {
        const char* what;
        unsigned int state;
        unsigned char voiceType; // of part 1 and part 4
        std::vector<std::uint8_t> data;
        int result;
        unsigned int job; // 0: none
        Fields fields;
    };
    const unsigned int Voice = EvtTyp_StoreOfVoice, Mix = EvtTyp_StoreOfMixVoice;
    // The payload puts 0x3F, which the message does not carry, in front of bank and program, and
    // in the multi state the part before that: 0x03 0x3C 0x05 becomes 3, 0x3F, 0x3C, 0x05. Limits
    // depend on the bank: in the drum bank 0x28 program 0x1F is taken and 0x20 refused, and in the
    // mixing bank 0x3C program 0x10 is refused.
    const Case cases[] = {
        {"normal voice to user 1",
         StateTyp_GeneralVoice,
         0,
         {0x00, 0x08, 0x05},
         1,
         Voice,
         {0x3F, 0x08, 0x05}},
        {"normal voice to user 3",
         StateTyp_GeneralVoice,
         0,
         {0x00, 0x0A, 0x7F},
         1,
         Voice,
         {0x3F, 0x0A, 0x7F}},
        {"normal voice to the drum bank", StateTyp_GeneralVoice, 0, {0x00, 0x28, 0x05}, 24, 0, {}},
        {"normal voice to a mixing voice", StateTyp_GeneralVoice, 0, {0x00, 0x3C, 0x05}, 24, 0, {}},
        {"a part in the voice state", StateTyp_GeneralVoice, 0, {0x01, 0x08, 0x05}, 24, 0, {}},
        {"drum voice", StateTyp_GeneralVoice, 1, {0x00, 0x28, 0x1F}, 1, Voice, {0x3F, 0x28, 0x1F}},
        {"drum voice beyond its bank", StateTyp_GeneralVoice, 1, {0x00, 0x28, 0x20}, 24, 0, {}},
        {"drum voice to a normal bank", StateTyp_GeneralVoice, 1, {0x00, 0x08, 0x05}, 24, 0, {}},
        {"mixing voice of part 4",
         StateTyp_GeneralMulti,
         0,
         {0x03, 0x3C, 0x05},
         1,
         Mix,
         {3, 0x3F, 0x3C, 0x05}},
        {"part 4 to user 2",
         StateTyp_GeneralMulti,
         0,
         {0x03, 0x09, 0x00},
         1,
         Mix,
         {3, 0x3F, 0x09, 0x00}},
        {"mixing voice beyond its bank", StateTyp_GeneralMulti, 0, {0x03, 0x3C, 0x10}, 24, 0, {}},
        {"drum mixing voice", StateTyp_GeneralMulti, 1, {0x03, 0x3C, 0x05}, 24, 0, {}},
        {"drum voice of part 4",
         StateTyp_GeneralMulti,
         1,
         {0x03, 0x28, 0x05},
         1,
         Mix,
         {3, 0x3F, 0x28, 0x05}},
        {"part 17", StateTyp_GeneralMulti, 0, {0x10, 0x08, 0x05}, 24, 0, {}},
        {"program missing", StateTyp_GeneralMulti, 0, {0x03, 0x08}, 24, 0, {}},
        {"demo", StateTyp_GeneralDemo, 0, {0x00, 0x08, 0x05}, 25, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        assistant.jobs.clear();
        setState(c.state);
        // Part 1 and part 4 both get the type, as the voice rows address part 0x00 and most multi
        // rows part 0x03.
        setVoiceType(0, c.voiceType);
        setVoiceType(3, c.voiceType);
        std::vector<std::uint8_t> bytes{0x70, 0x00, 0x00};
        bytes.insert(bytes.end(), c.data.begin(), c.data.end());
        bytes.push_back(0xF7);

        EXPECT_EQ(change(bytes), c.result);
        // A refused announcement must leave no job behind, and without a job there is no first
        // entry for the checks below to read.
        if (c.job == 0) {
            EXPECT_TRUE(assistant.jobs.empty());
            continue;
        }
        ASSERT_EQ(assistant.jobs.size(), 1u);
        EXPECT_EQ(assistant.jobs[0].sender, "");
        EXPECT_EQ(assistant.jobs[0].type, c.job);
        // The list has one entry per payload field: four for the mix job, which leads with the
        // part, and three for the voice job.
        EXPECT_EQ(assistant.fields(0, c.job == Mix ? std::initializer_list<int>{4, 1, 1, 1}
                                                   : std::initializer_list<int>{1, 1, 1}),
                  c.fields);
    }
    EXPECT_TRUE(bridge.messages().empty());
}

// A store request is refused in the demo state only, while the operations at low bytes 0x03 and
// 0x04 are accepted in multi alone, as change and as request. Requests at 0x07 and 0x08 are
// handled in all three states. Nothing here posts a job or sends a message.
TEST_F(ReceiveStoreOperationsTest, StoreRequestsAndMixOperationsAnswerByState) {
    struct Case {
        unsigned int state;
        int storeRequest;
        int mixOperation;
    };
    const Case cases[] = {{StateTyp_GeneralVoice, 1, 25},
                          {StateTyp_GeneralMulti, 1, 1},
                          {StateTyp_GeneralDemo, 25, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        setState(c.state);
        EXPECT_EQ(request({0x70, 0x00, 0x00, 0xF7}), c.storeRequest);
        for (std::uint8_t low : {0x03, 0x04}) {
            EXPECT_EQ(change({0x70, 0x00, low, 0x01, 0xF7}), c.mixOperation);
            EXPECT_EQ(request({0x70, 0x00, low, 0xF7}), c.mixOperation);
        }
        EXPECT_EQ(request({0x70, 0x00, 0x07, 0xF7}), ReceiveResult_Handled);
        EXPECT_EQ(request({0x70, 0x00, 0x08, 0xF7}), ReceiveResult_Handled);
    }
    EXPECT_TRUE(assistant.jobs.empty());
    EXPECT_TRUE(bridge.messages().empty());
}

TEST_F(ReceiveStoreOperationsTest, SystemStoreIsPostedWithoutPayload) {
    // The demo state refuses a voice store with 25, so a job posted here shows that the system
    // store does not depend on that state.
    setState(StateTyp_GeneralDemo);
    EXPECT_EQ(change({0x70, 0x00, 0x07, 0xF7}), ReceiveResult_Handled);
    ASSERT_EQ(assistant.jobs.size(), 1u);
    EXPECT_EQ(assistant.jobs[0].type, EvtTyp_StoreOfSystem);
    EXPECT_EQ(assistant.fields(0, {}), Fields{});
}

TEST_F(ReceiveStoreOperationsTest, CurrentMultiIsStoredWhileThePowerNoticeShows) {
    additionalMulti().set(2, ADD::Multi_CurrentNumber, true);
    setState(StateTyp_GeneralVoice);
    // The state is checked before anything is shown or posted: a refusal in the voice state leaves
    // both the jobs and the notifications empty.
    EXPECT_EQ(change({0x70, 0x00, 0x08, 0xF7}), ReceiveResult_RefusedState);
    EXPECT_TRUE(assistant.jobs.empty());
    EXPECT_TRUE(bridge.notifications.empty());

    setState(StateTyp_GeneralMulti);
    EXPECT_EQ(change({0x70, 0x00, 0x08, 0xF7}), ReceiveResult_Handled);
    ASSERT_EQ(assistant.jobs.size(), 1u);
    EXPECT_EQ(assistant.jobs[0].type, EvtTyp_StoreOfMix);
    // The leading 2 is the current multi number set at the start of the test.
    EXPECT_EQ(assistant.fields(0, {1, 1}), (Fields{2, 1}));
    // One notification had gone out when the job was posted and two by the end, so the store lies
    // between notification 1 and notification 2. Posting it before the first or after the second
    // would break this.
    EXPECT_EQ(assistant.jobs[0].notificationsBefore, 1u);
    EXPECT_EQ(bridge.notifications, (std::vector<unsigned short>{1, 2}));
}

} // namespace
} // namespace cma_test
