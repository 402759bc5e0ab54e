#include "cma/tests/support/MultiUpdaterFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using CMA_vst_rack_qx::ADD::Multi_CurrentSelectPart;
using CMA_vst_rack_qx::ADD::Multi_SoloSwitch;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using MultiPartTransmission = MultiUpdaterTest;

using Bytes = std::vector<unsigned char>;

TEST_F(MultiPartTransmission, VolumeOfThirdPartGoesOutByteForByteInTheMultiStateOnly) {
    part(2).set(90, 11, false);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x02, 0x0E, 90, 0xF7));
    EXPECT_EQ(bridge.sent[0].kind, CMA_vst_rack_qx::kMidiCommonMessage);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000202u);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, 90));
    EXPECT_EQ(multiEditFlag(), 1);

    // In the voice state the tone generator still hears of it, the instrument does not, and the
    // multi is not marked.
    additional().multi.param8.set(0, CMA_vst_rack_qx::ADD::Multi_ModeEditCompare, false);
    setState(StateTyp_GeneralVoice);
    bridge.clear();
    part(2).set(91, 11, false);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(multiEditFlag(), 0);
}

TEST_F(MultiPartTransmission, OffsetsReachTheToneGeneratorAroundTheCentreAndDecaysTwice) {
    struct Case {
        unsigned int part;
        unsigned int index;
        unsigned char value;
        Bytes message;                 // the parameter change
        std::vector<unsigned char> tg; // last data byte of each tone-generator command
    };
    const Case cases[] = {
        // FEG decay of part 1 to 70: decay 1 and decay 2 both get 6.
        {0, 48, 70, MultiUpdaterTest::change(0x37, 0x00, 0x29, {0x46}), {6, 6}},
        {3, 44, 64, MultiUpdaterTest::change(0x37, 0x03, 0x25, {64}), {0, 0}},
        // Below the centre the difference wraps: 0 gives C0.
        {1, 43, 0, MultiUpdaterTest::change(0x37, 0x01, 0x24, {0}), {0xC0}},
        {1, 51, 100, MultiUpdaterTest::change(0x37, 0x01, 0x2C, {100}), {36}},
        // The filter values go as they are.
        {1, 52, 70, MultiUpdaterTest::change(0x37, 0x01, 0x2E, {70}), {70}},
        {1, 20, 1, MultiUpdaterTest::change(0x37, 0x01, 0x1B, {1}), {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        bridge.clear();
        part(c.part).set(c.value, c.index, true);
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(c.message));
        ASSERT_EQ(bridge.tg.size(), c.tg.size());
        for (std::size_t i = 0; i < c.tg.size(); ++i) {
            EXPECT_EQ(bridge.tg[i].command, 0xF0000200u | c.part);
            EXPECT_EQ(bridge.tg[i].data[7], c.tg[i]);
        }
    }
}

TEST_F(MultiPartTransmission, DetuneTravelsAsTwoNibbles) {
    part(15).set(0x5A, 13, false);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x0F, 0x11, 0x05, 0x0A, 0xF7));
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF000020Fu);
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0x05, 0x0A));
}

