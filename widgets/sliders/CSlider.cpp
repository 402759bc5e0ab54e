/*
 * Turns pointer, key and wheel input into a value within a range, and keeps beside it the knob's
 * pixel and the value the knob shows. A press reads the slider mode and sets the drag state, so it
 * must come before the moves and the release that rely on both. Moves go through moveSlider(),
 * which works in pixels, or fineDrag(), which works in fractions of a value, and the release
 * settles the result in resetState(). A changed value comes back through valueChange(), which
 * brings the knob along and sends the signals. Subclasses steer the click modes and the ramp
 * through virtual hooks.
 */
#include "widgets/sliders/CSlider.h"

#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "utilities/widgets/WheelNotch.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Milliseconds. A held page press pages at 0, 400, 500, 600 and so on, because the timeout at 300
// just switches the timer over to repeating. kRampDelay lies between a ramp's first step and the
// call of slideTimer().
constexpr int kRepeatDelay = 300;
constexpr int kRepeatInterval = 100;
constexpr int kRampDelay = 500;
// Extra thickness for each side that shows tick marks, and the hinted length.
constexpr int kTickSpace = 5;
constexpr int kHintLength = 84;

// The wheel's fractional steps, shared by all sliders: turning another slider starts afresh.
struct WheelAccumulator {
    // Compared by address and never followed. The destructor clears it, or a new slider at the
    // same address would inherit the remainder of a dead one.
    const CSlider* last = nullptr;
    double offset = 0.0;
};
WheelAccumulator wheel;

// sliderPosition takes the value the knob shows, sliderValue the settled one. They differ during a
// drag with tracking off, and the style then places the handle where the pointer has taken it.
QStyleOptionSlider styleOption(const CSlider& s) {
    QStyleOptionSlider opt;
    opt.initFrom(&s);
    opt.orientation = s.orientation();
    opt.minimum = s.minValue();
    opt.maximum = s.maxValue();
    opt.sliderPosition = s.knobValue();
    opt.sliderValue = s.value();
    opt.singleStep = s.lineStep();
    opt.pageStep = s.pageStep();
    // The cast holds because NoMarks, Above, Below and Both have the same numbers, 0 to 3, as
    // QSlider's tick positions.
    opt.tickPosition = static_cast<QSlider::TickPosition>(s.tickmarks());
    opt.tickInterval = s.tickInterval();
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return opt;
}

} // namespace

CSlider::CSlider(QWidget* parent) : TBufferedWidget<QWidget>(parent) {
    init();
}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent) : CSlider(parent) {
    setOrientation(orientation);
}

CSlider::CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation,
                 QWidget* parent)
    : TBufferedWidget<QWidget>(parent), Q3RangeControl(minValue, maxValue, 1, pageStep, value) {
    init();
    // The range control received its value in its own constructor, when no override of this class
    // could run yet, so the shown value is copied by hand.
    sliderVal = Q3RangeControl::value();
    setOrientation(orientation);
}

CSlider::~CSlider() {
    // The override cursor belongs to the whole application: a slider deleted during a hidden drag
    // would otherwise leave the pointer invisible everywhere.
    restoreCursor();
    if (wheel.last == this)
        wheel = {};
}

void CSlider::init() {
    setFocusPolicy(Qt::ClickFocus);
    const QStyleOptionSlider opt = styleOption(*this);
    tickOffset = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &opt, this);
    // Fits the initial vertical orientation, fixed across and stretching along the slide;
    // setOrientation() transposes it when the orientation changes.
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    QWidget::setSizePolicy(policy);
    policySet = false;
}

void CSlider::setOrientation(Qt::Orientation orientation) {
    if (orientation == orient)
        return;
    if (!policySet) {
        QSizePolicy p = QWidget::sizePolicy();
        p.transpose();
        QWidget::setSizePolicy(p);
    }
    orient = orientation;
    if (orient == Qt::Horizontal)
        horizontalWheel = true;
    // The travel now runs along the other side of the widget, so the knob's pixel is worked out
    // again from the unchanged value.
    rangeChange();
    update();
}

QRect CSlider::sliderRect() const {
    const QStyleOptionSlider opt = styleOption(*this);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
}

void CSlider::setTickmarks(TickSetting setting) {
    ticks = setting;
    const QStyleOptionSlider opt = styleOption(*this);
    tickOffset = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &opt, this);
    update();
}

