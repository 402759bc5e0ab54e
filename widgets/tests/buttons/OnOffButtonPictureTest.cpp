// Which cell of the editor's button artwork an on/off button shows in each state, and the
// sharing of cut images between buttons of one name under a cache server.
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/TCacheServer_vst_rack_qx.h"
#include "widgets/tests/support/Pictures.h"
#include "widgets/tests/support/WidgetFixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using pictures::artwork;
using pictures::cell;
using pictures::rendered;
using pictures::samePixels;

class OnOffButtonPictureTest : public WidgetFixture {
protected:
    // Builds a bound button exactly one cell in size, so its rendering can be compared pixel for
    // pixel with a cell cut from the strip. The received 0 gives each test the same start:
    // switched off.
    COnOffButton& button(const QPixmap& strip, int columns, int rows) {
        const QSize size(strip.width() / columns, strip.height() / rows);
        auto& b = add<COnOffButton>(kVolumeAddress, QRect(QPoint(10, 10), size));
        b.setnImageCategories(columns);
        b.setnSubImages(rows);
        b.setCombinedImage(strip);
        bind();
        receiveVolume(kPart, 0);
        return b;
    }
};

// The last two arguments of cell() are column and row: row 0 is off, row 1 is on. The change comes
// from a received value, with no mouse input.
TEST_F(OnOffButtonPictureTest, OffAndOnShowTheirRows) {
    const QPixmap strip = artwork(":/img/common/kolq_nsw_1_l.png");
    COnOffButton& b = button(strip, 1, 2);
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 1, 2, 0, 0)));
    receiveVolume(kPart, 1);
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 1, 2, 0, 1)));
}

TEST_F(OnOffButtonPictureTest, FourRowsShowTheLastWhileDisabled) {
    const QPixmap strip = artwork(":/img/sync/kolq_nsw_on_offline.png");
    COnOffButton& b = button(strip, 1, 4);
    b.setEnabled(false);
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 1, 4, 0, 3)));
    // The value is still 0, so enabling the button again brings back the off row.
    b.setEnabled(true);
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 1, 4, 0, 0)));
}

TEST_F(OnOffButtonPictureTest, ThreeRowsShowTheThirdWhilePressed) {
    const QPixmap four = artwork(":/img/sync/kolq_nsw_on_offline.png");
    // Drops the last of the four rows, which leaves three of unchanged height for the three-row
    // layout.
    const QPixmap strip = four.copy(0, 0, four.width(), four.height() * 3 / 4);
    COnOffButton& b = button(strip, 1, 3);
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 1, 3, 0, 2)));
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 1, 3, 0, 2))); // the click is shown a while
    // The pressed row outlasts the release, so the test has to run events until tracking ends.
    // Only then does the on row appear, the click having switched the value from 0.
    ASSERT_TRUE(runEventsUntil([&] { return !b.tracking(); }));
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 1, 3, 0, 1)));
}

TEST_F(OnOffButtonPictureTest, ColumnsAreChosenByTheCurrentImage) {
    const QPixmap strip = artwork(":/img/editor/kolq_nsw_efc_cho.png");
    COnOffButton& b = button(strip, 2, 2);
    b.setCurrentImage(1);
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 2, 2, 1, 0)));
    // With two columns the valid indexes are 0 and 1; 2 is refused and column 1 stays, both in
    // currentImage() and in the picture.
    b.setCurrentImage(2);
    EXPECT_EQ(b.currentImage(), 1);
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 2, 2, 1, 0)));
    b.setCurrentImage(0);
    EXPECT_TRUE(samePixels(rendered(b), cell(strip, 2, 2, 0, 0)));
}

// A plain parent widget that is also a cache server, so buttons created as its children have a
// server above them.
class CachingForm : public QWidget, public TCacheServer_vst_rack_qx {
public:
    using QWidget::QWidget;
};

TEST_F(OnOffButtonPictureTest, ButtonsOfOneNameUnderACacheServerShareTheirImages) {
    CachingForm cache;
    const QPixmap strip = artwork(":/img/common/kolq_nsw_1_l.png");
    // The form owns the buttons as their parent. Two carry the same name and one differs, which
    // separates sharing by name from merely having the same server and strip.
    COnOffButton* buttons[] = {new COnOffButton(&cache, "insertionSwitch"),
                               new COnOffButton(&cache, "insertionSwitch"),
                               new COnOffButton(&cache, "other")};
    for (COnOffButton* b : buttons) {
        b->resize(28, 11);
        b->setnSubImages(2);
        b->setCombinedImage(strip);
    }
    cache.show();
    EXPECT_TRUE(buttons[0]->sharesImages());
    EXPECT_EQ(&buttons[0]->images(), &buttons[1]->images());
    // Counts the two buttons of the same name; the third has the same strip and size but holds its
    // own image set.
    EXPECT_EQ(buttons[0]->images().refCount, 2);
    EXPECT_TRUE(buttons[0]->images().key.isEmpty());
    EXPECT_NE(&buttons[2]->images(), &buttons[0]->images());
    EXPECT_TRUE(samePixels(rendered(*buttons[1]), cell(strip, 1, 2, 0, 0)));

    // Has the same name as the sharing pair but no parent, which shows that the name alone is not
    // enough to share.
    COnOffButton alone(nullptr, "insertionSwitch"); // no server above it
    alone.resize(28, 11);
    alone.show();
    EXPECT_FALSE(alone.sharesImages());
    EXPECT_TRUE(alone.images().key.isEmpty());
}

} // namespace
