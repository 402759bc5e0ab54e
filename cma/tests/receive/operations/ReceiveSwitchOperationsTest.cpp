// Effect bypass, assignable function switches and the single editor settings the instrument
// reports through general operations, taken into the blocks and answered on request.
#include "cma/receive/operations/ReceiveGeneralOperateHBusMonitorSetup.h"
#include "cma/tests/support/OperationHandlerFixture.h"

#include <functional>

namespace cma_test {
namespace {

using namespace StmcSrv_vst_rack_qx;
using Call = OriginRecordingUpdater::Call;
using TgCommand = krqx::test::RecordingSendMessageBridge::TgCommand;

// The origin in force while a message is handled. Handlers make some of their writes under
// GroupId_FromInstrument instead, and the expected calls below keep the two apart.
constexpr unsigned int FromInstrument = 7;

// Puts the multi state and the instrument's origin in force for each test. The destructor returns
// from the origin that the constructor set up, so the two have to stay paired.
class ReceiveSwitchOperationsTest : public OperationHandlerTest {
protected:
    ReceiveSwitchOperationsTest() {
        setState(StateTyp_GeneralMulti);
        assistant.groups().setup(FromInstrument);
    }
    ~ReceiveSwitchOperationsTest() override { assistant.groups().returns(); }

    ModelParams<unsigned char>& effectSwitches() { return models.additional()->efSwitch.param8; }
    // The (command, MIDI bytes) pairs the tone generator was given.
    std::vector<std::pair<std::uint32_t, krqx::test::Bytes>> tgCommands() {
        std::vector<std::pair<std::uint32_t, krqx::test::Bytes>> out;
        for (const TgCommand& c : bridge.tg) {
            out.emplace_back(c.command, c.data);
        }
        return out;
    }
};

// One byte carries the three switches as bits. 0x04 has bit 2 alone and turns on reverb only. 0x79
// has bits 0 and 3 but not bit 2, and gives chorus and insertion without reverb. 0x02 sets none of
// them, so bit 1 has no effect here.
TEST_F(ReceiveSwitchOperationsTest, EffectBypassBitsSetTheSwitchesReverbAndChorusUnechoed) {
    struct Case {
        std::uint8_t field;
        unsigned char reverb, chorus, insertion;
    };
    const Case cases[] = {{0x0D, 1, 1, 1}, {0x02, 0, 0, 0}, {0x04, 1, 0, 0}, {0x79, 0, 1, 1}};
    // The master switch is on beforehand so that the check after the loop can show that no field
    // touched it, not even 0x02, which clears the other three.
    effectSwitches().set(1, ADD::EfBypass_Master, true);
    watch(effectSwitches(), recorder);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.field));
        recorder.calls.clear();
        EXPECT_EQ(change({0x70, 0x03, 0x00, c.field, 0xF7}), ReceiveResult_Handled);
        ModelSrv_vst_rack_qx::ModelPart* block = &effectSwitches();
        // Written even when unchanged; the insertion switch under the message's own origin.
        EXPECT_EQ(
            recorder.calls,
            (std::vector<Call>{{block, ADD::EfBypass_Reverb, c.reverb, GroupId_FromInstrument},
                               {block, ADD::EfBypass_Chorus, c.chorus, GroupId_FromInstrument},
                               {block, ADD::EfBypass_Insertion, c.insertion, FromInstrument}}));
    }
    EXPECT_EQ(valueOf(effectSwitches(), ADD::EfBypass_Master), 1);

    recorder.calls.clear();
    EXPECT_EQ(change({0x70, 0x03, 0x00, 0xF7}), ReceiveResult_RefusedContent);
    EXPECT_TRUE(recorder.calls.empty());
    // A request is answered with the reverb switch alone. Its value is 0 because the last field of
    // the table, 0x79, left reverb off.
    EXPECT_EQ(request({0x70, 0x03, 0x00, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(recorder.calls,
              (std::vector<Call>{{&effectSwitches(), ADD::EfBypass_Reverb, 0, FromInstrument}}));
    EXPECT_TRUE(bridge.messages().empty());
}

// The first data byte holds the switches, bit 0 for switch 1 and bit 1 for switch 2, and the
// second the part. 0x03 turns both on and 0x01 then turns switch 2 off. Switch 1 is written and
// played again although it did not change.
TEST_F(ReceiveSwitchOperationsTest, AssignableSwitchesAreTakenOverAndPlayedOnThePartsChannel) {
    watch(assignSwitches(2), recorder);
    EXPECT_EQ(change({0x70, 0x05, 0x00, 0x03, 0x02, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(change({0x70, 0x05, 0x00, 0x01, 0x02, 0xF7}), ReceiveResult_Handled);
    ModelSrv_vst_rack_qx::ModelPart* block = &assignSwitches(2);
    EXPECT_EQ(recorder.calls,
              (std::vector<Call>{{block, ADD::AsgnSw_Switch1, 1, GroupId_FromInstrument},
                                 {block, ADD::AsgnSw_Switch2, 1, FromInstrument},
                                 {block, ADD::AsgnSw_Switch1, 1, GroupId_FromInstrument},
                                 {block, ADD::AsgnSw_Switch2, 0, FromInstrument}}));
    const std::uint32_t Controller = 0x01000007;
    // 0xB2 is a control change on the third MIDI channel, that of part index 2. Controller 13
    // carries switch 1 and controller 14 switch 2, with 127 for on and 0 for off.
    EXPECT_EQ(tgCommands(), (std::vector<std::pair<std::uint32_t, krqx::test::Bytes>>{
                                {Controller, {0xB2, 13, 127}},
                                {Controller, {0xB2, 14, 127}},
                                {Controller, {0xB2, 13, 127}},
                                {Controller, {0xB2, 14, 0}}}));
}

// Part 0x10 and a missing part byte are refused as content. In the voice state a message for part
// index 3 is well formed and therefore handled, but it writes no switch and plays nothing.
TEST_F(ReceiveSwitchOperationsTest, AssignableSwitchesOfOtherPartsOrWithoutTheirBytesAreLeft) {
    for (unsigned int p = 0; p < 16; ++p) {
        watch(assignSwitches(p), recorder);
    }
    EXPECT_EQ(change({0x70, 0x05, 0x00, 0x03, 0x10, 0xF7}), ReceiveResult_RefusedContent);
    EXPECT_EQ(change({0x70, 0x05, 0x00, 0x03, 0xF7}), ReceiveResult_RefusedContent);
    setState(StateTyp_GeneralVoice);
    EXPECT_EQ(change({0x70, 0x05, 0x00, 0x03, 0x03, 0xF7}), ReceiveResult_Handled);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(bridge.tg.empty());
    // Part 1 is the voice's own.
    EXPECT_EQ(change({0x70, 0x05, 0x00, 0x02, 0x00, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(assignSwitches(0), ADD::AsgnSw_Switch2), 1);
    // Field 0x02 turns on switch 2 only, yet both controllers are sent, one for each switch.
    EXPECT_EQ(bridge.tg.size(), 2u);
}

TEST_F(ReceiveSwitchOperationsTest, AssignableSwitchRequestAnswersThePartsOfTheState) {
    for (unsigned int p = 0; p < 16; ++p) {
        watch(assignSwitches(p), recorder);
    }
    const std::vector<std::uint8_t> ask{0x70, 0x05, 0x00, 0xF7};
    setState(StateTyp_GeneralVoice);
    EXPECT_EQ(request(ask), ReceiveResult_Handled);
    EXPECT_EQ(recorder.calls.size(), 1u);
    setState(StateTyp_GeneralMulti);
    EXPECT_EQ(request(ask), ReceiveResult_Handled);
    // The list is not cleared between the states: one call from the voice state plus sixteen from
    // the multi state make 17. That is why part p is found at 1 + p below.
    ASSERT_EQ(recorder.calls.size(), 17u);
    for (unsigned int p = 0; p < 16; ++p) {
        EXPECT_EQ(recorder.calls[1 + p].block, &assignSwitches(p));
        EXPECT_EQ(recorder.calls[1 + p].index, ADD::AsgnSw_Switch1);
    }
    setState(StateTyp_GeneralDemo);
    // The demo state refuses the request outright, so the count stays at 17.
    EXPECT_EQ(request(ask), ReceiveResult_RefusedState);
    EXPECT_EQ(recorder.calls.size(), 17u);
}

// Runs four settings that share one message form through the same steps: write, write without a
// value, write the same value again, request. The tempo flag accepts a change without taking it
// over, so it is written and expected separately.
TEST_F(ReceiveSwitchOperationsTest, SingleSettingsAreWrittenForcedAndResent) {
    struct Case {
        const char* what;
        std::uint8_t mid, low;
        std::function<ModelParams<unsigned char>&()> block;
        unsigned int element;
        bool written; // the tempo flag is only answered
    };
    auto additional = [this]() { return models.additional(); };
    // The lambdas declare auto& as their return type because a plain one would return a copy of
    // the block, while the test has to write to and watch the model's own.
    const Case cases[] = {
        {"quick setup", 0x02, 0x00, [&]() -> auto& {return additional()->utility.param8;
}
, ADD::Utility_QuickSetup, true
} // namespace
, {"hBus audio setup", 0x02, 0x01, [&]() -> auto& {return models.system()->system().param8;
} // namespace cma_test
, ReceiveGeneralOperateHBusMonitorSetup::HBusAudioSetupIndex, true
}
, {"audition", 0x04, 0x00, [&]() -> auto& {return additional()->audition.param8;
}
, 0, true
}
, {"tempo external flag", 0x07, 0x00, [&]() -> auto& {return additional()->tempo.param8;
}
, 0, false
}
,
}
;
for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModelParams<unsigned char>& block = c.block();
    // Starts from 0 and comes before the watch, so the later 1 is a real change and this write is
    // not recorded.
    block.set(0, c.element, true);
    OriginRecordingUpdater watcher{*assistant.getGroupIdTool()};
    watch(block, watcher);

    EXPECT_EQ(change({0x70, c.mid, c.low, 0x01, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(valueOf(block, c.element), c.written ? 1 : 0);
    if (c.written) {
        EXPECT_EQ(change({0x70, c.mid, c.low, 0xF7}), ReceiveResult_RefusedContent);
        // Forced: the same value again reaches the updaters.
        EXPECT_EQ(change({0x70, c.mid, c.low, 0x01, 0xF7}), ReceiveResult_Handled);
    }
    EXPECT_EQ(request({0x70, c.mid, c.low, 0xF7}), ReceiveResult_Handled);

    const unsigned char now = c.written ? 1 : 0;
    // A written setting yields three calls: two forced writes of 1 and the answer. The tempo flag
    // yields only the answer, with the 0 it started from. The refused message without a value adds
    // no call.
    std::vector<Call> expected;
    if (c.written) {
        expected.push_back({&block, c.element, 1, FromInstrument});
        expected.push_back({&block, c.element, 1, FromInstrument});
    }
    expected.push_back({&block, c.element, now, FromInstrument});
    EXPECT_EQ(watcher.calls, expected);
    // The watcher dies at the end of this pass while the block lives on, so it has to be
    // unsubscribed here.
    block.unsubscribe(&watcher, false);
    // Takes the last entry off the fixture's list of watched blocks, which has to be the one from
    // this pass. Watching anything else after the watcher would make this drop the wrong entry.
    watched.pop_back();
}
}

} // namespace
} // namespace cma_test
