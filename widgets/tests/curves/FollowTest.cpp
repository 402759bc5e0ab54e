#include "widgets/curves/CFollow.h"
#include "widgets/sliders/CFader.h"
#include "widgets/tests/support/Pictures.h"

#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

constexpr int kW = 100, kH = 60;
const QColor kLine(0, 0, 255), kMarker(255, 128, 0);

class FollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent.resize(200, 100);
        follow = new CFollow(&parent, "follow");
        follow->setGeometry(0, 0, kW, kH);
        follow->setLineColor(kLine);
    }
    // Whether any pixel of column x between rows y0 and y1 carries the follow line.
    static bool lineIn(const QImage& image, int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0 && c.blue() > 0 && c.red() == 0)
                return true;
        }
        return false;
    }
    bool application = (testApplication(), true); // before any widget
    QWidget parent;
    CFollow* follow = nullptr;
};

TEST_F(FollowTest, AFadersPositionMovesThePivot) {
    CFader fader(&parent);
    fader.setOrientation(Qt::Horizontal);
    fader.setGeometry(0, 70, 130, 20);
    fader.setRange(0, 127);
    QObject::connect(&fader, &CFader::changePos, follow, &CFollow::centerNotePos);
    fader.setValue(100);
    EXPECT_EQ(follow->centerPosition(), fader.positionFromValue(100));
    EXPECT_GT(follow->centerPosition(), 0);
}

TEST_F(FollowTest, TheLinePivotsAboutTheCentreAtHalfHeight) {
    // Half the height is a level line; a smaller sensitivity rises to the right, and with the
    // pivot on the left edge the line still crosses the middle there and spans the width.
    follow->centerNotePos(40);
    follow->sensitivityParam(kH / 2);
    QImage flat = pictures::rendered(*follow);
    for (int x = 0; x < kW; ++x) {
        EXPECT_TRUE(lineIn(flat, x, kH / 2 - 1, kH / 2)) << x;
        EXPECT_FALSE(lineIn(flat, x, 0, kH / 2 - 3)) << x;
    }
    follow->centerNotePos(0);
    follow->sensitivityParam(20);
    QImage rising = pictures::rendered(*follow);
    EXPECT_TRUE(lineIn(rising, 0, kH / 2 - 1, kH / 2));
    EXPECT_TRUE(lineIn(rising, 20, kH / 2 - 5, kH / 2 - 2)); // slope (20 - 40) / 100 per pixel
    EXPECT_FALSE(lineIn(rising, 0, kH / 2 + 2, kH - 1));
    EXPECT_EQ(CFollow::calculationPoint(3.0f, 1.0f, 3.0f, 9.0f, 5.0f), 0.0f);
}

TEST_F(FollowTest, TheCentreMarkerCoversTheLowerHalfOnly) {
    follow->centerNotePos(70);
    follow->sensitivityParam(10);
    QImage image = pictures::rendered(*follow);
    for (int y = 0; y < kH; ++y) {
        const bool marker = image.pixelColor(70, y) == kMarker;
        if (y < kH / 2)
            EXPECT_FALSE(marker) << y;
        else if (y > kH / 2 + 1)
            EXPECT_TRUE(marker || lineIn(image, 70, y, y)) << y;
    }
    // The switch is stored only; the marker goes with the next picture.
    follow->setIsDrawCenterline(false);
    follow->sensitivityParam(10);
    image = pictures::rendered(*follow);
    for (int y = kH / 2 + 2; y < kH; ++y)
        EXPECT_NE(image.pixelColor(70, y), kMarker) << y;
}

TEST_F(FollowTest, ANewSensitivityBringsTheCurveInFrontOfItsSiblings) {
    auto* cover = new QWidget(&parent);
    cover->setGeometry(0, 0, kW, kH);
    ASSERT_EQ(parent.children().last(), cover);
    follow->sensitivityParam(12);
    EXPECT_EQ(parent.children().last(), follow);
    EXPECT_EQ(follow->sensitivity(), 12);
    EXPECT_STREQ(follow->metaObject()->className(), "CFollow");
}

} // namespace
