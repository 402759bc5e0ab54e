/*
 * Edits a row of step values by pointer, keys, wheel and presets, and draws them as knobs joined
 * by lines. polish lays out the rectangles and resets the values; sliderCount then limits how many
 * react and show, while the rest keep their values. An edit changes stepValues, then setValue
 * writes the whole list to the bound parameters and redraw paints it. Parameter changes enter
 * through valueChange, which reloads the list and gathers the repaints with a timer. A drag moves
 * sliders directly, or with Shift stretches a guide line that is applied on release.
 */
#include "widgets/plural/CPluralSliders.h"

#include "utilities/ThreadFunctions.h"
#include "utilities/widgets/WheelNotch.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/sliders/CSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// How far apart (in domain indexes: gaps and sliders interleaved) two pointer positions must be
// for a drag to fill the sliders between them, and for a guide line to be applied: for two
// gaps, two sliders, and one of each.
constexpr int kPathThroughValues[3] = {2, 4, 3};
// The smallest distances at which the line takes in two sliders, ends included: gap 0 to gap 4
// covers the sliders at 1 and 3, and so do 1 to 3 and 0 to 3.
constexpr int kRideOnAuxiliaryLineValues[3] = {4, 2, 3};
// Indexed by the step choice, 0 to 6. getSliderCount and arrayNoAcquiredFromSliderCount translate
// either way, and both fall back to the last entry.
constexpr int kStepCounts[7] = {2, 3, 4, 6, 8, 12, 16};
constexpr int kUpdateDelay = 10;
const QColor kGuideColour(150, 150, 150);

// The nearest integer to 127 × k / (n − 1), halves going up.
int sawUp(int k, int n) {
    // Also keeps n = 1 from dividing by zero below.
    if (k >= n - 1)
        return 127;
    // For n = 4 the steps are 0, 42, 85 and 127; for n = 3 the middle one is 63.5 and becomes 64.
    return (2 * 127 * k + (n - 1)) / (2 * (n - 1));
}

} // namespace

