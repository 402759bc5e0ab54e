#include "addons/effects/toolkit/qt/YJ5VBitmapImp.h"
#include "addons/effects/toolkit/qt/YJ5VCanvasImp.h"
#include "addons/effects/toolkit/qt/YJ5VEventImp.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/fonts/ProductFonts.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace {

class QtLayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testApplication();
        ASSERT_TRUE(ProductFonts::registerProductFonts());
    }

    // The surface cleared to white, so that drawn pixels stand out.
    static std::unique_ptr<YJ5VCanvasImp> whiteCanvas(int w, int h) {
        auto canvas = std::make_unique<YJ5VCanvasImp>(YRect{0, 0, w, h});
        canvas->BeginDrawing();
        canvas->SetColor({255, 255, 255});
        canvas->FillRect({0, 0, w, h});
        canvas->SetColor({0, 0, 0});
        return canvas;
    }

    static QImage image(const YJ5VCanvasImp& canvas) {
        return canvas.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Writes a 4 x 4 PNG: the left half opaque blue, the right half fully transparent.
    QString halfTransparentImage() {
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 2; ++x) {
                img.setPixelColor(x, y, QColor(0, 0, 255, 255));
            }
        }
        const QString path = dir.filePath("half.png");
        EXPECT_TRUE(img.save(path));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(QtLayerTest, FillRectPaintsTheAreaWithItsOnePixelOutline) {
    auto canvas = whiteCanvas(20, 20);
    canvas->SetColor({255, 0, 0});
    canvas->FillRect({0, 0, 10, 5});
    canvas->EndDrawing();
    const QImage img = image(*canvas);
    // The pen outlines the rectangle one pixel past its right and bottom edges.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x <= 10 && y <= 5;
            EXPECT_EQ(img.pixelColor(x, y), inside ? QColor(255, 0, 0) : QColor(255, 255, 255))
                << x << "," << y;
        }
    }
}

TEST_F(QtLayerTest, TextIsCentredInTheScreenFontWithoutAntialiasing) {
    auto canvas = whiteCanvas(41, 21);
    canvas->DrawText("888", {0, 0, 41, 21}, 0x12);
    canvas->EndDrawing();
    const QImage img = image(*canvas);
    int left = 41;
    int right = -1;
    int top = 21;
    int bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // No antialiasing: every pixel is either the pen's black or the white ground.
            ASSERT_TRUE(c == QColor(0, 0, 0) || c == QColor(255, 255, 255)) << x << "," << y;
            if (c == QColor(0, 0, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, left) << "nothing drawn";
    // Glyphs 7 pixels high at most, and the ink centred within a pixel both ways (the cell's
    // own blank rows and columns may tip it by one).
    EXPECT_LE(bottom - top + 1, 7);
    EXPECT_LE(std::abs((left + right) - 40), 3);
    EXPECT_LE(std::abs((top + bottom) - 20), 3);

    // Flags 0 keep Qt's default alignment: top left.
    auto plain = whiteCanvas(41, 21);
    plain->DrawText("888", {0, 0, 41, 21}, 0);
    plain->EndDrawing();
    int plainLeft = 41;
    const QImage p = image(*plain);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 41; ++x) {
            if (p.pixelColor(x, y) == QColor(0, 0, 0)) {
                plainLeft = std::min(plainLeft, x);
            }
        }
    }
    EXPECT_LT(plainLeft, left);
}

TEST_F(QtLayerTest, BitmapCopyOutsideADrawingPassDrawsAndLeavesThePainterInactive) {
    YJ5VBitmapImp bitmap(3, halfTransparentImage());
    EXPECT_EQ(bitmap.GetResourceID(), 3);
    ASSERT_EQ(bitmap.GetWidth(), 4);
    auto canvas = whiteCanvas(8, 8);
    canvas->EndDrawing();
    canvas->DrawBitmapCopy(&bitmap, {2, 2, 6, 6}, {0, 0});
    EXPECT_FALSE(canvas->isDrawing());
    const QImage img = image(*canvas);
    // The image's own alpha is honoured: its transparent half leaves the white ground.
    EXPECT_EQ(img.pixelColor(2, 2), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(3, 5), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(4, 2), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(1, 1), QColor(255, 255, 255));

    // Inside a pass the copy leaves the painter as it found it; the transparent form ignores
    // its colour and draws the same.
    canvas->BeginDrawing();
    canvas->DrawBitmapTransparent(&bitmap, {0, 0, 2, 2}, {0, 0}, {0, 0, 255});
    EXPECT_TRUE(canvas->isDrawing());
    canvas->EndDrawing();
    EXPECT_EQ(image(*canvas).pixelColor(0, 0), QColor(0, 0, 255));
}

TEST_F(QtLayerTest, ImageThatDoesNotLoadIsEmptyAndDrawsNothing) {
    YJ5VBitmapImp missing(9, QStringLiteral(":/img/no-such-image.png"));
    EXPECT_EQ(missing.GetWidth(), 0);
    EXPECT_EQ(missing.GetHeight(), 0);
    auto canvas = whiteCanvas(4, 4);
    canvas->DrawBitmapCopy(&missing, {0, 0, 4, 4}, {0, 0});
    canvas->EndDrawing();
    EXPECT_EQ(image(*canvas), image(*whiteCanvas(4, 4)));
}

