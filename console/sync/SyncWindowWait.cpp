#include "console/sync/SyncWindowWait.h"

#include "genericeditor/IClientServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

SyncWindowWait::SyncWindowWait(IClientServices* services, std::function<void()> ask,
                               QObject* parent)
    : QObject(parent), services(services), ask(std::move(ask)) {}

bool SyncWindowWait::mainWindowShown() const {
    QWidget* main = nullptr;
    return services && services->CS_mainWidget(&main) >= 0 && main && main->isVisible();
}

void SyncWindowWait::wait() {
    if (waiting)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    waiting = true;
    if (mainWindowShown()) {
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
    if (event->type() == QEvent::Show && mainWindowShown()) {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
        askSoon();
    }
    return false;
}
