#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"
#include "widgets/plural/PluralNotifiers.h"
#include "widgets/sliders/Q3RangeControl.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <cstdint>
#include <random>

// Up to sixteen vertical sliders side by side, each bound to its own parameter: the steps of the
// user LFO's wave. A click or drag sets the step under the pointer, a fast drag fills the steps
// it skipped along the straight line of the movement, and a Shift drag draws a guide line that
// sets every step under it on release. The values show as knobs over a background strip, joined
// by a line whose edges are steps or slopes by the slope mode. Qt class name "CPluralSliders".
class CPluralSliders : public TBufferedWidget<QWidget>,
                       public Q3RangeControl,
                       public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx Q3RangeControl)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QPixmap sliderImage READ sliderImage WRITE setSliderImage)
    Q_PROPERTY(QPixmap sliderBackImage READ sliderBackImage WRITE setSliderBackImage)
    Q_PROPERTY(QColor lineColor MEMBER lineColor WRITE setLineColor)
    Q_PROPERTY(QColor firstAuxLineColor MEMBER firstAuxLineColor WRITE setFirstAuxLineColor)
    Q_PROPERTY(int sliderCount MEMBER sliderCount WRITE setSliderCount)
    Q_PROPERTY(QPoint startSliderPoint MEMBER startSliderPoint WRITE setStartSliderPoint)
    Q_PROPERTY(QRect sliderRect MEMBER sliderRect WRITE setSliderRect)
    Q_PROPERTY(QRect sliderRange MEMBER sliderRange WRITE setSliderRange)
    Q_PROPERTY(QRect knobSlider MEMBER knobSlider WRITE setKnobSlider)
    Q_PROPERTY(bool flipValues MEMBER flipValues WRITE setFlipValues)
    Q_PROPERTY(int sliderInterval MEMBER sliderInterval WRITE setSliderInterval)
    Q_PROPERTY(SLIDERSLOPE sliderSlope MEMBER sliderSlope WRITE setSliderSlope)
    Q_PROPERTY(bool isDrawAuxiliaryLine MEMBER isDrawAuxiliaryLine WRITE setIsDrawAuxiliaryLine)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setLineColor(const QColor& value) { lineColor = value; }
    void setFirstAuxLineColor(const QColor& value) { firstAuxLineColor = value; }
    void setSliderCount(int value) { sliderCount = value; }
    void setStartSliderPoint(const QPoint& value) { startSliderPoint = value; }
    void setSliderRect(const QRect& value) { sliderRect = value; }
    void setSliderRange(const QRect& value) { sliderRange = value; }
    void setKnobSlider(const QRect& value) { knobSlider = value; }
    void setFlipValues(bool value) { flipValues = value; }
    void setSliderInterval(int value) { sliderInterval = value; }
    void setIsDrawAuxiliaryLine(bool value) { isDrawAuxiliaryLine = value; }

    enum SLIDERSLOPE { kOff = 0, kUp = 1, kDown = 2, kUpandDown = 3 };
    Q_ENUM(SLIDERSLOPE)
    void setSliderSlope(SLIDERSLOPE value) { sliderSlope = value; }

    explicit CPluralSliders(QWidget* parent = nullptr);

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    QList<IMemAPI::TSingleAddress*> getAddressList() override;

    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }
    QPixmap sliderImage() const { return knob; }
    void setSliderImage(const QPixmap& p) { knob = p; }
    QPixmap sliderBackImage() const { return back; }
    void setSliderBackImage(const QPixmap& p) { back = p; }

    int available() const { return sliderRange.height(); }
    int valueFromPosition(int y) const;
    int applyFlipedTransformation(int value, int min, int max) const;
    int flipedPosition(int value, int min, int max) const;
    int drawLinePositionFromValue(int value) const;
    int getDomainPosition(const QList<QRect>& rects, const QPoint& p) const;
    int getNumber(const QPoint& p) const;
    static bool isPositionSlider(int index) { return index % 2 != 0; }
    int incDecMouseKeyParam(int value, int delta) const { return bound(value + delta); }
    static int getSliderCount(int stepIndex);
    // Restarts the random template's generator, so that its values can be repeated.
    void seedRandom(std::uint32_t seed) { random.seed(seed); }
    static int arrayNoAcquiredFromSliderCount(int count);
    // Writes every value to its parameter, silently.
    void setValue();
    void moveSlider(const QPoint& p);
    bool isSliderReact(const QPoint& a, const QPoint& b, const int* table) const;
    void arrangesOnLine(const QPoint& a, const QPoint& b);
    void infoState(const QPoint& p);

    const QList<int>& values() const { return stepValues; }
    QRect sliderAt(int k) const { return sliderRects.value(k); }
    bool lineMode() const { return guideMode; }

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

    QColor lineColor{255, 153, 0};
    QColor firstAuxLineColor{153, 51, 0};
    int sliderCount = 0;
    int sliderInterval = 0;
    QPoint startSliderPoint{0, 0};
    QRect sliderRect;
    QRect sliderRange;
    QRect knobSlider;
    bool flipValues = false;
    SLIDERSLOPE sliderSlope = kOff;
    bool isDrawAuxiliaryLine = true;

    // Also the range part's hook; the range's own value is not used, so it only refreshes.
    void valueChange() override { valueChange(true); }

