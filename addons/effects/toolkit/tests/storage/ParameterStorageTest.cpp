/*
 * Checks how the parameter storage converts between normalized values, a parameter's own range and
 * item numbers, and how it answers bad indexes and empty sizes. The fixture fills a storage from
 * the rows and programs below, and values are read and written in the program that is selected at
 * the time. Separate tests start from a bare storage to cover missing programs and empty item
 * lists.
 */
#include "addons/effects/toolkit/convert/SharedConvTables.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The null entry ends the list and is what the item count stops at, so a list without it would be
// read past its end.
const char* const kFiveItems[] = {"Off", "Low", "Mid", "High", "Full", nullptr};
const char* const kSwitchItems[] = {"Off", "On", nullptr};

// A level knob, a five-way selector, a switch and a knob without text: the parameter rows of an
// effect, laid out as every add-on lays them out.
const HPX_ParamRow kRows[] = {
    {0, 0.0f, 127.0f, 0.0f, "Bottom", "dB", &IntConv, nullptr, 0},
    {1, 0.0f, 0.0f, 0.0f, "Mode", "", &NormalConv, kFiveItems, 0},
    {2, 0.0f, 1.0f, 0.0f, "Bypass", "", &NormalConv, kSwitchItems, 0},
    {0, 0.0f, 1.0f, 0.0f, "Raw", "", &kSharedConvTables[SharedConv_Normal], nullptr, 7},
};
// Must equal the number of rows above, since it sizes each program's value list and bounds the
// loop that converts the rows.
constexpr int kParameters = 4;
const HPX_ProgramRow<kParameters> kPrograms[] = {
    {"First", {64.0f, 3.0f, 1.0f, 0.25f}},
    {"Second", {0.0f, 0.0f, 0.0f, 0.5f}},
    {"Third", {127.0f, 4.0f, 0.0f, 1.0f}},
};

class ParameterStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These arrays end with SetUp while the storage lives on through the test, so it must not
        // keep pointers to them after Create.
        HPX_ParameterDefine defines[kParameters];
        HPX_BankDefine banks[3];
        for (int i = 0; i < kParameters; ++i) {
            defines[i] = ToParameterDefine(kRows[i]);
        }
        for (int p = 0; p < 3; ++p) {
            banks[p] = ToBankDefine(kPrograms[p]);
        }
        storage.Create(defines, banks, 3, kParameters);
    }

    std::string display(int index) const {
        char buffer[kConvTextLength] = {};
        // The getters write their terminator after the given length, so the length passed is one
        // less than the buffer's size.
        storage.GetParameterDisplay(index, buffer, kConvTextLength - 1);
        return buffer;
    }

    YJ5VParameterStorage storage;
};

TEST_F(ParameterStorageTest, CreateLoadsEveryProgramWithItsDefaultsAndSelectsTheFirst) {
    EXPECT_EQ(storage.GetProgram(), 0);
    EXPECT_EQ(storage.GetNumPrograms(), 3);
    EXPECT_EQ(storage.GetNumParameters(), kParameters);
    for (int p = 0; p < 3; ++p) {
        storage.SetProgram(p);
        // Both sides follow the selected program, so this shows that each program was loaded with
        // its own defaults.
        EXPECT_TRUE(
            storage.CompareNormalizedDefaultValueList(storage.ConstGetNormalizedValueList()));
        char name[16] = {};
        storage.GetProgramName(name, 15);
        EXPECT_STREQ(name, kPrograms[p].name);
    }
    storage.SetProgram(2);
    // Valid programs are 0 to 2. A number outside them is ignored and the selection stays where it
    // was.
    storage.SetProgram(3);
    EXPECT_EQ(storage.GetProgram(), 2);
    storage.SetProgram(-1);
    EXPECT_EQ(storage.GetProgram(), 2);
    EXPECT_EQ(storage.GetFlags(3), 7);
}

