// The image scroll bar with test-made pictures in plain colours: where its style puts the
// buttons, the groove and the handle, what a point hits, and what it draws.
#include "testsupport/QtTestApplication.h"
#include "widgets/scroll/CScrollBar.h"
#include "widgets/tests/support/Pictures.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every picture has a colour of its own, so a single pixel read back tells which picture was drawn
// there and, for a button, which of its two states.
const QColor kUpNormal(10, 200, 10), kUpPressed(200, 10, 10);
const QColor kDownNormal(10, 10, 200), kDownPressed(200, 200, 10);
const QColor kUpper(250, 0, 250), kLower(0, 250, 250), kCentre(250, 250, 250), kGap(90, 90, 90);

// A picture of two states, normal above and pressed below.
QPixmap button(const QColor& normal, const QColor& pressed) {
    // A new pixmap has undefined content. The two fills cover rows 0 to 15 and 16 to 31, so none
    // of it is left over.
    QPixmap p(16, 32);
    QPainter painter(&p);
    painter.fillRect(0, 0, 16, 16, normal);
    painter.fillRect(0, 16, 16, 16, pressed);
    return p;
}

QPixmap plain(int height, const QColor& colour) {
    QPixmap p(16, height);
    p.fill(colour);
    return p;
}

// Each test gets a fresh bar, 16 wide and 200 tall. Its two buttons take 16 rows each and leave a
// groove of 168; caps and grip add up to 3 + 5 + 3 = 11 rows, the shortest handle. part() and
// hit() ask the style directly for a value passed in, without painting or moving the bar, while
// column() reads what the bar really paints.
class ScrollBarTest : public ::testing::Test {
protected:
    ScrollBarTest() {
        bar.setGeometry(0, 0, 16, 200);
        bar.setScrollUpImage(button(kUpNormal, kUpPressed));
        bar.setScrollDownImage(button(kDownNormal, kDownPressed));
        setHandle(3, 5, 3);
        bar.setHandleGapImage(plain(1, kGap));
        bar.setRange(0, 100);
        bar.setPageStep(10);
    }
    // The three heights together set the shortest handle, so a test changes that limit by calling
    // this again.
    void setHandle(int upper, int centre, int lower) {
        bar.setHandleUpperImage(plain(upper, kUpper));
        bar.setHandleCenterImage(plain(centre, kCentre));
        bar.setHandleLowerImage(plain(lower, kLower));
    }
    // Built by hand so that the style can be asked about a value the bar does not hold. Range and
    // page step are read from the bar at each call, so a test may change them first.
    QStyleOptionSlider option(int value) const {
        QStyleOptionSlider opt;
        opt.initFrom(&bar);
        // A slider option starts out horizontal, and initFrom() knows nothing of sliders, so the
        // orientation has to be set here.
        opt.orientation = Qt::Vertical;
        opt.minimum = bar.minimum();
        opt.maximum = bar.maximum();
        opt.pageStep = bar.pageStep();
        // Position and value differ only while a handle is dragged; setting both alike describes a
        // bar at rest.
        opt.sliderPosition = opt.sliderValue = value;
        return opt;
    }
    QRect part(QStyle::SubControl sc, int value = 0) const {
        const QStyleOptionSlider opt = option(value);
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, &bar);
    }
    QStyle::SubControl hit(QPoint p, int value = 0) const {
        const QStyleOptionSlider opt = option(value);
        return bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, p, &bar);
    }
    // The colour of each row down the middle column.
    std::vector<QColor> column() {
        const QImage shown = pictures::rendered(bar);
        std::vector<QColor> rows;
        for (int y = 0; y < shown.height(); ++y)
            rows.push_back(shown.pixelColor(8, y));
        return rows;
    }

    // Must stay above the bar: members are built in the order of their declaration, and a widget
    // needs the application to exist first.
    QApplication& application = testApplication();
    CScrollBar bar;
};

// Rows top..bottom, both included.
QRect rows(int top, int bottom) {
    // The constructor taking two corners counts both of them in, so rows(0, 15) is 16 rows tall.
    return QRect(QPoint(0, top), QPoint(15, bottom));
}

TEST_F(ScrollBarTest, LaysOutTheButtonsTheGrooveAndTheHandle) {
    EXPECT_EQ(part(QStyle::SC_ScrollBarSubLine), rows(0, 15));
    EXPECT_EQ(part(QStyle::SC_ScrollBarAddLine), rows(184, 199));
    EXPECT_EQ(part(QStyle::SC_ScrollBarGroove), rows(16, 183));
    EXPECT_EQ(part(QStyle::SC_ScrollBarSlider), rows(16, 30)); // 168 × 10 / 110
    // The handle of 15 rows leaves 168 - 15 = 153 rows of travel. Half of that is 76.5, cut to 76,
    // and 16 + 76 = 92.
    EXPECT_EQ(part(QStyle::SC_ScrollBarSlider, 50), rows(92, 106));
    EXPECT_EQ(part(QStyle::SC_ScrollBarSlider, 100), rows(169, 183));
    // The page areas are what the handle leaves of the groove: 76 rows above and 77 below, and 76
    // + 15 + 77 = 168.
    EXPECT_EQ(part(QStyle::SC_ScrollBarSubPage, 50), rows(16, 91));
    EXPECT_EQ(part(QStyle::SC_ScrollBarAddPage, 50), rows(107, 183));
    // Caps and grip taller than the share of the page: the handle is as tall as they are.
    setHandle(8, 8, 8);
    // 8 + 8 + 8 = 24 rows beat the 15 of the page's share, so at the maximum the handle starts at
    // 184 - 24 = 160.
    EXPECT_EQ(part(QStyle::SC_ScrollBarSlider, 100), rows(160, 183));
}

