/*
 * Checks the pixmap helpers by exact pixel values: each test builds a small pixmap, widget or
 * file, runs one helper and reads the result back through QImage. testApplication() comes first in
 * each test because QPixmap and QWidget need an application object. The tests for drawing a cell
 * share a strip whose cells all differ in colour, and a canvas scan that reports where ink landed.
 * The loading test changes the working directory of the whole process and has to put it back.
 */
#include "utilities/images/PixmapFunctions.h"
#include "testsupport/QtTestApplication.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_rack_qx;

namespace {

// Lays the colours out in one row, so pixel x of a result belongs to entry x of the list. ARGB32
// keeps the alpha of the inputs.
QPixmap pixmapOf(const QList<QRgb>& pixels) {
    QImage image(static_cast<int>(pixels.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 0, pixels[x]);
    return QPixmap::fromImage(image);
}

TEST(GreyTransformation, WeighsRedGreenAndBlueAndLiftsDarkGreysToFifty) {
    testApplication();
    struct Case {
        QRgb in;
        int grey;
    };
    // Worked for (10, 200, 30): 5.6 + 66 + 3.3 = 74.9, cut to 74. Black would give 0 and is lifted
    // to 50.
    const Case cases[] = {
        {qRgb(255, 255, 255), 255},                          // 56 + 33 + 11 = 100
        {qRgb(0, 0, 0), 50},        {qRgb(255, 0, 0), 142},  // 142.8 cut
        {qRgb(10, 200, 30), 74},    {qRgba(0, 0, 0, 0), 50}, // transparent comes out opaque
    };
    QList<QRgb> pixels;
    for (const Case& c : cases)
        pixels.append(c.in);

    const QImage grey = applyGreyTransformation(pixmapOf(pixels));
    // Has to stop the test on a mismatch, because the loop uses the result's width to index the
    // table of cases.
    ASSERT_EQ(grey.width(), static_cast<int>(pixels.size()));
    for (int x = 0; x < grey.width(); ++x) {
        const QRgb out = grey.pixel(x, 0);
        EXPECT_EQ(out, qRgba(cases[x].grey, cases[x].grey, cases[x].grey, 255)) << "pixel " << x;
    }
}

TEST(DisabledImage, KeepsFifteenPercentSaturationAndMovesTowardsWhite) {
    testApplication();
    QWidget widget;
    widget.resize(8, 4);
    widget.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    widget.setPalette(palette);
    auto* grey = new QWidget(&widget);
    grey->setGeometry(4, 0, 4, 4);
    // Without its own background the child would let the parent's red show through, and the right
    // half would not test a grey at all.
    grey->setAutoFillBackground(true);
    palette.setColor(QPalette::Window, QColor(100, 100, 100));
    grey->setPalette(palette);

    QPixmap out;
    createDisabledImage(&widget, &out);
    const QImage image = out.toImage();
    ASSERT_EQ(image.size(), QSize(8, 4));
    // Column 1 is in the left half, which the child (columns 4 to 7) leaves free; column 6 further
    // down is inside the child.
    const QColor red = image.pixelColor(1, 1);
    // 255 * 0.85 = 216.75 is cut to 216, which leaves 39. The value is already 255, so moving
    // towards white cannot raise it.
    EXPECT_EQ(red.hsvSaturation(), 39); // 255 - trunc(255 * 0.85)
    EXPECT_EQ(red.value(), 255);
    EXPECT_EQ(red.hsvHue(), 0);
    EXPECT_EQ(red.alpha(), 255);
    // The child is part of the snapshot: value 100 + trunc(155 * 0.65).
    EXPECT_EQ(image.pixelColor(6, 1), QColor(200, 200, 200));

    QPixmap untouched(2, 2);
    // The cache key changes when a pixmap is replaced or painted on, so an equal key proves that a
    // null widget leaves the output alone.
    const qint64 key = untouched.cacheKey();
    createDisabledImage(nullptr, &untouched);
    EXPECT_EQ(untouched.cacheKey(), key);
    // Nothing to compare here: the call only has to return when there is no output.
    createDisabledImage(&widget, nullptr);
}

// A strip of 3 columns and 4 rows of 4 by 2 cells, each cell in a colour of its own.
QColor cellColour(int column, int row) {
    return QColor(40 + 60 * column, 30 + 50 * row, 200);
}

QPixmap makeStrip() {
    QImage strip(12, 8, QImage::Format_ARGB32);
    QPainter painter(&strip);
    // The 12 cells cover all of the 12 by 8 image, so no uninitialised pixel is left in it.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.fillRect(column * 4, row * 2, 4, 2, cellColour(column, row));
    }
    painter.end();
    return QPixmap::fromImage(strip);
}

// Where the cell landed on a white canvas: the rectangle of non-white pixels, and whether they
// all have the expected colour.
struct Drawn {
    QRect where;
    // Stays true when nothing was drawn, so it means something only together with a check of
    // where.
    bool uniform = true;
};

// The cell is given as (column, row) and the grid as (columns, rows). A null target draws at the
// painter's origin.
Drawn drawCell(const QPoint& cell, const QPixmap& strip, const QSize& grid, const QPoint* target,
               const QColor& expected) {
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        // The inner scope ends the painter before the canvas is read.
        QPainter painter(&canvas);
        drawPartialPixmap(painter, cell, strip, grid, target);
    }
    Drawn drawn;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QColor pixel = canvas.pixelColor(x, y);
            if (pixel == QColor(Qt::white))
                continue;
            // Uniting with the empty start rectangle gives the pixel itself; ink at (5, 6) and (8,
            // 7) then grows it to QRect(5, 6, 4, 2).
            drawn.where |= QRect(x, y, 1, 1);
            drawn.uniform = drawn.uniform && pixel == expected;
        }
    }
    return drawn;
}

