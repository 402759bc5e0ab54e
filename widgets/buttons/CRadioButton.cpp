/*
 * Draws a radio button from single pictures or a strip and ties it to one value of a parameter.
 * Clicks and group changes arrive through Qt's toggled signal in valueChange(), which hands on to
 * handleStateChanged() when the parameter holds another value. Notices from the parameter arrive
 * in process(), which sets the checked state and then calls handleStateChanged() itself. That
 * method writes only for a checked button with silentCount at 0, and checks an unchecked one again
 * while the parameter still holds its value. Tracking runs beside this and affects only the look
 * and whether a new press is accepted.
 */
#include "widgets/buttons/CRadioButton.h"

#include "memapi/TMemSilentHelper.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/PointerShift.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int kHorizontalBits = 0x1f;
constexpr int kVerticalBits = 0xe0;

} // namespace

CRadioButton::CRadioButton(QWidget* parent, const char*) : TBufferedWidget<QRadioButton>(parent) {
    connect(this, &QAbstractButton::toggled, this, &CRadioButton::valueChange);
    setFocusPolicy(Qt::ClickFocus);
    setNumDefaultKind(0);
}

CRadioButton::~CRadioButton() = default;

void CRadioButton::connectMemAPI() {
    ControlBinding::registerObserver(*this, false, true);
}

void CRadioButton::setOffState(const QPixmap& picture) {
    offPicture = picture;
    setFixedSize(picture.size());
}

void CRadioButton::setCombinedImage(const QPixmap& image) {
    strip = image;
    redraw();
}

void CRadioButton::redraw() {
    updateErasePixmap();
    update();
}

void CRadioButton::polish() {
    // An unset rectangle becomes the widget's size at this moment and does not follow a later
    // resize.
    if (drawRect.isEmpty())
        drawRect = QRect(0, 0, width(), height());
    updateErasePixmap();
}

// The row order depends on the count: two rows are off, on, while three or more are on, off,
// pressed. With fewer than two rows the result is -1 and no strip is drawn.
int CRadioButton::stripRow() const {
    if (rows < 2)
        return -1;
    if (rows == 2) {
        if (isTracking && trigger == buttonRelease)
            return pressedLook ? 1 : 0;
        return isChecked() ? 1 : 0;
    }
    if (isTracking)
        return 2;
    return isChecked() ? 0 : 1;
}

void CRadioButton::repaintScreenPrimitive(QPainter& painter) {
    QPoint at = drawRect.topLeft();
    if (strip.isNull()) {
        const QPixmap& picture = isTracking && !trackingPicture.isNull() ? trackingPicture
                                 : isChecked()                           ? onPicture
                                                                         : offPicture;
        if (!picture.isNull())
            painter.drawPixmap(at, picture);
    } else if (const int row = stripRow(); row >= 0) {
        const int rowHeight = strip.height() / rows;
        const int w = drawRect.width() > 0 ? drawRect.width() : width();
        const int h = drawRect.height() > 0 ? drawRect.height() : height();
        // The masks split the Qt alignment into its two axes; a value not matched below stays at
        // the left or top. A strip 20 wide centred in 40 moves right by 10.
        const int horizontal = static_cast<int>(placement) & kHorizontalBits;
        const int vertical = static_cast<int>(placement) & kVerticalBits;
        if (horizontal == Qt::AlignHCenter)
            at.rx() += (w - strip.width()) / 2;
        else if (horizontal == Qt::AlignRight)
            at.rx() += w - strip.width();
        if (vertical == Qt::AlignVCenter)
            at.ry() += (h - rowHeight) / 2;
        else if (vertical == Qt::AlignBottom)
            at.ry() += h - rowHeight;
        const QRect source(0, row * rowHeight, strip.width(), rowHeight);
        if (isEnabled())
            painter.drawPixmap(at, strip, source);
        else
            painter.drawImage(at, NS_Utilities_vst_rack_qx::applyGreyTransformation(strip), source);
    }
    if (extraPaint)
        extraPaint(painter);
}

bool CRadioButton::inside(const QPoint& point) const {
    return drawRect.isEmpty() || drawRect.contains(point);
}

void CRadioButton::endTracking() {
    isTracking = false;
    pressedLook = false;
}

bool CRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void CRadioButton::mousePressEvent(QMouseEvent* e) {
    // A press is also refused while tracking is still set, which includes the delay after a
    // release.
    if (!inside(e->position().toPoint() + kPointerShift) || e->button() != Qt::LeftButton ||
        isTracking)
        return;
    isTracking = true;
    if (trigger == buttonRelease) {
        pressedLook = true;
        redraw();
    } else if (!isChecked()) {
        setChecked(true);
        // valueChange() writes only if the parameter differs; this call writes for a bound button
        // even when the parameter already held the value, provided silentCount is 0.
        handleStateChanged(0);
    }
    QAbstractButton::mousePressEvent(e);
}

