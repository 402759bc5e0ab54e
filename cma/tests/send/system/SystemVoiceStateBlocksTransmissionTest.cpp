/*
 * Checks the system blocks whose sending depends on the state: the master EQ and master effect go
 * out in the voice state only, while the second audio input part sends its message in every state
 * and its tone-generator command in the voice state. Edits go through the fixture's subscribed
 * updater, and the bridge lists show what left. Several writes put a stored value back, which
 * triggers the sending all the same. Tests that expect voice-state traffic without calling
 * setState() rely on the fixture starting in that state.
 */
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/tests/support/SystemUpdaterFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;

class SystemVoiceStateBlocks : public SystemUpdaterTest {
protected:
    // The parameter changes sent to address am al of the system block.
    std::vector<krqx::test::Bytes> sentTo(unsigned char am, unsigned char al) const {
        std::vector<krqx::test::Bytes> found;
        for (const auto& s : bridge.sent) {
            // Five header bytes are followed by the three address bytes at 5 to 7. The length is
            // tested first, which keeps the index reads in range and lets callers read the first
            // data byte at 8.
            if (s.message.size() > 8 && s.message[5] == 0x00 && s.message[6] == am &&
                s.message[7] == al) {
                found.push_back(s.message);
            }
        }
        return found;
    }
    ModelParams<unsigned char>& eq() { return system().master().eq.getParam8(); }
    ModelParams<unsigned char>& effectSwitch() { return system().master().effect.getParam8(); }
    ModelParams<unsigned short>& effect() { return system().master().effect.getParam16(); }
    ModelParams<unsigned char>& audioInput(unsigned int a) {
        return system().audioInputPart(a)->param8;
    }
};

TEST_F(SystemVoiceStateBlocks, MasterEqGoesOutInVoiceStateOnly) {
    for (unsigned int state : {StateTyp_GeneralMulti, StateTyp_GeneralDemo}) {
        SCOPED_TRACE(state);
        setState(state);
        // The flag is cleared for each state, since it must be set again by an edit that sends
        // nothing.
        additional().utility.param8.set(0, ADD::Utility_ModeEdit, true);
        eq().set(70, 0, true);
        EXPECT_TRUE(bridge.sent.empty());
        EXPECT_TRUE(bridge.tg.empty());
        EXPECT_EQ(modeEdit(), 1);
    }
    setState(StateTyp_GeneralVoice);
    // The loop already wrote 70, yet this write is sent: a repeated value is not filtered out.
    eq().set(70, 0, true);
    ASSERT_EQ(bridge.sent.size(), 1u);
    // Compared with the value held after the write rather than with 70, so the check also holds if
    // the block adjusts it.
    EXPECT_THAT(bridge.sent[0].message, ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x20, 0x00,
                                                    storedValue(eq(), 0), 0xF7));
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000500u);
    EXPECT_EQ(bridge.order, "TM");

    // The high band's shape sits at 13; the low-mid shape (index 7) has neither address nor code.
    bridge.forget();
    eq().set(storedValue(eq(), 17), 17, true);
    eq().set(storedValue(eq(), 7), 7, true);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].message[7], 0x13);
    EXPECT_EQ(bridge.tg.size(), 1u);
}

TEST(SystemMasterEqSpec, ReportsFortyOneParametersButAddressesOnlyTheEighteenListed) {
    SystemParameterUpdater::MasterEqSpec spec;
    EXPECT_EQ(spec.parameterSum(), 41u);
    EXPECT_TRUE(spec.isCommandToParameterExists(StateTyp_GeneralVoice, 17));
    // 7 is the gap inside the listed range, 18 the first index after it, 40 the last one
    // parameterSum() counts, and 41 and 1000 lie beyond the sum. Each must answer with a null
    // address.
    for (unsigned int index : {7u, 18u, 40u, 41u, 1000u}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(spec.isCommandToParameterExists(StateTyp_GeneralVoice, index));
        EXPECT_EQ(spec.address(StateTyp_GeneralVoice, index), nullptr);
    }
    EXPECT_FALSE(spec.isCommandToParameterExists(StateTyp_GeneralMulti, 0));
}

TEST_F(SystemVoiceStateBlocks, MasterEffectSwitchIsSilentForTheToneGeneratorWhileBypassed) {
    struct Case {
        unsigned char bypass;
        unsigned char toneGeneratorValue;
    };
    for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
        SCOPED_TRACE(int(c.bypass));
        // Set before forget(), so that anything the bypass change sends is not counted with the
        // switch.
        additional().efSwitch.param8.set(c.bypass, ADD::EfBypass_Master, true);
        bridge.forget();
        effectSwitch().set(1, 0, true);
        ASSERT_EQ(bridge.sent.size(), 1u);
        // The instrument receives the switch as set, 1, in both passes; the bypass alters just the
        // tone generator's value.
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x21, 0x23, 0x01, 0xF7));
        ASSERT_EQ(bridge.tg.size(), 1u);
        EXPECT_EQ(bridge.tg[0].command, 0xF0000500u);
        EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, c.toneGeneratorValue));
    }
    setState(StateTyp_GeneralMulti);
    bridge.forget();
    effectSwitch().set(0, 0, true);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(bridge.tg.empty());
}

