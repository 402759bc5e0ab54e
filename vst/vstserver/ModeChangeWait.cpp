#include "vst/vstserver/ModeChangeWait.h"

#include "console/midi/CMidiReceive.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ModeChangeWait {

bool untilAnswered(CMidiReceive& receiver, int timeoutMs) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&receiver, &CMidiReceive::modeChangesAnswered, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        deadline.start(timeoutMs);
        // Checked after the connection: an answer that came before it ends the wait at once.
        if (receiver.getModeChangeCount() != 0)
            loop.exec();
        return receiver.getModeChangeCount() == 0;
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
