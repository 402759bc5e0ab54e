#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/sliders/CSlider.h"

#include <QColor>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

// The fader of the editor views: a slider bound to one parameter by named address and drawn
// from pictures (a background and a knob cut into cells, or one strip of a frame per value). A
// press beside the knob follows the editor's slider mode; flipValues turns the direction round.
// Every value change writes the parameter and announces its display text. Qt class "CFader".
class CFader : public CSlider, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(bool numberToolTip READ numberToolTip WRITE setNumberToolTip)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(QPixmap stripPixmap READ strip WRITE setStripPixmap)
    Q_PROPERTY(QRect knobSlider MEMBER knobSlider WRITE setKnobSlider)
    Q_PROPERTY(bool stopCenterAbsolutely MEMBER stopCenterAbsolutely WRITE setStopCenterAbsolutely)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setKnobSlider(const QRect& value) { knobSlider = value; }
    void setStopCenterAbsolutely(bool value) { stopCenterAbsolutely = value; }

    explicit CFader(QWidget* parent = nullptr);

    void connectMemAPI() override;

    int nSubImages() const { return subImages; }
    QPixmap thumbImage() const { return thumb; }
    bool flipValues() const { return flip; }
    int tableId() const override { return table; }
    QColor focusColor() const { return QColor(); }
    bool numberToolTip() const { return toolTipFlag; }
    QPixmap pixmap() const { return background; }
    bool disabledImageUsed() const { return useDisabled; }
    QPixmap strip() const { return stripPixmap; }
    void setStripPixmap(const QPixmap& image) { stripPixmap = image; }
    // The value halfway between the ends, rounded up when their sum is odd and positive.
    int getCenterValue() const;
    // The strip frame a value shows: frame 0 when the range is empty.
    static int stripFrame(int value, int min, int max, int frames);

    QRect sliderRect() const override;
    int applyFlipedTransformation(int value, int min, int max) const override;
    int getSlideLength() const override;
    int getSlideThickness() const override;
    int available() const override;
    int getRealPosition() override;
    void branchProcessingModeSlider(const QPoint& p) override;
    int getSlidermodeMemAPI() override;
    int positionFromValue(int value) const override;
    int valueFromPosition(int position) const override;
    QSize sizeHint() const override;

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

    // Written directly by the forms; the accessors serve the property.
    QPixmap stripPixmap;
    QRect knobSlider;
    bool stopCenterAbsolutely = false;

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    void setThumbImage(const QPixmap&);
    void setFlipValues(bool);
    void setTableId(int value) { table = value; }
    // Faders draw no focus: the colour is not kept.
    void setFocusColor(const QColor&) {}
    void setNumberToolTip(bool value) { toolTipFlag = value; }
    // Keeps the low five bits, as the packed setting holds.
    void setnSubImages(int value) { subImages = value & 0x1f; }
    void useDisabledImage(bool);
    void slideTimer() override;
    void autoMovingMousemove(QPoint pos) override;
    void emit_textualValueChange();
    void acceptNum(double value);
    void setPixmap(const QPixmap&);

signals:
    void textualValueChange(const QString&);

protected:
    void valueChange() override;
    bool bindingReady() const;
    bool conversionReady() const;

    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}
    // A disabled fader shows its last knob cell.
    void changeEvent(QEvent* e) override;

private:
    // The first knob cell, or knobSlider when there is no knob image, before it is moved.
    QRect knobCell() const;
    int alongExtent(const QRect& r) const {
        return orientation() == Qt::Horizontal ? r.width() : r.height();
    }

    int subImages = 1;
    bool flip = false;
    bool useDisabled = false;
    bool toolTipFlag = false;
    // The value text of a change made while signals are blocked.
    void deferText();

    int table = 5;
    QTimer* textTimer = nullptr;
    QPixmap thumb;
    QPixmap background;
};

// A fader that draws nothing itself: one end of the twin slider, whose owner draws it and hands
// it the input. priority tells which end takes keys, the wheel and drags.
// It shares the fader's meta-object: the forms and the twin slider see a "CFader".
class CSliderChild : public CFader {
public:
    explicit CSliderChild(QWidget* parent = nullptr);

    bool priority = false;

    void mousePressEvent(QMouseEvent* e) override { CFader::mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent* e) override { CFader::mouseMoveEvent(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { CFader::mouseReleaseEvent(e); }
    void keyPressEvent(QKeyEvent* e) override { CFader::keyPressEvent(e); }
    void keyReleaseEvent(QKeyEvent* e) override { CFader::keyReleaseEvent(e); }
    void wheelEvent(QWheelEvent* e) override { CFader::wheelEvent(e); }
    void focusOutEvent(QFocusEvent* e) override { CFader::focusOutEvent(e); }
};

inline void CFader::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CFader::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CFader::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

inline void CFader::setThumbImage(const QPixmap& image) {
    thumb = image;
}
inline void CFader::setFlipValues(bool on) {
    flip = on;
}

using CFader_vst_rack_qx = CFader;
using CSliderChild_vst_rack_qx = CSliderChild;
