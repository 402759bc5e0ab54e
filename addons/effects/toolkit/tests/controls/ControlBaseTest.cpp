/*
 * Exercises the behaviour that the toolkit's controls share, with a real parameter storage and an
 * editor that only records. Input such as a key or wheel step makes a control compute a new value
 * through the storage and broadcast it to its listeners; the control's own value changes only when
 * SetValue or a parameter update reaches it. The remaining tests cover itemized values, conversion
 * and text, and the flags that gate default and fine mode.
 */
#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/events/YEvent.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/effects/toolkit/tests/support/RecordingEventImp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The editor's side of the value path: what the controls broadcast.
class HeardValues : public YGuiEditor {
public:
    HeardValues() : YGuiEditor(nullptr) {}
    std::vector<std::pair<std::int64_t, float>> heard;
    // Records the broadcast and passes nothing back to the control. That is why repeated key
    // presses in a test all start from the same value.
    void ListenToValueChanged(std::int64_t index, float value) override {
        heard.emplace_back(index, value);
    }
};

const char* const kFourItems[] = {"A", "B", "C", "D", nullptr};
// The row's index is the tag the controls use. The four names of row 1 give it a resolution of 1/4
// and a highest item of 3.
const HPX_ParamRow kRows[] = {
    {0, 0.0f, 127.0f, 0.0f, "Level", "", &IntConv, nullptr, 0},
    {1, 0.0f, 0.0f, 0.0f, "Mode", "", &NormalConv, kFourItems, 0},
    {0, 0.0f, 1.0f, 0.0f, "Mix", "", &NormalConv, nullptr, 0},
    {0, 0.0f, 1.0f, 0.0f, "Pan", "", &NormalConv, nullptr, 0},
};
// Values are in each row's own units, not normalized: 127 is the top of Level and 2 selects the
// third item of Mode.
const HPX_ProgramRow<4> kPrograms[] = {{"Init", {127.0f, 2.0f, 0.5f, 0.25f}}};

class ControlBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        HPX_ParameterDefine defines[4];
        for (int i = 0; i < 4; ++i) {
            defines[i] = ToParameterDefine(kRows[i]);
        }
        HPX_BankDefine bank = ToBankDefine(kPrograms[0]);
        storage.Create(defines, &bank, 1, 4);
    }

    // Builds a control wired as in an editor: listener first, then storage, from which it takes
    // its starting value and resolution. The vector holds pointers, so returned references survive
    // its growth.
    YControl& control(std::int64_t tag) {
        auto c = std::make_unique<YControl>(&editor, YRect{0, 0, 40, 40}, tag);
        c->AddListener(&editor);
        c->SetParameterStorage(&storage);
        controls.push_back(std::move(c));
        return *controls.back();
    }

    bool key(YControl& c, std::int64_t code) { return c.DoKeyDown(&event, 0, 0, code, 0); }

    YJ5VParameterStorage storage;
    HeardValues editor;
    RecordingEventImp platform;
    YEvent event{&platform};
    // Declared last so that the controls are destroyed first, while the editor and storage they
    // are linked to still exist.
    std::vector<std::unique_ptr<YControl>> controls;
};

TEST_F(ControlBaseTest, KeysStepTheValueThroughTheStorageAndBroadcastIt) {
    YControl& mix = control(2);
    EXPECT_FLOAT_EQ(mix.GetValue(), 0.5f);
    // Each case starts again from 0.5: arrows move by 0.01, page keys by 0.1, and End and Home go
    // to the limits.
    const struct {
        std::int64_t code;
        float expected;
    } cases[] = {
        {YControl::kKeyUp, 0.51f},   {YControl::kKeyRight, 0.51f}, {YControl::kKeyDown, 0.49f},
        {YControl::kKeyLeft, 0.49f}, {YControl::kKeyPageUp, 0.6f}, {YControl::kKeyPageDown, 0.4f},
        {YControl::kKeyEnd, 1.0f},   {YControl::kKeyHome, 0.0f},
    };
    for (const auto& c : cases) {
        editor.heard.clear();
        EXPECT_TRUE(key(mix, c.code)) << c.code;
        ASSERT_EQ(editor.heard.size(), 1u) << c.code;
        EXPECT_EQ(editor.heard[0].first, 2);
        EXPECT_NEAR(editor.heard[0].second, c.expected, 1e-6f) << c.code;
    }
    // The control's value is the editor's to set; broadcasting changed nothing.
    EXPECT_FLOAT_EQ(mix.GetValue(), 0.5f);
    editor.heard.clear();
    // An unknown key and a key release are declined silently, while a repeat steps like a press,
    // so the three calls leave one broadcast.
    EXPECT_FALSE(key(mix, 99));
    EXPECT_FALSE(mix.DoKeyUp(&event, 0, 0, YControl::kKeyUp, 0));
    EXPECT_TRUE(mix.DoKeyRepeat(&event, 0, 0, YControl::kKeyUp, 0));
    EXPECT_EQ(editor.heard.size(), 1u);
}