void CSlider::setTickInterval(int interval) {
    tickInt = std::max(0, interval);
    update();
}

int CSlider::getSlideLength() const {
    const QStyleOptionSlider opt = styleOption(*this);
    return style()->pixelMetric(QStyle::PM_SliderLength, &opt, this);
}

int CSlider::getSlideThickness() const {
    const QStyleOptionSlider opt = styleOption(*this);
    return style()->pixelMetric(QStyle::PM_SliderThickness, &opt, this);
}

int CSlider::available() const {
    const QStyleOptionSlider opt = styleOption(*this);
    return style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &opt, this);
}

// Right-to-left layouts mirror a horizontal slide: with 100 pixels of travel, a value that maps to
// pixel 30 sits at 70. valueFromPosition() must mirror in the same case, or the knob and the value
// would part during a drag.
int CSlider::positionFromValue(int v) const {
    const int space = available();
    const int p = Q3RangeControl::positionFromValue(v, space);
    return orient == Qt::Horizontal && isRightToLeft() ? space - p : p;
}

int CSlider::valueFromPosition(int position) const {
    const int v = Q3RangeControl::valueFromPosition(position, available());
    // Mirrors the value instead of the pixel: in a range of 0 to 127, a plain result of 30 becomes
    // 97.
    return orient == Qt::Horizontal && isRightToLeft() ? minValue() + maxValue() - v : v;
}

void CSlider::valueChange() {
    // After a tracked drag moveSlider() has already stored this value and the pointer's pixel.
    // Skipping the move keeps the knob on that pixel instead of pulling it to the value's own
    // position. The signals go out either way.
    if (sliderVal != value()) {
        sliderVal = value();
        reallyMoveSlider(positionFromValue(sliderVal));
    }
    emit changePos(positionFromValue(sliderVal));
    emit valueChanged(value());
}

// Moves the knob without any signal, since the value itself has not changed here. Resizing and
// turning the slider come through here too.
void CSlider::rangeChange() {
    const int p = positionFromValue(value());
    if (p != sliderPos)
        reallyMoveSlider(p);
}

void CSlider::getWidgetRect(QRect& rect) const {
    rect = entireSliderSize.isNull() ? QWidget::rect() : entireSliderSize;
}

// A hidden slider takes its origin from the override its owner has set, and adds its own centre to
// it: a width of 101 gives an offset of 50. An override of (-1, -1) means none is set.
QPoint CSlider::globalCenterPos() const {
    const QPoint c((width() - 1) / 2, (height() - 1) / 2);
    if (centreOverride != QPoint(-1, -1) && isHidden())
        return centreOverride + c;
    return mapToGlobal(c);
}

// Shifts the point along the slide alone, but tests the unshifted one against slideRange. The
// result is filled in even when the answer is false, which lets mouseMoveEvent() follow a drag
// that has left the range.
bool CSlider::offsetMousePosition(const QPoint& p, QPoint& out, bool pressing) {
    // A rectangle counts as unset only when it has neither width nor height.
    if (slideRange.width() <= 0 && slideRange.height() <= 0) {
        out = p;
        return true;
    }
    out = p;
    if (orient == Qt::Horizontal)
        out.rx() -= slideRange.left();
    else
        out.ry() -= slideRange.top();
    const bool inside = slideRange.contains(p);
    // In ramp mode a press beside the slide range still counts: it starts a ramp towards that
    // point, although the press itself goes no further.
    if (!inside && pressing && mode == kRamp && dragState != kDragging)
        knobComenear(out);
    return inside;
}

void CSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint() + macOffset;
    // Read afresh at each left press, so a changed setting takes effect with the next press and
    // not in the middle of a drag.
    mode = getSlidermodeMemAPI();
    const bool shiftOnly = e->modifiers() == Qt::ShiftModifier;
    if (shiftOnly)
        shiftPressPoint = p;
    QPoint out;
    if (!offsetMousePosition(p, out, true))
        return;
    clickPos = goodPart(out);
    fineReleased = false;
    // Closes a drag that is still open. It may set the value, so pressValue has to be taken after
    // it.
    resetState();
    pressValue = sliderVal;
    if (relativeHidden()) {
        globalPressPos = e->globalPosition().toPoint();
        if (!cursorHidden)
            QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        cursorHidden = true;
        const QPoint centre = globalCenterPos();
        // Jumping to the centre must not look like a drag, so the jump is remembered and taken off
        // again in mouseMoveEvent(). For a press at screen x 500 and a centre at 520 the offset is
        // 20.
        relativeOffset = centre - globalPressPos;
        QCursor::setPos(centre);
    }
    emit alternativeDisplayBegin();
    // Called directly to announce the current value at the start of the gesture, even when nothing
    // has changed.
    valueChange();
    // Set before the click is handed to the mode's handling: knobJump() finds the fine flag and
    // leaves the knob where it is instead of jumping to the pointer.
    if (shiftOnly && mode == kJump && !fine) {
        fine = true;
        fineValue = value();
    }
    const int knob = goodPart(sliderRect().topLeft());
    if (sliderRect().contains(out)) {
        dragState = kDragging;
        // The distance from the knob's pixel to the pointer is kept for the whole drag, so that
        // the knob does not jump when it is gripped off its edge.
        clickOffset = goodPart(out) - sliderPos;
        emit sliderPressed();
    } else if (goodPart(out) != knob) {
        // A slider bound to a parameter leaves a click beside its knob to the subclass's slider
        // modes; an unbound one pages towards the click.
        if (dynamic_cast<TMemProxy_vst_rack_qx*>(this)) {
            branchProcessingModeSlider(out);
        } else {
            bool before = goodPart(out) < knob;
            if (orient == Qt::Horizontal && isRightToLeft())
                before = !before;
            dragState = before ? kPagingDown : kPagingUp;
            before ? subtractPage() : addPage();
            if (!repeatTimer) {
                repeatTimer = new QTimer(this);
                repeatTimer->setObjectName(QStringLiteral("repeatTimer"));
            }
            // The timer is reused between presses. Without dropping the old connection, the last
            // press's step slot would still fire next to repeatTimeout().
            repeatTimer->disconnect(this);
            connect(repeatTimer, &QTimer::timeout, this, &CSlider::repeatTimeout);
            repeatTimer->setSingleShot(true);
            repeatTimer->start(kRepeatDelay);
        }
    }
    updateKnob();
}

// Runs once after the delay and swaps itself for the stepping slot, which moves a page per tick.
// Paging then goes on until resetState() stops the timer.
void CSlider::repeatTimeout() {
    repeatTimer->disconnect(this);
    if (dragState == kPagingUp)
        connect(repeatTimer, &QTimer::timeout, this, &CSlider::addStep);
    else
        connect(repeatTimer, &QTimer::timeout, this, &CSlider::subtractStep);
    repeatTimer->setSingleShot(false);
    repeatTimer->start(kRepeatInterval);
}

void CSlider::mouseMoveEvent(QMouseEvent* e) {
    // A move without the left button means that the release went elsewhere, so the gesture is
    // ended here.
    if (!(e->buttons() & Qt::LeftButton)) {
        mouseReleaseEvent(e);
        return;
    }
    QPoint p = e->position().toPoint();
    if (relativeHidden() && dragState == kDragging) {
        // Rebuilds where the pointer would be had it never been moved to the centre. With centre
        // 520 and offset 20, a move to 523 counts as 503, three pixels from the press at 500. The
        // offset then becomes 17, so the event caused by putting the pointer back at 520 still
        // gives 503.
        p -= relativeOffset;
        const QPoint centre = globalCenterPos();
        const QPoint global = e->globalPosition().toPoint();
        relativeOffset += centre - global;
        if (QCursor::pos() != centre)
            QCursor::setPos(centre);
    }
    QPoint out;
    offsetMousePosition(p + macOffset, out, false);
    lastMousePos = out;
    fineReleased = false;
    if (e->modifiers() == Qt::ShiftModifier && dragState == kDragging) {
        fineDrag(out);
        return;
    }
    if (ramping)
        autoMovingMousemove(out);
    if (dragState != kDragging)
        return;
    if (!dynamic_cast<TMemProxy_vst_rack_qx*>(this)) {
        // A negative distance switches this off. With 30, a horizontal slider allows 30 pixels at
        // either end, 20 above and 70 below; beyond that the knob returns to the value it had at
        // the press. The drag stays open, so coming back resumes it.
        const int m = style()->pixelMetric(QStyle::PM_MaximumDragDistance, nullptr, this);
        if (m >= 0) {
            QRect r = rect();
            if (orient == Qt::Horizontal)
                r.adjust(-m, -2 * m / 3, m, 3 * m - 2 * m / 3);
            else
                r.adjust(-2 * m / 3, -m, 3 * m - 2 * m / 3, m);
            if (!r.contains(e->position().toPoint())) {
                moveSlider(positionFromValue(pressValue));
                return;
            }
        }
    }
    if (goodPart(out) != clickPos)
        moveSlider(goodPart(out) - clickOffset);
    // The hidden pointer can run on past an end. Moving the offset along swallows the overshoot:
    // with 100 pixels of travel and the pointer at 130, the first pixel back already brings the
    // knob to 99.
    if (relativeHidden()) {
        const int k = goodPart(out) - clickOffset;
        if (k < 0)
            clickOffset = goodPart(out);
        else if (k > available())
            clickOffset = goodPart(out) - available();
    }
}

