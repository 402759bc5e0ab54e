/*
 * Double-clicks a text field backed by the Qt edit implementation and checks that no pane takes
 * focus, nothing is sent and the field keeps its value.
 */
#include "addons/effects/toolkit/qt/YJ5VTextEditImp.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

#include <gtest/gtest.h>

namespace {

class QtTextEditTest : public ::testing::Test, public LayoutFixture {};

TEST_F(QtTextEditTest, DoubleClickNeverStartsTypingAndChangesNothing) {
    wrapper.makeTextEdit = [] { return new YJ5VTextEditImp; };
    YTextEdit* field = nullptr;
    open([&](TestLayoutEditor& e) {
        field = YTextEdit::Create(&e, {0, 0, 40, 10}, layout_tags::kHundred, 3);
        e.AddControl(field);
    });
    set(layout_tags::kHundred, 0.3f);
    // Drains the edit sent by nothing but the setup, so the later check sees only what the clicks
    // cause.
    takeSent();
    press({5, 5});
    release({5, 5});
    // A short step of the clock at the same point makes the next press the second half of a double
    // click.
    now += 10;
    editor.DoMouseDown(&event, {5, 5}, 1, 0, now);
    editor.DoMouseUp(&event, {5, 5}, 0, 0, now + 5);
    EXPECT_EQ(editor.GetFocusPane(), nullptr);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FLOAT_EQ(field->GetValue(), 0.3f);
    // The caller's buffer is left as it was.
    char buffer[4] = "abc";
    field->textEditImp()->GetText(buffer, 3);
    EXPECT_STREQ(buffer, "abc");
}

} // namespace
