// Light labels painted over their parent from its paint events: what a label draws, its order
// among overlapping labels, trimming, fonts, and paint events that do not touch it.
#include "testsupport/QtTestApplication.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/frames/CExpress.h"
#include "widgets/tests/support/Pictures.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QColor kParentColour(10, 20, 30);

// A parent that fills itself and counts its own paint events.
class Parent : public QWidget {
public:
    Parent() {
        resize(120, 40);
        setFont(QFont(QStringLiteral("KORAL QX font 8")));
    }
    int painted = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++painted;
        QPainter(this).fillRect(rect(), kParentColour);
    }
};

class ExpressTest : public ::testing::Test {
protected:
    QImage shown() { return pictures::rendered(parent); }
    QColor at(int x, int y) { return shown().pixelColor(x, y); }

    QApplication& application = testApplication();
    Parent parent;
};

TEST_F(ExpressTest, ALabelWithoutGeometryPaintsNothing) {
    CExpress label(&parent);
    label.setBackgroundColor(Qt::red);
    EXPECT_TRUE(label.doubleBuffer().isNull());
    EXPECT_EQ(at(0, 0), kParentColour);
}

TEST_F(ExpressTest, TextNeedsAValidForegroundColour) {
    auto* label = new CExpress(&parent);
    label->setGeometry(QRect(10, 5, 60, 20));
    label->setBackgroundColor(QColor(0, 0, 255));
    label->setText(QStringLiteral("MMMM"));
    QImage image = shown();
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < 70; ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(0, 0, 255)) << x << "," << y;
    EXPECT_EQ(image.pixelColor(9, 5), kParentColour);

    label->setForegroundColor(Qt::white);
    image = shown();
    bool text = false;
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < 70; ++x)
            text = text || image.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(text);
}

TEST_F(ExpressTest, RaisingAndLoweringChangeWhichOfTwoOverlappingLabelsIsOnTop) {
    auto* first = new CExpress(&parent);
    first->setGeometry(QRect(0, 0, 40, 20));
    first->setBackgroundColor(Qt::red);
    auto* second = new CExpress(&parent);
    second->setGeometry(QRect(20, 0, 40, 20));
    second->setBackgroundColor(Qt::green);
    EXPECT_EQ(at(30, 10), QColor(Qt::green)); // the later child paints last
    first->raise();
    EXPECT_EQ(at(30, 10), QColor(Qt::red));
    first->lower();
    EXPECT_EQ(at(30, 10), QColor(Qt::green));
    EXPECT_EQ(at(10, 10), QColor(Qt::red));
}

// The labels of a parent are kept between its paints: one that goes away after a paint must
// not be drawn by the labels that stay (nor read after it was deleted).
TEST_F(ExpressTest, ALabelDeletedOrMovedAwayAfterAPaintIsNoLongerDrawnThere) {
    auto* moved = new CExpress(&parent);
    moved->setGeometry(QRect(0, 0, 40, 20));
    moved->setBackgroundColor(Qt::red);
    auto* deleted = new CExpress(&parent);
    deleted->setGeometry(QRect(50, 0, 40, 20));
    deleted->setBackgroundColor(Qt::blue);
    auto* staying = new CExpress(&parent);
    staying->setGeometry(QRect(30, 0, 30, 20));
    staying->setBackgroundColor(Qt::green);
    EXPECT_EQ(at(10, 10), QColor(Qt::red));
    EXPECT_EQ(at(80, 10), QColor(Qt::blue));

    delete deleted;
    EXPECT_EQ(at(80, 10), kParentColour);
    EXPECT_EQ(at(10, 10), QColor(Qt::red));

    Parent other;
    moved->setParent(&other);
    const QImage here = shown();
    EXPECT_EQ(here.pixelColor(10, 10), kParentColour);
    EXPECT_EQ(here.pixelColor(45, 10), QColor(Qt::green));
    EXPECT_EQ(pictures::rendered(other).pixelColor(10, 10), QColor(Qt::red));
}

