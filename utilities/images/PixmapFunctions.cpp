/*
 * Recolours pixmaps and widget snapshots for a disabled look, draws single cells from image strips
 * and finds images by name. The two recolouring functions work on an ARGB32 copy and pass each
 * pixel through a helper, so their source is left untouched.
 */
#include "utilities/images/PixmapFunctions.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace NS_Utilities_vst_rack_qx {

namespace {

constexpr int MinimumGrey = 50;
// Of a disabled snapshot's colours: the part of the saturation that goes, and the part of the
// distance to white that the brightness moves.
constexpr double SaturationLoss = 0.85;
constexpr double BrightnessGain = 0.65;

int greyOf(QRgb pixel) {
    // The weights add up to 100, so white stays 255. Pure red gives 56 * 255 / 100 = 142, while
    // pure blue gives 28 and is raised to 50.
    const int grey = (56 * qRed(pixel) + 33 * qGreen(pixel) + 11 * qBlue(pixel)) / 100;
    return std::max(grey, MinimumGrey);
}

QRgb washedOut(QRgb pixel) {
    int hue = 0;
    int saturation = 0;
    int value = 0;
    // A grey pixel has hue -1 and saturation 0; fromHsv takes both back, so greys stay grey and
    // only get brighter.
    QColor::fromRgb(pixel).getHsv(&hue, &saturation, &value);
    // Saturation 200 loses 170 and ends at 30; on the next line, value 100 gains 100 (155 * 0.65,
    // cut to a whole number) and ends at 200.
    saturation = std::clamp(saturation - static_cast<int>(saturation * SaturationLoss), 0, 255);
    value = std::clamp(value + static_cast<int>((255 - value) * BrightnessGain), 0, 255);
    return QColor::fromHsv(hue, saturation, value).rgb();
}

} // namespace

QImage applyGreyTransformation(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.sizeInBytes() % 4 != 0)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        // ARGB32 keeps each pixel in four bytes, which is what lets a line be walked as QRgb
        // values.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = greyOf(line[x]);
            line[x] = qRgb(grey, grey, grey);
        }
    }
    return image;
}

void createDisabledImage(QWidget* widget, QPixmap* out) {
    if (!widget || !out)
        return;
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, washedOut(image.pixel(x, y)));
    }
    *out = QPixmap::fromImage(image);
}

void drawPartialPixmap(QPainter& painter, const QPoint& cell, const QPixmap& strip,
                       const QSize& grid, const QPoint* target) {
    const int row = cell.y();
    // This also guards the divisions below: a row from 0 up to below the height means a height of
    // at least 1, and the width is tested by itself.
    if (row < 0 || row >= grid.height() || strip.isNull() || grid.width() <= 0)
        return;
    // A strip of 100 by 60 in a 4 by 3 grid has cells of 25 by 20, so cell (2, 1) starts at (50,
    // 20). Pixels left over by the division belong to no cell.
    const int cellWidth = strip.width() / grid.width();
    const int cellHeight = strip.height() / grid.height();
    const QRect source(cell.x() * cellWidth, row * cellHeight, cellWidth, cellHeight);
    painter.drawPixmap(target ? *target : QPoint(0, 0), strip, source);
}

QPixmap loadPixmap(const QString& name) {
    // Resources come before the disk, so an embedded image wins over a file of the same name.
    const QString candidates[] = {QLatin1String(":") + name, QLatin1String(":/images/") + name,
                                  QLatin1String("./images/") + name};
    for (const QString& path : candidates) {
        QPixmap pixmap(path);
        if (!pixmap.isNull())
            return pixmap;
    }
    return {};
}

} // namespace NS_Utilities_vst_rack_qx
