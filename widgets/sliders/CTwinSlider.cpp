/*
 * Shows a range with two thumbs on one track, while two hidden child sliders hold the values and
 * do the dragging. Pointer events arrive here, are shifted into a child's coordinates and go to
 * the priority end, which a press or the first wheel turn chooses. A child's changed value comes
 * back as a signal that gives its end priority and redraws the bar and both thumbs. The move
 * domain and the entire rectangle must be set first, since positions and hit tests are measured
 * from them.
 */
#include "widgets/sliders/CTwinSlider.h"

#include "memapi/TParamInfo.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/common/ControlBinding.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

CTwinSlider::CTwinSlider(QWidget* parent)
    : TBufferedWidget<QWidget>(parent), lowChild(new CSliderChild(this)),
      highChild(new CSliderChild(this)) {
    lowChild->priority = true;
    // Moves are needed without a button too, to show and hide the information as the pointer
    // passes over.
    setMouseTracking(true);
    connect(lowChild, &CSlider::valueChanged, this, &CTwinSlider::valueChangeLow);
    connect(highChild, &CSlider::valueChanged, this, &CTwinSlider::valueChangeHigh);
}

// The children take the domain as their geometry, so their x of 0 is domain.left() here;
// getSliderPos() and translated() rely on that.
void CTwinSlider::setMoveDomain(const QRect& rect) {
    domain = rect;
    lowChild->setGeometry(rect);
    highChild->setGeometry(rect);
}

void CTwinSlider::setLowAddress(const QString& address) {
    lowName = address;
    lowChild->setNamedAddress(address);
}

void CTwinSlider::setHighAddress(const QString& address) {
    highName = address;
    highChild->setNamedAddress(address);
}

void CTwinSlider::setSliderImage(const QPixmap& image) {
    thumb = image;
    for (CSliderChild* child : {lowChild, highChild}) {
        child->setThumbImage(image);
        child->setOrientation(Qt::Horizontal);
    }
}

void CTwinSlider::setEntireSliderSize(const QRect& rect) {
    entire = rect;
    lowChild->entireSliderSize = rect;
    highChild->entireSliderSize = rect;
}

// Keeps exactly one end in charge; whatever is not kLow counts as the high end.
void CTwinSlider::setPrioritySlider(SLIDER_KIND kind) {
    lowChild->priority = kind == kLow;
    highChild->priority = kind != kLow;
}

// Converts a child's knob pixel to this widget's x: a domain starting at 10 and a knob at 40 give
// 50, the thumb's left edge.
int CTwinSlider::getSliderPos(const CSliderChild* child) const {
    return child ? domain.left() + child->knobPosition() : 0;
}

void CTwinSlider::connectMemAPI() {
    if (!ControlBinding::bound(*this))
        return;
    // This widget observes both parameters itself. The children are hidden because they serve as
    // models and the drawing is done here.
    for (CSliderChild* child : {lowChild, highChild})
        memApi->MAPI_registerObserver(
            this, IMemAPI::observerKey(child->element(), child->param(), child->channel()),
            nullptr);
    lowChild->hide();
    highChild->hide();
}

void CTwinSlider::disconnectMemAPI() {
    if (!ControlBinding::bound(*this))
        return;
    // The keys are built again from the children, so their addresses must still be those used when
    // connecting.
    for (CSliderChild* child : {lowChild, highChild})
        memApi->MAPI_unregisterObserver(
            this, IMemAPI::observerKey(child->element(), child->param(), child->channel()));
}

// The pointers lead into the children themselves and are good just as long as those live. Without
// a ready connection the list is empty.
QList<IMemAPI::TSingleAddress*> CTwinSlider::getAddressList() {
    if (!memApi || !connected || !memAPIReady())
        return {};
    return {&lowChild->address, &highChild->address};
}

