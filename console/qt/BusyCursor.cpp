#include "console/qt/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

BusyCursor::BusyCursor()
    : shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
            QThread::currentThread() == QCoreApplication::instance()->thread()) {
    if (shown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    if (shown)
        QGuiApplication::restoreOverrideCursor();
}
