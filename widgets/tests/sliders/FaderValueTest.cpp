// The fader's value mapping on its own (no parameter): the flipped direction on ranges on either
// side of zero, the exact centre and the strip frame of a value.
#include "testsupport/QtTestApplication.h"
#include "widgets/sliders/CFader.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Checks the fader's arithmetic between value, pixel and strip frame with no memory API behind it.
// The parameterised tests run once for each Range on a flipped fader; the others build their own
// faders from tables of cases. Each fader gets its size, orientation and knob rectangle before its
// range, because the travel is the width less the knob.
struct Range {
    int min;
    int max;
};

class FaderValueTest : public ::testing::TestWithParam<Range> {
protected:
    FaderValueTest() {
        fader.setGeometry(0, 0, 261, 11);
        fader.setOrientation(Qt::Horizontal);
        // Stands in for a thumb image: 261 - 7 leaves 254 pixels of travel.
        fader.knobSlider = QRect(0, 0, 7, 11);
        // As the forms do: the direction first, then the range places the knob.
        fader.setFlipValues(true);
        fader.setRange(GetParam().min, GetParam().max);
    }
    QApplication& application = testApplication();
    CFader fader;
};

TEST_P(FaderValueTest, TheFlipMirrorsEveryValueInsideTheRangeAndBack) {
    const auto [min, max] = GetParam();
    EXPECT_EQ(fader.applyFlipedTransformation(min, min, max), max);
    EXPECT_EQ(fader.applyFlipedTransformation(max, min, max), min);
    // Flipping twice must give the value back, so no two values may share a mirror image. In
    // -10..-5, for instance, -10 and -5 change places.
    for (int v = min; v <= max; ++v) {
        const int flipped = fader.applyFlipedTransformation(v, min, max);
        EXPECT_GE(flipped, min) << v;
        EXPECT_LE(flipped, max) << v;
        EXPECT_EQ(fader.applyFlipedTransformation(flipped, min, max), v);
    }
    // The minimum sits at the far end of the slide.
    fader.setValue(min);
    EXPECT_EQ(fader.knobPosition(), fader.available());
    EXPECT_EQ(fader.valueFromPosition(fader.available()), min);
}

TEST_P(FaderValueTest, KeysKeepTheirDirectionAndTheWheelGoesThroughTheFlipTwice) {
    const auto [min, max] = GetParam();
    // Leaves room for a step either way in each range: -10..-5 gives -10 + 5 / 2 = -8.
    const int middle = min + (max - min) / 2;
    fader.setValue(middle);
    QTest::keyClick(&fader, Qt::Key_Up);
    EXPECT_EQ(fader.value(), middle + 1);
    QTest::keyClick(&fader, Qt::Key_Down);
    EXPECT_EQ(fader.value(), middle);

    // A wheel notch steps by the page, so a page of 1 makes it a single value, which fits even the
    // range of six values.
    fader.setLineStep(1);
    fader.setPageStep(1);
    const int before = fader.knobPosition();
    QWheelEvent notch(QPointF(20, 8), QPointF(20, 8), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&fader, &notch);
    // The value goes down by one, so on screen the knob moves as on an unflipped fader.
    EXPECT_EQ(fader.value(), middle - 1);
    // On a flipped fader a lower value lies further along the slide, hence a larger position for a
    // smaller value.
    EXPECT_GT(fader.knobPosition(), before);
}

// Merely negating a value would leave each of these ranges: -10 would become 10, and 127 would
// become -127.
INSTANTIATE_TEST_SUITE_P(Ranges, FaderValueTest,
                         ::testing::Values(Range{0, 127}, Range{-64, 63}, Range{-127, 0},
                                           Range{-10, -5}));