TEST_F(ParameterStorageTest, ItemListGivesRangeAndBandsOfFiveItems) {
    // The row gives 0 for both resolution and maximum; the item list replaces them with 1 / 5 =
    // 0.2 and the last item number, 4.
    EXPECT_FLOAT_EQ(storage.GetResolution(1), 0.2f);
    EXPECT_FLOAT_EQ(storage.GetZKitMaxValue(1), 4.0f);
    EXPECT_EQ(storage.GetNumItems(1), 5);
    storage.SetItemizedValue(1, 3);
    // An item is stored as the centre of its band: (3 + 0.5) / 5 = 0.7.
    EXPECT_FLOAT_EQ(storage.GetNormalizedValue(1), 0.7f);
    EXPECT_EQ(display(1), "High");
    const struct {
        float normalized;
        std::int64_t item;
    } cases[] = {{0.99f, 4}, {1.0f, 4}, {-0.1f, 0}, {0.2f, 1}, {0.39f, 1}};
    for (const auto& c : cases) {
        storage.SetNormalizedValue(1, c.normalized);
        EXPECT_EQ(storage.GetItemizedValue(1), c.item) << c.normalized;
        EXPECT_EQ(storage.NormalizedToZKit(1, c.normalized), static_cast<float>(c.item));
    }
    // One step is one band of 0.2, so 0.9 + 0.2 is cut to 1.0, 0.1 - 0.2 to 0.0, and two steps
    // from 0.1 give 0.5.
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(1, 0.9f, 1), 1.0f);
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(1, 0.1f, -1), 0.0f);
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(1, 0.1f, 2), 0.5f);
}

TEST_F(ParameterStorageTest, ContinuousParameterWithoutResolutionStepsByAHundredth) {
    EXPECT_FLOAT_EQ(storage.GetResolution(0), 0.01f);
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(0, 0.5f, 1), 0.51f);
    // 0.995 + 0.01 would pass the end, so the result is held at 1.0.
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(0, 0.995f, 1), 1.0f);
    EXPECT_FLOAT_EQ(storage.GetResolution(99), 0.0f);
    // An unknown index has a resolution of 0, so even five steps return the value unchanged.
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(99, 0.3f, 5), 0.3f);
    // The knob's program value 64 of 0..127 reads back through the same conversion.
    storage.SetProgram(0);
    EXPECT_FLOAT_EQ(storage.GetZKitValue(0), 64.0f);
    char expected[kConvTextLength];
    Float2StrShort(64.0f, expected);
    EXPECT_EQ(display(0), expected);
}

