// Mute, solo and part selection received from the instrument in the multi state, and the
// requests for them answered through the blocks' transmitters.
#include "cma/tests/support/OperationHandlerFixture.h"

namespace cma_test {
namespace {

using Call = OriginRecordingUpdater::Call;

// Runs each test in the multi state with origin 7 in force, so a recorded call ending in 7 was
// made under the message's own origin. The setup in the constructor and the returns in the
// destructor form a pair, and a test that sets up another origin has to return from it itself.
class ReceiveMultiOperationsTest : public OperationHandlerTest {
protected:
    ReceiveMultiOperationsTest() {
        setState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
        assistant.groups().setup(7); // as a message from the instrument arrives
    }
    ~ReceiveMultiOperationsTest() override { assistant.groups().returns(); }

    unsigned char solo() { return valueOf(additionalMulti(), ADD::Multi_SoloSwitch); }
    unsigned char selected() { return valueOf(additionalMulti(), ADD::Multi_CurrentSelectPart); }
};

TEST_F(ReceiveMultiOperationsTest, MuteEndsTheSoloThenMutesThePart) {
    // Solo is switched on before the block is watched, so this write does not appear among the
    // recorded calls.
    additionalMulti().set(1, ADD::Multi_SoloSwitch, true);
    watch(additionalMulti(), recorder);
    watch(mutes(3), recorder);

    // The data bytes are the switch and the zero-based part: 0x01 0x03 mutes part 4. Solo goes to
    // 0 first and the mute follows. On the second message solo is already off, so just the mute is
    // recorded.
    EXPECT_EQ(change({0x64, 0x00, 0x00, 0x01, 0x03, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(recorder.calls, (std::vector<Call>{{&additionalMulti(), ADD::Multi_SoloSwitch, 0, 7},
                                                 {&mutes(3), 0, 1, 7}}));
    // The mute is written even when it does not change.
    recorder.calls.clear();
    EXPECT_EQ(change({0x64, 0x00, 0x00, 0x01, 0x03, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(recorder.calls, (std::vector<Call>{{&mutes(3), 0, 1, 7}}));
}

TEST_F(ReceiveMultiOperationsTest, MuteOfNoPartOrWithoutItsBytesChangesNothing) {
    // With solo on, a handler that ended the solo before checking the part byte would be caught by
    // the last check of this test.
    additionalMulti().set(1, ADD::Multi_SoloSwitch, true);
    watch(additionalMulti(), recorder);
    for (unsigned int p = 0; p < 16; ++p) {
        watch(mutes(p), recorder);
    }
    // 0x10 is the first value past the sixteen parts, which count from 0x00 to 0x0F. In the
    // shorter messages the closing 0xF7 stands where a data byte would be and must not be taken
    // for one.
    const std::vector<std::uint8_t> refused[] = {
        {0x64, 0x00, 0x00, 0x01, 0x10, 0xF7}, // part 17
        {0x64, 0x00, 0x00, 0x01, 0x7F, 0xF7},
        {0x64, 0x00, 0x00, 0x01, 0xF7}, // no part byte
        {0x64, 0x00, 0x00, 0xF7},
    };
    for (const auto& bytes : refused) {
        EXPECT_EQ(change(bytes), ReceiveResult_RefusedContent);
    }
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(solo(), 1);
}

TEST_F(ReceiveMultiOperationsTest, MuteRequestResendsEveryPartInOrder) {
    mutes(5).set(1, 0, true);
    for (unsigned int p = 0; p < 16; ++p) {
        watch(mutes(p), recorder);
    }
    // Puts a second origin on top of the fixture's 7 for the length of the request, so the
    // expected calls carry GroupId_RequestAnswer. The matching returns uncovers the 7 again for
    // the destructor.
    assistant.groups().setup(GroupId_RequestAnswer);
    EXPECT_EQ(request({0x64, 0x00, 0x00, 0xF7}), ReceiveResult_Handled);
    assistant.groups().returns();

    std::vector<Call> expected;
    for (unsigned int p = 0; p < 16; ++p) {
        expected.push_back(
            {&mutes(p), 0, static_cast<unsigned char>(p == 5 ? 1 : 0), GroupId_RequestAnswer});
    }
    EXPECT_EQ(recorder.calls, expected);
}

// Each row starts with part 2 selected. If solo is on and stays on while the part changes, only
// the selection is written. In the other rows the solo switch is written too, even when its value
// stays 1.
TEST_F(ReceiveMultiOperationsTest, SoloFollowsTheSelectedPartWhileItStaysOn) {
    struct Case {
        const char* what;
        unsigned char soloBefore;
        std::uint8_t data[2]; // switch, part
        unsigned char selectedAfter;
        unsigned char soloAfter;
        bool soloWritten;
    };
    const Case cases[] = {
        {"solo moves to part 5", 1, {0x01, 0x04}, 4, 1, false},
        {"solo on the same part", 1, {0x01, 0x02}, 2, 1, true},
        {"solo off", 1, {0x00, 0x04}, 4, 0, true},
        {"solo on", 0, {0x01, 0x04}, 4, 1, true},
    };
    watch(additionalMulti(), recorder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        additionalMulti().set(2, ADD::Multi_CurrentSelectPart, true);
        additionalMulti().set(c.soloBefore, ADD::Multi_SoloSwitch, true);
        // The block is already watched, so the two forced writes that prepare the row were
        // recorded and have to be dropped before the message.
        recorder.calls.clear();

        EXPECT_EQ(change({0x64, 0x01, 0x00, c.data[0], c.data[1], 0xF7}), ReceiveResult_Handled);
        EXPECT_EQ(selected(), c.selectedAfter);
        EXPECT_EQ(solo(), c.soloAfter);
        bool written = false;
        for (const Call& call : recorder.calls) {
            // A changed selection is recorded on the same block, so the calls are sorted out by
            // index and not merely counted.
            written = written || call.index == ADD::Multi_SoloSwitch;
        }
        EXPECT_EQ(written, c.soloWritten);
    }
    recorder.calls.clear();
    EXPECT_EQ(change({0x64, 0x01, 0x00, 0x01, 0xF7}), ReceiveResult_RefusedContent);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ReceiveMultiOperationsTest, SelectedPartIsTakenOverAndAnswered) {
    watch(additionalMulti(), recorder);
    EXPECT_EQ(change({0x64, 0x03, 0x00, 0x07, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(selected(), 7);
    // Not forced: the same part again reaches no updater.
    EXPECT_EQ(change({0x64, 0x03, 0x00, 0x07, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x64, 0x03, 0x00, 0xF7}), ReceiveResult_RefusedContent);
    EXPECT_EQ(selected(), 7);
    EXPECT_EQ(request({0x64, 0x03, 0x00, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x64, 0x01, 0x00, 0xF7}), ReceiveResult_Handled);
    // In the first two calls the first 7 is the part and the last 7 is the origin. They come from
    // the first change and from the request for the selection; the repeated and the refused change
    // add nothing. The third call answers the solo request.
    EXPECT_EQ(recorder.calls,
              (std::vector<Call>{{&additionalMulti(), ADD::Multi_CurrentSelectPart, 7, 7},
                                 {&additionalMulti(), ADD::Multi_CurrentSelectPart, 7, 7},
                                 {&additionalMulti(), ADD::Multi_SoloSwitch, 0, 7}}));
    // The multi setup operation is acknowledged and changes nothing.
    recorder.calls.clear();
    EXPECT_EQ(change({0x64, 0x02, 0x00, 0x01, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(request({0x64, 0x02, 0x00, 0xF7}), ReceiveResult_Handled);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ReceiveMultiOperationsTest, OnlyTheFirstUpdaterOfABlockAnswersARequest) {
    OriginRecordingUpdater second{*assistant.getGroupIdTool()};
    watch(additionalMulti(), recorder);
    watch(additionalMulti(), second);
    EXPECT_EQ(request({0x64, 0x01, 0x00, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(recorder.calls.size(), 1u);
    EXPECT_TRUE(second.calls.empty());
    // Answering moves the block's current index to the element asked for, and it stays there after
    // the request.
    EXPECT_EQ(additionalMulti().getCurrentIndex(), ADD::Multi_SoloSwitch);
}

} // namespace
} // namespace cma_test
