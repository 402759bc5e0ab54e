#include "vst/vstserver/HostLoopEvents.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

HostLoopEvents& HostLoopEvents::instance() {
    static HostLoopEvents events;
    return events;
}

void HostLoopEvents::windowMade() {
    if (probePosted_ || !QCoreApplication::instance())
        return;
    probePosted_ = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [this] { probeFired_ = true; });
}

bool HostLoopEvents::tick() {
    if (runner_ == Runner::HostLoop)
        return false;
    if (runner_ == Runner::Undecided) {
        if (!probePosted_)
            return true;
        if (probeFired_) {
            runner_ = Runner::HostLoop;
            return false;
        }
        if (++ticks_ < kTicksToDecide)
            return true;
        runner_ = Runner::RunLoopTimer;
    }
    // A local event loop (a dialog's wait) that runs from inside this call runs Qt itself.
    if (running_ || !QCoreApplication::instance())
        return true;
    running_ = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    running_ = false;
    return true;
}
