// The Enter button's glow over one cycle, checked on the opacity of the pictures it shows.
#include "addons/common/EnterFrameAnimation.h"
#include "testsupport/QtTestApplication.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The alpha of the picture's middle pixel; -1 for no picture.
int alphaOf(const QPixmap& pixmap) {
    if (pixmap.isNull())
        return -1;
    const QImage image = pixmap.toImage();
    return qAlpha(image.pixel(image.width() / 2, image.height() / 2));
}

TEST(EnterFrameAnimation, OneCycleFadesOutToNothingAndBackInTwentySteps) {
    testApplication();
    QImage enter(45, 21, QImage::Format_ARGB32);
    enter.fill(QColor(255, 200, 0, 255));
    enter.setPixel(0, 0, qRgba(0, 0, 0, 0)); // the image's own shape stays clear
    EnterFrameAnimation glow(QPixmap::fromImage(enter));
    EXPECT_EQ(glow.step(), 0);

    const int levels[9] = {23, 46, 69, 93, 116, 139, 162, 186, 209};
    std::vector<int> expected;
    for (int i = 8; i >= 0; --i) // steps 1 to 9
        expected.push_back(levels[i]);
    expected.push_back(-1);      // step 10
    for (int i = 0; i <= 8; ++i) // steps 11 to 19
        expected.push_back(levels[i]);
    expected.push_back(255); // step 0 again, unfaded
    for (std::size_t s = 0; s < expected.size(); ++s) {
        const QPixmap picture = glow.advance();
        SCOPED_TRACE(glow.step());
        EXPECT_NEAR(alphaOf(picture), expected[s], 1);
        if (!picture.isNull())
            EXPECT_EQ(qAlpha(picture.toImage().pixel(0, 0)), 0);
    }
    EXPECT_EQ(glow.step(), 0);
    EXPECT_EQ(EnterFrameAnimation::fadeLevel(0), 23);
}

} // namespace
