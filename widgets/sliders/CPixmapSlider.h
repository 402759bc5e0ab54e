#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"

#include <QAbstractSlider>
#include <QPixmap>
#include <QPoint>

// A slider bound to one parameter and drawn from one picture of a sub-image per value, stacked
// top to bottom. It is dragged vertically with the pointer hidden and held at its centre (up
// raises the value, more finely on small ranges, ten a pixel on ranges of 1000 and more unless
// Shift is held), or turned with the wheel. Every value taken from the model is announced with
// its display text. Qt class name "CPixmapSlider".
class CPixmapSlider : public TBufferedWidget<QAbstractSlider>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    explicit CPixmapSlider(QWidget* parent = nullptr);
    ~CPixmapSlider() override;

    void connectMemAPI() override;

    QPixmap combinedImage() const { return image; }
    void setCombinedImage(const QPixmap& pixmap);
    int nSubImages() const { return subImages; }
    void setnSubImages(int count);
    int tableId() const { return table; }
    void setTableId(int id) { table = id; }

    QSize sizeHint() const override { return QSize(16, 16); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;

signals:
    void valueChanged(const QString& text);

protected slots:
    virtual void valueChange(int);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    void press(const QPoint& global);
    // Puts the pointer at the centre; answers where it is now, in local coordinates.
    QPoint recentre();
    void releaseCursor();
    void redraw();

    QPixmap image;
    int subImages = 0;
    int table = 0;
    int startValue = 0;
    double offset = 0.0;
    bool pressed = false;
    bool dragging = false;
    QPoint pressGlobal;
    QPoint reference;
};

// The proxy group is published with its parameters unnamed, as the forms' code sees it.
inline void CPixmapSlider::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CPixmapSlider::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CPixmapSlider::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

using CPixmapSlider_vst_rack_qx = CPixmapSlider;
