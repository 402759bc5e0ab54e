#pragma once

#include "utilities/images/PixmapFunctions.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// Images of the editor's artwork and of rendered controls, compared pixel by pixel.
namespace pictures {

// The image loaded by its resource path (":/img/...") as the editor loads it by name.
inline QPixmap artwork(const char* path) {
    return NS_Utilities_vst_rack_qx::loadPixmap(QString::fromLatin1(path).mid(1));
}

// One cell of a strip of columns x rows equal cells.
inline QImage cell(const QPixmap& strip, int columns, int rows, int column, int row) {
    const int w = strip.width() / columns;
    const int h = strip.height() / rows;
    return strip.copy(column * w, row * h, w, h).toImage();
}

// The control as it paints itself (through a paint event), without a window background: what
// it draws over the form beneath it.
inline QImage rendered(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The part of an image at the rectangle.
inline QImage part(const QImage& image, const QRect& rect) {
    return image.copy(rect);
}

// Never true for a missing image, so a test cannot pass on images that did not load. With
// KRQX_PICTURE_DIFFS naming a folder, both images of a mismatch are written there.
inline bool samePixels(const QImage& a, const QImage& b) {
    const bool same = !a.isNull() && !b.isNull() && a.size() == b.size() &&
                      a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                          b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QString folder = qEnvironmentVariable("KRQX_PICTURE_DIFFS");
    if (!same && !folder.isEmpty()) {
        static int mismatch = 0;
        ++mismatch;
        a.save(QStringLiteral("%1/%2-shown.png").arg(folder).arg(mismatch));
        b.save(QStringLiteral("%1/%2-expected.png").arg(folder).arg(mismatch));
    }
    return same;
}

} // namespace pictures
