/*
 * Joins a slider's value to a strip of frames, the pointer and one parameter of the memory API.
 * Pointer, key and wheel handlers work out a value and pass it to setValue, whose change signal
 * runs valueChange to write it out and redraw; process brings values the other way under a silence
 * guard. mousePress must run before mouseMove, because it reads the knob mode and sets the
 * references that the moves continue. Conversions go through rangeGeometry, which joins the stored
 * angles to the slider's current range.
 */
#include "widgets/dials/CDial.h"

#include "memapi/TMemSilentHelper.h"
#include "utilities/images/PixmapFunctions.h"
#include "utilities/widgets/WheelNotch.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/EditorWindowFocus.h"
#include "widgets/common/PointerShift.h"
#include "widgets/dials/CDialTip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

CDial::CDial(QWidget* parent) : TBufferedWidget<QAbstractSlider>(parent) {
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &CDial::valueChange);
}

CDial::~CDial() = default;

void CDial::connectMemAPI() {
    ControlBinding::registerObserver(*this, false, true);
}

void CDial::setCombinedImage(const QPixmap& image) {
    strip = image;
    updateDial();
}

void CDial::setnSubImages(int rows) {
    subImages = rows;
    updateDial();
}

void CDial::setnImageCategories(int columns) {
    categories = columns;
    updateDial();
}

void CDial::setDisabledImageIndex(int row) {
    disabledFrame = row;
    updateDial();
}

void CDial::setInverted(bool on) {
    invertedFrames = on;
    updateDial();
}

void CDial::setMinimumDegree(double degree) {
    // Shifting by half a turn before and after the reduction centres the result on zero: 210
    // becomes 390, then 30, then -150.
    geometry.minimumDegree = DialGeometry::degreeModulate(degree + 180.0) - 180.0;
}

void CDial::setMaximumDegree(double degree) {
    geometry.maximumDegree = DialGeometry::degreeModulate(degree + 180.0) - 180.0;
}

void CDial::setUndoNamedAddressList(const QString& list) {
    undoList.set(this, list);
}

void CDial::setCurrentImage(int id) {
    if (id < 0 || id >= categories)
        return;
    column = id;
    updateDial();
}

bool CDial::numberToolTip() const {
    return !valueTip.isNull();
}

void CDial::setNumberToolTip(bool on) {
    if (!on) {
        delete valueTip.data();
        return;
    }
    if (valueTip)
        return;
    valueTip = new CDialTip(this);
    if (ControlBinding::bound(*this))
        valueTip->setTipText(ControlBinding::displayText(*this, table, value()));
}

int CDial::travelMaximum() const {
    // Checked at each read because the range can change after the travel is set: with a range of 0
    // to 127, a travel of 40 ends the arc at 40 and one of 200 leaves it at 127.
    return travel && *travel >= minimum() && *travel < maximum() ? *travel : maximum();
}

void CDial::setTravelMaximum(int value) {
    if (travel == value)
        return;
    travel = value;
    updateDial();
}

DialGeometry CDial::rangeGeometry() const {
    DialGeometry g = geometry;
    g.minimum = minimum();
    g.maximum = travelMaximum();
    return g;
}

int CDial::currentIndex() const {
    return dialFrameIndex(rangeGeometry(), value(), subImages, disabledFrame, invertedFrames);
}

double CDial::degreeFromPosition(const QPoint& point) const {
    return rangeGeometry().degreeFromPosition(point, size());
}

double CDial::degreeFromValue(int v) const {
    return rangeGeometry().degreeFromValue(v);
}

int CDial::valueFromDegree(double degree) const {
    return rangeGeometry().valueFromDegree(degree);
}