// A quarter of what a pixel is worth in a plain drag: 200 values over 100 pixels give 2 per pixel,
// here 0.5. Callers must rule out a travel of zero first.
double CSlider::fineStep() const {
    return static_cast<double>(maxValue() - minValue()) / available() * 0.25;
}

// Finds the pointer positions at which the fine drag reaches the ends. With a range of 0 to 100, a
// step of 0.25 and a start at pixel 40 with value 50, hi is 240 and lo is -160. Vertically the
// signs turn round, because moving up raises the value.
void CSlider::calcPredictionPoint(int& hi, int& lo) const {
    const double s = fineStep();
    const double sp = goodPart(fineStartPoint);
    const double f = fineStartValue;
    if (orient == Qt::Horizontal) {
        hi = static_cast<int>(std::trunc(sp + (maxValue() - f) / s));
        lo = static_cast<int>(std::trunc(sp - (f - minValue()) / s));
    } else {
        hi = static_cast<int>(std::trunc(sp - (maxValue() - f) / s));
        lo = static_cast<int>(std::trunc(sp + (f - minValue()) / s));
    }
}

void CSlider::fineDrag(const QPoint& out) {
    const int along = goodPart(out);
    if (!fine || shiftPending) {
        clickPos = along;
        fine = true;
        fineValue = fineStartValue = value();
        shiftPending = false;
        fineStartPoint = shiftPressPoint != QPoint(-1, -1) ? shiftPressPoint : out;
    }
    // No travel, or an empty range: a fine step would be no step (or divide by one).
    if (available() <= 0 || maxValue() == minValue())
        return;
    int hi = 0;
    int lo = 0;
    calcPredictionPoint(hi, lo);
    const bool horizontal = orient == Qt::Horizontal;
    // Once the value sits at an end, pointer travel beyond the predicted point is ignored, and
    // motion counts again when the pointer is back at that point. With hi at 240, pixel 250 does
    // nothing and 238 takes off two steps. The hidden relative drag skips this wait.
    const bool pinnedHigh = fineValue >= maxValue() && (horizontal ? along <= hi : along >= hi);
    const bool pinnedLow = fineValue <= minValue() && (horizontal ? along >= lo : along <= lo);
    if (!pinnedHigh && !pinnedLow && (fineValue == minValue() || fineValue == maxValue()) &&
        !relativeHidden())
        return;
    const double s = fineStep();
    const int d = along - clickPos;
    fineValue += horizontal ? d * s : -d * s;
    fineValue =
        std::clamp(fineValue, static_cast<double>(minValue()), static_cast<double>(maxValue()));
    if (mode == kJump || relativeHidden())
        clickPos = along;
    else if (fineValue >= maxValue())
        clickPos = hi;
    else if (fineValue <= minValue())
        clickPos = lo;
    else
        clickPos = along;
    // The fraction stays in fineValue while the truncated part is set, so slow movements add up:
    // 50.75 shows as 50, and one more step of 0.25 makes it 51.
    setValue(static_cast<int>(std::trunc(fineValue)));
}

