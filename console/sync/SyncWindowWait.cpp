#include "console/sync/SyncWindowWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

SyncWindowWait::SyncWindowWait(std::function<bool()> windowShown, std::function<void()> ask,
                               QObject* parent)
    : QObject(parent), windowShown(std::move(windowShown)), ask(std::move(ask)) {}

void SyncWindowWait::wait() {
    if (waiting)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    waiting = true;
    if (windowShown()) {
        askSoon();
        return;
    }
    application->installEventFilter(this);
}

void SyncWindowWait::drop() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    waiting = false;
}

void SyncWindowWait::askSoon() {
    // Not from inside the show event of another window.
    QTimer::singleShot(0, this, [this] {
        if (!waiting)
            return;
        drop();
        ask();
    });
}

bool SyncWindowWait::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show && windowShown()) {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
        askSoon();
    }
    return false;
}
