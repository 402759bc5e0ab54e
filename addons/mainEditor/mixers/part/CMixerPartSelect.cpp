/*
 * Draws a part-select button with its caption and lamps, and counts held notes to drive the note
 * lamp. setNoteOn() may run on any thread: it changes the count and lamp under noteMutex, then
 * starts or stops the off timer. Timer calls that cannot run at once are posted to the Qt thread
 * through the dispatcher, and postedTimerCalls counts those still on their way so that order is
 * kept. When the timer fires, slotSetNoteOn() puts the lamp out unless a new note has arrived.
 */
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "widgets/buttons/COnOffButton.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPainter>

namespace {

// Kept as names, not pixmaps, since a QPixmap needs a running application object and these are
// built at static initialization.
const QString FileEditFlagPixmap = QStringLiteral(":/img/mixer/kolq_led_editflag_f_s.png");
const QString VoiceEditFlagPixmap = QStringLiteral(":/img/mixer/kolq_led_editflag_v_s.png");
const QString MidiNotePixmap = QStringLiteral(":/img/mixer/kolq_led_midi.png");

// The posted timer calls find their button again on the Qt thread; anything else is dropped.
void noteOffTimerStart_bridge(QObject* object) {
    CMixerPartSelect::runPostedTimerCall(object, &CMixerPartSelect::startOffTimer);
}
void noteOffTimerStop_bridge(QObject* object) {
    CMixerPartSelect::runPostedTimerCall(object, &CMixerPartSelect::stopOffTimer);
}

} // namespace

bool CMixerPartSelect::postTimerCall(void (*bridge)(QObject*)) {
    // Once a call is on its way, the Qt thread's own calls queue behind it: a stop made at once
    // would otherwise be overtaken by a start posted before it.
    if (NS_Utilities_vst_rack_qx::mainThreadRunning() && postedTimerCalls.loadAcquire() == 0)
        return false;
    QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher;
    // With no dispatcher the call is dropped, yet reported as posted, so that the caller does not
    // touch the timer itself.
    if (dispatcher == nullptr)
        return true;
    // Counted before posting, because the Qt thread may run the event, and count it down, before
    // postEvent() returns here.
    postedTimerCalls.ref();
    QCoreApplication::postEvent(dispatcher, new TMarshallEvent_vst_rack_qx(this, bridge));
    return true;
}

void CMixerPartSelect::runPostedTimerCall(QObject* object, void (CMixerPartSelect::*call)()) {
    // Gives null for a null object or one of another class, and the call is then ignored.
    auto* button = qobject_cast<CMixerPartSelect*>(object);
    if (button == nullptr)
        return;
    button->postedTimerCalls.deref();
    (button->*call)();
}

CMixerPartSelect::CMixerPartSelect(QWidget* parent, QWidget* strip, const QString& caption,
                                   const QString& imagePath, int x, int y)
    : CRadioButton(parent), captionText(caption), buttonImage(imagePath),
      noteImage(MidiNotePixmap) {
    setOnTrigger(buttonPush);
    // The image holds two states one above the other, so the button takes half its height: a
    // picture 40 high makes a button 20 high.
    setGeometry(x, y, buttonImage.width(), buttonImage.height() / 2);
    if (strip) {
        // Measured up from the bottom edge: a strip 27 high gets an area starting at y = 27 - 22 =
        // 5.
        clickArea = mixer_form::pressSwitch(
            strip, "",
            QRect(0, strip->height() - kStripClickRows, strip->width(), kStripClickRows));
        clickArea->setObjectName(QString());
        // The area merely forwards clicks; the checked state belongs to this button.
        clickArea->setCheckable(false);
        clickArea->lower();
        connect(clickArea, &QAbstractButton::clicked, this, &QAbstractButton::click);
        // click() does not move the keyboard focus, so that is done separately.
        connect(clickArea, &QAbstractButton::clicked, this, [this] { setFocus(); });
    }
    offTimer.setObjectName(QStringLiteral("noteOffTimer"));
    offTimer.setSingleShot(true);
    offTimer.setInterval(kNoteOffDelayMs);
    connect(&offTimer, &QTimer::timeout, this, &CMixerPartSelect::slotSetNoteOn);
    // The automatic connection queues the slot when the signal comes from another thread, so
    // update() runs on the Qt thread.
    connect(this, &CMixerPartSelect::updateNoteState, this, &CMixerPartSelect::slotNoteStateUpdate);
}

