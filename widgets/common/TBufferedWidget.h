#pragma once

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <utility>

// The painting contract of every control of the widget library: a control draws itself only in
// repaintScreenPrimitive, into an off-screen pixmap that is rebuilt when the rebuild flag is set;
// a paint event only copies that pixmap onto the control. QtBase is the control's Qt class.
template <class QtBase> class TBufferedWidget : public QtBase {
public:
    using QtBase::QtBase;

    // Called when the control is polished, in place of the style's polishing.
    virtual void polish() {}
    virtual QPixmap doubleBufferPixmap() const { return buffer; }
    virtual bool doubleBufferUpdate() const { return rebuild; }
    virtual void setDoubleBufferUpdate(bool on) { rebuild = on; }
    // Draws the whole control; the only place a control draws.
    virtual void repaintScreenPrimitive(QPainter& painter) = 0;
    // Marks the buffer for rebuilding; callers follow it with update().
    virtual void updateErasePixmap() { setDoubleBufferUpdate(true); }
    // Whether the buffer holds the screen's own pixels. A control drawn from pictures keeps
    // them sharp by doubling its buffer at a scale of 2; one that draws lines at any slope
    // draws them at the screen's resolution, so that they do not fall in steps of two pixels.
    virtual bool drawsAtScreenResolution() const { return false; }

    // Rebuilds the buffer when it is marked, unless the control was hidden explicitly (force
    // rebuilds a hidden control's buffer too): a transparent pixmap of the control's size (in
    // the screen's pixels when the control draws at its resolution), drawn with the control's
    // font, palette and pen and without text antialiasing. A buffer of the right size is drawn
    // again in place, so a change of value allocates no new picture.
    void flushErasePixmap(bool force) {
        if (!(force || !this->isHidden()) || !doubleBufferUpdate())
            return;
        const qreal ratio = drawsAtScreenResolution() ? this->devicePixelRatioF() : 1.0;
        const QSize pixels = (QSizeF(this->size()) * ratio).toSize();
        QPixmap pixmap = std::move(buffer);
        if (pixmap.size() != pixels || pixmap.devicePixelRatio() != ratio) {
            pixmap = QPixmap(pixels);
            pixmap.setDevicePixelRatio(ratio);
        }
        drawInto(pixmap);
        buffer = std::move(pixmap);
        setDoubleBufferUpdate(false);
    }

    // Draws the control as its buffer holds it into pixmap (of the control's size), cleared
    // first: for an owner that keeps the pictures of a control's states itself.
    void drawInto(QPixmap& pixmap) {
        pixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&pixmap);
        painter.setFont(this->font());
        painter.setPen(this->palette().color(this->foregroundRole()));
        painter.setBackground(this->palette().brush(this->backgroundRole()));
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        repaintScreenPrimitive(painter);
    }

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Paint: {
            flushErasePixmap(true);
            {
                QPainter painter(this);
                painter.drawPixmap(0, 0, doubleBufferPixmap());
            }
            // The base's own paint handler runs after the buffer: a frame's shape lands on top.
            return QWidget::event(e);
        }
        case QEvent::Show:
            flushErasePixmap(true);
            return QtBase::event(e);
        case QEvent::Polish:
            setDoubleBufferUpdate(true);
            polish();
            return true;
        default:
            return QtBase::event(e);
        }
    }

    // Replaces the buffer without drawing (controls that keep ready-made pictures).
    void setBufferPixmap(const QPixmap& pixmap) { buffer = pixmap; }

private:
    QPixmap buffer;
    bool rebuild = false;
};