TEST_F(ExpressTest, TrimmingKeepsTheBeginningFollowedByTheTrimLabel) {
    const QString text = QStringLiteral("Multi Name 16");
    const QFontMetrics metrics(parent.font());
    const int width = metrics.horizontalAdvance(text) / 2;
    auto* trimmed = new CExpress(&parent);
    trimmed->setGeometry(QRect(0, 0, width, 20));
    trimmed->setForegroundColor(Qt::white);
    trimmed->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    trimmed->setTrimLabel(QStringLiteral(".."));
    trimmed->setTrim(true);
    trimmed->setText(text);

    QString expected = text;
    while (!expected.isEmpty() &&
           metrics.horizontalAdvance(expected + QStringLiteral("..")) > width)
        expected.chop(1);
    auto* reference = new CExpress(&parent);
    reference->setGeometry(QRect(0, 20, width, 20));
    reference->setForegroundColor(Qt::white);
    reference->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    reference->setText(expected + QStringLiteral(".."));
    const QImage image = shown();
    EXPECT_TRUE(pictures::samePixels(image.copy(0, 0, width, 20), image.copy(0, 20, width, 20)));
}

// A text a few pixels wider than its label narrows its spaces and keeps its last glyph whole, as
// the keyboard panel's "EQ Mid F(Hz)" keeps its bracket; trimming is not involved.
TEST_F(ExpressTest, ATextALittleWiderThanItsLabelKeepsItsLastGlyph) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    parent.setFont(ProductFonts::pixelFont(ProductFonts::Font8));
    const QString text = QStringLiteral("AB CD EFGH");
    const QFontMetrics metrics(parent.font());
    const int width = metrics.horizontalAdvance(text) - 4;
    auto* label = new CExpress(&parent);
    label->setGeometry(QRect(0, 0, width, 20));
    label->setForegroundColor(Qt::white);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(text);
    auto* last = new CExpress(&parent);
    last->setGeometry(QRect(0, 20, 100, 20));
    last->setForegroundColor(Qt::white);
    last->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    last->setText(QStringLiteral("H"));
    const QImage image = shown();
    // The rightmost inked column of each band, and the glyph's four columns there.
    const auto inkRight = [&](int top) {
        int right = -1;
        for (int y = top; y < top + 20; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == Qt::white)
                    right = std::max(right, x);
        return right;
    };
    const int right = inkRight(0);
    const int glyph = inkRight(20);
    ASSERT_GE(glyph, 3);
    EXPECT_LT(right, width);
    EXPECT_TRUE(pictures::samePixels(image.copy(right - glyph, 0, glyph + 1, 20),
                                     image.copy(0, 20, glyph + 1, 20)));
}

TEST_F(ExpressTest, APaintEventAwayFromEveryLabelPassesThrough) {
    auto* label = new CExpress(&parent);
    label->setGeometry(QRect(0, 0, 20, 20));
    label->setBackgroundColor(Qt::red);
    parent.painted = 0;
    QPaintEvent away(QRect(60, 0, 20, 20));
    EXPECT_FALSE(label->eventFilter(&parent, &away));
    shown();
    EXPECT_EQ(parent.painted, 1); // painted once, beneath the label
    EXPECT_EQ(at(5, 5), QColor(Qt::red));
}

// A label on a parent that is not shown (a page in the background) takes new texts without
// drawing them; the next paint that reaches it draws the text it holds then.
TEST_F(ExpressTest, ALabelOfAParentNotShownDrawsItsLatestTextAtTheNextPaint) {
    auto* label = new CExpress(&parent);
    label->setGeometry(QRect(5, 5, 100, 20));
    label->setForegroundColor(Qt::white);
    label->setText(QStringLiteral("MMMM"));
    const QImage first = shown();
    const QImage firstBuffer = label->doubleBuffer().toImage();
    ASSERT_FALSE(firstBuffer.isNull());

    label->setText(QStringLiteral("iiii"));
    EXPECT_EQ(label->doubleBuffer().toImage(), firstBuffer); // not drawn while unseen
    const QImage second = shown();
    EXPECT_NE(second, first);
    EXPECT_NE(label->doubleBuffer().toImage(), firstBuffer);

    label->setText(QStringLiteral("MMMM"));
    EXPECT_EQ(shown(), first);
}

TEST_F(ExpressTest, ALabelWithoutItsOwnFontFollowsItsParent) {
    auto* label = new CExpress(&parent);
    label->setGeometry(QRect(0, 0, 60, 20));
    EXPECT_EQ(label->font(), parent.font());
    parent.setFont(QFont(QStringLiteral("KORAL QX font 10")));
    EXPECT_EQ(label->font(), parent.font());
    const QFont own(QStringLiteral("KORAL QX font 7 Reg"));
    label->setFont(own);
    parent.setFont(QFont(QStringLiteral("KORAL QX font 8")));
    EXPECT_EQ(label->font(), own);
}

} // namespace
