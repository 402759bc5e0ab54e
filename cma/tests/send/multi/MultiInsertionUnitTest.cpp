#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/MultiUpdaterFixture.h"

#include <gmock/gmock.h>

namespace cma_test {
namespace {

using CMA_vst_rack_qx::ActionStatus_Execut_ReflectMulti;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr unsigned int Insertion = 54;

// Watches a voice's insertion block for the length of a test, failing or not.
class Watch {
public:
    Watch(CMA_vst_rack_qx::ModelParams<unsigned char>& block, ChangeOriginRecorder& updater)
        : block(block), updater(updater) {
        block.subscribe(&updater, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }
    ~Watch() { block.unsubscribe(&updater, false); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    CMA_vst_rack_qx::ModelParams<unsigned char>& block;
    ChangeOriginRecorder& updater;
};
constexpr std::uint32_t UnitCommand = 0xF0000100u;

class MultiInsertionUnits : public MultiUpdaterTest {
protected:
    // The unit command's switch code (code byte 2) and the part it names (data, big-endian).
    struct UnitCommandSeen {
        unsigned char unit;
        unsigned int part;
        bool operator==(const UnitCommandSeen&) const = default;
    };
    std::vector<UnitCommandSeen> unitCommands() const {
        std::vector<UnitCommandSeen> out;
        for (const auto& c : bridge.tg) {
            if (c.command == UnitCommand) {
                out.push_back({c.data[2], (unsigned(c.data[4]) << 24) |
                                              (unsigned(c.data[5]) << 16) |
                                              (unsigned(c.data[6]) << 8) | c.data[7]});
            }
        }
        return out;
    }
    Bytes maskMessage(unsigned int mask) {
        return change(0x36, 0x00, 0x4D,
                      {static_cast<unsigned char>((mask >> 21) & 0x7F),
                       static_cast<unsigned char>((mask >> 14) & 0x7F),
                       static_cast<unsigned char>((mask >> 7) & 0x7F),
                       static_cast<unsigned char>(mask & 0x7F)});
    }
};

TEST_F(MultiInsertionUnits, TheSwitchGoesOutAsTheMaskOfAllParts) {
    for (unsigned int p : {1u, 3u, 4u, 5u, 6u, 7u}) {
        part(p).set(0, Insertion, false);
    }
    ASSERT_FALSE(bridge.sent.empty());
    // Parts 1 and 3 (indices 0 and 2) are left on.
    EXPECT_THAT(bridge.sent.back().message, ElementsAreArray(maskMessage(0x0005)));
    EXPECT_THAT(bridge.sent.back().message,
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x00, 0x4D, 0, 0, 0, 5, 0xF7));

    // The last part is the mask's top bit, split into seven-bit bytes.
    bridge.clear();
    part(15).set(1, Insertion, false);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_THAT(bridge.sent[0].message, ElementsAreArray(maskMessage(0x8005)));
}

TEST_F(MultiInsertionUnits, SwitchingOffFreesThePartsUnit) {
    part(5).set(0, Insertion, false);
    EXPECT_THAT(unitCommands(), ElementsAre(UnitCommandSeen{5, 0x7F}));
    EXPECT_EQ(units().seekPart(5), CMA_vst_rack_qx::InsertionUnitFree);

    // Switched on again it takes the lowest free unit and names itself.
    part(4).set(0, Insertion, false);
    bridge.clear();
    part(12).set(1, Insertion, false);
    EXPECT_THAT(unitCommands(), ElementsAre(UnitCommandSeen{4, 12}));
    EXPECT_EQ(units().seekPart(4), 12u);
}

TEST_F(MultiInsertionUnits, FirstPartTakesUnitZeroFromItsHolder) {
    part(0).set(0, Insertion, false);
    part(8).set(1, Insertion, false); // part 9 takes the free unit 0
    part(3).set(0, Insertion, false); // unit 3 becomes the free one
    ASSERT_EQ(units().seekPart(0), 8u);
    ChangeOriginRecorder voice8(assistant.getGroupIdTool());
    ChangeOriginRecorder voice0(assistant.getGroupIdTool());
    Watch s8(models->voice(8)->insertion.param8, voice8);
    Watch s0(models->voice(0)->insertion.param8, voice0);
    bridge.clear();

    part(0).set(1, Insertion, false);

    // Part 9 gives unit 0 up and takes unit 3; part 1 gets unit 0.
    EXPECT_EQ(units().seekPart(0), 0u);
    EXPECT_EQ(units().seekPart(3), 8u);
    EXPECT_THAT(unitCommands(), ElementsAre(UnitCommandSeen{0, 0x7F}, UnitCommandSeen{3, 8},
                                            UnitCommandSeen{0, 0}));
    // Part 9's switching went on under the derived origin: only part 1's mask reached the
    // instrument, and both voices sent their insertion again for their new units.
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(valueOf(part(8), Insertion), 1);
    EXPECT_THAT(voice8.calls, ElementsAre(ChangeOriginRecorder::Call{
                                  0, valueOf(models->voice(8)->insertion.param8, 0), 39}));
    EXPECT_THAT(voice0.calls, ElementsAre(ChangeOriginRecorder::Call{
                                  0, valueOf(models->voice(0)->insertion.param8, 0), 39}));
}

TEST_F(MultiInsertionUnits, MultiReflectTakesAUnitWithoutResendingTheVoice) {
    part(2).set(0, Insertion, false);
    ChangeOriginRecorder voice9(assistant.getGroupIdTool());
    Watch s(models->voice(9)->insertion.param8, voice9);
    assistant.getActionStateTool()->on(ActionStatus_Execut_ReflectMulti);
    bridge.clear();

    part(9).set(1, Insertion, false);
    EXPECT_THAT(unitCommands(), ElementsAre(UnitCommandSeen{2, 9}));
    EXPECT_TRUE(voice9.calls.empty());
    EXPECT_TRUE(bridge.sent.empty()); // a reflect sends no parameter change
}

TEST_F(MultiInsertionUnits, NoFreeUnitGivesNothingToThePart) {
    // The audio-input part holds the unit that part 8 gives up; eight parts hold the others.
    part(7).set(0, Insertion, false);
    units().use(7, CMA_vst_rack_qx::MultiAdInsParam16ConvertUpdater::AudioInputOwner);
    bridge.clear();
    part(10).set(1, Insertion, false);
    EXPECT_TRUE(unitCommands().empty());
    unsigned char unit = 0;
    EXPECT_FALSE(units().seekUsed(10, unit));
    ASSERT_EQ(bridge.sent.size(), 1u); // the switch itself still reaches the instrument
}

} // namespace
} // namespace cma_test
