/*
 * Keeps one on/off state and one rectangle per button of a row or column and mirrors the states to
 * the bound parameters. setButtonInterval builds both lists from the stored properties, so it has
 * to run after count, image, sub-images, start point and direction are set. Mouse input changes
 * states through setState; then setValue writes them all and redraw paints them. In the other
 * direction valueChange reloads the states, except while silentCount shows that setValue is
 * writing.
 */
#include "widgets/plural/CPluralButtons.h"

#include "utilities/ThreadFunctions.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/sliders/CSlider.h"

#include <QDataStream>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

CPluralButtons::CPluralButtons(QWidget* parent) : TBufferedWidget<QWidget>(parent) {
    setMouseTracking(true);
}

// The whole list goes to the notifiers, one address per button; the base class gets just the part
// before the first semicolon.
void CPluralButtons::setNamedAddress(const QString& str) {
    notifiers.set(this, str, [this] { valueChange(); });
    TMemProxy_vst_rack_qx::setNamedAddress(str.section(QLatin1Char(';'), 0, 0));
}

void CPluralButtons::connectMemAPI() {
    if (ControlBinding::bound(*this) && connected)
        notifiers.observe(*this, true);
}

void CPluralButtons::disconnectMemAPI() {
    if (ControlBinding::bound(*this) && connected)
        notifiers.observe(*this, false);
}

QList<IMemAPI::TSingleAddress*> CPluralButtons::getAddressList() {
    if (!memApi || !connected || !memAPIReady())
        return {};
    // During a drag the last painted button counts, since the pointer may have left the row.
    const int index = isDragging ? lastChanged : buttonAt(hoverPoint);
    if (index < 0 || index >= buttonCount)
        return {};
    CSimpleNotifier_vst_rack_qx* notifier = notifiers.at(index);
    return notifier ? QList<IMemAPI::TSingleAddress*>{&notifier->address}
                    : QList<IMemAPI::TSingleAddress*>{};
}

// The interval is the gap between buttons in a column, but the distance from one left edge to the
// next in a row. With sub-images 10 high, an interval of 24 puts column tops at 0, 34 and 68 and
// row lefts at 0, 24 and 48 from the start point.
void CPluralButtons::setButtonInterval(int value) {
    interval = value;
    const int h = subImages >= 1 ? buttonImage.height() / subImages : 0;
    const int w = buttonImage.width();
    rects.clear();
    states.clear();
    for (int k = 0; k < buttonCount; ++k) {
        const QPoint at = vertical ? startButtonPoint + QPoint(0, k * (h + interval))
                                   : startButtonPoint + QPoint(k * interval, 0);
        rects.append(QRect(at, QSize(w, h)));
        states.append(false);
    }
    if (!buttonImage.isNull() && subImages >= 1) {
        offRow = 0;
        // An odd number of sub-images has its on picture last, an even number at the start of the
        // second half: 3 gives row 2, 4 also row 2, 2 gives row 1.
        onRow = subImages % 2 != 0 ? subImages - 1 : subImages / 2;
    }
    redraw();
}

int CPluralButtons::imageIndex(int index) const {
    if (buttonImage.isNull() || subImages < 1)
        return -1;
    return isOn(index) ? onRow : offRow;
}

// An unchanged or out-of-range button returns early, so unbound listeners hear of real changes
// only. When bound, nothing is written here; that is left to setValue.
void CPluralButtons::setState(int index, bool on) {
    if (index < 0 || index >= states.size() || states[index] == on)
        return;
    states[index] = on;
    if (!boundAndConnected())
        valueChange();
}

void CPluralButtons::setOn(bool on, int index) {
    if (index < 0 || index >= buttonCount)
        return;
    setState(index, on);
    if (boundAndConnected())
        setValue();
    else
        redraw();
}

void CPluralButtons::setAllButtonOn(bool on) {
    for (int k = 0; k < buttonCount; ++k)
        setState(k, on);
    if (boundAndConnected())
        setValue();
    else
        redraw();
}

void CPluralButtons::setBoolArrayValue(int index, bool on) {
    setState(index, on);
}

