/*
 * Turns mouse events, the Shift key, received notes and parameter changes into a little shared
 * state, then repaints through reDraw. A mouse point becomes a key, which goes either to
 * setMouseNote to sound or to setElementOnOffStateValue to be switched. Element states live in the
 * memory API while the keyboard is bound and in elementStates otherwise. Received notes are marked
 * on the caller's thread, and queued slots then repaint and start the delayed selection. The drag
 * handlers share dragPaint, dragValue and lastDragPoint, which must be set before a stroke is
 * painted.
 */
#include "widgets/keyboards/CKeyboard.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TMemSilentHelper.h"
#include "utilities/ThreadFunctions.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/PointerShift.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

CKeyboard::CKeyboard(QWidget* parent, const char* name)
    : TBufferedWidget<QWidget>(parent), selectTimer(new QTimer) {
    setObjectName(QLatin1String(name ? name : "CKeyboard"));
    // Key events need the focus, which a click gives; without it the Shift handlers below would
    // not run.
    setFocusPolicy(Qt::ClickFocus);
    // std::function needs a copyable callable, so the lambda shares ownership of the timer. It
    // counts milliseconds from the construction of the keyboard.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    now = [started] { return static_cast<std::int64_t>(started->elapsed()); };
    selectTimer->setObjectName(QStringLiteral("selectTimer"));
    selectTimer->setSingleShot(true);
    connect(selectTimer, &QTimer::timeout, this, &CKeyboard::slotSelectElement);
    // Queued even on the Qt thread: the notes that arrive before the repaint runs are drawn by
    // one repaint.
    connect(this, &CKeyboard::emitRecieveNoteOn, this, &CKeyboard::slotRecieveNoteOn,
            Qt::QueuedConnection);
    connect(this, &CKeyboard::emitRecieveNoteOff, this, &CKeyboard::slotRecieveNoteOff,
            Qt::QueuedConnection);
}

CKeyboard::~CKeyboard() {
    // The timer was created without a parent, so it is deleted here. The QPointer reads null if
    // the notifier has already been destroyed, and deleting null does nothing.
    selectTimer->stop();
    delete selectTimer;
    delete selectNotifier.data();
}

// Binding ------------------------------------------------------------------------------------

void CKeyboard::setNamedAddress(const QString& address) {
    // The earlier notifiers are deleted: left bound, each would go on reporting its element.
    elementNotifiers.reset();
    if (address.isEmpty())
        return;
    // The same address is repeated 73 times, joined by semicolons, to give each element an entry
    // of its own; setPart later assigns entry i to element i.
    const QStringList everyElement(kElements, address);
    elementNotifiers.emplace().set(this, everyElement.join(QLatin1Char(';')),
                                   [this] { valueChange(); });
    TMemProxy_vst_rack_qx::setNamedAddress(address);
}

// An empty address changes nothing: the present notifier and selectAddress both stay.
void CKeyboard::setElementNamedAddress(const QString& address) {
    if (address.isEmpty())
        return;
    delete selectNotifier.data();
    selectNotifier = new CSimpleNotifier_vst_rack_qx(this);
    selectNotifier->setNamedAddress(address);
    connect(selectNotifier, &CSimpleNotifier_vst_rack_qx::valueChanged, this,
            &CKeyboard::elementSelectChange);
    selectAddress = address;
}

void CKeyboard::connectMemAPI() {
    if (!memAPIReady() || !bound())
        return;
    if (elementNotifiers)
        elementNotifiers->observe(*this, true);
    // The selection is registered under the element, param and channel of its notifier.
    // disconnectMemAPI builds the key from the same three values, so they must not change between
    // the two calls.
    if (selectNotifier && selectNotifier->memAPIReady())
        memApi->MAPI_registerObserver(this,
                                      IMemAPI::observerKey(selectNotifier->element(),
                                                           selectNotifier->param(),
                                                           selectNotifier->channel()),
                                      nullptr);
}