TEST(FaderCentreTest, StopCenterAbsolutelyGivesTheCentreValueAtTheMiddle) {
    QApplication& application = testApplication();
    (void)application;
    // With an even count of values the centre is the upper of the two middle ones: 63 and 64 give
    // 64, -64 and -63 give -63. 0..126 has a single middle, 63.
    struct Case {
        int min, max, centre;
    } cases[] = {{0, 127, 64}, {-64, 63, 0}, {0, 126, 63}, {-127, 0, -63}};
    for (const Case& c : cases) {
        CFader fader;
        // One pixel wider than in the other tests: the travel of 255 is odd and has no middle
        // pixel. Position 127 would come to about 127 × 127 / 255 = 63 by proportion, yet must
        // give the centre value 64.
        fader.setGeometry(0, 0, 262, 11);
        fader.setOrientation(Qt::Horizontal);
        fader.knobSlider = QRect(0, 0, 7, 11);
        fader.setRange(c.min, c.max);
        fader.stopCenterAbsolutely = true;
        EXPECT_EQ(fader.getCenterValue(), c.centre) << c.min << ".." << c.max;
        EXPECT_EQ(fader.valueFromPosition(fader.available() / 2), c.centre) << c.max;
        fader.stopCenterAbsolutely = false;
        EXPECT_EQ(fader.valueFromPosition(0), c.min);
    }
}

TEST(FaderStripTest, TheFrameFollowsTheValueAndAnEmptyRangeShowsTheFirst) {
    // 63 lies just below the middle of 0..127, and so does frame 37 among the frames 0..75. A
    // range of one value (5..5) and a strip of no frames both give frame 0, though neither leaves
    // anything to divide by.
    struct Case {
        int value, min, max, frames, frame;
    } cases[] = {{0, 0, 127, 128, 0},   {64, 0, 127, 128, 64}, {127, 0, 127, 128, 127},
                 {0, -64, 63, 128, 64}, {63, 0, 127, 76, 37},  {5, 5, 5, 128, 0},
                 {9, 0, 9, 10, 9},      {3, 0, 127, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CFader::stripFrame(c.value, c.min, c.max, c.frames), c.frame)
            << c.value << " of " << c.min << ".." << c.max;
}

TEST(FaderTextTest, WithoutAParameterTheTextIsTheDecimalValue) {
    QApplication& application = testApplication();
    (void)application;
    CFader fader;
    fader.setRange(-64, 63);
    // Attached after the range is set, so the single text counted belongs to setValue() alone.
    QSignalSpy text(&fader, &CFader::textualValueChange);
    fader.setValue(-12);
    ASSERT_EQ(text.count(), 1);
    EXPECT_EQ(text.at(0).at(0).toString(), QStringLiteral("-12"));
}

} // namespace

namespace {

TEST(FaderFineTest, AShiftDragOnAnEmptyRangeOrWithoutTravelKeepsTheValue) {
    QApplication& application = testApplication();
    (void)application;
    // The first case has travel but a range of one value. The others have a full range but no
    // travel: 7 - 7 = 0 pixels, and 4 - 7 is even negative. A fine drag that divided by either
    // would fail here.
    struct Case {
        int width, min, max;
    } cases[] = {{261, 5, 5}, {7, 0, 127}, {4, 0, 127}};
    for (const Case& c : cases) {
        CFader fader;
        fader.setGeometry(0, 0, c.width, 11);
        fader.setOrientation(Qt::Horizontal);
        fader.knobSlider = QRect(0, 0, 7, 11);
        fader.setRange(c.min, c.max);
        fader.setValue(c.min);
        fader.show();
        QTest::mousePress(&fader, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 5));
        // The first move stays at the pressed pixel and the next two go far to the right, where a
        // fader with travel would raise its value.
        for (int x : {3, 40, 120}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), fader.mapToGlobal(QPointF(x, 5)),
                             Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(&fader, &move);
        }
        QTest::mouseRelease(&fader, Qt::LeftButton, Qt::ShiftModifier, QPoint(120, 5));
        EXPECT_EQ(fader.value(), c.min) << c.width << " " << c.max;
    }
}

} // namespace
