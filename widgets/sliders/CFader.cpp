/*
 * Converts between a bound parameter's value and the position of a picture knob, and paints the
 * result. A change from the parameter side enters through process(), which sets the value under a
 * silencing helper. Whatever its source, a value change reaches valueChange(), which writes the
 * parameter back only while silentCount is zero, announces the display text and refreshes the
 * picture. positionFromValue() and valueFromPosition() have to stay inverse in their treatment of
 * flip and layout direction, or the knob would not stay where it is dragged. Without a usable
 * binding both fall back to a linear scale.
 */
#include "widgets/sliders/CFader.h"

#include "memapi/TMemSilentHelper.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/common/ControlBinding.h"

#include <QMouseEvent>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kRampInterval = 30;
// The value text waits this long while signals are blocked (a form still being bound).
constexpr int kDeferredTextDelay = 50;

} // namespace

CFader::CFader(QWidget* parent) : CSlider(0, 1023, 10, 0, Qt::Vertical, parent) {
    setFocusPolicy(Qt::ClickFocus);
    // Tracking delivers moves with no button held, which mouseMoveEvent() needs to show and hide
    // the information while the pointer merely hovers.
    setMouseTracking(true);
}

CSliderChild::CSliderChild(QWidget* parent) : CFader(parent) {
    // With updates off, the update() calls made by the inherited code schedule no painting for
    // this widget.
    setUpdatesEnabled(false);
}

void CFader::connectMemAPI() {
    ControlBinding::registerObserver(*this, true, true);
}

bool CFader::bindingReady() const {
    return ControlBinding::bound(*this);
}

bool CFader::conversionReady() const {
    return bindingReady() && connected;
}

int CFader::getCenterValue() const {
    const int sum = maxValue() + minValue();
    // Integer division cuts toward zero, so only a positive odd sum needs the extra 1. For 0 to
    // 1023 the result is 512; for -3 to 0 it is -1.
    return sum % 2 != 0 && sum > 0 ? (sum + 1) / 2 : sum / 2;
}

int CFader::stripFrame(int value, int min, int max, int frames) {
    if (max == min || frames < 1)
        return 0;
    // Truncation reserves the last frame for the maximum. With 32 frames over 0 to 1023, value 512
    // gives 15.5 and so frame 15, while 1023 gives 31. The clamp catches values outside the range.
    const double f = static_cast<double>(value - min) / (max - min) * (frames - 1);
    return std::clamp(static_cast<int>(std::trunc(f)), 0, frames - 1);
}

int CFader::applyFlipedTransformation(int value, int min, int max) const {
    // The mirror image inside the range, for ranges on either side of zero alike; it is its own
    // inverse and never leaves the range.
    return flip ? min + max - value : value;
}

QRect CFader::knobCell() const {
    // subImages can be 0, as its setter keeps only five bits, so the divisor is raised to at least
    // 1. A thumb 120 high with 3 cells gives a cell 40 high.
    if (!thumb.isNull() && thumb.width() > 0 && thumb.height() > 0)
        return QRect(0, 0, thumb.width(), thumb.height() / std::max(1, subImages));
    return knobSlider;
}

QRect CFader::sliderRect() const {
    QRect cell = knobCell();
    if (cell.width() <= 0 || cell.height() <= 0)
        return CSlider::sliderRect();
    QRect area;
    getWidgetRect(area);
    // knobPosition() moves the cell along the fader's axis; the other coordinate comes from the
    // widget's drawing area.
    if (orientation() == Qt::Vertical)
        return cell.translated(area.left(), knobPosition());
    return cell.translated(knobPosition(), area.top());
}

int CFader::getSlideLength() const {
    return alongExtent(sliderRect());
}

int CFader::getSlideThickness() const {
    const QRect r = sliderRect();
    return orientation() == Qt::Horizontal ? r.height() : r.width();
}

int CFader::available() const {
    const bool rangeSet = slideRange.width() > 0 || slideRange.height() > 0;
    const int extent = rangeSet ? alongExtent(slideRange) : alongExtent(rect());
    // This is the distance the knob can travel, not the track's length: a slide range of 200 with
    // a knob of 40 leaves 160. Both conversions between value and position scale to it.
    return extent - getSlideLength();
}

int CFader::getRealPosition() {
    const int whole = thumb.isNull() ? alongExtent(knobSlider) : alongExtent(thumb.rect());
    return knobPosition() + whole / 2;
}