TEST_F(ControlBaseTest, UpAtTheMaximumBroadcastsNothing) {
    YControl& mix = control(2);
    mix.SetValue(1.0f);
    EXPECT_FALSE(key(mix, YControl::kKeyUp));
    EXPECT_FALSE(key(mix, YControl::kKeyEnd));
    // A step that cannot change the value is reported as not handled. The wheel moves 0.01 per
    // notch, so two notches down from 1.0 give 0.98.
    EXPECT_FALSE(mix.DoMouseWheel(&event, {0, 0}, 3, 0));
    EXPECT_TRUE(editor.heard.empty());
    EXPECT_TRUE(mix.DoMouseWheel(&event, {0, 0}, -2, 0));
    EXPECT_NEAR(editor.heard.back().second, 0.98f, 1e-6f);
}

TEST_F(ControlBaseTest, QuarterResolutionGivesFourItems) {
    YControl c(&editor, {0, 0, 10, 10}, YPane::kNoTag);
    c.SetResolution(0.25f);
    // An item is stored as the centre of its share: (2 + 0.5) * 0.25 = 0.625. A negative item
    // gives 0.0, not the first centre of 0.125.
    c.SetItemizedValue(2);
    EXPECT_FLOAT_EQ(c.GetValue(), 0.625f);
    c.SetItemizedValue(-1);
    EXPECT_FLOAT_EQ(c.GetValue(), 0.0f);
    // Reading back truncates: 0.26 / 0.25 gives item 1. The value 1.0 would give 4 and is held at
    // the last item, 3.
    for (auto [value, item] : {std::pair{0.99f, 3L}, {1.0f, 3L}, {0.0f, 0L}, {0.26f, 1L}}) {
        c.SetValue(value);
        EXPECT_EQ(c.GetItemizedValue(), item) << value;
    }
    // A resolution of zero falls back to 0.01, which makes a hundred items with 99 as the last.
    c.SetResolution(0.0f);
    EXPECT_FLOAT_EQ(c.GetResolution(), 0.01f);
    c.SetValue(1.0f);
    EXPECT_EQ(c.GetItemizedValue(), 99);
    c.SetValue(0.5f);
    EXPECT_TRUE(c.GetBoolValue());
    c.SetValue(0.4999f);
    EXPECT_FALSE(c.GetBoolValue());
}

TEST_F(ControlBaseTest, ParameterInfoIsTakenOnlyForTheControlsOwnTag) {
    YControl& mode = control(1);
    EXPECT_FLOAT_EQ(mode.GetResolution(), 0.25f);
    EXPECT_FLOAT_EQ(mode.GetZKitMaxValue(), 3.0f);
    EXPECT_EQ(mode.GetItemizedValue(), 2);
    YControl& pan = control(3);
    // Writing to the storage does not touch the controls; they pull the new value when told to
    // update. Tags 7 and 1 are foreign to this control, so it keeps 0.25 until its own tag 3
    // arrives.
    storage.SetNormalizedValue(3, 0.75f);
    storage.SetNormalizedValue(1, 0.1f);
    pan.UpdateParameterInfo(7);
    pan.UpdateParameterInfo(1);
    EXPECT_FLOAT_EQ(pan.GetValue(), 0.25f);
    pan.UpdateParameterInfo(3);
    EXPECT_FLOAT_EQ(pan.GetValue(), 0.75f);
    // The any-tag is accepted here as well as the exact one; Mode then reads 0.1, which lies in
    // its first quarter.
    pan.UpdateParameterInfo(YPane::kAnyTag);
    mode.UpdateParameterInfo(YPane::kAnyTag);
    EXPECT_EQ(mode.GetItemizedValue(), 0);
}

TEST_F(ControlBaseTest, SameValueIsNoRedrawAndSetValueByTagNeedsTheExactTag) {
    YControl& mix = control(2);
    // Clears the flag left from setting up, so that a true seen later must come from the value
    // change.
    mix.WantUpdate(false);
    mix.SetValue(mix.GetValue());
    EXPECT_FALSE(mix.GetUpdateFlag());
    // Unlike UpdateParameterInfo, SetValueByTag does not treat the any-tag as a match.
    mix.SetValueByTag(YPane::kAnyTag, 0.9f);
    EXPECT_FLOAT_EQ(mix.GetValue(), 0.5f);
    mix.SetValueByTag(2, 0.9f);
    EXPECT_FLOAT_EQ(mix.GetValue(), 0.9f);
    EXPECT_TRUE(mix.GetUpdateFlag());
}