TEST_F(ParameterStorageTest, SwitchConvertsByHalvesAndShowsItsTwoItems) {
    EXPECT_FLOAT_EQ(storage.ZKitToNormalized(2, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(storage.ZKitToNormalized(2, 0.0f), 0.0f);
    // The halfway point itself counts as on; just under it is off.
    EXPECT_FLOAT_EQ(storage.NormalizedToZKit(2, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(storage.NormalizedToZKit(2, 0.49f), 0.0f);
    // A single step crosses the whole range, so the switch never rests between its two states.
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(2, 0.0f, 1), 1.0f);
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(2, 1.0f, -1), 0.0f);
    storage.SetBoolValue(2, true);
    EXPECT_EQ(display(2), "On");
    storage.SetBoolValue(2, false);
    EXPECT_EQ(display(2), "Off");
}

TEST_F(ParameterStorageTest, NameGettersCutAtTheLengthAndTerminateAfterIt) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // Length 4 writes four characters and a terminator in the fifth byte, so a caller needs a
    // buffer one byte longer than the length. The byte after that stays untouched.
    storage.GetParameterName(0, buffer, 4);
    EXPECT_EQ(std::string(buffer, 5), std::string("Bott\0", 5));
    EXPECT_EQ(buffer[5], 'x');
    std::memset(buffer, 'x', sizeof buffer);
    // A length of 0 writes nothing, not even a terminator, and neither does an index with no
    // parameter.
    storage.GetParameterName(0, buffer, 0);
    storage.GetParameterName(9, buffer, 4);
    EXPECT_EQ(buffer[0], 'x');
    storage.GetParameterLabel(0, buffer, 7);
    EXPECT_STREQ(buffer, "dB");

    const std::string longName(400, 'n');
    storage.SetParameterName(0, longName.c_str());
    char whole[kStorageTextLength + 8] = {};
    storage.GetParameterName(0, whole, kStorageTextLength + 4);
    // The getter was allowed more than this, so the cut from 400 to 255 characters was made when
    // the name was stored.
    EXPECT_EQ(std::strlen(whole), 255u);
}

TEST_F(ParameterStorageTest, DisplayWithoutTextProcedureLeavesTheBufferUntouched) {
    storage.SetTextConvProc(3, nullptr);
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    storage.ZKitToDisplay(3, 0.5f, buffer, 7);
    EXPECT_EQ(buffer[0], 'x');
    HPX_ConvProcTable table;
    storage.GetConvProcTable(3, &table);
    EXPECT_EQ(table.text, nullptr);
    // Clearing the text procedure leaves the row's numeric conversion in place.
    EXPECT_EQ(table.normalizedToZKit, LinearConvVSTtoZKIT);
}

TEST_F(ParameterStorageTest, OutOfRangeIndexesAnswerTheDefaults) {
    // The two indexes sit just outside the valid range of 0 to 3, one on each side.
    for (const std::int64_t index : {-1L, 4L}) {
        EXPECT_EQ(storage.GetKind(index), kParameterKind_Undefined);
        EXPECT_FLOAT_EQ(storage.GetZKitMinValue(index), 0.0f);
        EXPECT_FLOAT_EQ(storage.GetZKitMaxValue(index), 1.0f);
        EXPECT_FLOAT_EQ(storage.GetNormalizedValue(index), 0.0f);
        EXPECT_FLOAT_EQ(storage.NormalizedToZKit(index, 0.3f), 0.3f);
        // With no parameter to give a range, conversion hands its input back, even a value such as
        // 12 that lies outside 0 to 1.
        EXPECT_FLOAT_EQ(storage.ZKitToNormalized(index, 12.0f), 12.0f);
        EXPECT_EQ(storage.GetNumItems(index), 0);
        storage.SetNormalizedValue(index, 0.9f);
    }
    // One value against four parameters is a mismatch in length and so compares as different.
    EXPECT_FALSE(storage.CompareNormalizedValueList({0.5f}));
}

TEST(ParameterStorageEmptyTest, StorageWithoutProgramsAnswersDefaultsInsteadOfReadingPastItsLists) {
    YParameterStorageBase storage;
    HPX_ParameterDefine define = ToParameterDefine(kRows[0]);
    // One parameter but no program means there is no value list to hold its value, so the write
    // below is dropped and reading gives 0.
    storage.Create(&define, nullptr, 0, 1);
    storage.SetNormalizedValue(0, 0.5f);
    storage.SetProgramName("none");
    EXPECT_FLOAT_EQ(storage.GetNormalizedValue(0), 0.0f);
    EXPECT_TRUE(storage.ConstGetNormalizedValueList().empty());
    // Negative counts are taken as zero.
    storage.CreateBuffer(-3, -1);
    EXPECT_EQ(storage.GetNumParameters(), 0);
}

TEST(ParameterStorageEmptyTest, EmptyItemListIsRefusedAndKeepsTheRange) {
    YParameterStorageBase storage;
    storage.CreateBuffer(1, 1);
    storage.SetResolution(0, 0.25f);
    // A list that starts with its end marker has no items. Accepting it would leave no band width
    // to work out, since that is 1 divided by the count.
    const char* const none[] = {nullptr};
    storage.SetItemTable(0, none);
    EXPECT_FLOAT_EQ(storage.GetResolution(0), 0.25f);
    EXPECT_EQ(storage.GetNumItems(0), 0);
}

} // namespace