int CFader::getSlidermodeMemAPI() {
    return bindingReady() ? memApi->MAPI_sliderMode() : kTouch;
}

void CFader::branchProcessingModeSlider(const QPoint& p) {
    switch (sliderMode()) {
    case kJump:
        knobJump(p);
        break;
    case kRamp:
        knobComenear(p);
        break;
    case kRelative:
        knobRelative(p);
        break;
    default:
        break; // touch: only the knob itself is dragged
    }
}

int CFader::positionFromValue(int v) const {
    const int space = available();
    if (conversionReady()) {
        // Enters the call holding the travel length and comes back as the converted position. A
        // result other than S_OK drops through to the linear scale below.
        int position = space;
        if (memApi->MAPI_faderConvertNonLinearToLinear(position, element(), param(), v) == S_OK)
            return applyFlipedTransformation(position, 0, space);
    }
    const int p = Q3RangeControl::positionFromValue(
        applyFlipedTransformation(v, minValue(), maxValue()), space);
    return orientation() == Qt::Horizontal && isRightToLeft() ? space - p : p;
}

int CFader::valueFromPosition(int position) const {
    const int space = available();
    // Tested before any conversion, so the middle position gives exactly the centre value whatever
    // rounding or curve applies. For a travel of 160 that is position 80.
    if (stopCenterAbsolutely && position == space / 2)
        return getCenterValue();
    if (conversionReady()) {
        int v = 0;
        if (memApi->MAPI_faderConvertLinearToNonLinear(
                v, element(), param(), applyFlipedTransformation(position, 0, space)) == S_OK)
            return v;
    }
    int v = Q3RangeControl::valueFromPosition(position, space);
    // Undoes the right-to-left mirroring of positionFromValue(), on the value rather than the
    // position. The flip then follows as a second, independent mirroring, so the two cancel when
    // both apply.
    if (orientation() == Qt::Horizontal && isRightToLeft())
        v = minValue() + maxValue() - v;
    return applyFlipedTransformation(v, minValue(), maxValue());
}

QSize CFader::sizeHint() const {
    const QRect r = knobCell();
    return orientation() == Qt::Vertical ? QSize(r.width(), 4 * r.height())
                                         : QSize(4 * r.width(), r.height());
}

void CFader::process(const quint8* data, int operation, quint32) {
    if (!connected || !memApi)
        return;
    if (!ControlBinding::onQtThreadOrPosted(*this))
        return;
    setWidgetShowState(this);
    // The range is taken before the value is set, so that the new value meets the new limits.
    ControlBinding::takeRange(*this, *this);
    const int target = ControlBinding::targetValue(
        *this, data, operation, ControlBinding::AlternativeDefault::FallBackToDefault);
    // Lives until the end of the function and so covers the valueChange() that setValue()
    // triggers, where silentCount decides whether the parameter is written.
    TMemSilentHelper silence(silentCount, operation);
    setValue(target);
}