void CKeyboard::disconnectMemAPI() {
    // The observers are taken off while memApi and connected are still set, and only then does the
    // base class disconnect.
    if (memApi && connected) {
        if (elementNotifiers)
            elementNotifiers->observe(*this, false);
        if (selectNotifier && selectNotifier->memAPIReady())
            memApi->MAPI_unregisterObserver(this, IMemAPI::observerKey(selectNotifier->element(),
                                                                       selectNotifier->param(),
                                                                       selectNotifier->channel()));
    }
    TMemProxy_vst_rack_qx::disconnectMemAPI();
}

void CKeyboard::setPart(int part) {
    auto* device = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi);
    // Needs a bound keyboard, the device kind of memory API and an element address; otherwise the
    // call has no effect.
    if (!bound() || !device || !elementNotifiers)
        return;
    // The keyboard follows the element keys it registered for, so the old ones go first.
    elementNotifiers->observe(*this, false);
    for (int element = 0; element < elementNotifiers->count(); ++element)
        if (CSimpleNotifier_vst_rack_qx* notifier = elementNotifiers->at(element))
            device->MAPI_assignServerPartElement(notifier, part, element);
    if (memAPIReady())
        elementNotifiers->observe(*this, true);
    reDraw();
}

void CKeyboard::process(const quint8* data, int operation, quint32) {
    // The records are written only in drum mode, while bound, with data and element notifiers
    // present and the main thread running. Any other operation than a copy is dropped.
    if (operation != kCopy || !bound() || !drum || !data || !elementNotifiers ||
        !NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    elementNotifiers->writeRecords(*ControlBinding::streamOf(data));
}

void CKeyboard::writeValue(const CSimpleNotifier_vst_rack_qx& target, int value) {
    if (!target.memAPIReady())
        return;
    // The helper lives to the end of the function, so it spans the write below it.
    TMemSilentHelper silence(silentCount, kChanged);
    memApi->MAPI_setIndParam(target.element(), target.param(), target.channel(), value,
                             memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

void CKeyboard::valueChange() {
    reDraw();
    emit elementOnOffChanged();
}

void CKeyboard::elementSelectChange() {
    reDraw();
}

// Elements -----------------------------------------------------------------------------------

int CKeyboard::elementOf(int note) const {
    // The drum range is made of writable properties and may grow past the element count, hence the
    // second test. With the default minimum of 24, note 36 is element 12; if the maximum were 100,
    // note 97 would give index 73 and so -1.
    if (!checkElementRange(note))
        return -1;
    const int element = note - drumKeyMin;
    return element < kElements ? element : -1;
}

CSimpleNotifier_vst_rack_qx* CKeyboard::elementNotifier(int element) const {
    return elementNotifiers ? elementNotifiers->at(element) : nullptr;
}

int CKeyboard::getSelectElementValue() const {
    if (!bound() || !selectNotifier || !selectNotifier->memAPIReady())
        return -1;
    // The parameter holds an element index, and adding drumKeyMin makes it a note: index 12 is
    // note 36 with the default minimum. setSelectElementValue does the reverse.
    return memApi->MAPI_getIndParam(selectNotifier->element(), selectNotifier->param(),
                                    selectNotifier->channel(), false, nullptr) +
           drumKeyMin;
}

void CKeyboard::setSelectElementValue(int note) {
    if (bound() && selectNotifier && checkElementRange(note))
        writeValue(*selectNotifier, note - drumKeyMin);
}

void CKeyboard::setMouseElement(int note) {
    if (!checkElementRange(note))
        return;
    setSelectElementValue(note);
    reDraw();
}

int CKeyboard::getElementOnOffStateValue(int note) const {
    const int element = elementOf(note);
    if (element < 0)
        return -1;
    // Unbound, the keyboard's own array answers. Bound, a missing or unready notifier gives -1, so
    // callers must tell "unknown" from "off".
    if (!bound())
        return elementOn(element) ? 1 : 0;
    const CSimpleNotifier_vst_rack_qx* notifier = elementNotifier(element);
    if (!notifier || !notifier->memAPIReady())
        return -1;
    return PluralNotifiers::value(*notifier);
}

void CKeyboard::setElementOnOffStateValue(int note, int value) {
    const int element = elementOf(note);
    if (element < 0)
        return;
    // The bound path neither repaints nor emits elementOnOffChanged itself; both happen in
    // valueChange, the callback handed to the notifiers.
    if (bound()) {
        if (const CSimpleNotifier_vst_rack_qx* notifier = elementNotifier(element))
            writeValue(*notifier, value);
        return;
    }
    const bool on = value != 0;
    // An unchanged state ends here, so a drag that stays on one key causes no repaint and no
    // signal.
    if (elementStates[static_cast<std::size_t>(element)] == on)
        return;
    elementStates[static_cast<std::size_t>(element)] = on;
    reDraw();
    emit elementOnOffChanged();
}

void CKeyboard::setElementOnOff(int element, bool on) {
    setElementOnOffStateValue(element + drumKeyMin, on ? 1 : 0);
}

void CKeyboard::allOnOff(bool on) {
    for (int note = drumKeyMin; note <= drumKeyMax; ++note)
        setElementOnOffStateValue(note, on ? 1 : 0);
}

int CKeyboard::convertNoteToElement(int note) const {
    return checkNoteRange(note) ? note - drumKeyMin : -1;
}

int CKeyboard::limitElement(int note) const {
    // std::clamp requires the lower bound not to exceed the upper, which the inner max ensures
    // even if drumKeyMax is set below drumKeyMin. By default note 10 becomes 24 and note 100
    // becomes 96.
    return std::clamp(note, drumKeyMin, std::max(drumKeyMin, drumKeyMax));
}

void CKeyboard::setDrumMode(bool on) {
    drum = on;
    reDraw();
}

// Notes ----------------------------------------------------------------------------------------

void CKeyboard::setMouseNote(int note, const QPoint& point, bool force) {
    if (note == pressed && !force)
        return;
    // The old note ends before the new one starts, so the mouse holds one note at most. Moving
    // from 40 to 41 emits keyOff(40) and then keyOn(41); a note of -1 only releases. Both
    // velocities come from the new point.
    if (checkNoteRange(pressed)) {
        emit keyOff(pressed, calculationVelocity(point));
        sounding.set(pressed, false);
        pressed = -1;
        reDraw();
    }
    if (checkNoteRange(note)) {
        emit keyOn(note, calculationVelocity(point));
        sounding.set(note, true);
        pressed = note;
        reDraw();
    }
}

void CKeyboard::receiveNoteOn(int, int note, int) {
    // May run off the Qt thread, so it touches no widget or timer. When set returns false the note
    // neither repaints nor becomes the last received one.
    if (!checkNoteRange(note) || !sounding.set(note, true))
        return;
    lastReceived.store(note);
    // A refused request emits nothing; the slot calls served on the throttle once the queued
    // signal arrives.
    if (noteOnThrottle.request(now()))
        emit emitRecieveNoteOn();
}

void CKeyboard::receiveNoteOff(int, int note, int) {
    if (!checkNoteRange(note) || !sounding.set(note, false))
        return;
    if (noteOffThrottle.request(now()))
        emit emitRecieveNoteOff();
}

void CKeyboard::slotRecieveNoteOn() {
    noteOnThrottle.served();
    // Starting a running timer restarts it, so a burst of notes ends in a single selection, of the
    // last note, 100 ms after the last of these slot calls. The start belongs here because a
    // QTimer must be started from its own thread.
    if (drum)
        selectTimer->start(kSelectDelayMs);
    reDraw();
}

void CKeyboard::slotRecieveNoteOff() {
    noteOffThrottle.served();
    reDraw();
}

void CKeyboard::slotSelectElement() {
    // Read when the timer fires, not when it was started, so a note that came in meanwhile wins.
    const int note = lastReceived.load();
    if (bound() && selectNotifier && checkElementRange(note))
        writeValue(*selectNotifier, note - drumKeyMin);
}

void CKeyboard::allNoteOff() {
    // Only the lights are cleared: no keyOff is emitted, and pressed keeps its note so that the
    // mouse release can still end it.
    sounding.clear(keys.noteNumMin, keys.noteNumMax);
    noteOnThrottle.served();
    noteOffThrottle.served();
    reDraw();
}

// Mouse and keys -------------------------------------------------------------------------------

QPoint CKeyboard::keyPoint(const QMouseEvent& event) {
    return event.position().toPoint() + kPointerShift;
}

int CKeyboard::dragValueAt(int note) const {
    // Clamping first gives a point off the keys, whose key is -1, the state of the lowest element.
    // An unknown state of -1 is not 0 and therefore yields 0.
    return getElementOnOffStateValue(limitElement(note)) == 0 ? 1 : 0;
}

bool CKeyboard::shiftPaints(const QMouseEvent& event) const {
    return drum && !compareFlag && (event.modifiers() & Qt::ShiftModifier);
}

void CKeyboard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = keyPoint(*event);
    const int key = getKeyFromPos(point);
    // Stored before the range test because keyPressEvent starts a stroke from this point, even if
    // the click missed the keys.
    lastMousePos = point;
    if (!checkNoteRange(key))
        return;
    // Each press on a key decides anew whether it paints or plays. A painting press returns early,
    // so it neither selects nor sounds.
    dragPaint = shiftPaints(*event);
    if (dragPaint) {
        lastDragPoint = point;
        dragValue = dragValueAt(key);
        setElementOnOffStateValue(key, dragValue);
        return;
    }
    if (drum)
        setMouseElement(key);
    setMouseNote(key, point, true);
}

void CKeyboard::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = keyPoint(*event);
    // The column test also finds a key above or below the keyboard, so a painting drag may stray
    // vertically.
    int key = getKeyFromPosCalcWidthArea(point);
    lastMousePos = point;
    // Shift pressed in mid-drag turns painting on; this handler does not turn it off again.
    if (shiftPaints(*event))
        dragPaint = true;
    if (dragPaint && drum) {
        // A held note means that the drag has just changed from playing to painting. The note is
        // released, and the stroke restarts at this point with a value taken from this key. The
        // interpolation below then covers no points, and the key itself is switched after it.
        if (pressed != -1) {
            setMouseNote(-1, point, false);
            lastDragPoint = point;
            dragValue = dragValueAt(key);
        }
        interpolation(lastDragPoint, point);
        lastDragPoint = point;
        if (checkNoteRange(key))
            setElementOnOffStateValue(key, dragValue);
        return;
    }
    // Playing needs an exact hit, unlike painting: leaving the keys stops the note, and coming
    // back starts one.
    key = getKeyFromPos(point);
    if (!checkNoteRange(key)) {
        setMouseNote(-1, point, false);
        return;
    }
    if (drum)
        setMouseElement(key);
    setMouseNote(key, point, false);
}

void CKeyboard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = keyPoint(*event);
    lastMousePos = point;
    if (dragPaint && drum)
        lastDragPoint = QPoint(0, 0);
    // A note held when Shift went down is released too: it would sound on for ever.
    setMouseNote(-1, point, false);
}

