/*
 * Runs the enlarged copy of a dial through opening, animation, value link and closing.
 * popupAction() flips the state and starts the timer, and animationStep() then sets the copy's
 * scale from the clock. While the timer runs the copy is linked to nothing and is handed the
 * dial's value on each tick; the last opening tick links it, by the parameter if the dial is bound
 * and otherwise by signals in both directions. A close blocks reopening until its last tick has
 * hidden the copy.
 */
#include "widgets/popups/CPopupDial.h"

#include "widgets/common/ControlBinding.h"
#include "widgets/popups/CPopupDialChildPopup.h"
#include "widgets/popups/DisguisePopupMode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>

bool disguisePopupMode = false;

namespace {

qint64 monotonicMs() {
    // Started once, on the first call, so dials using the default clock measure from the same zero
    // point.
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}

} // namespace

CPopupDial::CPopupDial(QWidget* parent) : CDial(parent), clock(monotonicMs) {
    animation.setObjectName(QStringLiteral("animationTimer"));
    animation.setParent(this);
    connect(&animation, &QTimer::timeout, this, &CPopupDial::animationStep);
    connect(this, &CDial::textualValueChange, this, &CPopupDial::setPopupLabelText);
}

CPopupDial::~CPopupDial() {
    disguisePopupMode = false;
    animation.stop();
    animation.setParent(nullptr);
    // The copy is a child of the window, not of this dial, so it would outlive the dial if it were
    // not deleted here. If the window went first, the guarded pointer is null.
    delete child.data();
}

CPopupDialChildPopup* CPopupDial::popupWidget() const {
    return child.data();
}

void CPopupDial::setAnimationClock(Clock c) {
    clock = c ? std::move(c) : Clock(monotonicMs);
}