CPluralSliders::CPluralSliders(QWidget* parent) : TBufferedWidget<QWidget>(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

void CPluralSliders::setNamedAddress(const QString& str) {
    notifiers.set(this, str, [this] { valueChange(true); });
    TMemProxy_vst_rack_qx::setNamedAddress(str.section(QLatin1Char(';'), 0, 0));
}

void CPluralSliders::connectMemAPI() {
    if (ControlBinding::bound(*this))
        notifiers.observe(*this, true);
}

void CPluralSliders::disconnectMemAPI() {
    if (ControlBinding::bound(*this))
        notifiers.observe(*this, false);
}

// sliderCount can change after polish without a new layout, so both limits are needed. Laid out
// for 16 and then set to 4, four sliders are active while stepValues keeps 16 entries.
int CPluralSliders::activeCount() const {
    return std::min(sliderCount, static_cast<int>(sliderRects.size()));
}

// byX looks at the column alone, one pixel wider on the right, so a pointer above or below still
// hits. Where columns overlap, the left slider wins.
int CPluralSliders::activeSliderAt(const QList<QRect>& rects, const QPoint& p, bool byX) const {
    for (int k = 0; k < activeCount(); ++k) {
        const QRect& r = rects[k];
        if (byX ? (r.left() <= p.x() && p.x() <= r.right() + 1) : r.contains(p))
            return k;
    }
    return -1;
}

QList<IMemAPI::TSingleAddress*> CPluralSliders::getAddressList() {
    if (!memApi || !connected || !memAPIReady())
        return {};
    CSimpleNotifier_vst_rack_qx* n = notifiers.at(activeSliderAt(hitRects, infoPoint, true));
    return n ? QList<IMemAPI::TSingleAddress*>{&n->address} : QList<IMemAPI::TSingleAddress*>{};
}

void CPluralSliders::polish() {
    const int w = sliderRect.width();
    const int h = sliderRect.height();
    const QPoint s = startSliderPoint;
    sliderRects.clear();
    hitRects.clear();
    domainRects.clear();
    stepValues.clear();
    // Domains alternate gap, slider, gap, so slider k has index 2k + 1. With start x 5, width 10
    // and interval 4 they span 0 to 4, 5 to 14, 15 to 18 and 19 to 28.
    domainRects.append(QRect(QPoint(0, 0), QPoint(s.x() - 1, height() - 1)));
    for (int k = 0; k < sliderCount; ++k) {
        const QRect r(s.x() + k * (sliderInterval + w), s.y(), w, h);
        sliderRects.append(r);
        hitRects.append(r.adjusted(-s.x(), 0, s.x(), 0));
        stepValues.append(0);
        domainRects.append(r);
        const int right =
            k + 1 < sliderCount ? r.right() + sliderInterval : std::max(r.right() + 1, width());
        domainRects.append(QRect(QPoint(r.right() + 1, 0), QPoint(right, height() - 1)));
    }
    setDoubleBufferUpdate(true);
}

// Half the knob's height is taken off so that the knob's middle, not its top, lands on the
// pointer.
int CPluralSliders::valueFromPosition(int y) const {
    const int v = Q3RangeControl::valueFromPosition(y - knobSlider.height() / 2, available());
    return applyFlipedTransformation(v, minValue(), maxValue());
}

int CPluralSliders::applyFlipedTransformation(int value, int min, int max) const {
    // The mirror image inside the range, on either side of zero.
    return flipValues ? min + max - value : value;
}

int CPluralSliders::flipedPosition(int value, int, int max) const {
    // One pixel per value with the maximum at the top, for ranges on either side of zero.
    return max - value;
}

// The y of a knob's middle. For a range of 0 to 127 and a knob 10 high, 100 gives 5 + 27 = 32; 130
// would give 2, above the topmost middle, and is held at 5.
int CPluralSliders::drawLinePositionFromValue(int value) const {
    const int half = knobSlider.height() / 2;
    const int y = value >= minValue() ? half + maxValue() - value : half + maxValue();
    return y < half ? half + minValue() : y;
}

// Each domain reaches one pixel into the next and the first match wins: with a slider on 5 to 14,
// x = 5 still counts as the gap before it and x = 15 as the slider.
int CPluralSliders::getDomainPosition(const QList<QRect>& rects, const QPoint& p) const {
    for (int i = 0; i < rects.size(); ++i)
        if (rects[i].left() <= p.x() && p.x() <= rects[i].right() + 1)
            return i;
    return -1;
}

// Points beyond the left or right end are held to the first or last gap, so a drag that leaves the
// widget keeps a usable index. The result is -1 before polish.
int CPluralSliders::getNumber(const QPoint& p) const {
    if (domainRects.isEmpty())
        return -1;
    if (p.x() < 0)
        return 0;
    if (p.x() > domainRects.last().right())
        return static_cast<int>(domainRects.size()) - 1;
    return getDomainPosition(domainRects, p);
}

int CPluralSliders::getSliderCount(int stepIndex) {
    return stepIndex >= 0 && stepIndex < 7 ? kStepCounts[stepIndex] : 16;
}

int CPluralSliders::arrayNoAcquiredFromSliderCount(int count) {
    for (int r = 0; r < 6; ++r)
        if (kStepCounts[r] == count)
            return r;
    return 6;
}

// Writes the entries beyond sliderCount too. Meanwhile silentCount stops valueChange from reading
// back a half-written list.
void CPluralSliders::setValue() {
    if (!memApi)
        return;
    ++silentCount;
    notifiers.write(*memApi, static_cast<int>(stepValues.size()),
                    [this](int k) { return stepValues[k]; });
    --silentCount;
}

void CPluralSliders::valueChange(bool singleShot) {
    if (!memApi)
        return;
    if (silentCount == 0)
        notifiers.read(static_cast<int>(stepValues.size()),
                       [this](int k, int v) { stepValues[k] = v; });
    if (!singleShot) {
        emit sliderValueChanged(stepValues);
        redraw();
        return;
    }
    // The running timer is not restarted: changes within its 10 ms share one signal and one
    // repaint, and a steady stream cannot keep putting them off.
    if (updatePending)
        return;
    updatePending = true;
    if (!updateTimer) {
        updateTimer = new QTimer(this);
        updateTimer->setObjectName(QStringLiteral("updateTimer"));
        updateTimer->setSingleShot(true);
        connect(updateTimer, &QTimer::timeout, this, &CPluralSliders::sliderUpdate);
    }
    updateTimer->start(kUpdateDelay);
}

void CPluralSliders::sliderUpdate() {
    // Cleared before the signal, so that a change made by a slot can schedule the next update.
    updatePending = false;
    emit sliderValueChanged(stepValues);
    redraw();
}

void CPluralSliders::process(const quint8* data, int operation, quint32) {
    if (operation != kCopy || !data || !NS_Utilities_vst_rack_qx::mainThreadRunning() ||
        !ControlBinding::bound(*this))
        return;
    notifiers.writeRecords(*ControlBinding::streamOf(data));
}

void CPluralSliders::moveSlider(const QPoint& p) {
    const int k = activeSliderAt(hitRects, p, true);
    if (k >= 0) {
        stepValues[k] = valueFromPosition(p.y());
        // getAddressList finds the slider by infoPoint, so the point is set before the information
        // is shown.
        infoPoint = p;
        showInformation();
    }
    setValue();
    redraw();
}

bool CPluralSliders::isSliderReact(const QPoint& a, const QPoint& b, const int* table) const {
    const int i = getNumber(a);
    const int j = getNumber(b);
    const int sliders = (isPositionSlider(i) ? 1 : 0) + (isPositionSlider(j) ? 1 : 0);
    // With kPathThroughValues a pair passes when a slider lies strictly between the points: from
    // slider index 1 to 3 is just the neighbour, 1 to 5 skips the one at 3.
    const int threshold = sliders == 0 ? table[0] : sliders == 2 ? table[1] : table[2];
    return std::abs(i - j) >= threshold;
}

void CPluralSliders::arrangesOnLine(const QPoint& a, const QPoint& b) {
    // An upright line would divide by zero in the slope below.
    if (a.x() == b.x())
        return;
    const int i = getNumber(a);
    const int j = getNumber(b);
    for (int d = std::min(i, j); d <= std::max(i, j); ++d) {
        if (!isPositionSlider(d))
            continue;
        const int k = (d - 1) / 2;
        if (k >= activeCount())
            continue;
        const QRect& r = sliderRects[k];
        const int cx = (r.left() + r.right() + 1) / 2;
        // Height of the line at the slider's centre, multiplied before dividing to keep precision.
        // From (10, 100) to (50, 20), x = 30 gives 100 + 20 × -80 / 40 = 60. The signs cancel when
        // the drag runs leftwards.
        const int y = a.y() + (cx - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
        stepValues[k] = valueFromPosition(y);
    }
    setValue();
    redraw();
}

void CPluralSliders::infoState(const QPoint& p) {
    if (activeSliderAt(hitRects, p, true) >= 0) {
        infoPoint = p;
        showInformation();
    } else {
        hideInformation();
    }
}

void CPluralSliders::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint() + CSlider::macOffset;
    keyPoint = p;
    pressed = true;
    lineStart = p;
    if (e->modifiers() == Qt::ShiftModifier) {
        guideMode = true;
        redraw();
        return;
    }
    guideMode = false;
    previousDrag = p;
    moveSlider(p);
}

void CPluralSliders::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint() + CSlider::macOffset;
    if (!pressed) {
        infoState(p);
        return;
    }
    if (e->modifiers() == Qt::ShiftModifier)
        guideMode = true;
    keyPoint = p;
    if (guideMode) {
        // The first move in guide mode starts the line here, replacing the press point.
        if (lineEnd == QPoint(-1, -1))
            lineStart = p;
        lineEnd = p;
        infoState(p);
    } else if (isSliderReact(previousDrag, p, kPathThroughValues)) {
        arrangesOnLine(previousDrag, p);
    } else {
        moveSlider(p);
    }
    // Kept up to date in guide mode as well, so that a drag resumed after Shift is let go does not
    // fill sliders from where the guide began.
    previousDrag = p;
    if (guideMode)
        redraw();
}