void CDial::repaintScreenPrimitive(QPainter& painter) {
    if (strip.isNull() || subImages < 1 || categories < 1)
        return;
    const QSize grid(categories, subImages);
    if (!isEnabled() && disabledFrame >= 0) {
        NS_Utilities_vst_rack_qx::drawPartialPixmap(painter, QPoint(column, disabledFrame), strip,
                                                    grid, nullptr);
        return;
    }
    const int frame = currentIndex();
    if (frame < 0 || frame >= subImages)
        return;
    if (isEnabled()) {
        NS_Utilities_vst_rack_qx::drawPartialPixmap(painter, QPoint(column, frame), strip, grid,
                                                    nullptr);
        return;
    }
    // A disabled dial without a disabled row gets a grey copy of its value frame. The cell starts
    // transparent because a new QPixmap holds undefined pixels, and the inner block ends its
    // painter before the cell is read.
    QPixmap cell(strip.width() / categories, strip.height() / subImages);
    cell.fill(Qt::transparent);
    {
        QPainter cellPainter(&cell);
        NS_Utilities_vst_rack_qx::drawPartialPixmap(cellPainter, QPoint(column, frame), strip, grid,
                                                    nullptr);
    }
    painter.drawImage(0, 0, NS_Utilities_vst_rack_qx::applyGreyTransformation(cell));
}

void CDial::updateDial() {
    updateErasePixmap();
    update();
}

void CDial::process(const quint8* data, int operation, quint32) {
    if (!ControlBinding::bound(*this) || !ControlBinding::onQtThreadOrPosted(*this))
        return;
    // The range comes first, since setValue cuts a value to the range in force at that moment.
    ControlBinding::takeRange(*this, *this);
    const int target = ControlBinding::targetValue(
        *this, data, operation, ControlBinding::AlternativeDefault::FallBackToDefault, &undoList);
    // Lives to the end of the function and so covers the valueChange run that setValue triggers;
    // the incoming value is not written back.
    TMemSilentHelper silence(silentCount, operation);
    setValue(target);
    emit memoryAPIValueChange(target);
    showValueText(target);
    // setValue signals nothing for an unchanged value, yet a new range can move its frame, so the
    // redraw is requested here as well.
    updateDial();
}

void CDial::showValueText(int v) {
    const QString text = ControlBinding::displayText(*this, table, v);
    emit textualValueChange(text);
    if (valueTip)
        valueTip->setTipText(text);
}

void CDial::valueChange(int val) {
    const std::optional<int> stored = ControlBinding::writeEdit(*this, val);
    if (stored && *stored != val) {
        setValue(*stored); // runs this handler again, which redraws
        return;
    }
    updateDial();
}

// Runs before a press, move or release is handled, so fineActive is current by then. Entering fine
// mode during an angular drag starts fineAngle at the value's own angle, which avoids a jump;
// linear mode scales its distance instead.
void CDial::followShift(bool shift) {
    if (shift == fineActive)
        return;
    if (shift && dragging && (knobMode == kAbsolute || knobMode == kRelative))
        fineAngle = degreeFromValue(value());
    fineChanged = true;
    fineActive = shift;
}

void CDial::mousePress(const QPoint& pos) {
    if (memApi)
        knobMode = memApi->MAPI_knobMode();
    const double a = degreeFromPosition(pos);
    // With Shift held a press keeps the value, where absolute mode would otherwise jump to the
    // pointer.
    if (fineActive) {
        if (knobMode == kLinear)
            startValue = value();
        else
            fineAngle = degreeFromValue(value());
    } else if (knobMode == kLinear) {
        startValue = value();
    } else if (knobMode == kRelative) {
        // Pressing at 100 degrees on a value that stands at 60 stores 40, so a move to 110 asks
        // for 70.
        dragOffset = a - degreeFromValue(value());
    } else {
        setValue(valueFromDegree(a));
    }
    lastAngle = a;
    lastPos = pos;
    linearAccumulator = 0.0;
    if (knobMode == kLinear) {
        // The press point is handed over before pin moves the cursor; lastPos then takes the
        // pinned point, so that jump does not count as dragging.
        parkedCursor.park(mapToGlobal(pos));
        lastPos = ParkedCursor::pin(*this);
    }
}

