#pragma once

#include "widgets/common/TBufferedWidget.h"

#include <QFrame>
#include <QPixmap>

// The frame on which an editor view builds its form: it paints one background picture through
// the double buffer and is the Qt parent of the view's controls. Its Qt class name is "CBgFrame".
class CBgFrame : public TBufferedWidget<QFrame> {
    Q_OBJECT
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap)

public:
    explicit CBgFrame(QWidget* parent = nullptr, const char* name = nullptr);

    QPixmap backgroundPixmap() const { return background; }
    QSize sizeHint() const override { return QSize(100, 100); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void setBackgroundPixmap(const QPixmap&);

private:
    QPixmap background;
};

using CBgFrame_vst_rack_qx = CBgFrame;
