/*
 * Checks the text analyzers on their own, then the drawn text field inside a test layout. The
 * field tests feed presses, drags and focus changes to a field with a recording editing box, and
 * compare its value, its text and what reached the wrapper. Each of them calls openField first,
 * because that sets both the field and imp pointers.
 */
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"
#include "addons/effects/toolkit/tests/support/RecordingTextEditImp.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace layout_tags;

// Analysis edits its argument in place, so the literal is copied to a writable buffer and Convert
// gets that same cleaned buffer. Text beyond 63 characters is cut.
std::optional<float> analyse(const YTextAnalyzer& analyzer, const char* text) {
    char buffer[64];
    std::strncpy(buffer, text, sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    if (!analyzer.Analysis(buffer)) {
        return std::nullopt;
    }
    return analyzer.Convert(buffer);
}

// A prefix counts only as the last of several characters, so "k5" and "k" fail. "G#8" would be
// note 128, one past the table's last name, and it is no number either.
TEST(TextAnalyzerTest, NumbersWithPrefixesAndNoteNames) {
    const YTextAnalyzerReal real;
    const YTextAnalyzerMidi midi;
    const struct {
        const YTextAnalyzer* analyzer;
        const char* text;
        std::optional<float> expected;
    } cases[] = {
        {&real, "1.5k", 1500.0f},     {&real, "10n", 0.00001f},     {&real, "2 0 0", 200.0f},
        {&real, "2M", 2000000.0f},    {&real, "-3m", -0.003f},      {&real, "k5", std::nullopt},
        {&real, "5kk", std::nullopt}, {&real, "", std::nullopt},    {&real, "  ", std::nullopt},
        {&real, "k", std::nullopt},   {&real, "1e3", std::nullopt}, {&midi, "c#3", 61.0f},
        {&midi, "60", 60.0f},         {&midi, "C-2", 0.0f},         {&midi, "g8", 127.0f},
        {&midi, "H3", std::nullopt},  {&midi, "G#8", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = analyse(*c.analyzer, c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.expected) << c.text;
        }
    }
    EXPECT_STREQ(kHPX_TextAnalyzerMidi_IsNoteNum[61], "C#3");
    EXPECT_EQ(kHPX_TextAnalyzerMidi_IsNoteNum[128], nullptr);
}

class TextFieldTest : public ::testing::Test, public LayoutFixture {
protected:
    YDrawTextEdit* field = nullptr;
    RecordingTextEditImp* imp = nullptr;

    void openField(std::int64_t mode, std::int64_t tag = kHundred) {
        // The field's constructor asks the wrapper for its box, so the factory must be in place
        // before the layout is built. The field deletes the box, so imp is valid only as long as
        // the field.
        wrapper.makeTextEdit = [this] { return imp = new RecordingTextEditImp; };
        open([&](TestLayoutEditor& e) {
            field = YDrawTextEdit::Create(&e, {0, 0, 40, 100}, tag, {0, 0, 0}, 0x12, 0, 0, mode);
            e.AddControl(field);
        });
    }
    // Two presses 10 ms apart: the second is a double click.
    bool doubleClick(const YPoint& p) {
        press(p);
        release(p);
        now += 10;
        return editor.DoMouseDown(&event, p, 1, 0, now);
    }
};

TEST_F(TextFieldTest, DragOfTenPixelsIsTenStepsAndTwoWithShift) {
    openField(YTextEdit::kEditDrag);
    EXPECT_TRUE(press({5, 50}));
    drag({5, 40});
    EXPECT_NEAR(field->GetValue(), 0.10f, 1e-5f);
    release({5, 40});
    set(kHundred, 0.0f);
    press({5, 50}, 1);
    drag({5, 40}, 1);
    // The fine factor of 0.25 makes ten pixels 2.5 steps, of which two whole ones count.
    EXPECT_NEAR(field->GetValue(), 0.02f, 1e-5f);
    EXPECT_EQ(platform.cursor, (YPoint{5, 50}));
}

TEST_F(TextFieldTest, TypedTextIsCommittedOnlyWhenTheAnalyzerAcceptsIt) {
    openField(YTextEdit::kEditText | YTextEdit::kEditDrag);
    set(kHundred, 0.25f);
    EXPECT_TRUE(doubleClick({5, 5}));
    ASSERT_TRUE(imp->editing);
    EXPECT_EQ(editor.GetFocusPane(), field);
    EXPECT_EQ(imp->started, "25");
    // Empties the record so that the checks below see only what a commit sends.
    takeSent();

    imp->typed = "5kk";
    field->DoLooseFocus(true);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FLOAT_EQ(field->GetValue(), 0.25f);

    doubleClick({5, 5});
    // The spaces are stripped, so 60 on the scale of 100 is sent as 0.6.
    imp->typed = " 6 0 ";
    field->DoLooseFocus(true);
    ASSERT_EQ(wrapper.sent.size(), 1u);
    EXPECT_NEAR(wrapper.sent[0].second, 0.6f, 1e-6f);
}

TEST_F(TextFieldTest, DragOnlyFieldIgnoresDoubleClicksAndDisplayOnlyTakesNoMouse) {
    openField(YTextEdit::kEditDrag);
    doubleClick({5, 5});
    EXPECT_FALSE(imp->editing);
    EXPECT_EQ(editor.GetFocusPane(), nullptr);
    editor.DoClose();

    openField(0);
    EXPECT_FALSE(field->GetMouseEnabled());
    EXPECT_FALSE(press({5, 5}));
}

TEST_F(TextFieldTest, ShownTextFollowsTheValueWhenDrawn) {
    openField(YTextEdit::kEditDrag);
    set(kHundred, 0.42f);
    field->DoDraw(nullptr, 0);
    EXPECT_STREQ(field->text(), "42");
    // A length of 1 needs two bytes, one for the character and one for the terminator.
    char cut[3];
    field->GetText(cut, 1);
    EXPECT_STREQ(cut, "4");
}

} // namespace
