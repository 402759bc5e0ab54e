#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>
#include <QThread>

namespace NS_Utilities_vst_rack_qx {

bool mainThreadRunning() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

void milisecondDelay(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace NS_Utilities_vst_rack_qx