TEST_F(ScrollBarTest, EveryPointHitsThePartItLiesIn) {
    // The first and the last row of each part at value 50, so that a border shifted by one row
    // fails on one of its sides.
    struct Case {
        int y;
        QStyle::SubControl part;
    } cases[] = {{0, QStyle::SC_ScrollBarSubLine},   {15, QStyle::SC_ScrollBarSubLine},
                 {16, QStyle::SC_ScrollBarSubPage},  {91, QStyle::SC_ScrollBarSubPage},
                 {92, QStyle::SC_ScrollBarSlider},   {106, QStyle::SC_ScrollBarSlider},
                 {107, QStyle::SC_ScrollBarAddPage}, {183, QStyle::SC_ScrollBarAddPage},
                 {184, QStyle::SC_ScrollBarAddLine}, {199, QStyle::SC_ScrollBarAddLine}};
    for (const Case& c : cases)
        EXPECT_EQ(hit(QPoint(8, c.y), 50), c.part) << c.y;
}

TEST_F(ScrollBarTest, AnEmptyRangeEmptiesEveryPartAndDrawsNothing) {
    // Minimum equal to maximum leaves nothing to scroll. The value asked for below is 40, the only
    // one in the range.
    bar.setRange(40, 40);
    for (QStyle::SubControl sc :
         {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarGroove,
          QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage})
        EXPECT_TRUE(part(sc, 40).isEmpty()) << sc;
    // Row 5 belongs to the up button while there is a range. With none, the answer is the slider,
    // although its rectangle is empty.
    EXPECT_EQ(hit(QPoint(8, 5), 40), QStyle::SC_ScrollBarSlider);
    // An assertion that ends the test at the first painted row, instead of reporting up to 200 of
    // them.
    for (const QColor& c : column())
        ASSERT_EQ(c.alpha(), 0);
}

TEST_F(ScrollBarTest, WithoutAButtonImageTheHandleTravelsTheWholeHeight) {
    // The down picture stays set, yet both buttons go: one missing picture is enough to give the
    // groove the full height.
    bar.setScrollUpImage(QPixmap());
    EXPECT_TRUE(part(QStyle::SC_ScrollBarSubLine).isEmpty());
    EXPECT_TRUE(part(QStyle::SC_ScrollBarAddLine).isEmpty());
    EXPECT_EQ(part(QStyle::SC_ScrollBarGroove), rows(0, 199));
    EXPECT_EQ(part(QStyle::SC_ScrollBarSlider, 100), rows(182, 199)); // 200 × 10 / 110 = 18
}

TEST_F(ScrollBarTest, AHandleTallerThanTheGrooveIsCutToIt) {
    bar.setGeometry(0, 0, 16, 40); // a groove of 8 rows for a handle of 11
    EXPECT_EQ(part(QStyle::SC_ScrollBarGroove), rows(16, 23));
    // Once cut, the handle fills the groove and has no travel left, so the minimum and the maximum
    // give the same rectangle.
    EXPECT_EQ(part(QStyle::SC_ScrollBarSlider, 0), rows(16, 23));
    EXPECT_EQ(part(QStyle::SC_ScrollBarSlider, 100), rows(16, 23));
}

TEST_F(ScrollBarTest, DrawsTheHandleFromItsCapsGripAndGap) {
    bar.setValue(0);
    // The page's share would be 168 × 3 / 103, about 4 rows, which is below the 11 of the
    // pictures.
    bar.setPageStep(3); // the shortest handle: caps and grip, 11 rows
    std::vector<QColor> shown = column();
    const std::vector<QColor> shortest = {kUpper,  kUpper,  kUpper, kCentre, kCentre, kCentre,
                                          kCentre, kCentre, kLower, kLower,  kLower};
    // At value 0 the handle starts right under the up button, in row 16. The end of the slice is
    // not included: rows 16 to 26.
    EXPECT_EQ(std::vector<QColor>(shown.begin() + 16, shown.begin() + 27), shortest);
    EXPECT_EQ(shown[27].alpha(), 0); // the track is not painted
    EXPECT_EQ(shown[0], kUpNormal);
    EXPECT_EQ(shown[199], kDownNormal);

    bar.setPageStep(10); // 15 rows: two of gap above the grip and two below
    shown = column();
    const std::vector<QColor> longer = {kUpper,  kUpper,  kUpper,  kGap,    kGap,
                                        kCentre, kCentre, kCentre, kCentre, kCentre,
                                        kGap,    kGap,    kLower,  kLower,  kLower};
    EXPECT_EQ(std::vector<QColor>(shown.begin() + 16, shown.begin() + 31), longer);
}

TEST_F(ScrollBarTest, APressedButtonShowsItsLowerHalfAndLaterImagesReachTheStyle) {
    bar.show();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 190));
    // Has to be read before the release, while the button is still held. Row 190 lies in the down
    // button, which spans 184 to 199.
    EXPECT_EQ(column()[190], kDownPressed);
    EXPECT_EQ(column()[5], kUpNormal);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 190));
    EXPECT_EQ(column()[190], kDownNormal);
    EXPECT_EQ(bar.value(), 1); // the press stepped a line down

    // After the polish: a new picture is drawn at once.
    bar.setScrollUpImage(button(kGap, kUpPressed));
    EXPECT_EQ(column()[5], kGap);
}

} // namespace
