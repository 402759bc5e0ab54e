// The pixel fonts are known to Qt under the editor's family names and draw whole pixels only.
#include "utilities/fonts/ProductFonts.h"
#include "testsupport/QtTestApplication.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Registers nothing itself: tests that need the fonts call registerProductFonts() themselves, so
// they can run alone or in any order.
class ProductFontsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testApplication(); }
};

const struct {
    // Held by reference, so the string is read when a test runs, not copied while statics are
    // initialised.
    const QString& family;
    int pixels;
} Families[] = {
    {ProductFonts::Font7Bold, 7}, {ProductFonts::Font7Reg, 7},   {ProductFonts::Font8, 8},
    {ProductFonts::Font10, 10},   {ProductFonts::FontRogan8, 8}, {ProductFonts::Screen7, 7},
};

TEST_F(ProductFontsTest, EveryFamilyIsKnownAtItsPixelSize) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    for (const auto& f : Families) {
        SCOPED_TRACE(f.family.toStdString());
        const QFont font = ProductFonts::pixelFont(f.family);
        // QFontInfo reports the font Qt really matched, not the one asked for, so a silent
        // substitute shows up here as another family name.
        EXPECT_EQ(QFontInfo(font).family(), f.family);
        EXPECT_EQ(QFontInfo(font).pixelSize(), f.pixels);
        EXPECT_EQ(ProductFonts::pixelSizeOf(f.family), f.pixels);
        // One row of slack: a 7 pixel family may report a line height of at most 8.
        EXPECT_LE(QFontMetrics(font).height(), f.pixels + 1);
    }
    // A family outside the product set has no pixel size and yields 0.
    EXPECT_EQ(ProductFonts::pixelSizeOf("Osaka"), 0);
}

TEST_F(ProductFontsTest, TextIsDrawnInWholePixelsWithinThePixelHeight) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    for (const auto& f : Families) {
        SCOPED_TRACE(f.family.toStdString());
        QImage image(80, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(ProductFonts::pixelFont(f.family));
        p.setPen(Qt::white);
        // The baseline is put at 2 plus the ascent, so the text starts near row 2 and has room on
        // the canvas. The sample mixes a capital, a descender, a digit and a tall bar to reach the
        // font's extremes.
        p.drawText(QPoint(2, 2 + QFontMetrics(p.font()).ascent()), QStringLiteral("Hg0|"));
        p.end();
        // Both start outside the rows 0 to 19. If nothing is drawn, bottom stays below top and the
        // check after the loop fails instead of measuring an empty picture.
        int top = 20;
        int bottom = -1;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 80; ++x) {
                const int a = qAlpha(image.pixel(x, y));
                ASSERT_TRUE(a == 0 || a == 255) << "partial pixel at " << x << "," << y;
                if (a == 255) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        ASSERT_GE(bottom, top);
        // Both rows are inclusive, hence the + 1: ink from row 2 to row 8 is 7 pixels high.
        EXPECT_LE(bottom - top + 1, f.pixels);
    }
}

QImage drawn(const QFont& font, const QString& text) {
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(2, 2 + QFontMetrics(font).ascent()), text);
    return image;
}

// The forms mark a shortened text with U+FB02: every family draws it itself, as its ellipsis
// (a fallback font would draw the "fl" ligature).
TEST_F(ProductFontsTest, TheShorteningMarkIsEachFamilysEllipsis) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    for (const auto& f : Families) {
        SCOPED_TRACE(f.family.toStdString());
        const QFont font = ProductFonts::pixelFont(f.family);
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(0xFB02));
        const QImage mark = drawn(font, QString(QChar(0xFB02)));
        EXPECT_EQ(mark, drawn(font, QString(QChar(0x2026))));
        // Two blank pictures would also be equal, so the mark must differ from drawing no text at
        // all.
        EXPECT_NE(mark, drawn(font, QString()));
    }
}

TEST_F(ProductFontsTest, MonospacedScreenFontGivesEveryCharacterOneWidth) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    const QFontMetrics m(ProductFonts::pixelFont(ProductFonts::Screen7));
    // Pairs a narrow glyph with a wide one, which would differ in a proportional font.
    EXPECT_EQ(m.horizontalAdvance('i'), m.horizontalAdvance('W'));
    EXPECT_EQ(m.horizontalAdvance('.'), m.horizontalAdvance('0'));
}

} // namespace
