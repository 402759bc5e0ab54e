// Radio buttons of one parameter of the served models: the button of the parameter's value is
// checked, a click writes the button's value to the instrument, the triggers, the keyboard, and
// the rows of the editor's artwork each state draws.
#include "utilities/images/PixmapFunctions.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/tests/support/Pictures.h"
#include "widgets/tests/support/WidgetFixture.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using pictures::artwork;
using pictures::cell;
using pictures::rendered;
using pictures::samePixels;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The judged point lies one pixel left of and three above the pointer.
const QPoint kInside(10, 12);

// One parameter shared by four buttons, so a test can see both the button that becomes checked and
// the one that gives way.
class RadioButtonTest : public WidgetFixture {
protected:
    // Four buttons for the volumes 10, 20, 30 and 40 in a row.
    void group() {
        const QPixmap strip = artwork(":/img/editor/kolq_nsw_lfo_wav_1.png");
        for (int i = 0; i < 4; ++i) {
            // The left edges are 10, 35, 60 and 85. At 19 pixels wide each button leaves a gap of
            // 6 to the next, so a point inside one is in no other.
            CRadioButton& b = add<CRadioButton>(kVolumeAddress, QRect(10 + 25 * i, 10, 19, 19));
            b.setOnValue(10 * (i + 1));
            b.setnSubImages(2);
            b.setCombinedImage(strip);
            buttons.push_back(&b);
        }
        // Bound once, after the last button exists, so that a single call connects the whole row.
        bind();
    }
    // Plain pointers to the buttons in order of value: index i stands for 10 * (i + 1), so
    // buttons[2] is the one for 30.
    std::vector<CRadioButton*> buttons;
};

TEST_F(RadioButtonTest, TheButtonOfTheValueIsCheckedAndAClickWritesItsValue) {
    group();
    receiveVolume(kPart, 30);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buttons[i]->isChecked(), i == 2) << i;
    EXPECT_THAT(bridge.messages(), IsEmpty());

    // -1 is no button's value, so the later 10 can only come from the signal, which carries the on
    // value and not the button's index.
    int signalled = -1;
    QObject::connect(buttons[0], &CRadioButton::valueChanged, [&](int v) { signalled = v; });
    QTest::mouseClick(buttons[0], Qt::LeftButton, Qt::NoModifier, kInside);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 10);
    EXPECT_THAT(bridge.messages(), ElementsAre(partVolumeChange(kPart, 10)));
    EXPECT_EQ(signalled, 10);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());

    receiveVolume(kPart, 55); // no button stands for it
    // Qt's exclusive groups normally keep one button checked, so an unmatched value has to uncheck
    // the last one explicitly.
    for (CRadioButton* b : buttons)
        EXPECT_FALSE(b->isChecked());
}

TEST_F(RadioButtonTest, ThePushTriggerWritesAtThePress) {
    group();
    receiveVolume(kPart, 30);
    buttons[1]->setOnTrigger(CRadioButton::buttonPush);
    QTest::mousePress(buttons[1], Qt::LeftButton, Qt::NoModifier, kInside);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 20);
    // The value was written at the press; the release completes the click and must leave it at 20.
    QTest::mouseRelease(buttons[1], Qt::LeftButton, Qt::NoModifier, kInside);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 20);
}

TEST_F(RadioButtonTest, AReleaseOutsideAndTheSpaceKeyChangeNothing) {
    group();
    receiveVolume(kPart, 30);
    QTest::mousePress(buttons[0], Qt::LeftButton, Qt::NoModifier, kInside);
    // Relative to the first button this is outside its 19 by 19 pixels. On the form it is (50,
    // 50), below the whole row, so it falls on no other button either.
    QTest::mouseRelease(buttons[0], Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // Qt's buttons normally take the space key as a click. These must not, or the volume would
    // become 20.
    QTest::keyClick(buttons[1], Qt::Key_Space);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 30);
    EXPECT_THAT(bridge.messages(), IsEmpty());
    EXPECT_TRUE(buttons[2]->isChecked());
}

TEST_F(RadioButtonTest, TabbingIntoAButtonWhoseValueTheParameterHoldsChecksItSilently) {
    group();
    receiveVolume(kPart, 40);
    {
        // Brings the button out of step with the parameter, which still holds 40. Blocked signals
        // keep the change from listeners, and exclusivity is lifted because Qt refuses to uncheck
        // the checked button of an exclusive group. The block ends before the focus event, so
        // signals work again when it arrives.
        const QSignalBlocker quiet(buttons[3]);
        buttons[3]->setAutoExclusive(false);
        buttons[3]->setChecked(false);
        buttons[3]->setAutoExclusive(true);
    }
    // Sent directly, so the test doesn't depend on the window system making the form active. The
    // reason matters: the event has to look like the Tab key and not like a mouse click.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(buttons[3], &focus);
    EXPECT_TRUE(buttons[3]->isChecked());
    EXPECT_THAT(bridge.messages(), IsEmpty());
}