void CKeyboard::keyPressEvent(QKeyEvent* event) {
    if (drum && event->key() == Qt::Key_Shift && !compareFlag) {
        // The stroke starts where the pointer last was, so the first move paints from there and
        // not from an older drag's point.
        lastDragPoint = lastMousePos;
        dragPaint = true;
        return;
    }
    event->ignore();
}

void CKeyboard::keyReleaseEvent(QKeyEvent* event) {
    // compareFlag is not tested here, so painting ends even if comparing began while Shift was
    // down.
    if (drum && event->key() == Qt::Key_Shift) {
        dragPaint = false;
        return;
    }
    event->ignore();
}

void CKeyboard::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (drum)
        showInformation();
}

void CKeyboard::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (drum)
        hideInformation();
}

void CKeyboard::interpolation(const QPoint& from, const QPoint& to) {
    int previous = -1;
    // Neighbouring points mostly fall on the same key; remembering the previous one writes each
    // key once per pass over it. Notes outside the element range are ignored by the setter.
    const auto hit = [&](const QPoint& p) {
        const int key = getKeyFromPosCalcWidthArea(p);
        if (key >= 0 && key != previous)
            setElementOnOffStateValue(key, dragValue);
        previous = key;
    };
    // A vertical stroke is walked by rows, since the slope below would divide by zero.
    if (from.x() == to.x()) {
        const int step = from.y() < to.y() ? 1 : -1;
        for (int y = from.y(); y != to.y(); y += step)
            hit(QPoint(from.x(), y));
        return;
    }
    const QPoint& a = from.x() < to.x() ? from : to;
    const QPoint& b = from.x() < to.x() ? to : from;
    // Walked from the smaller x; the end point is excluded, whichever side it lies on.
    for (int x = a.x(); x <= b.x(); ++x) {
        // From (10,0) to (14,8), x = 12 gives y = 0 + 2 * 8 / 4 = 4. Drawn the other way the
        // points are the same, but (10,0) is then the end that is skipped.
        const QPoint p(x, a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x()));
        if (p != to)
            hit(p);
    }
}

