#include "addons/mainEditor/trees/TreeLinks.h"

#include "widgets/frames/CExpress.h"

#include <QWidget>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace TreeLinks {

QString imagePath(const QString& name) {
    return QStringLiteral(":/img/center/") + name;
}

QPixmap image(const QString& name) {
    const QString path = imagePath(name);
    QPixmap picture;
    if (QPixmapCache::find(path, &picture))
        return picture;
    // Decoded past QPixmap::load, which would look the file up and keep the image under a key
    // of its own as well.
    picture = QPixmap::fromImage(QImage(path));
    if (!picture.isNull())
        QPixmapCache::insert(path, picture);
    return picture;
}

QString switchedImage(QString name, bool on) {
    if (on)
        name.replace(QLatin1String("_off"), QLatin1String("_on"));
    else
        name.replace(QLatin1String("_on"), QLatin1String("_off"));
    return name;
}

Line lineBetween(const QWidget* tree, const QWidget* from, const QWidget* to) {
    if (!tree || !from || !to)
        return {};
    return {from->mapTo(tree, QPoint(from->width(), from->height() / 2)),
            to->mapTo(tree, QPoint(-1, to->height() / 2 - 1))};
}

void drawLine(CExpress* layer, const QSize& size, const Line& line, const QColor& colour,
              Shown& shown) {
    if (!layer)
        return;
    if (shown.drawn && shown.line.start == line.start && shown.line.end == line.end &&
        shown.size == size && shown.colour == colour.rgba())
        return;
    shown = {line, size, colour.rgba(), true};
    // Each change of page draws a new line: the layer's picture of the tree's size is painted
    // over rather than made anew.
    QPixmap picture = layer->takeBackgroundPixmap();
    if (picture.size() != size)
        picture = QPixmap(size);
    picture.fill(Qt::transparent);
    if (!line.start.isNull() && !line.end.isNull()) {
        QPainter painter(&picture);
        painter.setPen(QPen(colour, 1));
        const QPoint& a = line.start;
        const QPoint& b = line.end;
        if (a.y() == b.y()) {
            painter.drawLine(a, b);
        } else {
            const int middle = (a.x() + b.x()) / 2;
            painter.drawLine(a, QPoint(middle, a.y()));
            painter.drawLine(QPoint(middle, a.y()), QPoint(middle, b.y()));
            painter.drawLine(QPoint(middle, b.y()), b);
        }
    }
    layer->setBackgroundPixmap(picture);
    layer->repaint();
}

} // namespace TreeLinks
