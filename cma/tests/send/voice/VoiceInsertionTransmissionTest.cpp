#include "cma/tests/support/VoiceUpdaterFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using ::testing::IsEmpty;

using Messages = std::vector<std::vector<unsigned char>>;

constexpr unsigned int kTypeLsb = 1;
constexpr unsigned int kTemplate = 4;

class VoiceInsertionTransmissionTest : public VoiceUpdaterTest {
protected:
    ModelParams<unsigned short>& insA(unsigned int part) {
        return voice(part).insertion.blocks[0].getParam16();
    }
    ModelParams<unsigned short>& insL(unsigned int part) { return voice(part).insertion.param16; }
    void offer(ModelSrv_vst_rack_qx::ModelUpdater<unsigned short>& converter,
               ModelParams<unsigned short>& block, unsigned int index, unsigned short value) {
        converter.update(&block, value, index);
    }
    unsigned short stored(ModelParams<unsigned short>& block, unsigned int index) {
        return valueOf(block, index);
    }
};

// The type goes out joined with the stored bank MSB, at the normal or drum address; the bank MSB,
// type and category numbers alone send nothing, not even to the tone generator.
TEST_F(VoiceInsertionTransmissionTest, TypeIsSentJoinedAndTheOtherTypeIndicesNot) {
    const auto msb = static_cast<unsigned char>(stored(insA(0), 0));
    offer(updater.insertionAConverter(), insA(0), kTypeLsb, 5);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x40, 0x03, 0x00, msb, 0x05})});

    bridge.clear();
    for (unsigned int index : {0u, 2u, 3u}) {
        offer(updater.insertionAConverter(), insA(0), index, 2);
    }
    EXPECT_THAT(bridge.sent, IsEmpty());
    EXPECT_THAT(bridge.tg, IsEmpty());

    setType(1, 1);
    auto& insB = voice(1).insertion.blocks[1].getParam16();
    offer(updater.insertionBConverter(), insB, kTypeLsb, 7);
    EXPECT_EQ(bridge.messages(),
              Messages{parameterChange(
                  {0x46, 0x04, 0x00, static_cast<unsigned char>(stored(insB, 0)), 0x07})});
}

// Tone-generator entries go to the unit the part holds, named in the second code byte; a part
// without a unit gets none, while its parameter change still goes out.
TEST_F(VoiceInsertionTransmissionTest, EntriesGoToThePartsUnit) {
    offer(updater.insertionAConverter(), insA(3), 5, 300);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x40, 0x03, 0x03, 0x02, 0x2C})});
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, 0xF0000603u);
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::EA_PARAMETER1, 300 >> 7 << 8 | (300 & 0x7F), 3));

    bridge.clear();
    offer(updater.insertionAConverter(), insA(9), 5, 300);
    EXPECT_EQ(bridge.messages().size(), 1u);
    EXPECT_THAT(bridge.tg, IsEmpty());
}

// The template number enters the effect type (bank MSB * 256 + LSB) with the preset bit, or only
// the preset bit while the insertion effect is switched off.
TEST_F(VoiceInsertionTransmissionTest, TemplateNumberEntersTheEffectType) {
    const std::uint32_t type = stored(insA(2), 0) * 256u + stored(insA(2), 1);
    offer(updater.insertionAConverter(), insA(2), kTemplate, 3);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::EA_TEMPLETE_NUMBER, type | 0x8000u, 2));

    bridge.clear();
    additional().efSwitch.param8.set(1, ADD::EfBypass_Insertion, true);
    offer(updater.insertionAConverter(), insA(2), kTemplate, 3);
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::EA_TEMPLETE_NUMBER, 0x8000u, 2));
}

// The L block: parameter 20 at 40 05 29 with two bytes; on the tone generator only for the part
// holding the first unit.
TEST_F(VoiceInsertionTransmissionTest, InsertionLRunsOnTheFirstUnitOnly) {
    offer(updater.insertionLConverter(), insL(0), 24, 100);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x40, 0x05, 0x29, 0x00, 100})});
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::EL_PARAMETER20, 100, 0));

    bridge.clear();
    offer(updater.insertionLConverter(), insL(1), 24, 100);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x40, 0x05, 0x29, 0x00, 100})});
    EXPECT_THAT(bridge.tg, IsEmpty());
}

// A connection of 2 or less re-sends both insertion blocks to the tone generator only (origin
// GroupId_Derived, no parameter changes): per block every parameter its type has, from the template
// number on, then the template number once more as the block's initialisation ends the preset
// change. A higher connection re-sends nothing.
TEST_F(VoiceInsertionTransmissionTest, ConnectionChangeResendsBothBlocks) {
    insA(1).set(2, 0, true);
    insA(1).set(0, 1, true); // a type with parameters
    const auto storedA = [&] {
        std::vector<unsigned short> v;
        for (unsigned int i = 0; i < insA(1).getElementSum(); ++i)
            v.push_back(stored(insA(1), i));
        return v;
    }();
    unsigned int expected = 1;
    for (unsigned int b = 0; b < 2; ++b) {
        auto& block = voice(1).insertion.blocks[b].getParam16();
        for (unsigned int i = kTemplate; i < block.getElementSum(); ++i)
            expected += block.getSpec()->isEnableUpdate(i) ? 1 : 0;
        ++expected;
    }
    ASSERT_GT(expected, 6u);
    bridge.clear();

    auto& connection = voice(1).insertion.param8;
    connection.set(1, 0, true);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x40, 0x00, 0x4E, 0x01})});
    ASSERT_EQ(bridge.tg.size(), expected);
    EXPECT_EQ(bridge.tg[0].data, tgEntry(TG::EI_INSERTION_CONNECT_TYPE, 1, 1));
    for (const auto& command : bridge.tg) {
        EXPECT_EQ(command.command, 0xF0000601u);
        EXPECT_EQ(command.data[1], 1); // unit 1
    }
    EXPECT_EQ(assistant.groups().current(), GroupId_UserEdit);
    for (unsigned int i = 0; i < storedA.size(); ++i)
        EXPECT_EQ(stored(insA(1), i), storedA[i]) << "index " << i;

    // The model keeps connections to 0 to 2; the converter still holds back any higher one.
    bridge.clear();
    updater.insertion8Converter().update(&connection, 3, 0);
    EXPECT_EQ(bridge.messages(), Messages{parameterChange({0x40, 0x00, 0x4E, 0x03})});
    EXPECT_EQ(bridge.tg.size(), 1u);
}

} // namespace
} // namespace cma_test