void CPopupDial::popupAction(bool openIt) {
    if (openIt == openState || (openIt && !allowed) || image.isNull())
        return;
    // A close is refused while either dial has its cursor parked. A caller that must get through,
    // such as the copy's focus loss, releases both cursors first.
    if (!openIt && (!child || isCursorParked() || child->isCursorParked()))
        return;
    QWidget* host = window();
    // The copy is made at the first opening and kept for later ones; it changes parent if the dial
    // has since moved to another window.
    if (!child)
        child = new CPopupDialChildPopup(host, this);
    else if (child->parentWidget() != host)
        child->setParent(host);
    openState = openIt;
    disguisePopupMode = openIt;
    if (openIt) {
        if (memApi && memApi->MAPI_knobMode() == kLinear) {
            child->setCursor(Qt::BlankCursor);
            QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        }
        // The frames are stacked vertically in the image, so a 64 by 6400 image with 100 frames
        // gives a copy of 64 by 64. It is centred on the dial: over a dial 30 wide it starts (64 -
        // 30) / 2 = 17 pixels further left.
        const int rows = std::max(1, nSubImages());
        const QSize size(image.width(), image.height() / rows);
        const QPoint at = mapTo(host, QPoint(0, 0));
        child->setGeometry(at.x() - (size.width() - width()) / 2,
                           at.y() - (size.height() - height()) / 2, size.width(), size.height());
        child->setFocusPolicy(focusPolicy());
        child->setPalette(palette());
        child->setFont(font());
        child->setCombinedImage(image);
        child->setnSubImages(nSubImages());
        child->setnImageCategories(1);
        child->setInverted(inverted());
        child->setHighPrecision(highPrecision());
        child->setMagnification(magnification());
        child->setTableId(tableId());
        // The range goes in before the value, because a slider bounds a new value by the range it
        // has at that moment.
        child->setRange(minimum(), maximum());
        child->setTravelMaximum(travelMaximum());
        child->setValue(value());
        child->setSingleStep(singleStep());
        child->setPageStep(pageStep());
        child->setLabelText(labelText());
        child->updateErasePixmap();
        child->raise();
        child->show();
        child->setFocus(Qt::OtherFocusReason);
    } else {
        // No reopening until the closing animation has ended.
        allowed = false;
        // The dial may not accept focus itself, so the search climbs to the nearest visible
        // ancestor that does. Taking the focus from the copy makes it call popupAction(false)
        // again; openState is already false by then, so that nested call returns at once.
        for (QWidget* w = this; w; w = w->parentWidget()) {
            if (w->isVisible() && w->focusPolicy() != Qt::NoFocus) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    animation.stop();
    animationStart = clock();
    animation.start(kAnimationTickMs);
    if (openIt)
        emit popupOpened(this);
    else
        emit popupClosed(this);
}

// The two connections are made and cut as a pair, with mirror recording whether they exist, so
// calling this on each tick costs nothing once they are gone.
void CPopupDial::unmirror() {
    if (mirror && child) {
        disconnect(child, &QAbstractSlider::valueChanged, this, &QAbstractSlider::setValue);
        disconnect(this, &QAbstractSlider::valueChanged, child, &QAbstractSlider::setValue);
    }
    mirror = false;
}

void CPopupDial::bindPopup() {
    child->setUndoEnable(isUndoEnable());
    child->setNumDefaultKind(numDefaultKind());
    child->assignServer(*this, channel() + address.offset);
}

// The scale follows elapsed time, not the number of ticks, so late ticks do not stretch the
// animation. At 60 ms t is 0.3, which gives scale 0.3 when opening and 0.7 when closing; past 200
// ms t is capped at 1.
void CPopupDial::animationStep() {
    if (!child) {
        animation.stop();
        return;
    }
    // The link is cut before the value is copied below, so that setting the copy's value cannot
    // come back as an edit through the signals or the parameter.
    unmirror();
    if (child->connected && child->memAPIReady())
        child->disconnectMemAPI();
    const qint64 elapsed = clock() - animationStart;
    const double t = std::min(1.0, static_cast<double>(elapsed) / kAnimationMs);
    updateErasePixmap();
    child->setValue(value());
    child->setScale(openState ? t : 1.0 - t);
    child->updateErasePixmap();
    child->repaint();
    if (elapsed < kAnimationMs)
        return;
    if (openState) {
        // A bound dial lets the copy work on the parameter directly. Without a parameter the two
        // sliders set each other; this does not loop, since a slider emits valueChanged only when
        // its value really changes.
        if (ControlBinding::bound(*this) && connected) {
            bindPopup();
        } else {
            connect(child, &QAbstractSlider::valueChanged, this, &QAbstractSlider::setValue);
            connect(this, &QAbstractSlider::valueChanged, child, &QAbstractSlider::setValue);
            mirror = true;
        }
    } else {
        child->hide();
        allowed = true;
    }
    animation.stop();
}

void CPopupDial::setPopupLabelText(const QString& text) {
    if (!labelRect.isValid())
        return;
    valueText = text;
    replacing.apply(valueText, before, after);
    // Every value a part change brings comes here: only a copy on screen measures it now.
    if (child && child->isVisible())
        child->setLabelText(labelText());
}

const QString& CPopupDial::labelText() const {
    if (!labelRect.isValid())
        return valueText;
    return trimmed.trim(this, font(), valueText, labelRect.width(), ellipsis, Qt::AlignRight);
}

// During the animation each tick refreshes the dial's picture itself, so the normal update is
// skipped.
void CPopupDial::updateDial() {
    if (child && animation.isActive())
        return;
    CDial::updateDial();
}

// Rebinding the dial has to take an open, already bound copy along, or the copy would go on
// editing the earlier parameter. A copy still growing is unbound and gets its binding from the
// last animation step.
void CPopupDial::connectMemAPI() {
    CDial::connectMemAPI();
    if (child && openState && child->connected && child->memAPIReady()) {
        bindPopup();
        child->process(nullptr, kChanged, 0);
    }
}

void CPopupDial::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        pressPending = false;
    // Except in absolute mode, the press that opens the copy also continues into the dial's own
    // press handling below.
    if (!openState && e->button() != Qt::RightButton && (!memApi || memApi->MAPI_guideMode())) {
        popupAction(true);
        if (openState && (!memApi || memApi->MAPI_knobMode() == kAbsolute)) {
            // The press opens the copy without changing the value; the first move with the
            // button held starts the drag.
            if (e->button() == Qt::LeftButton)
                pressPending = true;
            return;
        }
    }
    CDial::mousePressEvent(e);
}

void CPopupDial::mouseMoveEvent(QMouseEvent* e) {
    CDial::mouseMoveEvent(e);
    if (!isDragging() && pressPending && (e->buttons() & Qt::LeftButton)) {
        pressPending = false;
        beginDrag(e->position().toPoint());
    }
}

void CPopupDial::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        pressPending = false;
    // The dial received the press, so it also gets the release, even over the copy; hence the
    // mapping through global coordinates. A release inside leaves the copy open and gives it the
    // focus.
    if (e->buttons() == Qt::NoButton && child && child->isVisible()) {
        if (child->isEnter(child->mapFromGlobal(e->globalPosition().toPoint())))
            child->setFocus(Qt::OtherFocusReason);
        else
            popupAction(false);
        if (memApi && memApi->MAPI_knobMode() == kLinear &&
            child->cursor().shape() != Qt::ArrowCursor) {
            QApplication::restoreOverrideCursor();
            child->unsetCursor();
        }
    }
    CDial::mouseReleaseEvent(e);
}

void CPopupDial::leaveEvent(QEvent* e) {
    if (!isDragging() && !openState && !rect().contains(mapFromGlobal(QCursor::pos())))
        hideInformation();
    CDial::leaveEvent(e);
}

void CPopupDial::hideEvent(QHideEvent* e) {
    if (openState)
        popupAction(false);
    CDial::hideEvent(e);
}
