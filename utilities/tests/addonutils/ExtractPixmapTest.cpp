// Frames cut from image strips: each frame's rows and what a bad count or index gives.
#include "testsupport/QtTestApplication.h"
#include "utilities/addonutils/J5V_Utils.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A strip whose every row has its own colour (the row number in red).
QPixmap rowStrip(int rows) {
    QImage image(3, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(y, 0, 0));
    return QPixmap::fromImage(image);
}

TEST(ExtractPixmap, EachFrameHoldsItsRowsAndLeftOverRowsBelongToNone) {
    testApplication();
    struct Case {
        int rows, count, index, firstRow, height;
    };
    for (const Case c : {Case{40, 2, 0, 0, 20}, Case{40, 2, 1, 20, 20}, Case{41, 3, 0, 0, 13},
                         Case{41, 3, 2, 26, 13}, Case{34, 2, 1, 17, 17}}) {
        SCOPED_TRACE(testing::Message()
                     << c.rows << " rows, frame " << c.index << " of " << c.count);
        const QImage frame = J5V_Utils::extractPixmap(rowStrip(c.rows), c.index, c.count).toImage();
        ASSERT_EQ(frame.size(), QSize(3, c.height));
        EXPECT_EQ(qRed(frame.pixel(1, 0)), c.firstRow);
        EXPECT_EQ(qRed(frame.pixel(1, c.height - 1)), c.firstRow + c.height - 1);
    }
}

TEST(ExtractPixmap, ACountBelowOneOrAnIndexOutsideTheStripGivesNothing) {
    testApplication();
    const QPixmap strip = rowStrip(40);
    for (const auto& [index, count] : {std::pair{0, 0}, {0, -2}, {-1, 2}, {2, 2}})
        EXPECT_TRUE(J5V_Utils::extractPixmap(strip, index, count).isNull())
            << index << "/" << count;
}

} // namespace