void CPluralButtons::setValue() {
    if (!boundAndConnected())
        return;
    // A valueChange arriving during the write must not reload the states, or parameters not yet
    // written would overwrite newer button states.
    ++silentCount;
    notifiers.write(*memApi, static_cast<int>(states.size()),
                    [this](int k) { return states[k] ? 1 : 0; });
    --silentCount;
}

void CPluralButtons::loadStates() {
    notifiers.read(static_cast<int>(states.size()), [this](int k, int v) { states[k] = v != 0; });
}

void CPluralButtons::valueChange() {
    if (boundAndConnected() && silentCount == 0) {
        loadStates();
        redraw();
    }
    emit onOffChanged();
}

void CPluralButtons::polish() {
    if (boundAndConnected())
        loadStates();
    setDoubleBufferUpdate(true);
}

void CPluralButtons::process(const quint8* data, int operation, quint32) {
    if (operation != kCopy || !data || !NS_Utilities_vst_rack_qx::mainThreadRunning() ||
        !ControlBinding::bound(*this) || !connected)
        return;
    QDataStream& stream = *ControlBinding::streamOf(data);
    // Button records go before the undo records; whatever reads the stream has to keep that order.
    notifiers.writeRecords(stream);
    undoList.writeRecords(stream);
}

int CPluralButtons::buttonAt(const QPoint& p) const {
    for (int k = 0; k < rects.size(); ++k)
        if (rects[k].contains(p))
            return k;
    return -1;
}

// Fills the gap when the drag jumped. From anchor 2 to 6 it sets 6, then 2 to 5; from 6 back to 2
// it sets 2, then 2 to 5, as 6 was already painted when it became the anchor.
void CPluralButtons::setOnOffFlag(int a) {
    setState(a, paintState);
    lastChanged = a;
    if (anchor >= 0 && std::abs(anchor - a) > 1)
        for (int k = std::min(anchor, a); k < std::max(anchor, a); ++k)
            setState(k, paintState);
    anchor = a;
}

void CPluralButtons::infoState(const QPoint& p) {
    if (buttonAt(p) >= 0) {
        hoverPoint = p;
        showInformation();
    } else {
        hideInformation();
    }
}

void CPluralButtons::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint() + CSlider::macOffset;
    const int k = buttonAt(p);
    if (k >= 0) {
        // A press between buttons leaves pressPoint at (-1, -1), so no drag starts from it.
        if (pressPoint == QPoint(-1, -1)) {
            pressPoint = p;
            anchor = k;
        }
        // Toggle first, then copy: the drag paints with the state the pressed button has just
        // taken.
        setState(k, !states[k]);
        paintState = states[k];
        lastChanged = k;
    }
    setValue();
    redraw();
}

void CPluralButtons::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint() + CSlider::macOffset;
    if (pressPoint == QPoint(-1, -1)) {
        isDragging = false;
        infoState(p);
        return;
    }
    isDragging = true;
    const int u = vertical ? p.y() : p.x();
    const int last = static_cast<int>(rects.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        const int lo = vertical ? rects[k].top() : rects[k].left();
        const int hi = vertical ? rects[k].bottom() : rects[k].right();
        // The position across the row is ignored. The first and last buttons also take everything
        // beyond their end of the row, so a drag that overshoots still reaches them.
        const bool crossed = k == 0 ? u <= hi + 1 : k == last ? u >= lo : lo <= u && u <= hi + 1;
        if (crossed)
            setOnOffFlag(k);
    }
    showInformation();
    setValue();
    redraw();
}

void CPluralButtons::mouseReleaseEvent(QMouseEvent* e) {
    pressPoint = QPoint(-1, -1);
    anchor = -1;
    isDragging = false;
    infoState(e->position().toPoint() + CSlider::macOffset);
}

void CPluralButtons::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    hideInformation();
}

void CPluralButtons::redraw() {
    updateErasePixmap();
    update();
}

void CPluralButtons::repaintScreenPrimitive(QPainter& painter) {
    if (buttonImage.isNull() || subImages < 1 || buttonImage.height() / subImages < 1)
        return;
    for (int k = 0; k < rects.size(); ++k) {
        const QPoint at = rects[k].topLeft();
        NS_Utilities_vst_rack_qx::drawPartialPixmap(painter, QPoint(0, imageIndex(k)), buttonImage,
                                                    QSize(1, subImages), &at);
    }
}