TEST_F(RadioButtonTest, TheTrackingPictureIsShownForTheClickDelayAfterTheRelease) {
    group();
    const QPixmap tracking = artwork(":/img/common/kolq_nsw_2_s.png");
    CRadioButton* b = buttons[0];
    b->setTrackingState(tracking);
    b->setClickDelay(50);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, kInside);
    // The click is complete here, yet tracking lasts until its delay has passed, which needs
    // running events. That is why the next line waits instead of checking at once.
    EXPECT_TRUE(b->tracking());
    ASSERT_TRUE(runEventsUntil([&] { return !b->tracking(); }));
    EXPECT_TRUE(b->isChecked());
}

class RadioButtonPictureTest : public WidgetFixture {
protected:
    // Binds as well, so it is meant to be called once per test. With the on value 1, volume 0
    // gives the unchecked look to start from and volume 1 the checked one.
    CRadioButton& radio(const QPixmap& strip, int rows, const QRect& geometry) {
        CRadioButton& b = add<CRadioButton>(kVolumeAddress, geometry);
        b.setOnValue(1);
        // The row count goes in before the strip here, and the one-row case further down likewise
        // sets the strip again after changing the count.
        b.setnSubImages(rows);
        b.setCombinedImage(strip);
        bind();
        receiveVolume(kPart, 0);
        return b;
    }
};

TEST_F(RadioButtonPictureTest, RowsFollowTheStateAndTheDisabledRowIsGreyed) {
    const QPixmap two = artwork(":/img/editor/kolq_nsw_lfo_wav_1.png");
    CRadioButton& b = radio(two, 2, QRect(10, 10, 19, 19));
    // The last argument of cell() is the row: with two rows, 0 is the unchecked look and 1 the
    // checked one.
    EXPECT_TRUE(samePixels(rendered(b), cell(two, 1, 2, 0, 0)));
    receiveVolume(kPart, 1);
    EXPECT_TRUE(samePixels(rendered(b), cell(two, 1, 2, 0, 1)));
    b.setEnabled(false);
    const QImage grey = NS_Utilities_vst_rack_qx::applyGreyTransformation(two);
    // Rows are 19 pixels high, so row 1 starts at y = 19. The strip has no row for the disabled
    // state: a disabled checked button shows the checked row in grey.
    EXPECT_TRUE(samePixels(rendered(b), grey.copy(0, 19, 19, 19)));
}

TEST_F(RadioButtonPictureTest, ThreeRowsPutTheCheckedLookFirstAndOneRowDrawsNothing) {
    const QPixmap four = artwork(":/img/sync/kolq_nsw_on_offline.png");
    // The last of four rows is cut off to get a three-row strip. Multiplying before dividing keeps
    // the integer arithmetic exact: 60 pixels give 45, three rows of 15.
    const QPixmap three = four.copy(0, 0, four.width(), four.height() * 3 / 4);
    CRadioButton& b = radio(three, 3, QRect(10, 10, 76, 15));
    // The order is the reverse of the two-row strip: unchecked is row 1 here and checked is row 0.
    EXPECT_TRUE(samePixels(rendered(b), cell(three, 1, 3, 0, 1)));
    receiveVolume(kPart, 1);
    EXPECT_TRUE(samePixels(rendered(b), cell(three, 1, 3, 0, 0)));

    b.setnSubImages(1);
    b.setCombinedImage(three);
    // A new QImage has undefined contents, so it must be filled before it can stand for an empty
    // picture.
    QImage empty(76, 15, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    EXPECT_TRUE(samePixels(rendered(b), empty));
}

TEST_F(RadioButtonPictureTest, TheRowIsPlacedInTheDrawingRectangleByTheAlignment) {
    const QPixmap mark = artwork(":/img/common/kolq_nsw_2_s.png"); // two 9x9 rows
    struct Case {
        Qt::Alignment alignment;
        // Top-left corner expected for the 9 by 9 mark, in the button's coordinates. The drawing
        // rectangle starts at (1, 3) and measures 47 by 11, so the three cases come to (1, 4),
        // (20, 4) and (39, 5).
        QPoint at;
    } cases[] = {{Qt::AlignLeft | Qt::AlignVCenter, {1, 3 + (11 - 9) / 2}},
                 {Qt::AlignHCenter | Qt::AlignVCenter, {1 + (47 - 9) / 2, 3 + (11 - 9) / 2}},
                 {Qt::AlignRight | Qt::AlignBottom, {1 + 47 - 9, 3 + 11 - 9}}};
    CRadioButton& b = radio(mark, 2, QRect(10, 10, 48, 15));
    b.setRadioDrawWidgetRect(QRect(1, 3, 47, 11));
    receiveVolume(kPart, 1);
    for (const Case& c : cases) {
        b.setAlignment(c.alignment);
        // The strip is set again after each new alignment, before the button is drawn.
        b.setCombinedImage(mark);
        // Only the 9 by 9 pixels at the expected place are compared, and they must match the
        // mark's checked row.
        EXPECT_TRUE(samePixels(pictures::part(rendered(b), QRect(c.at, QSize(9, 9))),
                               cell(mark, 1, 2, 0, 1)))
            << c.at.x() << "," << c.at.y();
    }
}

} // namespace
