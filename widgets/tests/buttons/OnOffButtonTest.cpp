// The on/off button bound to parameters of the served models: clicks write its on value or 0 and
// reach the instrument's bytes, model changes check it silently, value buttons work as a group,
// the triggers and the inverted logic.
#include "widgets/buttons/COnOffButton.h"
#include "widgets/tests/support/Pictures.h"
#include "widgets/tests/support/WidgetFixture.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QRect kButton(10, 10, 28, 11);
const QPoint kInside(14, 5);

class OnOffButtonTest : public WidgetFixture {
protected:
    // Tests place their buttons with this before they call bind(). The default address and
    // rectangle suit a single button; a test with two passes a second rectangle 20 pixels lower,
    // so that they don't overlap.
    COnOffButton& button(const QString& address = kVolumeAddress, const QRect& at = kButton) {
        auto& b = add<COnOffButton>(address, at);
        b.setnSubImages(2);
        b.setCombinedImage(pictures());
        return b;
    }
    static QPixmap pictures() { return pictures::artwork(":/img/common/kolq_nsw_1_l.png"); }
    // A click, then the time the button shows it: a press meanwhile would be ignored.
    void click(COnOffButton& b) {
        // The assertion below returns from this helper only, not from the calling test, so after a
        // timeout the test goes on and its own expectations fail as well.
        QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, kInside);
        ASSERT_TRUE(runEventsUntil([&] { return !b.tracking(); }));
    }
    // Reads the parameter from the model and not from a button, so an expectation on it proves
    // that a click really got there.
    int mode() {
        return api->MAPI_getIndParam(Words::kEditorState, Words::kMode, 0, false, nullptr);
    }
    // Changes the model the way another part of the editor would; the posted notice is what makes
    // the bound buttons look at the new value.
    void setMode(int v) {
        api->MAPI_setIndParam(Words::kEditorState, Words::kMode, 0, v,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    }
};

TEST_F(OnOffButtonTest, ClicksWriteOneAndZeroAndModelChangesCheckItWithoutWriting) {
    COnOffButton& b = button();
    bind();
    // Starting from 0 makes the first click the one that switches on.
    receiveVolume(kPart, 0);
    EXPECT_FALSE(b.isChecked());
    click(b);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 1);
    click(b);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 0);
    EXPECT_THAT(bridge.messages(),
                ElementsAre(partVolumeChange(kPart, 1), partVolumeChange(kPart, 0)));

    // Emptied so that the last expectation judges only the two model changes that follow, not the
    // clicks above.
    bridge.clear();
    receiveVolume(kPart, 1);
    EXPECT_TRUE(b.isChecked());
    receiveVolume(kPart, 2); // not the on value
    EXPECT_FALSE(b.isChecked());
    EXPECT_THAT(bridge.messages(), IsEmpty());
}

TEST_F(OnOffButtonTest, InvertedLogicWritesZeroWhenChecked) {
    COnOffButton& b = button();
    // Set before bind(), so the first value shown is already judged the inverted way: 1 is
    // unchecked and 0 is checked.
    b.setInvertedLogic(true);
    bind();
    receiveVolume(kPart, 1);
    EXPECT_FALSE(b.isChecked());
    click(b);
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 0);
    click(b);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 1);
}

TEST_F(OnOffButtonTest, ValueButtonsSelectTheirValueAndCannotBeClickedOff) {
    COnOffButton& two = button(kModeAddress, QRect(10, 10, 28, 11));
    // The value a button stands for is its clip value less one: 3 here makes the button for mode
    // 2, and the 4 below the one for mode 3.
    two.setBoolClipValue(3);
    COnOffButton& three = button(kModeAddress, QRect(10, 30, 28, 11));
    three.setBoolClipValue(4);
    bind();
    setMode(2);
    EXPECT_TRUE(two.isChecked());
    EXPECT_FALSE(three.isChecked());

    click(three);
    EXPECT_EQ(mode(), 3);
    EXPECT_TRUE(three.isChecked());
    EXPECT_FALSE(two.isChecked()); // followed the model, wrote no 0

    // The button is checked already. Without an off state a second click neither unchecks it nor
    // writes 0, so the mode stays 3.
    click(three);
    EXPECT_EQ(mode(), 3);
    EXPECT_TRUE(three.isChecked());

    three.setHasOffState(true); // now it may go off, and writes 0
    click(three);
    EXPECT_EQ(mode(), 0);
}

TEST_F(OnOffButtonTest, ThePushTriggerSwitchesAtThePressAndAReleaseOutsideChangesNothing) {
    COnOffButton& pushed = button();
    // Only this button gets the push trigger. The other one, on the same parameter, keeps its
    // default and serves as the contrast in the second half.
    pushed.setOnStateTrigger(COnOffButton::buttonPush);
    COnOffButton& released = button(kVolumeAddress, QRect(10, 30, 28, 11));
    bind();
    receiveVolume(kPart, 0);

    QTest::mousePress(&pushed, Qt::LeftButton, Qt::NoModifier, kInside);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 1);
    // The release that ends the same click must not switch a second time, which would take the
    // volume back to 0.
    QTest::mouseRelease(&pushed, Qt::LeftButton, Qt::NoModifier, kInside);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 1);

    // Both buttons follow this volume, so it goes back to 0 to have the second one start
    // unchecked.
    receiveVolume(kPart, 0);
    QTest::mousePress(&released, Qt::LeftButton, Qt::NoModifier, kInside);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 0);
    // The point is relative to the button, so with a size of 28 by 11 it lies well outside.
    QTest::mouseRelease(&released, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 0);
    EXPECT_FALSE(released.isChecked());
}

TEST_F(OnOffButtonTest, ANonBoolValueChecksOnlyAtTheOnValueAndIsWritten) {
    COnOffButton& b = button();
    // Clip value 6 gives the on value 5. So 5 checks the button and is written as it is, while 9
    // unchecks it and 0 is written, not 9.
    b.setBoolClipValue(6);
    b.setHasOffState(true);
    bind();
    receiveVolume(kPart, 0);
    b.setNonBoolValue(5);
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 5);
    b.setNonBoolValue(9);
    EXPECT_FALSE(b.isChecked());
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 0);
}

TEST_F(OnOffButtonTest, WithoutItsOwnAddressItFollowsAndWritesTheSelectionNotifier) {
    COnOffButton& b = button(QString());
    b.setBoolClipValue(5);
    // The form is the notifier's parent and deletes it, so the test keeps a plain pointer.
    auto* notifier = new CSimpleNotifier(form.get());
    notifier->setNamedAddress(kModeAddress);
    b.setSelectionObject(notifier);
    bind();
    setMode(4);
    // The test hands the button its change notice itself after each mode change; the button then
    // reads the mode through the notifier. With clip value 5, mode 4 checks it and mode 1 doesn't.
    b.process(nullptr, TMemProxy_vst_rack_qx::kChanged, 0);
    EXPECT_TRUE(b.isChecked());
    setMode(1);
    b.process(nullptr, TMemProxy_vst_rack_qx::kChanged, 0);
    EXPECT_FALSE(b.isChecked());
    click(b);
    EXPECT_EQ(mode(), 4);
}

} // namespace