void CRadioButton::mouseMoveEvent(QMouseEvent* e) {
    if (!inside(e->position().toPoint() + kPointerShift)) {
        if (isTracking)
            repaint();
        hideInformation();
        return;
    }
    if (isTracking && trigger == buttonRelease && !isChecked())
        redraw();
    QAbstractButton::mouseMoveEvent(e);
    showInformation();
}

void CRadioButton::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint point = e->position().toPoint() + kPointerShift;
    // This test comes before the one for the button, so any release outside ends tracking. The
    // base handler is not reached and no click results.
    if (!inside(point)) {
        endTracking();
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    // Without a pressed picture there is nothing to hold on screen, so tracking ends at once;
    // otherwise a release-triggered button keeps it until the timer fires.
    if (trackingPicture.isNull()) {
        endTracking();
    } else if (trigger == buttonRelease) {
        if (!clickTimer) {
            clickTimer = new QTimer(this);
            clickTimer->setSingleShot(true);
            connect(clickTimer, &QTimer::timeout, this, &CRadioButton::clickDelayDone);
        }
        clickTimer->start(delayMs);
    }
    if (hitButton(point))
        setFocus(Qt::OtherFocusReason);
    QAbstractButton::mouseReleaseEvent(e);
}

void CRadioButton::clickDelayDone() {
    endTracking();
    redraw();
    if (clickTimer) {
        clickTimer->stop();
        // This runs from the timer's own timeout signal, so the timer is deleted later rather than
        // here. The null pointer makes the next release create a new one.
        clickTimer->deleteLater();
        clickTimer = nullptr;
    }
}

void CRadioButton::keyPressEvent(QKeyEvent* e) {
    // The keyboard never switches a radio button.
    if (e->key() == Qt::Key_Space) {
        e->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void CRadioButton::keyReleaseEvent(QKeyEvent* e) {
    // Qt clicks a button when Space is released, so the release is turned away as well as the
    // press.
    if (e->key() == Qt::Key_Space) {
        e->ignore();
        return;
    }
    QAbstractButton::keyReleaseEvent(e);
}

void CRadioButton::focusInEvent(QFocusEvent* e) {
    // For an unchecked button this call never writes; it only checks the button if the parameter
    // already holds its value.
    if (e->reason() != Qt::MouseFocusReason && !isChecked())
        handleStateChanged(0);
    QRadioButton::focusInEvent(e);
}

void CRadioButton::focusOutEvent(QFocusEvent* e) {
    endTracking();
    redraw();
    QRadioButton::focusOutEvent(e);
}

void CRadioButton::enterEvent(QEnterEvent*) {
    if (inside(mapFromGlobal(QCursor::pos())))
        showInformation();
}

void CRadioButton::leaveEvent(QEvent*) {
    if (!drawRect.isEmpty() && !drawRect.contains(mapFromGlobal(QCursor::pos())))
        hideInformation();
}

void CRadioButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange)
        updateErasePixmap();
    QRadioButton::changeEvent(e);
}

void CRadioButton::valueChange(bool checked) {
    redraw();
    // Qt unchecks the group's old button before the new one reports its toggle. Going from value 1
    // to 3, the old button still finds 1 stored and must not call handleStateChanged(), which
    // would check it again. The new one finds 1 instead of 3 and writes 3.
    if (ControlBinding::bound(*this) && ControlBinding::currentValue(*this) != value)
        handleStateChanged(0);
    if (checked)
        emit valueChanged(value);
}

void CRadioButton::handleStateChanged(int) {
    if (!ControlBinding::bound(*this))
        return;
    if (isChecked()) {
        if (silentCount == 0)
            memApi->MAPI_setIndParam(element(), param(), channel(), value,
                                     memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    } else if (ControlBinding::currentValue(*this) == value) {
        // A radio button cannot be unchecked while its parameter holds its value.
        setChecked(true);
    }
}

void CRadioButton::process(const quint8* data, int operation, quint32) {
    if (!ControlBinding::bound(*this) || !ControlBinding::onQtThreadOrPosted(*this))
        return;
    setWidgetShowState(this);
    const int target = ControlBinding::targetValue(*this, data, operation,
                                                   ControlBinding::AlternativeDefault::KeepCurrent);
    TMemSilentHelper silence(silentCount, operation);
    showChecked(target == value);
    // A button that was already checked raises no toggled signal, so a write for it has to start
    // here. If the target is 5 but the parameter still holds this button's 3, the call checks the
    // button again.
    handleStateChanged(0);
    redraw();
}

void CRadioButton::showChecked(bool on) {
    // Qt keeps the checked button of an exclusive group checked; while the parameter holds a
    // value that no button of the group stands for, none may stay checked, or its next reset or
    // paste would write its own value.
    if (!on && isChecked() && autoExclusive()) {
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        return;
    }
    setChecked(on);
}
