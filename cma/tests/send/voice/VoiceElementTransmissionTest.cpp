#include "cma/tests/support/VoiceUpdaterFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using ::testing::IsEmpty;

using Messages = std::vector<std::vector<unsigned char>>;

constexpr unsigned int kElementSwitch = 0;
constexpr unsigned int kElementLevel = 33;
constexpr unsigned int kFirstControlBoxSw = 22;
constexpr unsigned int kFirstLfoBoxSw = 28;

using VoiceElementTransmissionTest = VoiceUpdaterTest;

// The element (or key) index goes into the middle address byte and into the second code byte of
// the tone-generator entry; the part into the command.
TEST_F(VoiceElementTransmissionTest, ElementIndexAddressesTheElementOrKey) {
    setElement(3, 2, kElementLevel, 100);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x41, 0x02, 0x20, 100})});
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000703u);
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::VE_ELEMENT_LEVEL, 100, 2));

    bridge.clear();
    setType(3, 1);
    assistant.setState(StateTyp_GeneralMulti);
    setElement(3, 36, kElementLevel, 90);
    EXPECT_EQ(bridge.messages(),
              (Messages{partSetControl(3), parameterChange({0x47, 0x24, 0x10, 90})}));
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::VE_ELEMENT_LEVEL, 90, 36));
}

TEST_F(VoiceElementTransmissionTest, WaveNumberTakesTwoBytesAndNoCommand) {
    voice(0).element(1)->param16.set(300, 0, true);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x41, 0x01, 0x03, 0x02, 0x2C})});
    EXPECT_THAT(bridge.tg, IsEmpty());
    bridge.clear();
    setType(0, 1);
    voice(0).element(40)->param16.set(300, 0, true);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x47, 0x28, 0x06, 0x02, 0x2C})});
}

// Every switch of a group re-sends the whole group's bit field at the group's one address.
TEST_F(VoiceElementTransmissionTest, SetSwitchesTravelAsBitFields) {
    for (unsigned int i = 0; i < 6; ++i) {
        setElement(0, 4, kFirstControlBoxSw + i, 0);
    }
    bridge.clear();
    setElement(0, 4, kFirstControlBoxSw, 1);
    setElement(0, 4, kFirstControlBoxSw + 1, 1);
    EXPECT_EQ(bridge.messages(), (Messages{parameterChange({0x41, 0x04, 0x19, 0x00, 0x01}),
                                           parameterChange({0x41, 0x04, 0x19, 0x00, 0x03})}));
    ASSERT_EQ(bridge.tg.size(), 2u);
    EXPECT_EQ(bridge.tg[1].data, tgEntry(TG::VE_CONTROL_BOX2_SW, 3, 4));

    bridge.clear();
    setElement(0, 4, kFirstLfoBoxSw, 0);
    setElement(0, 4, kFirstLfoBoxSw + 1, 0);
    setElement(0, 4, kFirstLfoBoxSw + 2, 1);
    EXPECT_EQ(bridge.messages().back(), parameterChange({0x41, 0x04, 0x1B, 0x00, 0x04}));
}

// The element switch as the instrument sees it: off while another element is soloed or while the
// element is muted; a drum key and the soloed element itself as changed.
TEST_F(VoiceElementTransmissionTest, ElementSwitchFollowsSoloAndMute) {
    struct Case {
        const char* what;
        unsigned char type;
        unsigned char solo;
        unsigned char selected;
        unsigned char muted;
        unsigned char sent;
    };
    const Case cases[] = {
        {"another element soloed", 0, 1, 0, 0, 0},
        {"this element soloed", 0, 1, 2, 0, 1},
        {"muted", 0, 0, 0, 1, 0},
        {"neither", 0, 0, 0, 0, 1},
        {"drum key", 1, 1, 0, 1, 1},
    };
    auto& voiceNode = additional().voice;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setType(1, c.type);
        voiceNode.part(1)->param8.set(c.solo, ADD::VoicePart_SoloSwitch, true);
        voiceNode.param8.set(c.selected, ADD::Voice_CurrentSelectElement, true);
        voiceNode.part(1)->element(2)->param8.set(c.muted, 0, true);
        setElement(1, 2, kElementSwitch, 1);
        const unsigned char high = c.type == 0 ? 0x41 : 0x47;
        EXPECT_EQ(bridge.messages(), Messages{parameterChange({high, 0x02, 0x00, c.sent})});
        ASSERT_EQ(bridge.tg.size(), 1u);
        EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::VE_ELEMENT_ASSIGN, c.sent, 2));
        EXPECT_EQ(valueOf(element(1, 2), kElementSwitch), 1);
        bridge.clear();
    }
}

// In a tone-generator bulk each switch group adds its bit field once, on its last switch.
TEST_F(VoiceElementTransmissionTest, BulkCollectsOneEntryPerBitField) {
    auto& block = element(2, 5);
    // From every switch off: an element starts with its initial switches.
    for (unsigned int i = kFirstControlBoxSw; i <= kFirstLfoBoxSw + 2; ++i)
        block.set(0, i, true);
    block.set(1, kFirstControlBoxSw, true);
    block.set(1, kFirstControlBoxSw + 2, true);
    block.set(1, kFirstLfoBoxSw + 1, true);
    bridge.clear();
    assistant.getSendMessageTools()->startAsSendTgBulk();
    for (unsigned int i = kFirstControlBoxSw; i <= kFirstLfoBoxSw + 2; ++i) {
        unsigned char v = valueOf(block, i);
        updater.element8Converter().update(&block, v, i);
    }
    EXPECT_THAT(bridge.sent, IsEmpty());
    ASSERT_EQ(voiceTg().entryCount(), 2u);
    const unsigned char* entries = voiceTg().entries();
    EXPECT_EQ(std::vector<unsigned char>(entries, entries + 8),
              tgEntry(TG::VE_CONTROL_BOX6_SW, 0b101, 5));
    EXPECT_EQ(std::vector<unsigned char>(entries + 8, entries + 16),
              tgEntry(TG::VE_LFO_BOX3_SW, 0b010, 5));
    assistant.getSendMessageTools()->finishAsSendTgBulk();
}

} // namespace
} // namespace cma_test