TEST_F(ControlBaseTest, ControlWithoutParameterConvertsUnchangedAndShowsOnlyItsOwnText) {
    YControl loose(&editor, {0, 0, 10, 10}, YPane::kNoTag);
    loose.SetParameterStorage(&storage);
    EXPECT_FLOAT_EQ(loose.NormalizedToZKit(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(loose.ZKitToNormalized(0.3f), 0.3f);
    char text[8];
    // The filler makes untouched bytes visible: with no parameter and no text procedure, the first
    // character must still be 'x'.
    std::memset(text, 'x', sizeof text);
    // The length does not count the terminator, so a buffer needs one byte more: 7 for an array of
    // 8.
    loose.NormalizedToDisplay(0.3f, text, 7);
    EXPECT_EQ(text[0], 'x');
    // Without storage a step is one ZKit unit.
    EXPECT_FLOAT_EQ(loose.IncrementNormalizedValue(0.25f, 2), 2.25f);

    // A text procedure writing seven characters, cut at three and terminated at the fourth.
    loose.SetTextConvProc(Float2Str10_3);
    char expected[kConvTextLength];
    Float2Str10_3(1234.5f, expected);
    std::memset(text, 'x', sizeof text);
    loose.ZKitToDisplay(1234.5f, text, 3);
    EXPECT_EQ(std::string(text, 4), std::string(expected, 3) + '\0');
    EXPECT_EQ(text[4], 'x');

    YControl& level = control(0);
    char shown[kConvTextLength] = {};
    level.ZKitToDisplay(64.0f, shown, kConvTextLength - 1);
    Float2StrShort(64.0f, expected);
    EXPECT_STREQ(shown, expected);
}

TEST_F(ControlBaseTest, OwnProceduresWinOverTheStorage) {
    YControl& level = control(0);
    EXPECT_FLOAT_EQ(level.GetZKitValue(), 127.0f);
    // The procedure and both limits belong together. Halfway on the logarithmic scale is the
    // geometric mean of the limits: sqrt(20 * 20000) = 632.46.
    level.SetConvProcTable(LogConv);
    level.SetZKitMinValue(20.0f);
    level.SetZKitMaxValue(20000.0f);
    level.SetValue(0.5f);
    EXPECT_NEAR(level.GetZKitValue(), 632.46f, 0.01f);
    level.SetZKitValue(20.0f);
    EXPECT_NEAR(level.GetValue(), 0.0f, 1e-6f);
}

TEST_F(ControlBaseTest, DefaultIsBroadcastAtLocalCoordinatesAndFlagsAskTheirBits) {
    YControl& mix = control(2);
    mix.SetDefaultValue(0.3f);
    // The call returns false even though it broadcasts the default, so the result does not tell
    // whether a value was sent. A hidden control sends nothing.
    EXPECT_FALSE(mix.DoMouseDown_SetDefault(&event, {5, 5}, 9, 0, 0));
    EXPECT_EQ(editor.heard, (std::vector<std::pair<std::int64_t, float>>{{2, 0.3f}}));
    mix.Hide();
    EXPECT_FALSE(mix.DoMouseDown_SetDefault(&event, {5, 5}, 9, 0, 0));
    EXPECT_EQ(editor.heard.size(), 1u);

    // The double-click bit is tested on its own, so other button bits may be set beside it.
    // Switching the feature off overrides the bit.
    EXPECT_TRUE(mix.IsSetDefault(YPane::kButtonDoubleClick | 1));
    EXPECT_FALSE(mix.IsSetDefault(1));
    mix.UseSetDefault(false);
    EXPECT_FALSE(mix.IsSetDefault(YPane::kButtonDoubleClick));
    EXPECT_TRUE(mix.IsFineMode(YControl::kModifierShift));
    mix.UseFineMode(false);
    EXPECT_FALSE(mix.IsFineMode(YControl::kModifierShift));
}

TEST_F(ControlBaseTest, DeletingAControlUnlinksItFromTheEditor) {
    YControl& mix = control(2);
    EXPECT_TRUE(editor.HasBroadcaster(&mix));
    // Destroys the control while the editor is still alive, so the control's destructor has to
    // remove the link itself.
    controls.clear();
    EXPECT_FALSE(editor.HasBroadcaster(&mix));
}

} // namespace