void CSlider::moveSlider(int position) {
    // The inner max keeps the upper bound from falling below the lower one when the slider has no
    // room, which std::clamp does not allow.
    position = std::clamp(position, 0, std::max(0, available()));
    const int v = valueFromPosition(position);
    if (style()->styleHint(QStyle::SH_Slider_SnapToValue, nullptr, this))
        position = positionFromValue(v);
    if (position != sliderPos) {
        reallyMoveSlider(position);
        updateKnob();
    }
    // sliderVal is stored before setValue() so that valueChange() leaves the knob's pixel alone.
    // With tracking off just sliderMoved goes out, and resetState() sets the value on release.
    if (v != sliderVal) {
        sliderVal = v;
        emit sliderMoved(v);
    }
    if (track && sliderVal != value())
        setValue(sliderVal);
}

// Takes the first step at once and schedules the hook slideTimer(), which is empty in this class:
// going on with the ramp is up to the subclass.
void CSlider::knobComenear(const QPoint& p) {
    if (mode != kRamp)
        return;
    target = p;
    ramping = true;
    moveRamp();
    scheduleRampStep(kRampDelay);
}

void CSlider::scheduleRampStep(int ms) {
    if (!rampTimer) {
        rampTimer = new QTimer(this);
        rampTimer->setObjectName(QStringLiteral("rampTimer"));
        rampTimer->setSingleShot(true);
        connect(rampTimer, &QTimer::timeout, this, [this] { slideTimer(); });
    }
    // Starting a running timer restarts it, so at most one step is pending.
    rampTimer->start(ms);
}

void CSlider::moveRamp() {
    if (!ramping)
        return;
    const int t = goodPart(target);
    const int r = getRealPosition();
    if (t == r) {
        ramping = false;
        return;
    }
    forward = t > r;
    // Screen coordinates grow downwards, so a vertical ramp from pixel 80 to a target at 20 raises
    // the value by one per call.
    int direction = orient == Qt::Horizontal ? 1 : -1;
    if (t < r)
        direction = -direction;
    if (shiftPending) {
        fine = true;
        fineValue = value();
    }
    if (!fine) {
        setValue(value() + direction);
        return;
    }
    if (available() <= 0)
        return;
    const double s = fineStep();
    const bool up = orient == Qt::Horizontal ? forward : !forward;
    fineValue = std::clamp(fineValue + (up ? s : -s), static_cast<double>(minValue()),
                           static_cast<double>(maxValue()));
    setValue(static_cast<int>(std::trunc(fineValue)));
}

void CSlider::knobJump(const QPoint& p) {
    if (fine)
        fineValue = value();
    else
        moveSlider(goodPart(p) - getSlideLength() / 2);
    dragState = kDragging;
    clickOffset = goodPart(p) - sliderPos;
}

void CSlider::knobRelative(const QPoint& p) {
    clickOffset = goodPart(p) - sliderPos;
    dragState = kDragging;
}

void CSlider::restoreCursor() {
    if (!cursorHidden)
        return;
    QApplication::restoreOverrideCursor();
    cursorHidden = false;
}

void CSlider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && e->button() != Qt::LeftButton)
        return;
    // Has to run before resetState(), which clears the drag state tested here. The pointer goes
    // back to the press point first and becomes visible there.
    if (relativeHidden() && dragState == kDragging && cursorHidden) {
        QCursor::setPos(globalPressPos);
        restoreCursor();
    }
    ramping = false;
    target = QPoint(-1, -1);
    shiftPressPoint = QPoint(-1, -1);
    resetState();
    emit alternativeDisplayEnd();
    updateKnob();
}

void CSlider::resetState() {
    if (repeatTimer) {
        repeatTimer->stop();
        repeatTimer->disconnect(this);
    }
    switch (dragState) {
    case kDragging:
        // fineReleased means that Shift was let go and the pointer has not moved since, so the
        // fine value still counts rather than the one belonging to the knob's pixel.
        if (fine || fineReleased) {
            setValue(static_cast<int>(std::trunc(fineValue)));
            fineReleased = false;
            // The fine drag ends with its drag: the next one starts from the value it finds,
            // which the instrument or a key may have changed meanwhile.
            fine = false;
        } else if (sliderPos != clickPos - clickOffset) {
            setValue(valueFromPosition(sliderPos));
        }
        emit sliderReleased();
        break;
    case kIdle:
    case kPagingUp:
    case kPagingDown:
        break;
    default:
        qWarning("CSlider: (%s) in wrong state",
                 objectName().isEmpty() ? "unnamed" : qPrintable(objectName()));
    }
    dragState = kIdle;
}