void CFader::valueChange() {
    CSlider::valueChange();
    if (bindingReady()) {
        if (silentCount == 0)
            memApi->MAPI_setIndParam(element(), param(), channel(), value(),
                                     memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        // emit_textualValueChange() sends nothing while signals are blocked, so for a bound fader
        // the text is put off instead of lost.
        if (signalsBlocked())
            deferText();
        else
            emit_textualValueChange();
    } else {
        emit_textualValueChange();
    }
    updateErasePixmap();
    update();
}

void CFader::deferText() {
    if (!textTimer) {
        textTimer = new QTimer(this);
        textTimer->setObjectName(QStringLiteral("textTimer"));
        textTimer->setSingleShot(true);
        connect(textTimer, &QTimer::timeout, this, &CFader::emit_textualValueChange);
    }
    // Starting a running timer restarts it, so a burst of changes produces one text, read from the
    // value at the time it fires.
    textTimer->start(kDeferredTextDelay);
}

void CFader::emit_textualValueChange() {
    if (signalsBlocked())
        return;
    const QString text = bindingReady() ? ControlBinding::displayText(*this, table, value())
                                        : QString::number(value());
    emit textualValueChange(text);
}

void CFader::polish() {
    setDoubleBufferUpdate(true);
    emit_textualValueChange();
}

void CFader::acceptNum(double number) {
    if (!bindingReady())
        return;
    // The typed number is in display units; the table turns it into the parameter's own value.
    const int v = memApi->MAPI_getIndFloatParam(table, static_cast<float>(number), 0);
    // Saved before setValue(), so that undo holds the state from before the edit.
    if (isUndoEnable())
        memApi->MAPI_save4undo(this);
    setValue(v);
}

void CFader::useDisabledImage(bool on) {
    if (on == useDisabled)
        return;
    useDisabled = on;
    updateErasePixmap();
    update();
}

void CFader::setPixmap(const QPixmap& image) {
    background = image;
    updateErasePixmap();
    update();
}

void CFader::slideTimer() {
    if (!isRamping())
        return;
    moveRamp();
    // Asked again because moveRamp() may itself have ended the ramp.
    if (!isRamping())
        return;
    const int t = goodPart(rampTarget());
    const int r = getRealPosition();
    // Another step is scheduled only while the knob is still short of the target in the ramp's
    // direction; at or past it, no further step is requested.
    if (rampForward() ? r < t : r > t)
        scheduleRampStep(kRampInterval);
}

void CFader::autoMovingMousemove(QPoint p) {
    const int along = goodPart(p);
    const int t = goodPart(rampTarget());
    if (along == t)
        return;
    const int r = getRealPosition();
    const bool further = rampForward() ? along > t : along < t;
    // With the knob at 50 ramping forward to 100, a pointer at 120 is further and one at 70 is
    // between, so both become the new target. A pointer at 30 is behind the knob and stops the
    // ramp.
    const bool between = (r < along && along < t) || (t < along && along < r);
    if (further || between)
        setRampTarget(p);
    else
        stopRamp();
}

void CFader::mouseMoveEvent(QMouseEvent* e) {
    CSlider::mouseMoveEvent(e);
    QRect area;
    getWidgetRect(area);
    if (area.contains(e->position().toPoint() + macOffset))
        showInformation();
    else if (!draggingKnob())
        hideInformation();
}

void CFader::enterEvent(QEnterEvent* e) {
    QRect area;
    getWidgetRect(area);
    if (area.contains(e->position().toPoint() + macOffset))
        showInformation();
}

void CFader::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        // The knob cell depends on the enabled state, so the stored picture has to be renewed
        // before the repaint.
        updateErasePixmap();
        update();
    }
    CSlider::changeEvent(e);
}

void CFader::leaveEvent(QEvent*) {
    hideInformation();
}

void CFader::repaintScreenPrimitive(QPainter& painter) {
    QRect area;
    getWidgetRect(area);
    // A strip replaces background and knob altogether.
    if (!stripPixmap.isNull()) {
        if (area.width() == 0 || area.height() == 0)
            return;
        const bool horizontal = orientation() == Qt::Horizontal;
        // The frame count follows from the picture: frames lie across the fader's direction of
        // travel, each as large as the area. A vertical fader 30 wide with a strip 960 wide has 32
        // frames.
        const int frames =
            horizontal ? stripPixmap.height() / area.height() : stripPixmap.width() / area.width();
        const int frame = stripFrame(value(), minValue(), maxValue(), frames);
        const QPoint source =
            horizontal ? QPoint(0, frame * area.height()) : QPoint(frame * area.width(), 0);
        painter.drawPixmap(area.topLeft(), stripPixmap, QRect(source, area.size()));
        return;
    }
    if (thumb.isNull())
        return;
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
    int along = knobPosition();
    const bool rangeSet = slideRange.width() > 0 || slideRange.height() > 0;
    const bool horizontal = orientation() == Qt::Horizontal;
    // Centres the slide range in the drawing area: a range of 200 in an area 240 high starts 20
    // below its top.
    if (rangeSet)
        along += horizontal ? area.left() + (area.width() - slideRange.width()) / 2
                            : area.top() + (area.height() - slideRange.height()) / 2;
    const int across = entireSliderSize.isNull()
                           ? 0
                           : (horizontal ? entireSliderSize.top() : entireSliderSize.left());
    // With no cells, the choice of the last one below would give index -1.
    if (subImages == 0)
        return;
    // The last cell is the disabled look. A knob with a single cell therefore looks the same in
    // both states.
    const int cell = !isEnabled() || useDisabled ? subImages - 1 : 0;
    const QPoint at = horizontal ? QPoint(along, across) : QPoint(across, along);
    NS_Utilities_vst_rack_qx::drawPartialPixmap(painter, QPoint(0, cell), thumb,
                                                QSize(1, subImages), &at);
}