void CDial::mouseMove(const QPoint& pos) {
    const double a = degreeFromPosition(pos);
    // Takes the shorter way round: from 320 to -20 the difference of -340 becomes +20 and newAngle
    // 340. On a 300 degree arc the value thus stays at the maximum when the pointer crosses the
    // gap.
    const double delta = DialGeometry::degreeModulate(a - lastAngle + 180.0) - 180.0;
    double newAngle = lastAngle + delta;
    const DialGeometry g = rangeGeometry();
    // Holding fineAngle to the arc lets a turn back act at once after an overshoot.
    if (fineActive)
        fineAngle = std::min(std::max(0.0, fineAngle + delta * fineFactor), g.span());
    if (knobMode == kLinear) {
        double distance = (pos.x() - lastPos.x()) + (lastPos.y() - pos.y());
        if (fineActive)
            distance *= fineFactor;
        linearAccumulator += g.linearStep() * distance;
        // The accumulator is held at both ends too: from a start of 50 with speed 1 and a maximum
        // of 127 it stops at 77.
        if (startValue + speed * linearAccumulator < g.minimum)
            linearAccumulator = static_cast<double>(g.minimum - startValue) / speed;
        if (startValue + speed * linearAccumulator > g.maximum)
            linearAccumulator = static_cast<double>(g.maximum - startValue) / speed;
        // Only whole units move the value while the accumulator keeps the fraction: from 50, an
        // accumulated 2.7 gives 52 and -2.7 gives 48.
        setValue(startValue + static_cast<int>(std::trunc(speed * linearAccumulator)));
    } else if (fineActive) {
        setValue(valueFromDegree(fineAngle));
    } else if (knobMode == kRelative) {
        if (fineChanged) {
            // Shift was just released: go on from the value the fine mode reached.
            dragOffset = a - degreeFromValue(value());
            // dragOffset was just measured from a, so the running angle must restart there as
            // well.
            newAngle = a;
        }
        setValue(valueFromDegree(newAngle - dragOffset));
    } else {
        setValue(valueFromDegree(newAngle));
    }
    lastAngle = newAngle;
    lastPos = pos;
    if (knobMode == kLinear)
        lastPos = ParkedCursor::pin(*this);
}

void CDial::mouseRelease() {
    parkedCursor.release();
}

void CDial::mousePressEvent(QMouseEvent* e) {
    followShift(e->modifiers() & Qt::ShiftModifier);
    if (e->button() == Qt::LeftButton) {
        mousePress(e->position().toPoint());
        dragging = true;
    }
    // Each mouse event uses up the flag; a Shift key event between two moves leaves it set for the
    // next one.
    fineChanged = false;
}

void CDial::mouseMoveEvent(QMouseEvent* e) {
    followShift(e->modifiers() & Qt::ShiftModifier);
    if ((e->buttons() & Qt::LeftButton) && dragging)
        mouseMove(e->position().toPoint());
    fineChanged = false;
}

void CDial::mouseReleaseEvent(QMouseEvent* e) {
    followShift(e->modifiers() & Qt::ShiftModifier);
    if (e->button() == Qt::LeftButton) {
        dragging = false;
        mouseRelease();
        if (!rect().contains(e->position().toPoint()))
            hideInformation();
    }
    fineChanged = false;
}

void CDial::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        setValue(value() - singleStep());
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        setValue(value() + singleStep());
        break;
    case Qt::Key_PageUp:
        setValue(value() + pageStep());
        break;
    case Qt::Key_PageDown:
        setValue(value() - pageStep());
        break;
    case Qt::Key_Shift:
        followShift(true);
        break;
    default:
        QAbstractSlider::keyPressEvent(e);
    }
}

void CDial::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Shift)
        followShift(false);
    else
        QAbstractSlider::keyReleaseEvent(e);
}

void CDial::focusOutEvent(QFocusEvent* e) {
    // Focus can leave during a linear drag before the button is released, and the cursor must not
    // stay hidden.
    parkedCursor.release();
    QAbstractSlider::focusOutEvent(e);
}

void CDial::wheelEvent(QWheelEvent* e) {
    if (!rect().contains(e->position().toPoint() + kPointerShift))
        return;
    setValue(value() + e->angleDelta().y() / kWheelNotch);
    ControlFocus::giveToEditorWindow(this);
}

void CDial::enterEvent(QEnterEvent*) {
    if (valueTip) {
        valueTip->show();
        // The tip is a sibling of the dial, so other children of the same parent could cover it.
        valueTip->raise();
    }
    showInformation();
}

void CDial::leaveEvent(QEvent*) {
    // The tip stays until switched off; the information panel goes at a release outside.
}

void CDial::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange)
        updateDial();
    QAbstractSlider::changeEvent(e);
}