void CTwinSlider::process(const quint8* data, int operation, quint32) {
    // The ends follow their own parameters; only a reset and a copy concern both at once.
    if (!ControlBinding::bound(*this) || !NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    if (operation == kReset) {
        for (CSliderChild* child : {lowChild, highChild})
            child->setValue(memApi->MAPI_getIndParamDefault(child->element(), child->param(),
                                                            child->channel(), false, nullptr));
    } else if (operation == kCopy && data) {
        // The low end is written before the high one; a reader of the stream depends on this
        // order.
        for (CSliderChild* child : {lowChild, highChild})
            TParamInfoWriter(*child, ControlBinding::currentValue(*child),
                             ControlBinding::streamOf(data));
    }
}

void CTwinSlider::valueChangeLow() {
    setPrioritySlider(kLow);
    redraw();
}

void CTwinSlider::valueChangeHigh() {
    setPrioritySlider(kHigh);
    redraw();
}

void CTwinSlider::valueChange() {
    redraw();
}

void CTwinSlider::redraw() {
    updateErasePixmap();
    update();
}

void CTwinSlider::repaintScreenPrimitive(QPainter& painter) {
    const QPoint origin =
        entire.width() > 0 && entire.height() > 0 ? entire.topLeft() : QPoint(0, 0);
    // The knob positions are left edges, so half a thumb is added to make the bar run from centre
    // to centre.
    const int w2 = thumb.isNull() ? 0 : thumb.width() / 2;
    if (!back.isNull())
        painter.drawPixmap(origin, back);
    QColor fill = fillColor;
    fill.setAlpha(fillColorAlpha);
    const int cL = getSliderPos(lowChild) + w2;
    const int cH = getSliderPos(highChild) + w2;
    const int h = fillRect.height();
    // Both ends of a span are filled.
    auto span = [&](int from, int to) {
        if (to >= from && h > 0)
            painter.fillRect(QRect(from, origin.y(), to - from + 1, h), fill);
    };
    // A low end to the right of the high one means a range that wraps round. With domain and
    // entire starting at 10, a domain width of 200 and a thumb 12 wide, knobs at 100 and 40 have
    // centres 116 and 56, and the bar covers 116 to 209 and 16 to 55. Equal centres give no bar.
    if (cL < cH) {
        span(cL, cH - 1);
    } else if (cL > cH) {
        span(cL, entire.left() + domain.width() - 1);
        span(domain.left() + w2, cH - 1);
    }
    // Drawn after the bar to lie on top of it, and the high thumb after the low one, so it covers
    // the low one where they overlap.
    for (CSliderChild* child : {lowChild, highChild}) {
        const QPoint at(getSliderPos(child), origin.y());
        NS_Utilities_vst_rack_qx::drawPartialPixmap(painter, QPoint(0, 0), thumb, QSize(1, 1), &at);
    }
}

// Shifts the local x alone. The global position stays as it is, because the relative mode works
// with screen coordinates.
QMouseEvent CTwinSlider::translated(const QMouseEvent& e) const {
    const QPointF p = e.position() - QPointF(domain.left(), 0);
    return QMouseEvent(e.type(), p, e.globalPosition(), e.button(), e.buttons(), e.modifiers());
}

// Distances run from the thumbs' left edges. With thumbs at 50 and 90 a pointer at 70 is 20 from
// both, and the end used last wins.
CSliderChild* CTwinSlider::nearer(int x) const {
    const int toLow = std::abs(x - getSliderPos(lowChild));
    const int toHigh = std::abs(x - getSliderPos(highChild));
    if (toLow == toHigh)
        return prioritySlider();
    return toLow < toHigh ? lowChild : highChild;
}

// Override cursors stack up, so the flag makes sure that one is pushed once and taken off once.
void CTwinSlider::setBlankCursor(const CSliderChild* child) {
    if (!relative(child) || cursorHidden)
        return;
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    cursorHidden = true;
}

void CTwinSlider::unsetBlankCursor(const CSliderChild* child) {
    if (!relative(child) || !cursorHidden)
        return;
    QApplication::restoreOverrideCursor();
    cursorHidden = false;
}

bool CTwinSlider::anyDragging() const {
    return lowChild->state() == CSlider::kDragging || highChild->state() == CSlider::kDragging;
}

void CTwinSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint() + CSlider::macOffset;
    // A null rectangle contains no point, so presses have no effect until the entire area has been
    // set.
    if (!entire.contains(p))
        return;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // Must come before the press is forwarded: a hidden child works out the centre for the pointer
    // from this origin.
    lowChild->setGlobalCenterOverride(origin);
    highChild->setGlobalCenterOverride(origin);
    pressed = true;
    wheelEndChosen = false;
    const QSize size = thumb.size();
    const bool onLow = QRect(QPoint(getSliderPos(lowChild), entire.top()), size).contains(p);
    const bool onHigh = QRect(QPoint(getSliderPos(highChild), entire.top()), size).contains(p);
    // Where the thumbs overlap, the end used last is taken; beside both, the nearer one.
    CSliderChild* chosen = onLow && onHigh ? prioritySlider()
                           : onLow         ? lowChild
                           : onHigh        ? highChild
                                           : nearer(p.x());
    // Chosen before forwarding, since the moves and the release that follow go to whichever end
    // has priority.
    setPrioritySlider(chosen == lowChild ? kLow : kHigh);
    QMouseEvent forwarded = translated(*e);
    chosen->mousePressEvent(&forwarded);
    setBlankCursor(chosen);
    redraw();
}