TEST_F(SystemVoiceStateBlocks, MasterEffectTypeTravelsAsBankMsbAndLsb) {
    // From the initial type (8/32) to 8/0: whatever the type chain rewrites, the type message
    // carries the pair the block ends with, and no message goes to the type or category numbers.
    effect().set(0, 1, true);
    // Read after the edit, because the type chain may rewrite the pair.
    const unsigned short msb = storedValue(effect(), 0);
    const unsigned short lsb = storedValue(effect(), 1);
    ASSERT_EQ(lsb, 0);
    const auto type = sentTo(0x21, 0x00);
    ASSERT_FALSE(type.empty());
    // The chain can send the type more than once, so the last message counts; index 1 shares the
    // address of index 0 and must not appear at 01.
    EXPECT_THAT(type.back(),
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x21, 0x00, msb, lsb, 0xF7));
    EXPECT_TRUE(sentTo(0x21, 0x01).empty());
}

TEST_F(SystemVoiceStateBlocks, MasterEffectTemplateTellsTheToneGeneratorTheBankPair) {
    const unsigned short msb = storedValue(effect(), 0);
    const unsigned short lsb = storedValue(effect(), 1);
    effect().set(storedValue(effect(), 4), 4, true);
    const auto templ = sentTo(0x21, 0x02);
    ASSERT_EQ(templ.size(), 1u);
    EXPECT_EQ(templ[0][8], storedValue(effect(), 4));
    ASSERT_FALSE(bridge.tg.empty());
    EXPECT_EQ(bridge.tg[0].command, 0xF0000500u);
    // bank MSB * 256 + bank LSB with the preset-change bit.
    EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0x80 | msb, lsb));

    // Loading the preset initialises the block: the template entry goes out once more, which ends
    // the preset change, so a parameter edited afterwards carries no preset-change bit.
    EXPECT_THAT(bridge.tg.back().data, ElementsAre(0, 0, 0, 0, 0, 0, 0x80 | msb, lsb));
    bridge.forget();
    effect().set(storedValue(effect(), 5), 5, true);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].data[6] & 0x80, 0);
    EXPECT_EQ(sentTo(0x21, 0x03).size(), 1u);
}

TEST_F(SystemVoiceStateBlocks, MasterEffectSendsNothingOutsideVoiceState) {
    setState(StateTyp_GeneralMulti);
    // Writes to the type and the template, the edits that start further changes in the block; none
    // of those may go out either.
    effect().set(0, 1, true);
    effect().set(storedValue(effect(), 4), 4, true);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(bridge.tg.empty());
    EXPECT_EQ(modeEdit(), 1);
}

TEST_F(SystemVoiceStateBlocks, SecondAudioInputPartGoesOutInEveryStateItsCommandInVoiceState) {
    for (unsigned int state :
         {StateTyp_GeneralVoice, StateTyp_GeneralMulti, StateTyp_GeneralDemo}) {
        SCOPED_TRACE(state);
        setState(state);
        bridge.forget();
        audioInput(1).set(100, 1, true);
        ASSERT_EQ(bridge.sent.size(), 1u);
        EXPECT_THAT(bridge.sent[0].message,
                    ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x00, 0x41, 0x01, 0x64, 0xF7));
        if (state == StateTyp_GeneralVoice) {
            ASSERT_EQ(bridge.tg.size(), 1u);
            EXPECT_EQ(bridge.tg[0].command, 0xF0000301u);
            EXPECT_THAT(bridge.tg[0].data, ElementsAre(0, 0, 0, 0, 0, 0, 0, 100));
        } else {
            EXPECT_TRUE(bridge.tg.empty());
        }
    }
    // Output select sits at 07, past the unused 05.
    bridge.forget();
    audioInput(1).set(storedValue(audioInput(1), 6), 6, true);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].message[7], 0x07);
}

TEST_F(SystemVoiceStateBlocks, FirstAudioInputPartIsNotSentByTheSystemUpdater) {
    audioInput(0).set(100, 1, true);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(bridge.tg.empty());
    // Not even the flag is set, so the updater ignores this part altogether, unlike an edit that
    // is merely held back by the state.
    EXPECT_EQ(modeEdit(), 0);
}

} // namespace
} // namespace cma_test
