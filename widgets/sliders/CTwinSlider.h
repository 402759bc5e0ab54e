#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"
#include "widgets/sliders/CFader.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// A range on one track: two thumbs, the low and the high end, each a hidden slider child bound
// to its own parameter. The twin slider draws both thumbs and the span between them and hands
// the input to one end: the one pressed or nearer, else the one that changed last. The ends are
// independent: a low end above the high end shows the span wrapped round (the two outer
// segments). Qt class name "CTwinSlider".
class CTwinSlider : public TBufferedWidget<QWidget>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QPixmap sliderImage READ sliderImage WRITE setSliderImage)
    Q_PROPERTY(QPixmap sliderBackImage READ sliderBackImage WRITE setSliderBackImage)
    Q_PROPERTY(QRect moveDomain READ moveDomain WRITE setMoveDomain)
    Q_PROPERTY(QColor fillColor MEMBER fillColor WRITE setFillColor)
    Q_PROPERTY(QRect fillRect MEMBER fillRect WRITE setFillRect)
    Q_PROPERTY(QString lowAddress READ lowAddress WRITE setLowAddress)
    Q_PROPERTY(QString highAddress READ highAddress WRITE setHighAddress)
    Q_PROPERTY(QRect entireSliderSize READ entireSliderSize WRITE setEntireSliderSize)
    Q_PROPERTY(int fillColorAlpha MEMBER fillColorAlpha WRITE setFillColorAlpha)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setFillColor(const QColor& value) { fillColor = value; }
    void setFillRect(const QRect& value) { fillRect = value; }
    void setFillColorAlpha(int value) { fillColorAlpha = value; }

    enum SLIDER_KIND { kLow = 0, kHigh = 1 };

    explicit CTwinSlider(QWidget* parent = nullptr);

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    QList<IMemAPI::TSingleAddress*> getAddressList() override;

    QRect moveDomain() const { return domain; }
    void setMoveDomain(const QRect& rect);
    QString lowAddress() const { return lowName; }
    void setLowAddress(const QString& address);
    QString highAddress() const { return highName; }
    void setHighAddress(const QString& address);
    QPixmap sliderImage() const { return thumb; }
    void setSliderImage(const QPixmap& image);
    QPixmap sliderBackImage() const { return back; }
    void setSliderBackImage(const QPixmap& image) { back = image; }
    QRect entireSliderSize() const { return entire; }
    void setEntireSliderSize(const QRect& rect);
    void setPrioritySlider(SLIDER_KIND kind);

    CSliderChild* low() const { return lowChild; }
    CSliderChild* high() const { return highChild; }
    CSliderChild* prioritySlider() const { return lowChild->priority ? lowChild : highChild; }
    // The left edge of a thumb: the track's left edge plus the end's knob position.
    int getSliderPos(const CSliderChild* child) const;

    void polish() override { setDoubleBufferUpdate(true); }
    void repaintScreenPrimitive(QPainter& painter) override;

    QColor fillColor{0, 0, 0, 0};
    QRect fillRect;
    int fillColorAlpha = 0;

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    void valueChangeLow();
    void valueChangeHigh();
    void valueChange();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    // The same mouse event moved into the ends' coordinates (the track's left edge at 0).
    QMouseEvent translated(const QMouseEvent& e) const;
    // The end nearer to x (from each thumb's left edge); on a tie the priority stays.
    CSliderChild* nearer(int x) const;
    bool relative(const CSliderChild* child) const {
        return child && child->sliderMode() == CSlider::kRelative;
    }
    void setBlankCursor(const CSliderChild* child);
    void unsetBlankCursor(const CSliderChild* child);
    bool anyDragging() const;
    void redraw();

    QPixmap thumb;
    QPixmap back;
    QRect domain;
    QString lowName;
    QString highName;
    CSliderChild* lowChild = nullptr;
    CSliderChild* highChild = nullptr;
    bool pressed = false;
    bool wheelEndChosen = false;
    bool cursorHidden = false;
    QRect entire;
};

using CTwinSlider_vst_rack_qx = CTwinSlider;