TEST(PartialPixmap, DrawsOneCellWhereItBelongsPixelByPixel) {
    testApplication();
    const QPixmap strip = makeStrip();
    const QSize grid(3, 4);
    const QPoint target(5, 6);

    const Drawn bottomRow = drawCell(QPoint(2, 3), strip, grid, &target, cellColour(2, 3));
    EXPECT_EQ(bottomRow.where, QRect(5, 6, 4, 2));
    EXPECT_TRUE(bottomRow.uniform);

    const Drawn atOrigin = drawCell(QPoint(1, 0), strip, grid, nullptr, cellColour(1, 0));
    EXPECT_EQ(atOrigin.where, QRect(0, 0, 4, 2));
    EXPECT_TRUE(atOrigin.uniform);
}

TEST(PartialPixmap, DrawsNothingOutsideTheGridOrWithoutAStrip) {
    testApplication();
    const QPixmap strip = makeStrip();
    const QPoint target(5, 6);
    struct Case {
        const char* what;
        QPoint cell;
        QPixmap strip;
        QSize grid;
    };
    // Rows count from 0, so row 4 of 4 is one too far. Column 3 would start at x = 12, just past
    // the 12 pixel wide strip, so no source pixels remain. Zero columns leave no cell width to
    // compute.
    const Case cases[] = {
        {"row past the last", QPoint(0, 4), strip, QSize(3, 4)},
        {"negative row", QPoint(0, -1), strip, QSize(3, 4)},
        {"null strip", QPoint(0, 0), QPixmap(), QSize(3, 4)},
        {"no columns", QPoint(0, 0), strip, QSize(0, 4)},
        {"column outside the strip is clipped", QPoint(3, 0), strip, QSize(3, 4)},
    };
    // The expected colour plays no part, since only the rectangle is checked.
    for (const Case& c : cases)
        EXPECT_TRUE(drawCell(c.cell, c.strip, c.grid, &target, Qt::black).where.isEmpty())
            << c.what;
}

TEST(LoadPixmap, TriesTheResourceThenImagesThenTheImagesFolder) {
    testApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("images")));
    QImage file(1, 1, QImage::Format_RGB32);
    file.fill(QColor(9, 9, 9));
    ASSERT_TRUE(file.save(folder.filePath(QStringLiteral("images/on-disk.png"))));
    const QString before = QDir::currentPath();
    // The file on disk is looked up relative to the working directory, so this must happen before
    // the first load.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    const auto colourOf = [](const QString& name) {
        const QPixmap pixmap = loadPixmap(name);
        // A failed load becomes an invalid colour, which equals none of the expected ones, instead
        // of reading a pixel of a null image.
        return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(0, 0);
    };
    EXPECT_EQ(colourOf(QStringLiteral("top.ppm")), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(QStringLiteral("only-under-images.ppm")), QColor(0, 255, 0));
    EXPECT_EQ(colourOf(QStringLiteral("on-disk.png")), QColor(9, 9, 9));
    EXPECT_TRUE(loadPixmap(QStringLiteral("missing.png")).isNull());

    // Later tests in the same process share the working directory, and the temporary folder is
    // deleted when this test returns.
    QDir::setCurrent(before);
}

} // namespace
