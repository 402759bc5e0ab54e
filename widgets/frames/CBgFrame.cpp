#include "widgets/frames/CBgFrame.h"

CBgFrame::CBgFrame(QWidget* parent, const char* name) : TBufferedWidget<QFrame>(parent) {
    if (name)
        setObjectName(QString::fromLatin1(name));
}

void CBgFrame::setBackgroundPixmap(const QPixmap& pixmap) {
    background = pixmap;
    updateErasePixmap();
    update();
}

void CBgFrame::repaintScreenPrimitive(QPainter& painter) {
    painter.drawPixmap(0, 0, background);
}