void CPluralSliders::mouseReleaseEvent(QMouseEvent* e) {
    if (!pressed)
        return;
    const QPoint p = e->position().toPoint() + CSlider::macOffset;
    // The values change only now, along the line to the release point; a line too short to take in
    // two sliders is dropped.
    if (guideMode && lineStart != QPoint(-1, -1) &&
        isSliderReact(lineStart, p, kRideOnAuxiliaryLineValues))
        arrangesOnLine(lineStart, p);
    pressed = false;
    lineStart = lineEnd = QPoint(-1, -1);
    redraw();
}

void CPluralSliders::keyReleaseEvent(QKeyEvent* e) {
    // Letting go of Shift drops the line without applying it. The mouse button may still be down,
    // and the drag then goes on freehand.
    if (e->key() == Qt::Key_Shift && guideMode) {
        guideMode = false;
        lineStart = lineEnd = QPoint(-1, -1);
        redraw();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void CPluralSliders::keyPressEvent(QKeyEvent* e) {
    // Keys act where the pointer last pressed, dragged or wheeled, and only if that point lies
    // inside a slider's rectangle, not merely in its column.
    const int k = activeSliderAt(sliderRects, keyPoint, false);
    if (k < 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int was = stepValues[k];
    int to = was;
    bool always = false;
    switch (e->key()) {
    case Qt::Key_Home:
        to = minValue();
        always = true;
        break;
    case Qt::Key_End:
        to = maxValue();
        always = true;
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        to = incDecMouseKeyParam(was, lineStep());
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        to = incDecMouseKeyParam(was, -lineStep());
        break;
    case Qt::Key_PageUp:
        to = incDecMouseKeyParam(was, pageStep());
        break;
    case Qt::Key_PageDown:
        to = incDecMouseKeyParam(was, -pageStep());
        break;
    default:
        return; // taken, not passed on
    }
    stepValues[k] = to;
    if (always || to != was) {
        setValue();
        redraw();
    }
}

void CPluralSliders::wheelEvent(QWheelEvent* e) {
    const QPoint p = e->position().toPoint();
    const int k = activeSliderAt(sliderRects, p, false);
    if (k >= 0) {
        const int to = incDecMouseKeyParam(stepValues[k], e->angleDelta().y() / kWheelNotch);
        if (to != stepValues[k]) {
            stepValues[k] = to;
            setValue();
            redraw();
        }
        keyPoint = p;
    }
    QWidget::wheelEvent(e);
}

void CPluralSliders::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    hideInformation();
}

void CPluralSliders::sliderStepChange(int index) {
    sliderCount = getSliderCount(index);
    emit stepChanged(index);
    redraw();
}

void CPluralSliders::sliderSlopeChange(int type) {
    // Anything outside kOff to kDown is taken as kUpandDown; the signal still carries the number
    // received.
    sliderSlope = type >= kOff && type <= kDown ? static_cast<SLIDERSLOPE>(type) : kUpandDown;
    emit slopeChanged(type);
    redraw();
}

// The limit of the bound parameter itself, or the widget's own range when that parameter cannot be
// asked. Callers make sure that memApi is set.
int CPluralSliders::parameterLimit(int k, bool maximum) const {
    CSimpleNotifier_vst_rack_qx* n = notifiers.at(k);
    if (!n || !n->memApi || !n->memAPIReady())
        return maximum ? maxValue() : minValue();
    return maximum ? memApi->MAPI_getIndParamMax(n->element(), n->param(), n->channel(), nullptr)
                   : memApi->MAPI_getIndParamMin(n->element(), n->param(), n->channel(), nullptr);
}

template <class Fill> void CPluralSliders::preset(Fill fill) {
    if (!memApi)
        return;
    // The undo state has to be saved before the first step value changes.
    if (!disabledUI() && isUndoEnable())
        memApi->MAPI_save4undo(this);
    for (int k = 0; k < stepValues.size(); ++k)
        stepValues[k] = fill(k);
    setValue();
    redraw();
}

void CPluralSliders::sliderRandom() {
    // Checked here as well as in preset; otherwise a new slope would be announced without new
    // steps.
    if (!memApi)
        return;
    QList<int> values(stepValues.size());
    for (int k = 0; k < values.size(); ++k) {
        const int lo = parameterLimit(k, false);
        const int hi = parameterLimit(k, true);
        // The distribution requires a lower bound that is not above the upper one.
        values[k] = std::uniform_int_distribution<int>(lo, std::max(lo, hi))(random);
    }
    // The slope goes out first (the page's slope popup writes it), then the steps, so that the
    // instrument shapes the new steps with the new slope.
    const int slope = std::uniform_int_distribution<int>(kOff, kUpandDown)(random);
    sliderSlope = static_cast<SLIDERSLOPE>(slope);
    emit slopeChanged(slope);
    preset([&values](int k) { return values[k]; });
}

void CPluralSliders::sliderAll63() {
    preset([this](int k) { return parameterLimit(k, true); });
}

void CPluralSliders::sliderDefault() {
    preset([](int) { return 64; });
}

void CPluralSliders::sliderAllMinus64() {
    preset([this](int k) { return parameterLimit(k, false); });
}

void CPluralSliders::sliderSawup() {
    const int n = kStepCounts[arrayNoAcquiredFromSliderCount(sliderCount)];
    preset([n](int k) { return sawUp(k, n); });
}

void CPluralSliders::sliderSawdown() {
    const int n = kStepCounts[arrayNoAcquiredFromSliderCount(sliderCount)];
    // The rising saw mirrored: 127, 85, 42, 0 for four steps. Entries past the count get 0, where
    // sliderSawup gives them 127.
    preset([n](int k) { return k >= n ? 0 : sawUp(n - 1 - k, n); });
}

void CPluralSliders::sliderEvenstep() {
    // Indexes start at 0, so the first, third and fifth steps get the maximum and those between
    // them the minimum.
    preset([this](int k) { return parameterLimit(k, k % 2 == 0); });
}

void CPluralSliders::sliderOddstep() {
    preset([this](int k) { return parameterLimit(k, k % 2 != 0); });
}

void CPluralSliders::redraw() {
    updateErasePixmap();
    update();
}

void CPluralSliders::stepDraw(QPainter& painter, int k, int next) const {
    const int y = lineY(k);
    const int x1 = sliderRects[k].right() + 2;
    const int x2 = sliderRects[next].left() - 1;
    painter.drawLine(x1, y, x2, y);
    painter.drawLine(x2, y, x2, lineY(next));
}

// Joins the last value to the first in two pieces: a stub at the right of the last slider, then a
// level line from the left edge that turns upright at the first slider.
void CPluralSliders::fromBackToFrontStepDraw(QPainter& painter, int k) const {
    painter.save();
    painter.setPen(firstAuxLineColor);
    const int y = lineY(k);
    const int x = sliderRects[k].right() + 2;
    painter.drawLine(x, y, x + startSliderPoint.x(), y);
    const int left = sliderRects[0].left() - 1;
    painter.drawLine(0, y, left, y);
    painter.drawLine(left, y, left, lineY(0));
    painter.restore();
}

void CPluralSliders::fromBackToFrontDraw(QPainter& painter, int k) const {
    painter.save();
    painter.setPen(firstAuxLineColor);
    const int y = lineY(k);
    // Both halves of the slope meet at this height, one ending on the right and the other starting
    // at the left edge: heights 20 and 80 give 50.
    const int mid = (y + lineY(0)) / 2;
    const int x = sliderRects[k].right() + 2;
    painter.drawLine(x, y, x + startSliderPoint.x(), mid);
    painter.drawLine(0, mid, sliderRects[0].left() - 1, lineY(0));
    painter.restore();
}

void CPluralSliders::repaintScreenPrimitive(QPainter& painter) {
    if (sliderRect.width() <= 0)
        return;
    painter.setPen(lineColor);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int n = activeCount();
    // Cuts the background to the active sliders, counting the start margin on both sides of each:
    // width 10, margin 5 and 4 sliders give 80 pixels.
    if (!back.isNull() && n > 0)
        painter.drawPixmap(
            QPoint(0, 0), back,
            QRect(0, 0, (sliderRects[0].width() + 2 * startSliderPoint.x()) * n, back.height()));
    painter.save();
    // Lines through the pixels' centres: level and upright ones stay one crisp pixel wide.
    painter.translate(0.5, 0.5);
    for (int k = 0; isDrawAuxiliaryLine && n > 1 && k < n; ++k) {
        const bool last = k == n - 1;
        const int m = last ? 0 : k + 1;
        // y grows downwards, so a smaller y here than at the next slider means that the value
        // falls.
        const int yk = lineY(k);
        const int ym = lineY(m);
        // kUp draws the falling edges (the next value lower) as steps, kDown the rising ones.
        const bool falling = yk < ym;
        const bool rising = yk > ym;
        // kUpandDown matches none of these, so all its edges are straight slopes; kOff makes every
        // edge a step.
        const bool step = sliderSlope == kOff || (sliderSlope == kUp && falling) ||
                          (sliderSlope == kDown && rising);
        if (last)
            step ? fromBackToFrontStepDraw(painter, k) : fromBackToFrontDraw(painter, k);
        else if (step)
            stepDraw(painter, k, m);
        else
            painter.drawLine(QPoint(sliderRects[k].right() + 2, yk),
                             QPoint(sliderRects[m].left() - 1, ym));
    }
    if (guideMode && pressed && lineStart != QPoint(-1, -1) && lineEnd != QPoint(-1, -1)) {
        painter.setPen(kGuideColour);
        painter.drawLine(lineStart, lineEnd);
    }
    // Ends the half-pixel shift before the knobs, which go on whole pixels and over the lines.
    painter.restore();
    for (int k = 0; k < n && !knob.isNull(); ++k)
        painter.drawPixmap(sliderRects[k].left(),
                           flipedPosition(stepValues[k], minValue(), maxValue()), knob);
}
