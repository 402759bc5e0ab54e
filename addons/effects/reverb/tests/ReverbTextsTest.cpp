// The reverbs' own value texts, which a parameter shows while it has no instrument binding.
#include "addons/effects/reverb/family/ReverbTexts.h"
#include "addons/effects/reverb/family/YZLM_ReverbEditor.h"

#include <gtest/gtest.h>

#include <string>

using namespace reverb;

namespace {

// The buffer starts zeroed, so a text shorter than the buffer ends properly even where the
// procedure writes no terminator itself.
std::string textOf(HPX_TextConvProc proc, float zkit) {
    char buffer[kConvTextLength] = {};
    proc(zkit, buffer);
    return buffer;
}

// Besides ordinary indexes, the cases cover both ends of the tables: an index beyond the last
// entry gives the last text (90 reads as 69) and a negative one the first. A fraction is cut, not
// rounded, so 31.9 gives "31". The padding spaces are part of the expected text.
TEST(ReverbTexts, EachProcedureWritesTheTextOfItsIndexWithinItsTable) {
    struct Case {
        HPX_TextConvProc proc;
        float zkit;
        const char* text;
    };
    for (const Case& c : {
             Case{RoomReverbTime2Str, 0, " 0.3s"},
             Case{RoomReverbTime2Str, 67, " 7.0s"},
             Case{RoomReverbTime2Str, 68, " 8.0s"},
             Case{RoomReverbTime2Str, 69, "10.0s"},
             Case{RoomReverbTime2Str, 90, "10.0s"},
             Case{RoomReverbTime2Str, -4, " 0.3s"},
             Case{HallReverbTime2Str, 47, " 5.0s"},
             Case{HallReverbTime2Str, 48, " 5.5s"},
             Case{HallReverbTime2Str, 65, "14.0s"},
             Case{HallReverbTime2Str, 66, "15.0s"},
             Case{HallReverbTime2Str, 69, "18.0s"},
             Case{Value2Str, 7, " 7"},
             Case{Value2Str, 31.9f, "31"},
             Case{InitialDelay2Str, 0, "  0.1ms"},
             Case{InitialDelay2Str, 1, "  1.7ms"},
             Case{InitialDelay2Str, 2, "  3.2ms"},
             Case{InitialDelay2Str, 127, "200.0ms"},
             Case{InitialDelay2Str, 300, "200.0ms"},
             Case{Filter2Str, 0, "   20Hz"},
             Case{Filter2Str, 34, " 1.0kHz"},
             Case{Filter2Str, 60, "20.0kHz"},
             Case{Filter2Str, 61, "20.0kHz"},
             Case{Filter2Str, -1, "   20Hz"},
             Case{Ratio2Str, 1, "0.1"},
             Case{Ratio2Str, 10, "1.0"},
             Case{Ratio2Str, 14, "1.4"},
         })
        EXPECT_EQ(textOf(c.proc, c.zkit), c.text) << c.zkit;
}

// Checks the conversion and then that each resulting character, spaces and the decimal point
// included, occurs in kFontCharacters, the set the display font is looked up in.
TEST(ReverbTexts, TheDisplayUpperCasesUnitsOntoTheFontsGlyphs) {
    // An array rather than a pointer to the literal, because ToUpper changes the text in place.
    char text[] = "  3.2ms 1.0kHz 10.0s";
    YZLM_ReverbTextEdit::ToUpper(text);
    EXPECT_STREQ(text, "  3.2MS 1.0KHZ 10.0S");
    for (const char* c = text; *c != '\0'; ++c)
        EXPECT_NE(std::string(kFontCharacters).find(*c), std::string::npos) << *c;
}

} // namespace
