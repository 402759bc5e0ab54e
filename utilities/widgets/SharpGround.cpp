/*
 * Installs an event filter on a widget that repaints its textured background before the widget's
 * own painting. The filter object is a direct child of the widget, so it dies with it, and its
 * object name shows that the widget already has one.
 */
#include "utilities/widgets/SharpGround.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace NS_Utilities_vst_rack_qx {

namespace {

constexpr const char* kPainterName = "sharpGroundPainter";

class GroundPainter : public QObject {
public:
    explicit GroundPainter(QWidget* widget) : QObject(widget) {
        setObjectName(QLatin1String(kPainterName));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(parent());
        if (watched != widget || event->type() != QEvent::Paint || !widget->autoFillBackground())
            return false;
        const QPixmap picture = widget->palette().brush(widget->backgroundRole()).texture();
        if (picture.isNull())
            return false;
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        // Steps are in logical pixels: a 200-pixel picture with a device pixel ratio of 2 advances
        // by 100.
        const QSize tile = picture.deviceIndependentSize().toSize();
        QPainter painter(widget);
        painter.setClipRect(area);
        for (int y = 0; y <= area.bottom(); y += tile.height())
            for (int x = 0; x <= area.right(); x += tile.width())
                if (QRect(QPoint(x, y), tile).intersects(area))
                    painter.drawPixmap(x, y, picture);
        // False passes the event on, so the widget still paints its own content over the tiles.
        return false;
    }
};

} // namespace

void keepGroundPictureSharp(QWidget* widget) {
    if (!widget ||
        widget->findChild<QObject*>(QLatin1String(kPainterName), Qt::FindDirectChildrenOnly))
        return;
    widget->installEventFilter(new GroundPainter(widget));
}

} // namespace NS_Utilities_vst_rack_qx
