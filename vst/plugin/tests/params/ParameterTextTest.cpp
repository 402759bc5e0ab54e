// What a host user types into a parameter's field becomes an editor value, or is refused and
// changes nothing.
#include "vst/plugin/params/ParameterTextParsers.h"
#include "vst/plugin/params/ParameterValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using HostParameterTable::Parse;

TEST(ParameterTextTest, TypedTextsGiveEditorValuesWithinTheRange) {
    struct Case {
        const char16_t* text;
        Parse parse;
        int offset;
        int min;
        int max;
        // An empty optional stands for a refused text; 0 could not, since it is a valid result, as
        // -64 with offset 64 shows.
        std::optional<int> value;
    };
    // The offset is added to the signed number and the sum is checked against the range: +12 gives
    // 76, -65 gives -1 and is refused, r64 gives 128 and is refused. The twenty-digit text does
    // not fit an int, so it has to be refused before any sum is made.
    const Case cases[] = {
        {u"L10", Parse::LeftRightPan, 64, 1, 127, 54},
        {u"R63", Parse::LeftRightPan, 64, 1, 127, 127},
        {u"C", Parse::LeftRightPan, 64, 1, 127, 64},
        {u"c", Parse::LeftRightPan, 64, 1, 127, 64},
        {u"r64", Parse::LeftRightPan, 64, 1, 127, std::nullopt},
        {u"L0", Parse::LeftRightPan, 64, 1, 127, std::nullopt},
        {u"X5", Parse::LeftRightPan, 64, 1, 127, std::nullopt},
        {u"+12", Parse::PlusMinus, 64, 0, 127, 76},
        {u"-64", Parse::PlusMinus, 64, 0, 127, 0},
        {u"-65", Parse::PlusMinus, 64, 0, 127, std::nullopt},
        {u"100", Parse::PlusMinus, 0, 0, 127, 100},
        {u"1 2", Parse::PlusMinus, 0, 0, 127, std::nullopt},
        {u"", Parse::PlusMinus, 0, 0, 127, std::nullopt},
        {u"99999999999999999999", Parse::PlusMinus, 0, 0, 127, std::nullopt},
        {u"5", Parse::None, 0, 0, 127, std::nullopt},
    };
    // The failure message narrows each char16_t to a char, which works because the texts in this
    // table are plain ASCII.
    for (const Case& c : cases)
        EXPECT_EQ(ParameterValueText::editorValueFromText(c.parse, c.offset, c.min, c.max, c.text),
                  c.value)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
}

TEST(ParameterTextTest, PanTextsOnTheirOwn) {
    using ParameterTextParsers::parseLRPanValue;
    // The result is a signed distance from the centre, left being negative; the offset is added
    // elsewhere.
    EXPECT_EQ(parseLRPanValue(u"l5"), -5);
    EXPECT_EQ(parseLRPanValue(u"R12"), 12);
    // The last text is a non-ASCII letter followed by 5: the escape takes exactly four hex digits.
    // It must not pass as L or R.
    for (const char16_t* bad : {u"L0", u"R0", u"X5", u"L", u"L-5", u"L 5", u"", u"\u00C95"})
        EXPECT_EQ(parseLRPanValue(bad), std::nullopt);
    EXPECT_EQ(parseLRPanValue(nullptr), std::nullopt);
    // An empty text has no character that is not a digit, so it needs a refusal of its own.
    EXPECT_FALSE(ParameterTextParsers::isNumber(""));
    EXPECT_TRUE(ParameterTextParsers::isNumber("07"));
}

TEST(ParameterTextTest, NormalizedAndEditorValuesConvertBothWays) {
    using ParameterValueText::editorValueOf;
    using ParameterValueText::normalizedOf;
    // The values a saved project shows for what a host set.
    EXPECT_EQ(editorValueOf(0.75, 0, 127), 95);
    // 0.25 * 126 + 1 is 32.5 and becomes 33, so the conversion rounds where cutting off would give
    // 32.
    EXPECT_EQ(editorValueOf(0.25, 1, 127), 33);
    EXPECT_EQ(editorValueOf(0.0, -64, 63), -64);
    EXPECT_EQ(editorValueOf(1.0, -64, 63), 63);
    // Converting NaN to an int is undefined in C++, and NaN fails ordinary range comparisons, so
    // it has to be caught first; it gives the minimum.
    EXPECT_EQ(editorValueOf(std::nan(""), 0, 127), 0);
    // A value above 1 is held at the maximum.
    EXPECT_EQ(editorValueOf(7.0, 0, 127), 127);
    EXPECT_DOUBLE_EQ(normalizedOf(64, 0, 128), 0.5);
    // Equal limits give 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(normalizedOf(5, 3, 3), 0.0);
    // Every value must survive the trip through a double. Without rounding, a result a hair below
    // the integer would come back one too low.
    for (int v = -64; v <= 63; ++v)
        EXPECT_EQ(editorValueOf(normalizedOf(v, -64, 63), -64, 63), v);
}

} // namespace