TEST_F(MultiPartTransmission, ReceiveSwitchesTravelAsTheBitFieldOfTheirGroup) {
    for (unsigned int i = 24; i <= 41; ++i) {
        part(4).set(0, i, false);
    }
    part(4).set(1, 29, false);
    bridge.clear();

    part(4).set(1, 30, false); // Pan, beside Volume/Expression
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(change(0x37, 0x04, 0x21, {0x03})));
    EXPECT_EQ(bridge.tg.size(), 1u); // its own code; it has no receive-switch code

    struct Case {
        unsigned int index;
        unsigned char low;
        unsigned char bits;
    };
    // The first group starts at bit 2; the second skips bit 4; the third fills all seven.
    const Case cases[] = {{24, 0x20, 0x04}, {28, 0x20, 0x44}, {33, 0x21, 0x23}, {41, 0x22, 0x40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        bridge.clear();
        part(4).set(1, c.index, false);
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(change(0x37, 0x04, c.low, {c.bits})));
    }

    // Volume/Expression sends its own code and its receive-switch code, the latter not in the
    // voice state.
    part(4).set(0, 29, false);
    bridge.clear();
    part(4).set(1, 29, false);
    EXPECT_EQ(bridge.tg.size(), 2u);
    setState(StateTyp_GeneralVoice);
    bridge.clear();
    part(4).set(0, 29, false);
    EXPECT_EQ(bridge.tg.size(), 1u);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(MultiPartTransmission, PartSwitchFollowsSoloAndMute) {
    auto& flags = additional().multi.param8;
    part(4).set(0, 0, false);
    part(2).set(1, 0, false);
    flags.set(2, Multi_CurrentSelectPart, false);
    flags.set(1, Multi_SoloSwitch, false);
    bridge.clear();

    // Another part than the soloed one is damped and silenced; nothing goes to the instrument.
    part(4).set(1, 0, false);
    EXPECT_TRUE(bridge.sent.empty());
    ASSERT_EQ(bridge.tg.size(), 2u);
    EXPECT_EQ(bridge.tg[0].command, 0xF4000001u);
    EXPECT_EQ(bridge.tg[0].data[0], 4);
    EXPECT_EQ(bridge.tg[1].command, 0xF0000204u);
    EXPECT_EQ(bridge.tg[1].data[7], 0);

    // The soloed part switched off keeps its own value, without a damp.
    bridge.clear();
    part(2).set(0, 0, false);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000202u);
    EXPECT_EQ(bridge.tg[0].data[7], 0);
    // ... and switched on again sounds.
    bridge.clear();
    part(2).set(1, 0, false);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].data[7], 1);

    // Without solo a muted part is damped; an unmuted one sounds.
    flags.set(0, Multi_SoloSwitch, false);
    additional().multi.part(6)->param8.set(1, 0, false);
    part(6).set(1, 0, false);
    part(7).set(1, 0, false);
    bridge.clear();
    part(6).set(0, 0, false);
    part(6).set(1, 0, false);
    EXPECT_THAT(tgCommands(), ElementsAre(0xF4000001u, 0xF0000206u, 0xF4000001u, 0xF0000206u));
    ASSERT_EQ(bridge.tg.size(), 4u);
    EXPECT_EQ(bridge.tg[3].data[7], 0);
    bridge.clear();
    part(7).set(0, 0, false);
    part(7).set(1, 0, false);
    EXPECT_THAT(tgCommands(), ElementsAre(0xF4000001u, 0xF0000207u, 0xF0000207u));
    EXPECT_EQ(bridge.tg[2].data[7], 1);

    // In the voice state the switch goes through as it is.
    setState(StateTyp_GeneralVoice);
    bridge.clear();
    part(6).set(0, 0, false);
    EXPECT_THAT(tgCommands(), ElementsAre(0xF0000206u));
}

TEST_F(MultiPartTransmission, OriginsDecideWhatGoesOut) {
    struct Case {
        unsigned int origin;
        std::size_t messages;
        std::size_t commands;
        unsigned char flag;
    };
    // 38: no echo to the instrument; 39: tone generator only; 40: the instrument only.
    const Case cases[] = {{38, 0, 1, 1}, {39, 0, 1, 0}, {40, 1, 0, 0}};
    unsigned char v = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin);
        additional().multi.param8.set(0, CMA_vst_rack_qx::ADD::Multi_ModeEditCompare, false);
        bridge.clear();
        assistant.getGroupIdTool()->setup(c.origin);
        part(1).set(v++, 11, false);
        assistant.getGroupIdTool()->returns();
        EXPECT_EQ(bridge.sent.size(), c.messages);
        EXPECT_EQ(bridge.tg.size(), c.commands);
        EXPECT_EQ(multiEditFlag(), c.flag);
    }
}

} // namespace
} // namespace cma_test
