// The controls bound by the device memory API itself, as an editor window's binding does: the
// mode bar's radio buttons and a dial on the editor's own values, followed when the values change
// and written when the user clicks and turns.
#include "console/tests/support/ConsoleFixture.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CBgFrame.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using console_test::ConsoleFixture;

constexpr short kSelectPart = 8; // kEditorState/kSelectPart: 0 to 15
constexpr int kVoiceMode = 0;
constexpr int kMultiMode = 5;

class DeviceMemAPIBindingTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ASSERT_NE(api, nullptr);
        form.setGeometry(0, 0, 200, 60);
        voice = modeButton(kVoiceMode, 2);
        multi = modeButton(kMultiMode, 57);
        dial = new CDial(&form);
        dial->setGeometry(120, 10, 32, 32);
        dial->setNamedAddress(QStringLiteral("00kEditorState/kSelectPart"));
        form.show();
        api->MAPI_assignServer(&form, 0);
    }
    CRadioButton* modeButton(int mode, int x) {
        auto* b = new CRadioButton(&form);
        b->setGeometry(x, 0, 48, 15);
        b->setOnValue(mode);
        b->setNamedAddress(QStringLiteral("00kEditorState/kMode"));
        return b;
    }

    CBgFrame form;
    CRadioButton* voice = nullptr;
    CRadioButton* multi = nullptr;
    CDial* dial = nullptr;
};

TEST_F(DeviceMemAPIBindingTest, TheModeBarFollowsTheEditorStateAndWritesIt) {
    ASSERT_TRUE(voice->connected && multi->connected);
    setEditorValue(EditorValues::kEditorState, EditorValues::kMode, kMultiMode);
    EXPECT_TRUE(multi->isChecked());
    EXPECT_FALSE(voice->isChecked());
    QTest::mouseClick(voice, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    EXPECT_EQ(editorValue(EditorValues::kEditorState, EditorValues::kMode), kVoiceMode);
    EXPECT_TRUE(voice->isChecked());
    EXPECT_FALSE(multi->isChecked());
}

TEST_F(DeviceMemAPIBindingTest, ADialTakesTheRangeAndValueAndStepsThem) {
    ASSERT_TRUE(dial->connected);
    EXPECT_EQ(dial->minimum(), 0);
    EXPECT_EQ(dial->maximum(), 15);
    setEditorValue(EditorValues::kEditorState, kSelectPart, 9);
    EXPECT_EQ(dial->value(), 9);
    QTest::keyClick(dial, Qt::Key_Up);
    EXPECT_EQ(editorValue(EditorValues::kEditorState, kSelectPart), 10);
}

} // namespace
