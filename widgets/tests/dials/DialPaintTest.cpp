// What a bound dial draws: the frame of the strip for its value, through the editor's own knob
// artwork, in every layout of the disabled frame, and its value tip.
#include "utilities/images/PixmapFunctions.h"
#include "widgets/dials/CDial.h"
#include "widgets/dials/CDialTip.h"
#include "widgets/tests/support/Pictures.h"
#include "widgets/tests/support/WidgetFixture.h"

#include <QEnterEvent>

#include <gtest/gtest.h>

namespace {

using pictures::cell;
using pictures::rendered;
using pictures::samePixels;

// Frames stacked in the strip. Values 0 to 127 spread over rows 0 to 120, so several neighbouring
// values share a picture.
constexpr int kFrames = 121;

class DialPaintTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so a strip that did
        // not load is reported once and not as a series of picture mismatches.
        ASSERT_FALSE(strip.isNull());
        dial = &add<CDial>(kVolumeAddress, QRect(20, 20, 23, 23));
        dial->setCombinedImage(strip);
        dial->setnSubImages(kFrames);
        bind();
    }
    void show(int v) { receiveVolume(kPart, v); }
    QImage frame(int row) const { return cell(strip, 1, kFrames, 0, row); }

    QPixmap strip = pictures::artwork(":/img/common/kolq_knb_s_left.png");
    CDial* dial = nullptr;
};

TEST_F(DialPaintTest, DrawsTheFrameOfTheValueFromMinimumToMaximum) {
    // Value 64 lies at 64 * 120 / 127 = 60.47, hence row 60, and its mirror 120 - 60 is row 60
    // again. The two ends are what tell the directions apart.
    struct Case {
        int value;
        bool inverted;
        int row;
    } cases[] = {{0, false, 0},  {64, false, 60}, {127, false, 120},
                 {0, true, 120}, {64, true, 60},  {127, true, 0}};
    for (const Case& c : cases) {
        dial->setInverted(c.inverted);
        show(c.value);
        EXPECT_TRUE(samePixels(rendered(*dial), frame(c.row)))
            << "value " << c.value << " inverted " << c.inverted;
    }
}

TEST_F(DialPaintTest, ADisabledDialShowsItsDisabledFrameOrTheGreyedValueFrame) {
    show(127);
    dial->setEnabled(false);
    const QPixmap last = QPixmap::fromImage(frame(120));
    EXPECT_TRUE(
        samePixels(rendered(*dial), NS_Utilities_vst_rack_qx::applyGreyTransformation(last)));

    // Row 0 as the disabled frame: the value frames follow it.
    dial->setDisabledImageIndex(0);
    EXPECT_TRUE(samePixels(rendered(*dial), frame(0)));
    dial->setEnabled(true);
    EXPECT_TRUE(samePixels(rendered(*dial), frame(120)));
    show(0);
    // With row 0 taken by the disabled frame, value 0 starts at row 1 while 127 still ends at row
    // 120.
    EXPECT_TRUE(samePixels(rendered(*dial), frame(1)));
}

TEST_F(DialPaintTest, AnotherColumnOfTheStripIsUsedOnlyWhenItExists) {
    QPixmap twoColumns(46, strip.height());
    // A new QPixmap has undefined content, so it is cleared before anything is drawn on it.
    twoColumns.fill(Qt::transparent);
    {
        // The braces end the painter before the pixmap is handed to the dial.
        QPainter painter(&twoColumns);
        painter.drawPixmap(0, 0, strip);
        // The mirrored copy makes the second column differ from the first, so a dial that ignored
        // the column would fail.
        painter.drawPixmap(23, 0, strip.transformed(QTransform().scale(-1, 1)));
    }
    dial->setCombinedImage(twoColumns);
    dial->setnImageCategories(2);
    show(30);
    const int row = dial->currentIndex();
    dial->setCurrentImage(1);
    EXPECT_TRUE(samePixels(rendered(*dial), cell(twoColumns, 2, kFrames, 1, row)));
    // With two columns the valid indexes are 0 and 1; 2 is refused and the former choice stays.
    dial->setCurrentImage(2);
    EXPECT_EQ(dial->currentImage(), 1);
}

TEST_F(DialPaintTest, TheTipShowsTheValueTextInYellowUnderTheDial) {
    show(100);
    dial->setNumberToolTip(true);
    CDialTip* tip = dial->tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->parentWidget(), form.get());
    EXPECT_EQ(tip->text(), QStringLiteral("100"));
    EXPECT_FALSE(tip->isVisible());
    QEnterEvent enter(QPointF(5, 5), QPointF(25, 25), dial->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(dial, &enter);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->x(), dial->x());
    EXPECT_EQ(rendered(*tip).pixelColor(0, 0), QColor(255, 255, 60));
    show(7);
    EXPECT_EQ(tip->text(), QStringLiteral("7"));
    dial->setNumberToolTip(false);
    // Switching the number off takes the tip away, so the local pointer must not be used after
    // this.
    EXPECT_EQ(dial->tip(), nullptr);
}

TEST_F(DialPaintTest, AngleLimitsAreKeptWithinHalfATurnEitherWay) {
    // A whole turn is taken off or added: 210 - 360 = -150, and below -190 + 360 = 170.
    dial->setMinimumDegree(210);
    EXPECT_DOUBLE_EQ(dial->minimumDegree(), -150);
    dial->setMaximumDegree(-190);
    EXPECT_DOUBLE_EQ(dial->maximumDegree(), 170);
}

} // namespace