void CTwinSlider::mouseMoveEvent(QMouseEvent* e) {
    wheelEndChosen = false;
    // Plain hovering must not reach a child, as CSlider takes a move without the left button for a
    // release.
    if (pressed) {
        QMouseEvent forwarded = translated(*e);
        prioritySlider()->mouseMoveEvent(&forwarded);
    }
    const QPoint p = e->position().toPoint() + CSlider::macOffset;
    if (entire.isNull()) {
        if (rect().contains(p))
            showInformation();
        else if (!anyDragging())
            hideInformation();
    } else if (entire.contains(p) || anyDragging()) {
        showInformation();
    } else {
        hideInformation();
    }
}

void CTwinSlider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    pressed = false;
    unsetBlankCursor(prioritySlider());
    QMouseEvent forwarded = translated(*e);
    prioritySlider()->mouseReleaseEvent(&forwarded);
}

void CTwinSlider::wheelEvent(QWheelEvent* e) {
    // The end is picked at the first turn and kept until the pointer moves or presses. Choosing
    // anew at each turn could switch ends as the thumb moves away from the pointer.
    if (!wheelEndChosen) {
        setPrioritySlider(nearer(e->position().toPoint().x()) == lowChild ? kLow : kHigh);
        wheelEndChosen = true;
    }
    // The end measures the wheel's position in its own coordinates.
    QWheelEvent forwarded(e->position() - QPointF(domain.left(), 0), e->globalPosition(),
                          e->pixelDelta(), e->angleDelta(), e->buttons(), e->modifiers(),
                          e->phase(), e->inverted());
    prioritySlider()->wheelEvent(&forwarded);
    // The child worked on a copy, so its verdict is carried back to the event that Qt looks at.
    e->setAccepted(forwarded.isAccepted());
}

void CTwinSlider::keyPressEvent(QKeyEvent* e) {
    prioritySlider()->keyPressEvent(e);
}

void CTwinSlider::keyReleaseEvent(QKeyEvent* e) {
    prioritySlider()->keyReleaseEvent(e);
}

void CTwinSlider::focusOutEvent(QFocusEvent* e) {
    // A focus change can come before the button is released, so the pointer is made visible here
    // as well.
    unsetBlankCursor(prioritySlider());
    prioritySlider()->focusOutEvent(e);
}

void CTwinSlider::enterEvent(QEnterEvent* e) {
    const QPoint p = e->position().toPoint() + CSlider::macOffset;
    if ((entire.isNull() ? rect() : entire).contains(p))
        showInformation();
}

void CTwinSlider::leaveEvent(QEvent*) {
    hideInformation();
}
