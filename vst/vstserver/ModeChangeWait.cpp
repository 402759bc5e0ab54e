#include "vst/vstserver/ModeChangeWait.h"

#include "console/midi/CMidiReceive.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ModeChangeWait {

bool runsLocalLoop() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

bool untilAnswered(CMidiReceive& receiver, int timeoutMs, const QObject* context) {
    if (runsLocalLoop()) {
        // The loop runs the editor's events, which may end the receiver's editor.
        const QPointer<CMidiReceive> guarded(&receiver);
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&receiver, &CMidiReceive::modeChangesAnswered, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QObject::connect(&receiver, &QObject::destroyed, &loop, &QEventLoop::quit);
        deadline.start(timeoutMs);
        // Checked after the connection: an answer that came before it ends the wait at once.
        if (receiver.getModeChangeCount() != 0 &&
            !NS_Utilities_vst_rack_qx::execLoop(loop, context))
            return false;
        return guarded && receiver.getModeChangeCount() == 0;
    }
    std::mutex mutex;
    std::condition_variable answered;
    const QMetaObject::Connection connection = QObject::connect(
        &receiver, &CMidiReceive::modeChangesAnswered, &receiver,
        [&] {
            std::lock_guard lock(mutex);
            answered.notify_all();
        },
        Qt::DirectConnection);
    bool done = false;
    {
        std::unique_lock lock(mutex);
        done = answered.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [&] { return receiver.getModeChangeCount() == 0; });
    }
    QObject::disconnect(connection);
    return done;
}

} // namespace ModeChangeWait
