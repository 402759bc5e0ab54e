// A part left on a bank select that names no voice bank is moved to the first preset voice.
#include "console/tests/support/ConsoleFixture.h"

using namespace console_test;

namespace {

constexpr short kMultiPartVoice = 45, kMsb = 1, kLsb = 2, kNumber = 3;

class SelectedBankTest : public ConsoleFixture {
protected:
    void select(short part, int msb, int lsb, int number) {
        setEditorValue(kMultiPartVoice, kMsb, msb, part);
        setEditorValue(kMultiPartVoice, kLsb, lsb, part);
        setEditorValue(kMultiPartVoice, kNumber, number, part);
    }
    std::array<int, 3> selected(short part) const {
        return {editorValue(kMultiPartVoice, kMsb, part), editorValue(kMultiPartVoice, kLsb, part),
                editorValue(kMultiPartVoice, kNumber, part)};
    }
};

} // namespace

TEST_F(SelectedBankTest, OnlyPartsOnAnUnknownBankMoveToTheFirstPresetVoice) {
    // Known banks: a preset bank, the second user bank, the user drum bank, GM.
    select(0, 63, 2, 17);
    select(1, 63, 9, 100);
    select(2, 63, 40, 5);
    select(4, 0, 0, 33);
    // Unknown pairs.
    select(3, 0, 1, 12);
    select(15, 63, 11, 9);
    const std::array<std::array<int, 3>, 16> before = [&] {
        std::array<std::array<int, 3>, 16> all{};
        for (short part = 0; part < 16; ++part)
            all[part] = selected(part);
        return all;
    }();

    api->checkSelectedBank();
    for (short part = 0; part < 16; ++part) {
        if (part == 3 || part == 15)
            EXPECT_EQ(selected(part), (std::array<int, 3>{63, 0, 0})) << part;
        else
            EXPECT_EQ(selected(part), before[part]) << part;
    }
}

TEST_F(SelectedBankTest, InVoiceModeOnlyTheVoicesOwnPartIsChecked) {
    select(5, 0, 1, 12);
    api->setVoiceModeMaps(true);
    select(0, 0, 1, 12);
    api->checkSelectedBank();
    EXPECT_EQ(selected(0), (std::array<int, 3>{63, 0, 0}));
    api->setVoiceModeMaps(false);
    EXPECT_EQ(selected(5), (std::array<int, 3>{0, 1, 12}));
}
