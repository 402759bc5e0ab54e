#include "addons/formcheck/SharpPictures.h"

#include "addons/formcheck/DrawnText.h"
#include "addons/formcheck/FormObjects.h"

#include <QImage>
#include <QWidget>

namespace form_check {

namespace {

// What the widget paints by itself (its ground and its own painting, no children) at the scale
// given, on a clear picture.
QImage paintedAt(QWidget* widget, int scale) {
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(),
                   widget->autoFillBackground() ? QWidget::DrawWindowBackground
                                                : QWidget::RenderFlags());
    return image;
}

// The widget's path under the form; the form's own name, or its class.
QString nameOf(const QWidget* widget, const QWidget* form) {
    if (widget != form)
        return path(widget, form);
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

QStringList blurredPictures(QWidget* form) {
    QStringList findings;
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : std::as_const(widgets)) {
        if (widget->size().isEmpty() || (widget != form && !widget->isVisibleTo(form)) ||
            backgroundOf(widget).isNull())
            continue;
        // Text is laid out anew at each scale, not doubled: a widget that writes over its
        // picture is judged by the pictures of those that do not.
        if (!drawnTexts(widget).empty())
            continue;
        const QImage once = paintedAt(widget, 1);
        const QImage twice = paintedAt(widget, 2);
        int differing = 0;
        QPoint first;
        for (int y = 0; y < twice.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(twice.constScanLine(y));
            const auto* own = reinterpret_cast<const QRgb*>(once.constScanLine(y / 2));
            for (int x = 0; x < twice.width(); ++x)
                if (line[x] != own[x / 2] && differing++ == 0)
                    first = QPoint(x, y);
        }
        if (differing > 0)
            findings << QStringLiteral("the picture %1 paints under its children (%2x%3) is "
                                       "smoothed at scale 2: %4 of its %5 pixels there are not "
                                       "its own pixels doubled, the first at (%6,%7)")
                            .arg(nameOf(widget, form))
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(differing)
                            .arg(twice.width() * twice.height())
                            .arg(first.x())
                            .arg(first.y());
    }
    return findings;
}

} // namespace form_check