public slots:
    void setNamedAddress(const QString& str) override;
    void setUndoEnable(bool enable) override { TMemProxy_vst_rack_qx::setUndoEnable(enable); }
    void setNumDefaultKind(int numDefault) override {
        TMemProxy_vst_rack_qx::setNumDefaultKind(numDefault);
    }
    void process(const quint8*, int operation, quint32 extra) override;
    // Its default-argument form valueChange() is, in C++, the range part's hook below, which
    // does the same; moc alone sees the default, so that forms find the short form as a clone.
#ifdef Q_MOC_RUN
    void valueChange(bool singleShot = true);
#else
    void valueChange(bool singleShot);
#endif
    void sliderRandom();
    void sliderStepChange(int);
    void sliderSlopeChange(int);
    void sliderAll63();
    void sliderDefault();
    void sliderAllMinus64();
    void sliderSawup();
    void sliderSawdown();
    void sliderEvenstep();
    void sliderOddstep();
    void sliderUpdate();

signals:
    void sliderValueChanged(QList<int>&);
    void slopeChanged(int);
    void stepChanged(int);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    int activeCount() const;
    int activeSliderAt(const QList<QRect>& rects, const QPoint& p, bool byX) const;
    // A preset: an undo snapshot first when asked for, then every value, then the write.
    template <class Fill> void preset(Fill fill);
    int parameterLimit(int k, bool maximum) const;
    void stepDraw(QPainter& painter, int k, int next) const;
    void fromBackToFrontStepDraw(QPainter& painter, int k) const;
    void fromBackToFrontDraw(QPainter& painter, int k) const;
    int lineY(int k) const {
        return drawLinePositionFromValue(stepValues.value(k));
    }
    void redraw();

    QPixmap knob;
    QPixmap back;
    QPoint previousDrag{-1, -1};
    QPoint keyPoint{-1, -1};
    QList<QRect> sliderRects;
    QList<QRect> hitRects;
    QList<QRect> domainRects;
    QList<int> stepValues;
    QPoint lineStart{-1, -1};
    QPoint lineEnd{-1, -1};
    bool pressed = false;
    bool guideMode = false;
    PluralNotifiers notifiers;
    QPoint infoPoint{0, 0};
    bool updatePending = false;
    QTimer* updateTimer = nullptr;
    // The random preset's own generator: reseeding the C library's would disturb its other users.
    std::mt19937 random{std::random_device{}()};
};

using CPluralSliders_vst_rack_qx = CPluralSliders;
