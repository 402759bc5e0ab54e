#include "addons/common/EnterFrameAnimation.h"

#include <QPainter>

namespace {

// The image at level / 255 of its opacity, within its own shape.
QPixmap fadedCopy(const QPixmap& image, int level) {
    QImage copy = image.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(copy.rect(), QColor(0, 0, 0, level));
    painter.end();
    return QPixmap::fromImage(copy);
}

} // namespace

EnterFrameAnimation::EnterFrameAnimation(const QPixmap& enter) : image(enter) {
    for (int i = 0; i < kFadedFrames; ++i)
        frames[static_cast<std::size_t>(i)] = fadedCopy(image, fadeLevel(i));
}

QPixmap EnterFrameAnimation::advance() {
    current = current < kSteps - 1 ? current + 1 : 0;
    return pictureOf(current);
}

QPixmap EnterFrameAnimation::pictureOf(int step) const {
    if (step <= 0 || step >= kSteps)
        return image;
    if (step <= kFadedFrames)
        return frames[static_cast<std::size_t>(kFadedFrames - step)];
    if (step == kFadedFrames + 1)
        return QPixmap();
    return frames[static_cast<std::size_t>(step - kFadedFrames - 2)];
}