// Drawing --------------------------------------------------------------------------------------

void CKeyboard::polish() {
    // The alphas are separate properties and take effect only once they are merged into the two
    // colours here.
    elementOnKeyColor.setAlpha(elementOnKeyColorAlpha);
    disableKeyColor.setAlpha(disableKeyColorAlpha);
}

void CKeyboard::reDraw() {
    updateErasePixmap();
    update();
}

void CKeyboard::forceUpdateRecalc() {
    reDraw();
}

void CKeyboard::drawKey(int note, const QColor& colour, QPainter& painter) const {
    QRect upper;
    QRect lower;
    // A note without rectangles draws nothing, which lets the caller pass a selection of -1.
    if (!getKeyRectangles(note, upper, lower))
        return;
    if (KeyboardLayout::isBlackKey(note % 12)) {
        painter.fillRect(upper.adjusted(1, 1, -1, -1), colour);
        return;
    }
    // The upper part is not inset at its bottom, nor the lower part at its top, so the two meet
    // without a gap.
    painter.fillRect(upper.adjusted(1, 1, -1, 0), colour);
    painter.fillRect(lower.adjusted(1, 0, -1, 0), colour);
    // The rounded end of the key.
    painter.fillRect(QRect(QPoint(lower.left() + 2, lower.bottom() + 1),
                           QPoint(lower.right() - 2, lower.bottom() + 1)),
                     colour);
}

void CKeyboard::repaintScreenPrimitive(QPainter& painter) {
    // Later fills cover earlier ones, so the order sets the priority: switched-on elements, keys
    // outside the drum range, the selected key, and last the sounding notes, which stay visible
    // over the rest.
    if (drum) {
        for (int note = drumKeyMin; note <= drumKeyMax; ++note)
            if (getElementOnOffStateValue(note) > 0)
                drawKey(note, elementOnKeyColor, painter);
        for (int note = keys.noteNumMin; note < drumKeyMin; ++note)
            drawKey(note, disableKeyColor, painter);
        for (int note = drumKeyMax + 1; note <= keys.noteNumMax; ++note)
            drawKey(note, disableKeyColor, painter);
        const int selected = getSelectElementValue();
        drawKey(selected,
                getElementOnOffStateValue(selected) == 1 ? elementSelectOnKeyColor
                                                         : elementSelectKeyColor,
                painter);
    }
    for (int note = keys.noteNumMin; note <= keys.noteNumMax; ++note)
        if (sounding.isOn(note))
            drawKey(note, pushKeyColor, painter);
}
