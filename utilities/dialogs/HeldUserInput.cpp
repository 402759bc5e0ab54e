#include "utilities/dialogs/HeldUserInput.h"

#include "utilities/ThreadFunctions.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace NS_Utilities_vst_rack_qx {

namespace {

// Qt thread only.
int heldStretches = 0;
bool givingBackPosted = false;

void giveInputBack() {
    givingBackPosted = false;
    // A wait that began meanwhile holds the input back again; its end posts this anew.
    if (heldStretches != 0)
        return;
    // The input that waited stays in Qt's queue of X events, whose source the dispatcher runs
    // only after a wake-up: one comes first, so that this very call delivers it.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

HeldUserInput::HeldUserInput(QEventLoop::ProcessEventsFlags flags)
    : m_held(flags.testFlag(QEventLoop::ExcludeUserInputEvents) && mainThreadRunning()) {
    if (m_held)
        ++heldStretches;
}

HeldUserInput::~HeldUserInput() {
    if (!m_held || --heldStretches > 0 || givingBackPosted)
        return;
    if (QCoreApplication* application = QCoreApplication::instance()) {
        givingBackPosted = true;
        QTimer::singleShot(0, application, &giveInputBack);
    }
}

} // namespace NS_Utilities_vst_rack_qx
