// A host parameter as the host reads and types it, and the values it lets through to the host
// and to the editor. The range and names are those the bridge would give.
#include "vst/plugin/params/EditorParameter.h"

#include "platform/vst3/base/VstString.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;

// Looks the title up in table order and returns a reference into the table itself, not a copy. An
// unknown title throws, so gtest reports the test as failed instead of letting it go on with a
// wrong entry.
const HostParameterTable::Entry& entryTitled(const std::string& title) {
    for (const auto& entry : HostParameterTable::entries())
        if (entry.title == title)
            return entry;
    throw std::runtime_error(title);
}

// Gives all 127 values a name around the centre 64: 1 becomes L63, 63 becomes L1, 65 becomes R1
// and 127 becomes R63.
EditorParameter::Range panRange() {
    EditorParameter::Range range{1, 127, {}};
    for (int v = 1; v <= 127; ++v)
        range.names[v] = v == 64  ? "C"
                         : v < 64 ? "L" + std::to_string(64 - v)
                                  : "R" + std::to_string(v - 64);
    return range;
}

std::u16string shown(const EditorParameter& parameter, double normalized) {
    String128 text{};
    parameter.toString(normalized, text);
    return std::u16string(fieldText(text, 128));
}

TEST(EditorParameterTest, DescriptionAndTextsOfAPan) {
    EditorParameter pan(nullptr, entryTitled("Pan 1"), 0, panRange());
    const auto& info = pan.getInfo();
    EXPECT_EQ(info.id, 47013000u);
    EXPECT_EQ(fieldText(info.title, 128), u"Pan 1");
    EXPECT_EQ(info.unitId, 2);
    EXPECT_EQ(info.flags, Vst::ParameterInfo::kCanAutomate);
    // A step count of 0 means a continuous parameter to a VST3 host, even though each value of
    // this range has a name.
    EXPECT_EQ(info.stepCount, 0);

    EXPECT_EQ(shown(pan, 0.0), u"L63");
    // The range is 126 wide, so 64 converts to (64 - 1) / 126 = 0.5, which must show the centre's
    // name.
    EXPECT_EQ(shown(pan, pan.convertToVSTParameter(64)), u"C");
    EXPECT_EQ(shown(pan, 1.0), u"R63");

    struct Case {
        const char16_t* text;
        bool accepted;
        int value;
    };
    // L10 is 64 - 10 = 54 and R63 is 64 + 63 = 127. R64 would be 128, past the maximum, and L0 is
    // refused although the centre itself exists.
    const Case cases[] = {{u"L10", true, 54}, {u"R63", true, 127}, {u"C", true, 64},
                          {u"R64", false, 0}, {u"L0", false, 0},   {u"X5", false, 0}};
    for (const Case& c : cases) {
        // No normalized value is negative, so -1 still standing after a refusal proves that the
        // output was left alone.
        double normalized = -1;
        EXPECT_EQ(pan.fromString(c.text, normalized), c.accepted);
        if (c.accepted)
            EXPECT_DOUBLE_EQ(normalized, pan.convertToVSTParameter(c.value));
        else
            EXPECT_EQ(normalized, -1) << "a refused text changed the value";
    }
}

TEST(EditorParameterTest, AnEmptyRangeShowsNumbersAndConvertsToZero) {
    // The table's last entry is the edit flag. Its range 5 to 5 has no width, and converting must
    // give 0 instead of dividing by that width.
    EditorParameter flag(nullptr, HostParameterTable::entries().back(), 1, {5, 5, {}});
    EXPECT_EQ(flag.getInfo().flags, Vst::ParameterInfo::kNoFlags);
    EXPECT_EQ(flag.getInfo().unitId, -1);
    EXPECT_EQ(shown(flag, 0.25), u"0.2500");
    EXPECT_EQ(flag.convertToVSTParameter(5), 0.0);
    EXPECT_EQ(flag.convertToVSTParameter(99), 0.0);
    double normalized = 0;
    EXPECT_FALSE(flag.fromString(u"1", normalized)) << "the edit flag takes no typed text";

    EditorParameter knob(nullptr, entryTitled("Assignable Knob 1"), 0, {0, 127, {}});
    EXPECT_EQ(shown(knob, 0.5), u"0.5000") << "a value without a name shows as a number";
    ASSERT_TRUE(knob.fromString(u"+12", normalized));
    // The typed +12 counts from the centre: 64 + 12 = 76, over a range 127 wide.
    EXPECT_DOUBLE_EQ(normalized, 76.0 / 127.0);
}

TEST(EditorParameterTest, OnlyChangesTravel) {
    EditorParameter volume(nullptr, entryTitled("Volume 1"), 0, {0, 127, {}});
    EXPECT_TRUE(volume.editorValueChanged(100));
    EXPECT_FALSE(volume.editorValueChanged(100)) << "the same value reached the host twice";
    EXPECT_EQ(volume.getEditorParameter(), 100);

    // 0.75 * 127 is 95.25, which becomes 95. The same host value again yields nothing, so the
    // editor is not told twice.
    EXPECT_EQ(volume.takeHostValue(0.75), 95);
    EXPECT_EQ(volume.takeHostValue(0.75), std::nullopt);
    EXPECT_EQ(volume.getEditorParameter(), 95);
    // A value set this way also counts as the last known one: 3 / 127 from the host converts back
    // to 3 and is no change.
    volume.setEditorParameter(3);
    EXPECT_EQ(volume.takeHostValue(3.0 / 127.0), std::nullopt);

    EditorParameter flag(nullptr, HostParameterTable::entries().back(), 1, {0, 1, {}});
    EXPECT_TRUE(flag.editFlagChanged(1));
    EXPECT_FALSE(flag.editFlagChanged(1));
    // The fall to 0 is not reported, yet it is stored. Without that, the next 1 would look like a
    // repeat and would be lost.
    EXPECT_FALSE(flag.editFlagChanged(0)) << "the return to clean reached the host";
    EXPECT_EQ(flag.getEditorParameter(), 0);
    EXPECT_TRUE(flag.editFlagChanged(1));
}

} // namespace