CMixerPartSelect::~CMixerPartSelect() = default;

void CMixerPartSelect::setEditFlagType(int type) {
    switch (type) {
    case FileEditFlag:
        editFlagImage = QPixmap(FileEditFlagPixmap);
        break;
    case VoiceEditFlag:
        editFlagImage = QPixmap(VoiceEditFlagPixmap);
        break;
    default:
        // A null pixmap makes paintEvent() leave the lamp out, even with the flag set.
        editFlagImage = QPixmap();
        break;
    }
}

void CMixerPartSelect::noteStatusClear() {
    QMutexLocker lock(&noteMutex);
    noteCount = 0;
    noteLed = false;
}

bool CMixerPartSelect::noteLamp() const {
    QMutexLocker lock(&noteMutex);
    return noteLed;
}

int CMixerPartSelect::heldNotes() const {
    QMutexLocker lock(&noteMutex);
    return noteCount;
}

void CMixerPartSelect::noteOffTimerStart() {
    if (!postTimerCall(noteOffTimerStart_bridge))
        startOffTimer();
}

void CMixerPartSelect::noteOffTimerStop() {
    if (!postTimerCall(noteOffTimerStop_bridge))
        stopOffTimer();
}

void CMixerPartSelect::startOffTimer() {
    // Begins the whole delay again, so it runs from the latest start.
    offTimer.stop();
    offTimer.start();
}

void CMixerPartSelect::stopOffTimer() {
    offTimer.stop();
}

void CMixerPartSelect::setEditFlag(bool flag) {
    editFlagOn = flag;
    update();
}

// Two overlapping notes show the course: on, on, off, off takes the count through 1, 2, 1, 0, and
// just the last step starts the off timer. The recursive mutex lets a slot called directly by the
// signal read the lamp or count without deadlock.
void CMixerPartSelect::setNoteOn(bool on) {
    QMutexLocker lock(&noteMutex);
    if (on) {
        if (noteCount < 1) {
            noteCount = 1;
            // The lamp may still be lit from an earlier note whose delay is running; then nothing
            // changes on screen and no signal is needed.
            if (!noteLed) {
                noteLed = true;
                emit updateNoteState();
            }
        } else {
            ++noteCount;
        }
        noteOffTimerStop();
    } else if (noteCount > 1) {
        --noteCount;
        noteOffTimerStop();
    } else {
        // A surplus note-off also ends here, so the count never goes below zero.
        noteCount = 0;
        noteOffTimerStart();
    }
}

void CMixerPartSelect::compareMode(bool on) {
    if (on == compareOn)
        return;
    compareOn = on;
    // Outside compare mode the button gets no sub-images and an empty picture, leaving the caption
    // and lamps.
    setnSubImages(on ? 2 : 0);
    setCombinedImage(on ? buttonImage : QPixmap());
    updateErasePixmap();
    update();
}

void CMixerPartSelect::slotSetNoteOn() {
    {
        QMutexLocker lock(&noteMutex);
        // A note-on from the receive thread may come while its stop is still on its way.
        if (noteCount > 0)
            return;
        noteLed = false;
    }
    update();
}

void CMixerPartSelect::slotNoteStateUpdate() {
    update();
}

void CMixerPartSelect::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setFont(font());
    // The box is two pixels narrower than the button, which moves the centred caption one pixel
    // left.
    painter.drawText(QRect(0, 0, width() - 2, height()), Qt::AlignCenter, captionText);
    if (editFlagOn && !editFlagImage.isNull())
        painter.drawPixmap(width() - 1 - editFlagImage.width(), 1, editFlagImage);
    // noteLamp() takes the mutex, since another thread may be changing the flag.
    if (noteLamp())
        painter.drawPixmap(2, (height() - noteImage.height()) / 2, noteImage);
}