void CSlider::keyPressEvent(QKeyEvent* e) {
    const int was = dragState;
    // Key changes pass as a drag for as long as they are being set, so overrides and listeners
    // that ask state() meanwhile see kDragging. The former state is put back at the end.
    dragState = kDragging;
    switch (e->key()) {
    case Qt::Key_Home:
        setValue(minValue());
        break;
    case Qt::Key_End:
        setValue(maxValue());
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        subtractLine();
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        addLine();
        break;
    case Qt::Key_PageUp:
        addPage();
        break;
    case Qt::Key_PageDown:
        subtractPage();
        break;
    case Qt::Key_Shift:
        if (!fine)
            shiftPending = true;
        break;
    default:
        e->ignore();
    }
    dragState = was;
}

void CSlider::keyReleaseEvent(QKeyEvent* e) {
    shiftPending = false;
    // Control's code holds Shift's bits too: releasing either ends the fine drag.
    if ((e->key() & Qt::Key_Shift) == Qt::Key_Shift) {
        if (fine) {
            fine = false;
            fineReleased = true;
            // During the fine drag the pointer travelled further than the knob. Gripping the knob
            // anew keeps it in place: after 40 pixels that moved it by 10, the next plain move
            // would otherwise throw it 30 ahead.
            if (mode == kRelative)
                clickOffset = goodPart(lastMousePos) - sliderPos;
        }
        e->accept();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void CSlider::focusOutEvent(QFocusEvent* e) {
    fine = false;
    fineReleased = false;
    if (mode == kRelative && dragState == kDragging)
        restoreCursor();
    // Losing the focus ends the drag without sliderReleased; later moves find no drag and leave
    // the knob alone.
    dragState = kIdle;
    QWidget::focusOutEvent(e);
}

void CSlider::wheelEvent(QWheelEvent* e) {
    QRect area;
    getWidgetRect(area);
    if (!area.contains(e->position().toPoint() + macOffset))
        return;
    if (wheel.last != this)
        wheel = {this, 0.0};
    int steps = e->angleDelta().y() / kWheelNotch;
    if (!horizontalWheel)
        steps = -steps;
    // A notch is worth the larger of the two steps: with a line step of 1 and a page step of 10,
    // two notches make 20.
    wheel.offset += steps * std::max(lineStep(), pageStep());
    if (std::abs(wheel.offset) < 1.0)
        return;
    const int whole = static_cast<int>(std::trunc(wheel.offset));
    // The step is taken on the transformed scale and the result converted back by the same
    // function, so a subclass's transformation must be its own inverse.
    const int flipped = applyFlipedTransformation(value(), minValue(), maxValue());
    setValue(applyFlipedTransformation(flipped + whole, minValue(), maxValue()));
    wheel.offset -= whole;
    e->accept();
    // Gives the keyboard focus to the nearest widget, starting with this one, that is an editor
    // extension.
    for (QWidget* w = this; w; w = w->parentWidget()) {
        if (dynamic_cast<IEditorExtensions_vst_rack_qx*>(w)) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

// The travel changes with the size, so the knob's pixel is renewed while the value stays.
void CSlider::resizeEvent(QResizeEvent*) {
    rangeChange();
    const QStyleOptionSlider opt = styleOption(*this);
    tickOffset = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &opt, this);
}

void CSlider::updateKnob() {
    updateErasePixmap();
    update();
}

// Tick marks on both sides add 10 pixels across the slide, on one side 5.
QSize CSlider::sizeHint() const {
    int thick = getSlideThickness();
    if (ticks & Above)
        thick += kTickSpace;
    if (ticks & Below)
        thick += kTickSpace;
    // Qt 6 has no global strut: the hint stands as it is.
    return orient == Qt::Horizontal ? QSize(kHintLength, thick) : QSize(thick, kHintLength);
}

// Along the slide the widget may shrink until just the knob fits; across it the full hint remains.
QSize CSlider::minimumSizeHint() const {
    QSize hint = sizeHint();
    if (orient == Qt::Horizontal)
        hint.setWidth(getSlideLength());
    else
        hint.setHeight(getSlideLength());
    return hint;
}