TEST_F(QtLayerTest, CanvasCopiesBetweenSurfacesAndOntoItself) {
    auto source = whiteCanvas(4, 4);
    source->SetColor({0, 255, 0});
    source->FillRect({0, 0, 1, 1});
    source->EndDrawing();
    std::unique_ptr<YCanvasImp> made(source->CreateOffscreenCanvasImp({10, 10, 14, 14}));
    auto* target = dynamic_cast<YJ5VOffscreenCanvasImp*>(made.get());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->pixmap().size(), QSize(4, 4));
    target->DrawCanvasCopy(source.get(), {2, 2, 4, 4}, {0, 0});
    EXPECT_EQ(image(*target).pixelColor(3, 3), QColor(0, 255, 0));
    // A copy within one surface reads the area as it was before the copy.
    source->DrawCanvasCopy(source.get(), {2, 2, 4, 4}, {0, 0});
    EXPECT_EQ(image(*source).pixelColor(3, 3), QColor(0, 255, 0));
    EXPECT_FALSE(source->isDrawing());
}

TEST_F(QtLayerTest, LinesAreOnePixelBlackAndClipped) {
    auto canvas = whiteCanvas(10, 10);
    canvas->SetClipRect({0, 0, 5, 10});
    canvas->MoveTo({0, 3});
    canvas->LineTo({9, 3});
    canvas->ResetClip();
    canvas->LineTo({9, 9});
    canvas->EndDrawing();
    const QImage img = image(*canvas);
    EXPECT_EQ(img.pixelColor(4, 3), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(6, 3), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(4, 2), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(9, 6), QColor(0, 0, 0));
}

TEST_F(QtLayerTest, FillsAndCopiesKeepToTheClipAndEachPassStartsUnclipped) {
    YJ5VBitmapImp bitmap(3, halfTransparentImage());
    auto canvas = whiteCanvas(8, 8);
    // A copy cut at its left keeps its source under its place.
    canvas->SetClipRect({1, 0, 8, 8});
    canvas->DrawBitmapCopy(&bitmap, {0, 0, 4, 4}, {0, 0});
    QImage img = image(*canvas);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(1, 0), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(2, 0), QColor(255, 255, 255)) << "the source moved with the cut";
    canvas->SetClipRect({2, 4, 5, 6});
    canvas->SetColor({255, 0, 0});
    canvas->FillRect({0, 0, 8, 8});
    img = image(*canvas);
    EXPECT_EQ(img.pixelColor(2, 4), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(4, 5), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(3, 3), QColor(255, 255, 255));
    // A text's clip does not outlive the clip it was drawn in.
    canvas->SetClipRect({0, 0, 2, 8});
    canvas->DrawText("W", {0, 0, 8, 8}, 0x09);
    canvas->SetClipRect({0, 0, 8, 8});
    canvas->FillRect({6, 6, 8, 8});
    EXPECT_EQ(image(*canvas).pixelColor(7, 7), QColor(255, 0, 0));
    // The next pass draws everywhere, in the starting colour.
    canvas->SetClipRect({0, 0, 1, 1});
    canvas->EndDrawing();
    canvas->BeginDrawing();
    canvas->FillRect({0, 0, 8, 8});
    canvas->EndDrawing();
    img = image(*canvas);
    EXPECT_EQ(img.pixelColor(7, 7), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(3, 3), QColor(0, 0, 0));
}

// A clock the test steps by hand.
class SteppedClock : public YJ5VClock {
public:
    std::uint64_t now = 1000;
    std::uint64_t elapsedMs() const override { return now; }
};

TEST_F(QtLayerTest, EventsCarryTheirTimesAndActOnTheRealCursor) {
    QWidget widget;
    widget.setGeometry(100, 50, 200, 100);
    widget.show();
    SteppedClock clock;
    YJ5VEventImp first(&widget, clock, {5, 6}, 1, 8);
    clock.now += 150;
    YJ5VEventImp second(&widget, clock, {7, 8}, 4, 1);
    EXPECT_EQ(second.GetTime() - first.GetTime(), 150u);
    YPoint p;
    first.GetMouseLocation(p);
    EXPECT_EQ(p, (YPoint{5, 6}));
    EXPECT_EQ(first.GetMouseButtons(), 1);
    EXPECT_EQ(first.GetModifiers(), 8);
    EXPECT_EQ(first.GetDoubleClickTime(), 200u);

    first.HideCursor();
    EXPECT_EQ(widget.cursor().shape(), Qt::BlankCursor);
    first.ShowCursor();
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);

    first.SetCursorPos({20, 30});
    EXPECT_EQ(QCursor::pos(), widget.mapToGlobal(QPoint(20, 30)));
    YPoint cursor;
    second.GetCursorPos(cursor);
    EXPECT_EQ(cursor, (YPoint{20, 30}));
}

} // namespace
