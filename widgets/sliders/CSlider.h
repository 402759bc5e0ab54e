#pragma once

#include "widgets/common/PointerShift.h"
#include "widgets/common/TBufferedWidget.h"
#include "widgets/sliders/Q3RangeControl.h"

#include <QPoint>
#include <QRect>
#include <QSizePolicy>
#include <QWidget>

class QTimer;

// The abstract slider under the faders and the twin slider: the value in a range control, the
// knob's drag, the four click behaviours of the editor's slider mode (0 jump, 1 touch, 2 ramp,
// 3 relative), a four times finer drag while Shift is held, page stepping with auto-repeat, keys
// and the wheel. Geometry, drawing and binding belong to the subclass. Qt class name "CSlider".
class CSlider : public TBufferedWidget<QWidget>, public Q3RangeControl {
    Q_OBJECT
    Q_INTERFACES(Q3RangeControl)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(TickSetting tickmarks READ tickmarks WRITE setTickmarks)
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)
    Q_PROPERTY(bool horDir READ horDir WRITE setHorDir)
    Q_PROPERTY(QRect slideRange MEMBER slideRange WRITE setSlideRange)
    Q_PROPERTY(QRect entireSliderSize MEMBER entireSliderSize WRITE setEntireSliderSize)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setSlideRange(const QRect& value) { slideRange = value; }
    void setEntireSliderSize(const QRect& value) { entireSliderSize = value; }

    enum TickSetting { NoMarks = 0, Above = 1, Left = Above, Below = 2, Right = Below, Both = 3 };
    Q_ENUM(TickSetting)
    enum SliderMode { kJump = 0, kTouch = 1, kRamp = 2, kRelative = 3 };
    enum State { kIdle = 0, kDragging = 1, kPagingUp = 2, kPagingDown = 3 };

    // The correction added to every pointer position before it is tested against a rectangle.
    static constexpr QPoint macOffset = kPointerShift;

    explicit CSlider(QWidget* parent = nullptr);
    CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation,
            QWidget* parent = nullptr);
    ~CSlider() override;

    virtual void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return orient; }
    virtual void setTracking(bool on) { track = on; }
    bool tracking() const { return track; }
    virtual QRect sliderRect() const;
    virtual void setTickmarks(TickSetting setting);
    TickSetting tickmarks() const { return ticks; }
    virtual void setTickInterval(int interval);
    int tickInterval() const { return tickInt; }
    bool horDir() const { return horizontalWheel; }
    void setHorDir(bool on) { horizontalWheel = on; }
    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }

    virtual int applyFlipedTransformation(int value, int min, int max) const = 0;
    virtual int getSlideLength() const;
    virtual int getSlideThickness() const;
    virtual int available() const;
    virtual int tableId() const = 0;
    virtual int getRealPosition() { return 0; }
    virtual void branchProcessingModeSlider(const QPoint&) {}
    virtual int getSlidermodeMemAPI() { return kTouch; }
    virtual int positionFromValue(int value) const;
    virtual int valueFromPosition(int position) const;

    // The knob's pixel along the slide and the value it shows.
    int knobPosition() const { return sliderPos; }
    int knobValue() const { return sliderVal; }
    int state() const { return dragState; }
    int sliderMode() const { return mode; }
    bool fineMode() const { return fine; }
    bool isRamping() const { return ramping; }
    // The area that counts as the slider: entireSliderSize, else the widget's rectangle.
    void getWidgetRect(QRect& rect) const;
    int goodPart(const QPoint& p) const { return orient == Qt::Horizontal ? p.x() : p.y(); }
    // The screen point the cursor is held at in the relative mode.
    QPoint globalCenterPos() const;
    // The owner's origin on screen for a hidden slider (the twin slider's ends).
    void setGlobalCenterOverride(const QPoint& p) { centreOverride = p; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QRect slideRange;
    QRect entireSliderSize;

public slots:
    virtual void setValue(int);
    void addStep() { addPage(); }
    void subtractStep() { subtractPage(); }
    void addLine() { Q3RangeControl::addLine(); }
    void subtractLine() { Q3RangeControl::subtractLine(); }
    virtual void slideTimer() {}
    virtual void autoMovingMousemove(QPoint pos);

signals:
    void valueChanged(int value);
    void changePos(int pos);
    void sliderPressed();
    void sliderMoved(int value);
    void sliderReleased();
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();

protected:
    void valueChange() override;
    void rangeChange() override;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    // The ramp's steps and the jump and relative presses, for the subclass's slider modes.
    void moveRamp();
    void knobJump(const QPoint& p);
    void knobComenear(const QPoint& p);
    void knobRelative(const QPoint& p);
    QPoint rampTarget() const { return target; }
    void setRampTarget(const QPoint& p) { target = p; }
    bool rampForward() const { return forward; }
    void stopRamp() { ramping = false; }
    // Runs slideTimer() once after that many milliseconds.
    void scheduleRampStep(int ms);
    bool draggingKnob() const { return dragState == kDragging; }

private slots:
    void repeatTimeout();

private:
    void init();
    void reallyMoveSlider(int position) { sliderPos = position; }
    void resetState();
    void moveSlider(int position);
    // The pointer relative to the slide range; false when outside it.
    bool offsetMousePosition(const QPoint& p, QPoint& out, bool pressing);
    void calcPredictionPoint(int& hi, int& lo) const;
    // One step of the fine value per pixel along the slide.
    double fineStep() const;
    void fineDrag(const QPoint& out);
    bool relativeHidden() const { return mode == kRelative && hideCursorRelative; }
    void restoreCursor();
    void updateKnob();

    int pressValue = 0;
    QTimer* repeatTimer = nullptr;
    // The ramp's next step; a member, so a ramp ends with its slider.
    QTimer* rampTimer = nullptr;
    int sliderPos = 0;
    int sliderVal = 0;
    int clickOffset = 0;
    int dragState = kIdle;
    bool track = true;
    int tickOffset = 0;
    TickSetting ticks = NoMarks;
    int tickInt = 0;
    bool horizontalWheel = false;
    bool fine = false;
    int clickPos = 0;
    QPoint lastMousePos;
    double fineValue = 0.0;
    bool shiftPending = false;
    bool fineReleased = false;
    double fineStartValue = 0.0;
    QPoint fineStartPoint;
    QPoint shiftPressPoint{-1, -1};
    QPoint globalPressPos;
    bool hideCursorRelative = true;
    bool cursorHidden = false;
    QPoint relativeOffset;
    QPoint centreOverride{-1, -1};
    Qt::Orientation orient = Qt::Vertical;
    QPoint target{-1, -1};
    bool ramping = false;
    bool forward = true;
    int mode = kTouch;
    bool policySet = false;
};

inline void CSlider::setValue(int value) {
    Q3RangeControl::setValue(value);
}
inline void CSlider::autoMovingMousemove(QPoint) {}

using CSlider_vst_rack_qx = CSlider;
